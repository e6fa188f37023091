// The settings screen ("SettingMenu" of the home scene): the three volumes, the three
// notification switches and the speed of the story's text. Volumes and the text speed take
// effect at once (the speed previewed by a typewriter sample in the story's own window);
// the switches take effect when the settings are saved: on the back button, which then
// returns to "OptionMenu", and whenever the app loses the focus while the screen is shown.
// A save compares the switches with what the user record still holds and cancels, or
// schedules again, the notifications they cover.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class AdvMsgText;
class AlarmNotificationPort;
class Localize;
class SoundManager;

class SettingsMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "SettingMenu";
  static constexpr std::string_view kTitleKey = "environmental_setting";
  static constexpr std::string_view kSampleKey = "sample_text";
  static constexpr std::string_view kPercent = "％";
  static constexpr int kSlowest = 1;
  static constexpr int kFastest = 5;
  // The label of each speed level, 1 to 5.
  static constexpr std::array<std::string_view, 5> kSpeedKeys = {
      "settings_text_slow", "settings_text_littleslow", "settings_text_usually", "settings_text_littlefast",
      "settings_text_fast"};

  // The defaults the reset restores.
  static constexpr float d_voice = 1;
  static constexpr float d_se = 0.5f;
  static constexpr float d_bgm = 0.25f;
  static constexpr int d_allNotifcation = 1;
  static constexpr int d_alarmNotifcation = 1;
  static constexpr int d_messageNotifcation = 1;
  static constexpr int d_textspeed = 3;

  Ref<Slider> voiceSlider, seSlider, bgmSlider;
  Ref<Text> voice_percentText, se_percentText, bgm_percentText;
  // Switches: sliders of 0 and 1.
  Ref<Slider> allNotificationSlider, alarmNotificationSlider, messageNotificationSlider;
  Ref<AdvMsgText> viewText;
  Ref<Localize> speedLocalize;
  Ref<AlarmNotificationPort> alarmManager;

  int textSpeed = d_textspeed;
  std::string message;

  SettingsMenuManager();

  void VoiceSiderChange();
  void SeSiderChange();
  void BGMSiderChange();
  void AllNotificationSlider();
  void AlarmAndMessageNotificationSlider();
  void TextLeftButton();
  void TextRightButton();
  void DefolutButton();
  void Defolut();
  void SaveSettings();

  // The value cut down to hundredths; a value that is a whole number of hundredths stays as
  // it is (0.29 is 0.29, 0.58 is 0.58).
  static float NumFloor(float value);
  // The volume texts: the voice as its hundredths, the others against their default.
  static std::string VoicePercent(float value);
  static std::string SePercent(float value);
  static std::string BgmPercent(float value);
  static int Switch(const Ref<Slider>& slider);
  void EditSpeedTextLocalize(int level);
  void TextReset();
  // Types the sample again from its start at that many seconds a character.
  void ChangeTextDisplay(float timeDisplay);

 protected:
  void InitializeScreen() override;
  // The back button saves first.
  void OnBack() override { SaveSettings(); }
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ApplyTextSpeed();
  // The slider's percentage text, and its value cut to hundredths to the sound manager.
  void ShowVolume(const Ref<Slider>& slider, const Ref<Text>& percent, std::string (*percentText)(float),
                  void (SoundManager::*apply)(float));

  Connection focus_;
};

}  // namespace nk
