// One mission as a list row: its server values, the master table's texts, the progress the
// condition test shows and the callbacks the missions screen sets. A new row has empty
// texts, every number 0, no deadline and no callbacks.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/scroll/IUIScrollContentData.h"
#include "foundation/server/constants/PresentType.h"
#include "platform/text/DateTime.h"

namespace nk {

class Engine;

namespace Constants {
enum class MissionCategory { Standard = 0, Daily = 1 };
}  // namespace Constants

class MenuProposalScrollData : public IUIScrollContentData {
 public:
  int id = 0;
  std::string name;
  std::string body;
  Constants::MissionCategory missionCategory = Constants::MissionCategory::Standard;
  int missionType = 0;
  int targetCharacter = 0;
  int missionValue = 0;
  Constants::PresentType rewardType = Constants::PresentType::None;
  int rewardTargetCharacter = 0;
  int rewardValue = 0;
  int mission_term_flg = 0;
  std::optional<DateTime> missionEndDate;
  int clearFlag = 0;
  int missionDate = 0;
  int clearMonth = 0;
  int progress = 0;
  std::function<void(int exp, int coin)> rewardDirection;
  std::function<void()> onComplete;

  // Whether the mission's condition holds now, by the rule the missions feature installs in
  // the engine's MissionConditions; the rule may update `progress` and `missionValue`.
  bool isConditionsClear(Engine& engine);
};

}  // namespace nk
