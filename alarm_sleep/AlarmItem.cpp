/*
 * Shows one slot's row and passes a request to edit it to the list through the user record. The
 * two view methods differ in whether nowActive is reset.
 */
#include "alarm_sleep/AlarmItem.h"

#include "foundation/persist/RepositoryManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

std::string AlarmItem::ShownTime(const std::string& time) {
  const std::size_t first = time.find(':');
  if (first == std::string::npos) return time;
  const std::size_t second = time.find(':', first + 1);
  // "07:30:00" becomes "07:30", while "07:30" has no second colon and is returned whole.
  return second == std::string::npos ? time : time.substr(0, second);
}

void AlarmItem::ShowTime() {
  if (timeText) timeText->SetText(time.empty() ? "--:--" : ShownTime(time));
}

void AlarmItem::Ini_UI_View() {
  nowActive = isIniActive;
  if (slider) slider->SetValue(static_cast<float>(isIniActive));
  ShowTime();
}

void AlarmItem::Edit_UI_View() {
  if (slider) slider->SetValue(static_cast<float>(nowActive));
  ShowTime();
}

// The list's OnCloseComplete reads these three fields to open the editor.
void AlarmItem::LoadAlarmEdit() {
  UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!dialogs || !user) return;
  dialogs->Close();
  user->isAlarmEdit = true;
  user->alarmId = num;
  user->alarmActive = nowActive;
}

}  // namespace nk
