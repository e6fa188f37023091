// The tub filling's countdown ("BathBoilViewTimer"): the time left, read from the end
// moment each frame, so it goes on while the app is away and a return shows the truth. At
// zero a sound loops until the stop button and the companion says the tub is full, once per
// opening; while this screen is shown, an app that leaves for the background with time left
// is told the end by notification "200000". The stop button, at any moment, is the only way
// on, to the check screen.
#pragma once

#include <string_view>

#include "bath/BathMenu.h"
#include "foundation/notice/BackgroundNotice.h"
#include "platform/canvas/Text.h"

namespace nk {

class BathBoilViewTimerManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathBoilViewTimer";
  static constexpr std::string_view kNotificationId = "200000";
  static constexpr std::string_view kEndSe = "SE_001";

  Ref<Text> timerText;
  Ref<BackgroundNotice> notice;
  // The set time of this opening, in seconds.
  float calTimer = 0;
  // The end has not been announced yet in this opening (set as the screen initialises).
  bool stopTalk = false;

  void LoadBathBoilStopTimer();

  void OnOpen() override;
  void OnActive() override;
  void OnHide() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
  void Update() override;

 private:
  void SetTimerText(int seconds);

  // The screen is open: only then does a frame read the countdown (and write remainingTime,
  // which a paused bath keeps its time left in).
  bool shown_ = false;
};

}  // namespace nk
