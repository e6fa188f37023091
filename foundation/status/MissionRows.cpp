/*
 * Turns a mission reply into list rows. Both public functions take the same path: ListOf finds the
 * missions and the rewards, NewRow makes a row or rejects the mission, and SetTexts and SetReward
 * fill in what comes from the table and the reward list. The mission id travels in two forms, as a
 * number to find the texts and as text to find the reward.
 */
#include "foundation/status/MissionRows.h"

#include <optional>
#include <string>

#include "foundation/server/ReplyFields.h"
#include "platform/core/Log.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

using Json = nlohmann::json;

const Json& ListOf(const Json& reply, const char* key) {
  // The function returns a reference, so the fallback must outlive the call. An absent key gives
  // this empty list silently; a key that holds something other than a list is logged first.
  static const Json kEmpty = Json::array();
  const Json* list = reply.is_object() ? ReplyValue(reply, key) : nullptr;
  if (list && list->is_array()) return *list;
  if (reply.is_object() && reply.contains(key)) Log::Warning("Mission rows: \"{}\" is not a list", key);
  return kEmpty;
}

int IntOf(const Json& object, const char* key) { return ReplyNumber<int>(object, key, "Mission rows"); }

std::optional<std::string> TextOf(const Json& object, const char* key) {
  const Json* value = ReplyValue(object, key);
  if (!value) return std::nullopt;
  if (value->is_string()) return value->get<std::string>();
  // A number becomes its JSON text, so an id sent as 12 and one sent as "12" compare equal.
  if (value->is_number()) return value->dump();
  return std::nullopt;
}

std::optional<DateTime> DateOf(const std::string& text, const char* key) {
  std::optional<DateTime> date = ParseDateTime(text);
  if (!date) Log::Warning("Mission rows: \"{}\" is not a date", key);
  return date;
}

// The first table row with the id wins. Without a table the texts stay empty and nothing is
// logged, while a table that lacks the id is logged.
void SetTexts(MenuProposalScrollData& row, const MissionTextTable* texts) {
  if (!texts) return;
  for (const MissionTextData& t : texts->list) {
    if (t.id != row.id) continue;
    row.name = t.title;
    row.body = t.body;
    return;
  }
  Log::Warning("Mission rows: the mission table has no row {}", row.id);
}

void SetReward(MenuProposalScrollData& row, const std::string& idText, const Json& rewards, const char* idKey) {
  for (const Json& reward : rewards) {
    // A reward without a readable mission id gives no text and so matches no mission. With no
    // match at all the row keeps its default reward, None and 0.
    if (!reward.is_object() || TextOf(reward, idKey) != idText) continue;
    row.rewardType = static_cast<Constants::PresentType>(IntOf(reward, "item_type"));
    row.rewardTargetCharacter = IntOf(reward, "target_character");
    row.rewardValue = IntOf(reward, "item_value");
    return;
  }
}

// A row with id, type and value, or none for a mission without a readable id.
std::shared_ptr<MenuProposalScrollData> NewRow(const Json& mission, std::string& idText) {
  const std::optional<std::string> id = mission.is_object() ? TextOf(mission, "id") : std::nullopt;
  if (!id) {
    Log::Warning("Mission rows: a mission without an id is left out");
    return nullptr;
  }
  auto row = std::make_shared<MenuProposalScrollData>();
  row->id = IntOf(mission, "id");
  row->missionType = IntOf(mission, "mission_type");
  row->missionValue = IntOf(mission, "mission_value");
  idText = *id;
  return row;
}

}  // namespace

MissionRowList StandardMissionRows(const Json& reply, const MissionTextTable* texts) {
  MissionRowList rows;
  const Json& rewards = ListOf(reply, "standardMissionItemList");
  for (const Json& mission : ListOf(reply, "standardMissionList")) {
    std::string idText;
    std::shared_ptr<MenuProposalScrollData> row = NewRow(mission, idText);
    if (!row) continue;
    row->targetCharacter = IntOf(mission, "target_character");
    row->mission_term_flg = IntOf(mission, "mission_term_flg");
    if (row->mission_term_flg == 1) {
      if (const auto end = TextOf(mission, "mission_end_date")) row->missionEndDate = DateOf(*end, "mission_end_date");
    }
    row->clearFlag = IntOf(mission, "clear_flg");
    row->missionCategory = Constants::MissionCategory::Standard;
    SetTexts(*row, texts);
    SetReward(*row, idText, rewards, "standard_mission_id");
    rows.push_back(std::move(row));
  }
  return rows;
}

MissionRowList DailyMissionRows(const Json& reply, const MissionTextTable* texts) {
  MissionRowList rows;
  const Json& rewards = ListOf(reply, "dailyMissionItemList");
  for (const Json& mission : ListOf(reply, "dailyMissionList")) {
    std::string idText;
    std::shared_ptr<MenuProposalScrollData> row = NewRow(mission, idText);
    if (!row) continue;
    // Daily rows keep "clear_item_receive_flg" in this field, so here it does not say whether
    // there is a deadline; that depends on "clear_date" alone.
    row->mission_term_flg = IntOf(mission, "clear_item_receive_flg");
    row->clearFlag = IntOf(mission, "clear_flg");
    row->missionDate = IntOf(mission, "mission_date");
    row->clearMonth = IntOf(mission, "clear_month");
    row->missionCategory = Constants::MissionCategory::Daily;
    SetTexts(*row, texts);
    if (const auto day = TextOf(mission, "clear_date")) {
      // For example, "2024-03-05" is read as 2024-03-05 04:00:00 and the deadline becomes
      // 2024-03-06 04:00:00. A date that does not parse leaves the row without a deadline.
      if (const auto start = DateOf(*day + " 04:00:00", "clear_date")) row->missionEndDate = start->AddDays(1);
    }
    SetReward(*row, idText, rewards, "daily_mission_id");
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace nk
