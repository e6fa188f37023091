// Sleep support ("SleepSupport"): the companion greets the user and, on request, tells a
// short bedtime talk (one of three, each once before any repeats), yawns and falls asleep;
// its sleeping breath then loops until the user decides, or for 180 seconds, and the room
// goes dark. While the bedtime talk and the yawn play, the talk takes no taps and the
// screen's sleep buttons do nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "alarm_sleep/SleepMenu.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Image.h"

namespace nk {

class SleepSupportManager final : public SleepMenu {
 public:
  static constexpr std::string_view kMenuName = "SleepSupport";
  // The breath goes dark once it has run longer than this.
  static constexpr float kBreathSeconds = 180;

  // The talk box's page tap area: its raycast target says whether the user may tap the talk.
  Ref<Image> talkTapArea;
  Ref<Button> backButton;
  // The sleeping breath runs and the lights-off countdown counts.
  bool isSleepBreath = false;
  // Seconds since the breath started.
  float breathTime = 0;
  // The breath sound being played; empty until the first breath.
  std::string breathpath;
  // The bag of bedtime talk numbers.
  std::vector<int> sleepVoiceNum;

  void LoadTalk();
  void LoadSleep();
  void LoadNoSleep();
  void CharaSleep();
  void CharaSleepBless();
  void Sleep();
  void NotSleep();
  void TalkEnd();
  // "vo_", the companion's id in two digits, "_2071".
  static std::string BreathSound(int companion);

 protected:
  Bar TitleBar() const override { return {.back = BarBack::Unchanged}; }
  void Awake() override;
  Task<void> PrepareAsync() override;
  void OnOpen() override;
  void OnActive() override;
  // Leaving, the talk box takes taps again and turns its pages on taps, and the breath stops,
  // whatever state the screen was left in.
  void OnClose() override;
  // The lights-off countdown of the breath.
  void Update() override;

 private:
  bool TalkTakesTaps() const;
  void SetTalkTakesTaps(bool takes);
  void StopBreath();
};

}  // namespace nk
