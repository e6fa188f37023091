// The home screen's part of the user_status.php reply, from the account's home tables: the
// intimacy of every character (and of the companion the reply names), the badges (those of
// the notices and presents from the notices, unless a test ordered them) and the weather
// area. Counts the day towards the log-in days of the missions once per mission day.
#pragma once

#include "foundation/server/ApiResponseUserStatus.h"
#include "tools/local_server/ApiCall.h"

namespace nk::localserver {

void FillHomeStatus(ApiCall& call, ApiResponseUserStatus& status);

// Whether the account has a published notice it has not read, and a present it can still
// receive.
struct NoticeBadges {
  bool unread = false;
  bool unreceived = false;
};
NoticeBadges NoticeBadgesOf(ApiCall& call);

}  // namespace nk::localserver
