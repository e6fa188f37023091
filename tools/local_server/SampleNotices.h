// The operator's notices and the presents every account is given, as the local server sends
// them: our own texts. A notice's start of publication is counted in days (and a time of
// day) from the account's registration, so that each account sees a history that leads up
// to its first day; a present arrives with the registration and may be received until its
// end, counted the same way.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "foundation/server/constants/PresentType.h"

namespace nk::localserver {

enum class NoticeKind {
  // Current: campaigns, new items, the welcome guide.
  Holding,
  // Everything else: maintenance, updates, fixes.
  Else,
};

struct SampleNotice {
  int id;
  NoticeKind kind;
  // Days from the registration day (negative: before it) and the time of day, "HH:mm".
  int day;
  std::string_view time;
  std::string_view title;
  // The page's body, HTML.
  std::string_view body;
};

struct SamplePresent {
  int id;
  std::string_view title;
  std::string_view body;
  Constants::PresentType type;
  // The character an intimacy present is for (0 for the others).
  int targetCharacter;
  // Coins, experience or intimacy points, or the shop item of a costume.
  int value;
  // Days from the registration until which it can be received; none: no end.
  std::optional<int> days;
};

// Newest first within each kind.
std::span<const SampleNotice> SampleNotices();
const SampleNotice* FindSampleNotice(int id);
std::span<const SamplePresent> SamplePresents();

// The page of notice.php?id=: the notice's title and body in our page frame, for an id
// that is a plain decimal number of a notice; none for any other.
std::optional<std::string> NoticePage(std::string_view idText);
// What an id without a notice is answered.
std::string MissingNoticePage();

}  // namespace nk::localserver
