/*
 * Fetches the alarm slots into the table shared through AlarmManager, then draws the menu from
 * that table. The summary line and the companion's greeting both read it, so the fetch has to
 * finish first for them to reflect the server's values. After opening, Update keeps comparing the
 * line with the table, which lets changes made elsewhere show up without a notification. The two
 * Load methods lead on to the alarm list dialog and the sleep menu.
 */
#include "alarm_sleep/AlarmTopManager.h"

#include <algorithm>

#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmRecord.h"
#include "alarm_sleep/SleepTopManager.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {

AlarmTopManager::AlarmTopManager()
    : FeatureMenu({.titleKey = kTitleKey, .back = {std::string(MenuManager::kHubMenuName), {}}, .companion = MovePoint::MenuLeft}) {}

// With companion 3 the key is "alarm_active_3" if an alarm is on, else "alarm_not_active_3".
std::string AlarmTopManager::EntryTalkKey(bool anyActive, int companion) {
  return (anyActive ? "alarm_active_" : "alarm_not_active_") + std::to_string(companion);
}

std::string AlarmTopManager::Summary(Engine& engine) {
  std::string on;
  for (const AlarmManager::AlarmCallTime& slot : AlarmManager::alarmCallTimes(engine)) {
    if (slot.isActive != 1) continue;
    const std::optional<AlarmManager::SlotTime> time = AlarmManager::ReadSlotTime(slot.time);
    // A slot that is on but has an unreadable time is left out, so the line can say that the
    // alarms are resting although a slot is active.
    if (!time) continue;
    if (!on.empty()) on += "  ";
    on += time->hour + ":" + time->minute;
  }
  return on.empty() ? "アラームはお休み中です" : "オンのアラーム  " + on;
}

Task<void> AlarmTopManager::PrepareAsync() { co_await GetAlarmListFromAPI(); }

// The slots by their alarm_id; a later row of the same slot wins, a slot the reply leaves
// out keeps its values.
Task<void> AlarmTopManager::GetAlarmListFromAPI() {
  HttpAccess* http = HttpAccess::InScene(engine());
  if (!http) co_return;
  Log::Debug("スタート:GetAlarmAll");
  const ServerReply<nlohmann::json> reply =
      co_await http->Call(Constants::Http::Of(engine()).API_GET_ALARM_ALL, http->TokenBody(),
                          {.onError = [](std::int64_t code) { Log::Debug("AlarmTop: error code:{}", code); }});
  // Without an answer the table keeps its earlier values and the menu works from those.
  if (!reply) co_return;
  Log::Debug("エンド:GetAlarmAll");
  // A reference, not a copy: the rows are written straight into the shared table. Row ids count
  // from 1, so slot 1 goes to element 0, and an id must lie within the table.
  AlarmManager::CallTimes& slots = AlarmManager::alarmCallTimes(engine());
  for (const AlarmRecord& row : AlarmRecord::ReadList(*reply))
    row.CopyTo(slots[static_cast<std::size_t>(row.alarm_id - 1)]);
}

void AlarmTopManager::OnOpen() {
  if (modelController) modelController->StandAt(MovePoint::MenuLeft);
  if (summary) summary->SetText(Summary(engine()));
}

void AlarmTopManager::OnActive() {
  const AlarmManager::CallTimes& slots = AlarmManager::alarmCallTimes(engine());
  // Looks at the on/off state alone, unlike Summary, which also needs a readable time.
  const bool anyActive = std::any_of(slots.begin(), slots.end(), [](const auto& s) { return s.isActive == 1; });
  const std::string key = EntryTalkKey(anyActive, UserStatusManager::Of(engine()).character_id);
  DataTableManager* tables = DataTableManager::InScene(engine());
  // The talk runs as its own task, so the line after it does not wait for the companion to finish
  // speaking.
  if (talkManager && tables)
    StartTask(talkManager->TalkPlay(tables->HomeVoiceText().VoiceText(key), [this] { TalkEnd(); }), "AlarmTop.Talk");
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isPushButton.Arm();
}

void AlarmTopManager::Update() {
  if (!summary) return;
  std::string text = Summary(engine());
  // The text is rebuilt on each update but set only when it differs, which spares the label
  // needless changes.
  if (text != summary->text()) summary->SetText(std::move(text));
}

void AlarmTopManager::TalkEnd() { Log::Debug("会話終了"); }

void AlarmTopManager::LoadAlarmList() {
  // Entering from this menu passes true for "top"; the save and completion dialogs pass false when
  // they return to the list.
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine()))
    dialogs->Open(kListDialog, MakeParams({{"top", true}}));
}

void AlarmTopManager::LoadSleepTop() {
  if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition<SleepTopManager>("SlideOut");
}

}  // namespace nk
