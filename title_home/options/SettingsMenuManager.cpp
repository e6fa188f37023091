/*
 * Moves the settings between the user record, the on-screen controls and the services they affect.
 * InitializeScreen fills the controls from the record; from then on the volume handlers pass
 * values straight to the sound manager and the arrows pass the speed to AdvDefine, while the
 * switches only move one another. SaveSettings reads the controls back, updates the notifications
 * and writes the record. It compares the switches with the record's old values, so the comparison
 * has to stay ahead of the assignment.
 */
#include "title_home/options/SettingsMenuManager.h"

#include <cmath>

#include "foundation/device/AlarmNotificationPort.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/Localize.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/persist/SaveFileError.h"
#include "foundation/server/SaveFailure.h"
#include "foundation/server/ServerPorts.h"
#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "platform/text/NumberFormat.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/stage/AdvMsgText.h"
#include "title_home/options/OptionMenuManager.h"
#include "title_home/options/SettingDefalutCheckDialog.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

float SettingsMenuManager::NumFloor(float value) {
  // A float of whole hundredths lies up to a few units of its last place below them (0.29f
  // is 0.28999999..., 0.58f is 0.57999998...): within a millionth of the value, a value is
  // taken as the hundredth it stands for.
  return static_cast<float>(std::floor(static_cast<double>(value) * 100 + 1e-4) / 100);
}

std::string SettingsMenuManager::VoicePercent(float value) {
  return FormatNumber(NumFloor(value) * 100, "F0") + std::string(kPercent);
}

// Measured against the default of 0.5: 0.25 reads 50, 0.5 reads 100 and 1 reads 200.
std::string SettingsMenuManager::SePercent(float value) {
  return FormatNumber(value / d_se * 100, "F0") + std::string(kPercent);
}

// Measured against the default of 0.25, so 0.1 reads 40 and the slider's end of 0.5 reads 200.
std::string SettingsMenuManager::BgmPercent(float value) {
  return FormatNumber(value / d_bgm * 100, "F0") + std::string(kPercent);
}

// The cast drops the fraction, so anything from 0 up to just below 1 counts as off. A missing
// slider counts as off too.
int SettingsMenuManager::Switch(const Ref<Slider>& slider) { return slider ? static_cast<int>(slider->value()) : 0; }

SettingsMenuManager::SettingsMenuManager()
    : FeatureMenu({.titleKey = kTitleKey, .back = BackTo<OptionMenuManager>()}) {}

void SettingsMenuManager::InitializeScreen() {
  const UserInformationRepository defaults;
  const UserInformationRepository* saved = RepositoryManager::UserOf(engine());
  // Binds to the stored record or, when there is none, to a default-constructed one, so the rest
  // needs no null checks on it.
  const UserInformationRepository& user = saved ? *saved : defaults;
  // As stored: the volumes through their handlers, the switches without their coupling.
  if (voiceSlider) voiceSlider->SetValueWithoutNotify(user.voiceVolum);
  // Called directly because the slider was set without an event; this refreshes the text and the
  // sound manager once, even if the value did not change.
  VoiceSiderChange();
  if (bgmSlider) bgmSlider->SetValueWithoutNotify(user.bgmVolum);
  BGMSiderChange();
  if (seSlider) seSlider->SetValueWithoutNotify(user.seVolum);
  SeSiderChange();
  // Setting this with an event would push its value onto the other two: a stored 1 for all with 0
  // for the alarm would come back with the alarm on.
  if (allNotificationSlider) allNotificationSlider->SetValueWithoutNotify(static_cast<float>(user.allNotification));
  if (alarmNotificationSlider)
    alarmNotificationSlider->SetValueWithoutNotify(static_cast<float>(user.alarmNotification));
  if (messageNotificationSlider)
    messageNotificationSlider->SetValueWithoutNotify(static_cast<float>(user.messageNotificaiton));
  textSpeed = user.textspeed;
  message.clear();
  if (DataTableManager* tables = DataTableManager::InScene(engine())) {
    try {
      tables->TableText().Get([&](TableText& texts) {
        if (texts.ContainsKey(kSampleKey)) message = texts.GetText(kSampleKey);
      });
    } catch (const MasterDataError&) {
      // Logged where the table failed; the sample stays empty.
    }
  }
  EditSpeedTextLocalize(textSpeed);
  // The sample stands whole until the speed changes.
  if (viewText) {
    viewText->SetText(message);
    viewText->ForceDisp();
    // Laid out as the typewriter lays out what it has typed: the text's rectangle holds its lines.
    viewText->TextUpdate();
  }
}

