/*
 * Shows the record it was opened with as text and stores that same record on OK. SetAlarm waits
 * for the store and closes the dialog only on success. Both buttons leave their choice in isSave,
 * and OnCloseComplete reads it to pick the next dialog, so isSave must be settled before Close is
 * called.
 */
#include "alarm_sleep/AlarmSettingSaveDialog.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

#include "alarm_sleep/AlarmManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

std::string AlarmSettingSaveDialog::Summary(const AlarmRecord& r) {
  static constexpr std::array<const char*, 7> kDays = {"日", "月", "火", "水", "木", "金", "土"};
  const std::array<int, 7> flags = {r.day_flg_sun, r.day_flg_mon, r.day_flg_tue, r.day_flg_wed,
                                    r.day_flg_thu, r.day_flg_fri, r.day_flg_sat};
  std::string days;
  for (std::size_t d = 0; d < flags.size(); ++d) {
    if (flags[d] == 0) continue;
    if (!days.empty()) days += "・";
    days += kDays[d];
  }
  // Repeat with no flagged day reads as once, and so do flagged days with repeat off. Monday,
  // Wednesday and Friday with repeat on give "くりかえし 月・水・金".
  std::string when = r.day_flg != 0 && !days.empty() ? "くりかえし " + days : "1回だけ";
  std::string extras = r.wakeup_flg != 0 ? "めざましボイス" : "アラーム音";
  if (r.snooze_flg != 0) extras += fmt::format("・スヌーズ{}分", r.snooze_interval);
  return fmt::format("{}\n{}\n{}\n音量 {}%", r.alarm_time, when, extras, static_cast<int>(std::lround(r.volume * 100)));
}

void AlarmSettingSaveDialog::OnInitialize(const Params& param) {
  record_ = ReadArgs<AlarmRecord>(param);
  storing_ = false;
  if (summary) summary->SetText(Summary(record_));
}

void AlarmSettingSaveDialog::OnClickOk() {
  // storing_ blocks both buttons while the server is awaited, so the same slot isn't sent twice.
  if (storing_ || IsClosing()) return;
  StartTask(SetAlarm(), "AlarmSettingSaveDialog.SetAlarm");
}

Task<void> AlarmSettingSaveDialog::SetAlarm() {
  if (!alarmManager) {
    Log::Error("AlarmSettingSaveDialog: no alarm manager; slot {} is not stored", record_.alarm_id);
    co_return;
  }
  storing_ = true;
  const bool stored = co_await alarmManager->TryStoreSlot(record_, AlarmSavePath::Save);
  // Cleared on success and failure alike; left true, it would make both buttons dead for another
  // try.
  storing_ = false;
  if (!stored) {
    Log::Warning("AlarmSettingSaveDialog: slot {} was not stored; the dialog stays for another try", record_.alarm_id);
    co_return;
  }
  // Set before the close, so its completion leads on to the completion dialog whatever the
  // close animation's length.
  isSave = true;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void AlarmSettingSaveDialog::OnClickNo() {
  if (storing_ || IsClosing()) return;
  // OnInitialize does not reset isSave, so a true left by an earlier save is cleared here;
  // otherwise this close would lead to the completion dialog.
  isSave = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void AlarmSettingSaveDialog::OnCloseComplete() {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  if (!dialogs) return;
  if (isSave) {
    dialogs->Open(kCompleteDialog);
    return;
  }
  dialogs->Open(kListDialog, MakeParams({{"top", false}}));
}

}  // namespace nk
