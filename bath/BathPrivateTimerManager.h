// The plan's timer ("BathPrivateTimer"): the recommended bath length, and the start of the
// running bath, timed with that length or untimed. A plan without a length (a shower, no
// data) says so, and both buttons then start an untimed bath.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "platform/canvas/Text.h"
#include "ui/kit/Theme.h"

namespace nk {

class BathPrivateTimerManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathPrivateTimer";
  static constexpr std::string_view kNoTimeText = "入浴時間は該当時間がありません。";
  // The type size of the time shown (as the running bath's timer).
  static constexpr int kTimeFontSize = kit::type::kNumeral;

  Ref<Text> timeText;

  // The button that sets the timer, and the one for a bath without it.
  void LoadTimeSet();
  void LoadNoTimeSet();

  // The plan's length in whole minutes (0: none), and what the screen shows for it.
  static int Minutes(const UserInformationRepository& user);
  static std::string TimeText(int minutes);

  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
};

}  // namespace nk