// Shared path of the three volumes. No slider ends it, while a missing text or sound manager skips
// only that half. The text is made from the raw slider value, the sound manager gets the value cut
// to hundredths.
void SettingsMenuManager::ShowVolume(const Ref<Slider>& slider, const Ref<Text>& percent,
                                     std::string (*percentText)(float), void (SoundManager::*apply)(float)) {
  if (!slider) return;
  const float value = slider->value();
  if (percent) percent->SetText(percentText(value));
  if (SoundManager* sound = SoundManager::InScene(engine())) (sound->*apply)(NumFloor(value));
}

void SettingsMenuManager::VoiceSiderChange() {
  ShowVolume(voiceSlider, voice_percentText, &VoicePercent, &SoundManager::SetVoiceVolum);
}

void SettingsMenuManager::SeSiderChange() { ShowVolume(seSlider, se_percentText, &SePercent, &SoundManager::SetSeVolum); }

void SettingsMenuManager::BGMSiderChange() {
  ShowVolume(bgmSlider, bgm_percentText, &BgmPercent, &SoundManager::SetBgmVolum);
}

// Copies this switch onto the other two with events, so their shared handler runs in between.
// Going from 0, 0 to on, it first sees 1, 0 and does nothing, then 1, 1 and sets this switch to 1,
// which it already is. The target is read once beforehand, so these calls cannot alter it midway.
void SettingsMenuManager::AllNotificationSlider() {
  const float on = Switch(allNotificationSlider) != 0 ? 1.0f : 0.0f;
  if (alarmNotificationSlider) alarmNotificationSlider->SetValue(on);
  if (messageNotificationSlider) messageNotificationSlider->SetValue(on);
}

void SettingsMenuManager::AlarmAndMessageNotificationSlider() {
  const int alarm = Switch(alarmNotificationSlider);
  const int event = Switch(messageNotificationSlider);
  if (!allNotificationSlider) return;
  // Only a matching pair moves the switch for all; with 1 and 0 it stays where it is.
  if (alarm == 0 && event == 0) allNotificationSlider->SetValue(0);
  if (alarm == 1 && event == 1) allNotificationSlider->SetValue(1);
}

void SettingsMenuManager::ApplyTextSpeed() {
  // Has to come first: TextReset takes the typing interval from AdvDefine, and would otherwise
  // replay the sample at the previous speed.
  AdvDefine::Of(engine()).SetTextSpeed(textSpeed);
  EditSpeedTextLocalize(textSpeed);
  TextReset();
}

void SettingsMenuManager::TextLeftButton() {
  // At the limit nothing happens at all, so the sample does not restart either.
  if (textSpeed <= kSlowest) return;
  --textSpeed;
  ApplyTextSpeed();
}

void SettingsMenuManager::TextRightButton() {
  if (textSpeed >= kFastest) return;
  ++textSpeed;
  ApplyTextSpeed();
}

void SettingsMenuManager::EditSpeedTextLocalize(int level) {
  // Leaves the label alone for a level outside 1 to 5, which also keeps the array index below in
  // range: level 3 reads index 2.
  if (level < kSlowest || level > kFastest || !speedLocalize) return;
  speedLocalize->UpdateKey(std::string(kSpeedKeys[static_cast<std::size_t>(level - 1)]));
}

