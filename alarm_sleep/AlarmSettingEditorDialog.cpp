/*
 * Carries one alarm slot from the server to the controls and back into a record. Opening starts a
 * load that falls back on the values AlarmManager already holds; Show then sets the controls, and
 * after it ShowLoaded(true) lets a save through. Weekdays are kept as counters in dayNums, while
 * the wheels and sliders hold their own values until a save reads them. Saving fills param and
 * starts the close, and OnCloseComplete passes param to the next dialog, so loaded_ guards the
 * start of a save and saving_ what follows the close.
 */
#include "alarm_sleep/AlarmSettingEditorDialog.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmSettingSaveDialog.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/kit/Theme.h"

namespace nk {

std::string AlarmSettingEditorDialog::AlarmTime(int hour, int minute) { return fmt::format("{:02}:{:02}", hour, minute); }

double AlarmSettingEditorDialog::CutVolume(float value) {
  // The negated test also sends NaN to 0, along with negatives and anything under one hundredth.
  if (!(value >= 0.01f)) return 0;
  if (value >= 1) return 1;
  // The shortest decimal that reads back as this float ("0.29" for the float nearest 0.29,
  // which lies a little below it), cut after its second decimal: the cut happens on the
  // digits the user set, never on the float's binary error.
  char digits[64];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed).ptr;
  const std::string_view text(digits, static_cast<std::size_t>(end - digits));
  const std::size_t point = text.find('.');
  // The 3 covers the point and two digits: "0.756" has its point at index 1, so its first 4
  // characters, "0.75", remain. A shorter text such as "0.5" is kept whole.
  const std::string_view cut = point == std::string_view::npos ? text : text.substr(0, std::min(text.size(), point + 3));
  double out = 0;
  std::from_chars(cut.data(), cut.data() + cut.size(), out);
  return out;
}

int AlarmSettingEditorDialog::SnoozeIndex(int interval) {
  // Integer division drops the remainder: 12 gives 12 / 5 - 1 = 1, the 10-minute item. 0 gives -1,
  // raised to 0, and 45 gives 8, lowered to 5.
  return std::clamp(interval / kSnoozeStep - 1, 0, kSnoozeItems - 1);
}

void AlarmSettingEditorDialog::OnInitialize(const Params& param) {
  args_ = ReadArgs<Args>(param);
  gameObject().SetActive(true);
  saving_ = false;
  // Comes before the load starts, so that it can't undo the ShowLoaded(true) that ends the load.
  ShowLoaded(false);
  if (title) title->SetText(fmt::format("アラーム{}の設定", args_.alarm_id));
  StartTask(GetAlarmDeatil(args_.alarm_id), "AlarmSettingEditorDialog.Load");
}

void AlarmSettingEditorDialog::ShowLoaded(bool loaded) {
  loaded_ = loaded;
  if (!saveButton) return;
  saveButton->SetInteractable(loaded);
  if (Text* label = saveButton->gameObject().GetComponentInChildren<Text>())
    label->SetText(loaded ? "保存する" : "読み込み中…");
}

Task<void> AlarmSettingEditorDialog::GetAlarmDeatil(int id) {
  Log::Debug("スタート:GetAlarmDeatil");
  std::optional<AlarmRecord> record;
  if (HttpAccess* http = HttpAccess::InScene(engine())) {
    nlohmann::json body = http->TokenBody();
    body["alarm_id"] = id;
    const ServerReply<nlohmann::json> reply =
        co_await http->Call(Constants::Http::Of(engine()).API_GET_ALARM_DETAIL, std::move(body),
                            {.onError = [](std::int64_t code) { Log::Debug("AlarmEditor: error code:{}", code); }});
    if (reply) {
      Log::Debug("エンド:GetAlarmDeatil");
      // An answer without a row for this id leaves the record empty and takes the same fallback as
      // a failed call.
      for (const AlarmRecord& row : AlarmRecord::ReadList(*reply))
        if (row.alarm_id == id) {
          record = row;
          break;
        }
    }
  }
  if (!record) {
    // No usable answer: the slot's own values as the alarm screen last read them, so the
    // editor never shows or saves another slot's.
    Log::Warning("AlarmEditor: the server gave no values for slot {}; the ones read on entry are shown", id);
    // Slot ids count from 1 and the table from 0, so slot 3 reads element 2. An id outside the
    // range ends here with the save button still disabled.
    if (id < 1 || id > AlarmManager::kSlotCount) co_return;
    record = AlarmRecord::From(id, AlarmManager::alarmCallTimes(engine())[static_cast<std::size_t>(id - 1)]);
  }
  Show(*record);
  ShowLoaded(true);
}

