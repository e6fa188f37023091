// The home screen's part of the user_status.php reply, from the account's home tables: the
// intimacy of every character (and of the companion the reply names), the badges and the
// weather area. Counts the day towards the log-in days of the missions once per mission day.
#pragma once

#include "foundation/server/ApiResponseUserStatus.h"
#include "tools/local_server/ApiCall.h"

namespace nk::localserver {

void FillHomeStatus(ApiCall& call, ApiResponseUserStatus& status);

}  // namespace nk::localserver