void SettingsMenuManager::TextReset() {
  if (!viewText) return;
  viewText->SetIntervalForCharacterDisplay(AdvDefine::Of(engine()).textSpeed);
  viewText->SetText(message);
}

void SettingsMenuManager::ChangeTextDisplay(float timeDisplay) {
  if (viewText) viewText->ChangeTextDisplay(timeDisplay);
}

void SettingsMenuManager::Update() {
  // Types the sample onward while it is still in progress; a finished text costs only the check.
  if (viewText && viewText->isUpdate()) viewText->TextUpdate();
}

void SettingsMenuManager::DefolutButton() { UIDialogManager::OpenInScene<SettingDefalutCheckDialog>(engine()); }

// Puts the controls back and applies volumes and speed at once; each volume text then reads 100
// percent. The user record is not touched until SaveSettings runs.
void SettingsMenuManager::Defolut() {
  if (voiceSlider) voiceSlider->SetValueWithoutNotify(d_voice);
  VoiceSiderChange();
  if (seSlider) seSlider->SetValueWithoutNotify(d_se);
  SeSiderChange();
  if (bgmSlider) bgmSlider->SetValueWithoutNotify(d_bgm);
  BGMSiderChange();
  // All three end at 1, so the coupling between them has nothing to add and no events are needed.
  for (const Ref<Slider>& s : {allNotificationSlider, alarmNotificationSlider, messageNotificationSlider})
    if (s) s->SetValueWithoutNotify(1);
  textSpeed = d_textspeed;
  ApplyTextSpeed();
}

void SettingsMenuManager::SaveSettings() {
  RepositoryManager* repositories = RepositoryManager::InScene(engine());
  if (!repositories) return;
  UserInformationRepository& user = repositories->userInformationRepository;
  const int all = Switch(allNotificationSlider);
  const int alarm = Switch(alarmNotificationSlider);
  const int event = Switch(messageNotificationSlider);
  AlarmNotificationPort* alarms = alarmManager.get();
  if (!alarms) Log::Warning("SettingsMenuManager: no alarm manager; the notifications stay as they are");
  // With the main switch on, only a switch that differs from the record causes a call: a stored
  // alarm of 1 and a switch at 0 cancels the active slots, while equal values leave the schedule
  // alone.
  if (alarms && all != 0) {
    if (user.alarmNotification != alarm) {
      if (alarm != 0) {
        alarms->SetNotification();
      } else {
        alarms->CancelActiveSlots();
      }
    }
    if (user.messageNotificaiton != event) {
      if (event != 0) {
        alarms->Eventnotification();
      } else {
        alarms->DeleatEventNotification();
      }
    }
  } else if (alarms) {
    // With the main switch off, both kinds are cancelled whatever their own switches say, and
    // again on every such save.
    alarms->CancelActiveSlots();
    alarms->DeleatEventNotification();
  }
  // A missing volume slider keeps the stored volume, unlike a missing switch, which is stored as
  // 0.
  if (voiceSlider) user.voiceVolum = NumFloor(voiceSlider->value());
  if (bgmSlider) user.bgmVolum = NumFloor(bgmSlider->value());
  if (seSlider) user.seVolum = NumFloor(seSlider->value());
  user.allNotification = all;
  user.alarmNotification = alarm;
  user.messageNotificaiton = event;
  user.textspeed = textSpeed;
  try {
    repositories->SaveUserRepository();
  } catch (const std::system_error& e) {
    // As a reply's handling does: the user learns that the change is not kept, and why.
    Log::Error("The settings could not be saved: {}", e.what());
    ShowSaveFailure(ServerPorts::Of(engine()).presenter(), e.code());
  }
}

void SettingsMenuManager::OnEnable() {
  // The listener captures this object, so the connection is kept and cut in OnDisable; a hidden
  // screen no longer saves when the focus goes.
  focus_ = engine().applicationFocus.Connect([this](bool focused) {
    if (!focused) SaveSettings();
  });
}

void SettingsMenuManager::OnDisable() { focus_.Disconnect(); }

}  // namespace nk
