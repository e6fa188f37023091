// The notice screen's replies as the screen reads them: the lists of get_notice.php, the
// present of get_present_detail.php and the new totals of both receive endpoints. Values
// are read through their text form. A row that cannot be read is left out (logged, by its
// index), a list the reply lacks is empty, and nothing here throws.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "title_home/notice/NoticeContents.h"
#include "title_home/notice/PresentContents.h"
#include "ui/header/RewardTotals.h"

namespace nk {

struct NoticeLists {
  std::vector<std::shared_ptr<NoticeContents>> holding;
  std::vector<std::shared_ptr<NoticeContents>> others;
  std::vector<std::shared_ptr<PresentContents>> presents;
};

class NoticeReplies {
 public:
  // "holding_information", "else_information" and "present", in reply order. A notice is
  // read when "receive_flag" is the text "1"; a present received when "receive_flg" is.
  static NoticeLists ReadNotices(const nlohmann::json& reply);
  // The reply's "present" over every field of present (ActiveEnd cleared when the reply has
  // none); false, with present as it was, when it cannot be read.
  static bool ReadPresentDetail(const nlohmann::json& reply, PresentContents& present);
  // "exp", "coin" and the "intimacy" entry of characterId; none when the totals cannot be
  // read.
  static std::optional<RewardTotals> ReadRewardTotals(const nlohmann::json& reply, int characterId);
};

}  // namespace nk
