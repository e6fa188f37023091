// The running bath ("BathMode"): the countdown of a timed bath with the companion's timed
// lines, the sound and closing line at zero and the time-up dialog; or an untimed bath (and
// every shower) that ends when the user says so. It pauses and resumes, extends, ends the
// bath, and while it is the open screen a timed bath that the app leaves for the background
// is announced by notification "100000" at its end (cancelled on return). The bath goes on
// while the screen is closed or the app is not running: reopening picks it up.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "bath/BathCountdown.h"
#include "bath/BathMenu.h"
#include "foundation/notice/BackgroundNotice.h"
#include "platform/canvas/Text.h"

namespace nk {

class BathModeManager final : public BathMenu {
 public:
  static constexpr std::string_view kMenuName = "BathMode";
  static constexpr std::string_view kNotificationId = "100000";
  static constexpr int kTrivia = 16;

  // The groups of a timed bath (countdown, pause, extend) and of an untimed one.
  Ref<GameObject> setTime;
  Ref<GameObject> noTime;
  Ref<Text> timerText;
  Ref<Text> pauseText;
  Ref<BackgroundNotice> notice;
  std::string beforMenuName;

  BathCountdown& countdown();

  // End callbacks of the lines.
  void CountDownEnd();
  void BathTimeEndDialog();
  void TalkEnd();
  // Buttons.
  void BathTimrPause();
  void LoadBathComp();
  void LoadBathTimeExtension();
  void BathTalk();

  // The end confirmation: the screen that follows (see BathCountdown::Finish).
  std::string_view Finish();
  // The extension screen: a new segment of seconds from now.
  void Extend(int seconds);

  void OnOpen() override;
  void OnActive() override;

 protected:
  Bar TitleBar() override;
  Task<void> PrepareAsync() override;
  void Update() override;

 private:
  void Play(const BathCountdown::Line& line);
  void ShowTimed(bool timed);
  void SetTimerText(const std::string& text);

  std::unique_ptr<BathCountdown> countdown_;
  bool openingLine_ = false;
};

}  // namespace nk
