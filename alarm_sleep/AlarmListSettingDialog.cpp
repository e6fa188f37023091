/*
 * Fills the alarm rows from AlarmManager's slots and stores the switched ones when the user closes
 * the list. Both ways out end in OnCloseComplete, where isAlarmEdit decides whether the editor
 * opens. storing_ blocks the buttons while CloseDailog_SetAlarm waits for the server.
 */
#include "alarm_sleep/AlarmListSettingDialog.h"

#include "alarm_sleep/AlarmRecord.h"
#include "alarm_sleep/AlarmSettingEditorDialog.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void AlarmListSettingDialog::OnInitialize(const Params& param) {
  const bool top = GetParamValue<bool>(param, "top");
  Log::Debug("{}", top ? "TRUE" : "FALSE");
  const AlarmManager::CallTimes& slots = AlarmManager::alarmCallTimes(engine());
  for (std::size_t i = 0; i < alarmItems.size(); ++i) {
    AlarmItem* item = alarmItems[i].get();
    if (!item) continue;
    item->time = slots[i].time;
    // Only an opening from the alarm screen resets the state that changes are measured against;
    // otherwise a switch moved before editing would no longer count as changed.
    if (top) {
      item->isIniActive = slots[i].isActive;
      item->Ini_UI_View();
    } else {
      item->Edit_UI_View();
    }
  }
}

void AlarmListSettingDialog::OnCloseComplete() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!user || !dialogs || !user->isAlarmEdit) return;
  dialogs->Open<AlarmSettingEditorDialog>({.alarm_id = user->alarmId, .active_flg = user->alarmActive});
}

void AlarmListSettingDialog::OnClickEdit(AlarmItem& item) {
  if (storing_ || IsClosing()) return;
  item.LoadAlarmEdit();
}

void AlarmListSettingDialog::OnClickNo() {
  if (storing_ || IsClosing()) return;
  // Cleared before closing, or a flag left from an earlier edit would make OnCloseComplete open
  // the editor again.
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isAlarmEdit = false;
  StartTask(CloseDailog_SetAlarm(), "AlarmListSettingDialog.Close");
}

Task<void> AlarmListSettingDialog::CloseDailog_SetAlarm() {
  storing_ = true;
  HttpAccess* http = HttpAccess::InScene(engine());
  for (const Ref<AlarmItem>& ref : alarmItems) {
    AlarmItem* item = ref.get();
    if (!item || !http || !alarmManager) continue;
    Log::Debug("isIniActive:{}", item->isIniActive);
    Log::Debug("nowActive:{}", item->nowActive);
    // A switch turned off and on again ends where it began and costs no request.
    if (item->isIniActive == item->nowActive) {
      Log::Debug("-----------------continue---------------");
      continue;
    }
    Log::Debug("スタート:GetAlarmDeatil");
    nlohmann::json body = http->TokenBody();
    body["alarm_id"] = item->num;
    // A row knows only its time and state, but StoreSlot sends a whole record, so the other values
    // are fetched first.
    const ServerReply<nlohmann::json> detail =
        co_await http->Call(Constants::Http::Of(engine()).API_GET_ALARM_DETAIL, std::move(body),
                            {.onError = [](std::int64_t code) { Log::Debug("AlarmList: error code:{}", code); }});
    if (!detail) {
      // The request came to an end without the slot: the list stays open.
      storing_ = false;
      co_return;
    }
    Log::Debug("エンド:GetAlarmDeatil");
    const std::vector<AlarmRecord> rows = AlarmRecord::ReadList(*detail);
    // An empty reply skips this slot alone, whereas a failed request above ends the whole storing.
    if (rows.empty()) {
      Log::Warning("AlarmList: the server gave no values for slot {}; it is not stored", item->num);
      continue;
    }
    AlarmRecord record = rows.front();
    record.alarm_id = item->num;
    record.active_flg = item->nowActive;
    // Awaited inside the loop, so the next row's request starts only after this one has ended.
    co_await alarmManager->StoreSlot(record, AlarmSavePath::List);
  }
  if (alarmManager) co_await alarmManager->GetAlarmAllBackGround();
  // The ring moments storing set are kept, not left to a later save.
  if (RepositoryManager* repositories = RepositoryManager::InScene(engine())) repositories->SaveUserRepository();
  storing_ = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->CloseAll();
}

}  // namespace nk
