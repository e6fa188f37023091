#include "alarm_sleep/AlarmItem.h"

namespace nk {

std::string AlarmItem::ShownTime(const std::string& time) {
  const std::size_t first = time.find(':');
  if (first == std::string::npos) return time;
  const std::size_t second = time.find(':', first + 1);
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

}  // namespace nk
