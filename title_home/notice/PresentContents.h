// One present of the user's present box. The notice reply fills the first five fields; the
// present's detail overwrites them all. The list and its row share one object.
#pragma once

#include <optional>
#include <string>

#include "foundation/server/constants/PresentType.h"
#include "platform/text/DateTime.h"

namespace nk {

struct PresentContents {
  int ID = 0;
  std::string Title;
  // The end of the receiving period; none when the server gives none.
  std::optional<DateTime> ActiveEnd;
  bool ReceiveFlg = false;
  DateTime ReceivedDate;
  std::string Body;
  Constants::PresentType ItemType = Constants::PresentType::None;
  int TargetCharacter = 0;
  int ItemValue = 0;
};

}  // namespace nk