void AlarmSettingEditorDialog::Show(const AlarmRecord& record) {
  // A time that can't be read puts the hour and minute wheels at 0.
  const std::optional<AlarmManager::SlotTime> time = AlarmManager::ReadSlotTime(record.alarm_time);
  for (auto [wheel, value] : {std::pair{houreObj.get(), time ? time->h : 0}, std::pair{minObj.get(), time ? time->m : 0},
                              std::pair{snoozeTime.get(), SnoozeIndex(record.snooze_interval)}}) {
    if (!wheel) continue;
    wheel->CreatObject();
    wheel->SetTime(value);
  }
  if (wakeUpSlider) wakeUpSlider->SetValue(static_cast<float>(record.wakeup_flg));
  // Filled before the repeat slider is set: a change of that slider redraws the buttons from these
  // counters and would otherwise draw the previous slot's days.
  dayNums = {record.day_flg_sun, record.day_flg_mon, record.day_flg_tue, record.day_flg_wed,
             record.day_flg_thu, record.day_flg_fri, record.day_flg_sat};
  // The switch's event redraws the days when its value changes; drawn here in any case.
  if (repeatSlider) repeatSlider->SetValue(static_cast<float>(record.day_flg));
  Change_Day_Of_The_Week();
  if (snoozeSlider) snoozeSlider->SetValue(static_cast<float>(record.snooze_flg));
  if (volumSlider) {
    volumSlider->SetValue(static_cast<float>(record.volume));
    // Called directly so that the label and the effects' volume are right even if the slider's
    // value did not change.
    VolumChange(volumSlider->value());
  }
}

void AlarmSettingEditorDialog::ChangeButtonImage(Button* button, int num) {
  if (!button || (num != 0 && num != 1)) return;
  if (Image* image = button->gameObject().GetComponent<Image>()) kit::SetPicture(*image, num == 1 ? onImage : offImage);
  if (Text* label = button->gameObject().GetComponentInChildren<Text>()) label->SetColor(num == 1 ? kit::kWhite : kit::kInk);
}

void AlarmSettingEditorDialog::Change_Day_Of_The_Week() {
  const bool repeat = repeatSlider && repeatSlider->value() > 0;
  // With repeat off each button is drawn off but the counters stay, so turning repeat on again
  // brings the same days back. The double remainder turns the -1 of a negative odd counter into 1,
  // as ChangeButtonImage ignores other numbers.
  for (std::size_t d = 0; d < dayButtons.size(); ++d)
    ChangeButtonImage(dayButtons[d].get(), repeat ? ((dayNums[d] % 2) + 2) % 2 : 0);
}

void AlarmSettingEditorDialog::OnClickDay(int day) {
  if (!repeatSlider || repeatSlider->value() <= 0) return;
  const auto d = static_cast<std::size_t>(day);
  bool otherFlagged = false;
  // With Monday and Wednesday flagged, a tap on Monday finds Wednesday, so Monday's counter goes
  // from 1 to 2 and its button off. A tap on Wednesday then finds no other flagged day.
  for (std::size_t k = 0; k < dayNums.size(); ++k)
    if (k != d && dayNums[k] % 2 != 0) otherFlagged = true;
  if (!otherFlagged) {
    // The last flagged day is not cleared: repeat goes off, which redraws every day off.
    repeatSlider->SetValue(0);
    return;
  }
  ++dayNums[d];
  ChangeButtonImage(dayButtons[d].get(), ((dayNums[d] % 2) + 2) % 2);
}

void AlarmSettingEditorDialog::VolumChange(float value) {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->SetSeVolum(value);
  // Rounded, not truncated, because the product can fall just short of a whole number: 0.29 * 100
  // is slightly under 29 as a double and would show as 28%.
  if (volumText) volumText->SetText(fmt::format("{}%", static_cast<int>(std::lround(CutVolume(value) * 100))));
}

void AlarmSettingEditorDialog::OnClickSave() {
  if (!loaded_ || saving_ || IsClosing()) return;
  if (SoundManager* sound = SoundManager::InScene(engine())) {
    // VolumChange has put the effects on the alarm's volume, so the user's own setting is restored
    // before the dialog closes.
    sound->StopSeAll();
    if (const UserInformationRepository* user = RepositoryManager::UserOf(engine())) sound->SetSeVolum(user->seVolum);
  }
  AlarmRecord r;
  r.alarm_id = args_.alarm_id;
  r.active_flg = args_.active_flg;
  r.alarm_time = AlarmTime(houreObj ? houreObj->itemCnt : 0, minObj ? minObj->itemCnt : 0);
  r.wakeup_flg = wakeUpSlider && wakeUpSlider->value() != 0 ? 1 : 0;
  r.day_flg = repeatSlider && repeatSlider->value() != 0 ? 1 : 0;
  int* flags[7] = {&r.day_flg_sun, &r.day_flg_mon, &r.day_flg_tue, &r.day_flg_wed,
                   &r.day_flg_thu, &r.day_flg_fri, &r.day_flg_sat};
  // Counters are reduced to their parity: 3 is stored as 1, 4 as 0. The days are stored even with
  // repeat off; day_flg alone tells whether they apply.
  for (std::size_t d = 0; d < dayNums.size(); ++d) *flags[d] = dayNums[d] % 2 != 0 ? 1 : 0;
  r.snooze_flg = snoozeSlider && snoozeSlider->value() != 0 ? 1 : 0;
  r.snooze_interval = (snoozeTime ? snoozeTime->itemCnt : 0) + kSnoozeStep;
  r.volume = CutVolume(volumSlider ? volumSlider->value() : 0);
  param = std::move(r);
  // Set before the close, because OnCloseComplete opens the save dialog only when it finds this
  // true.
  saving_ = true;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void AlarmSettingEditorDialog::OnCloseComplete() {
  if (!saving_) return;
  saving_ = false;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open<AlarmSettingSaveDialog>(param);
}

}  // namespace nk
