// A clock fed by the app's time (the server's): the date as 2024/02/03, the weekday as
// (土), the time as 09:05, refreshed every frame while its object lives.
#pragma once

#include <string>

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/text/DateTime.h"

namespace nk {

class GetDateTime final : public Component {
 public:
  Ref<Text> dayText, dayofweekText, timeText;

  static std::string DayText(DateTime now);
  static std::string DayOfWeekText(DateTime now);
  static std::string TimeText(DateTime now);

 protected:
  void Start() override;

 private:
  void Refresh();
};

}  // namespace nk
