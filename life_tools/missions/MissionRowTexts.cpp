/*
 * Settles a mission row's progress for showing and formats its texts; SettleRowProgress comes
 * first, as the ratio and the progress text read the numbers it writes.
 */
#include "life_tools/missions/MissionRowTexts.h"

#include <fmt/format.h>

#include "life_tools/missions/MissionConditionRule.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {

bool IsSelfReport(const MenuProposalScrollData& row) {
  return row.missionCategory == Constants::MissionCategory::Daily &&
         row.missionType == static_cast<int>(Constants::DailyMissionType::SelfReport);
}

bool SettleRowProgress(Engine& engine, MenuProposalScrollData& row) {
  const bool claimed = row.clearFlag != 0;
  if (row.missionCategory == Constants::MissionCategory::Daily) {
    if (IsSelfReport(row)) {
      row.missionValue = 1;
      row.progress = claimed ? 1 : 0;
      return true;
    }
    // A claimed row skips the condition test, so it stays shown as done even when the condition no
    // longer holds.
    if (claimed || row.isConditionsClear(engine)) {
      row.missionValue = 1;
      row.progress = 1;
      return true;
    }
    return false;
  }
  if (claimed) {
    row.progress = row.missionValue;
    return true;
  }
  if (!row.isConditionsClear(engine)) return false;
  row.progress = row.missionValue;
  return true;
}

float RowProgressRatio(const MenuProposalScrollData& row) {
  if (row.missionValue == 0) return row.clearFlag == 1 ? 1.0f : 0.0f;
  // The ratio is not clamped: progress 12 of 10 gives 1.2 unless the row was settled first, which
  // brings it to 1.
  return static_cast<float>(row.progress) / static_cast<float>(row.missionValue);
}

std::string ProgressText(const MenuProposalScrollData& row) {
  return fmt::format("{} / {}", row.progress, row.missionValue == 0 ? 1 : row.missionValue);
}

std::string DeadlineText(DateTime deadline) { return FormatDateTime(deadline, "MM/dd HH:mm"); }

}  // namespace nk
