// The settings screen of the home scene as the app builds it, against the local server: what
// it shows, the switches' coupling, the text speed and its sample on a stepped clock, the save
// and what it asks of the notification plug-in, the reset and the focus loss.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "alarm_sleep/AlarmManager.h"
#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/AtomicFile.h"
#include "platform/device/NotificationBridge.h"
#include "scenario/script/AdvDefine.h"
#include "scenario/stage/AdvMsgText.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "title_home/options/SettingsMenuManager.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using testing::AppFlow;

// NumFloor and the percentage texts as the Part's examples give them.
TEST(SettingsMenuManager, NumFloorCutsToHundredthsAndKeepsWholeHundredths) {
  struct Case {
    float value;
    float floored;
  };
  // Values are cut, not rounded: 0.999 gives 0.99. The float nearest 0.29 lies a little below it,
  // so a floor of its exact product with 100 would give 28; the case demands that 0.29 stays 0.29.
  for (const Case c : {Case{0.29f, 0.29f}, Case{0.123f, 0.12f}, Case{0.58f, 0.58f}, Case{0.999f, 0.99f},
                       Case{1, 1}, Case{0, 0}, Case{0.5f, 0.5f}, Case{0.25f, 0.25f}, Case{0.07f, 0.07f}})
    EXPECT_FLOAT_EQ(SettingsMenuManager::NumFloor(c.value), c.floored) << c.value;
  // Compared exactly, unlike the cases above: each of the 101 whole hundredths must come back as
  // the same float, so cutting a value that was already cut does not move it.
  for (int k = 0; k <= 100; ++k) {
    const float hundredths = static_cast<float>(k) / 100.0f;
    EXPECT_EQ(SettingsMenuManager::NumFloor(hundredths), hundredths) << k;
  }
}

TEST(SettingsMenuManager, PercentTextsCountFromTheDefaults) {
  // The default 0.25 counts as 100 percent, and the share is taken before any cut to hundredths:
  // 0.123 / 0.25 is 49.2 percent, shown as 49. Cutting to 0.12 first would show 48.
  EXPECT_EQ(SettingsMenuManager::BgmPercent(0.123f), "49％");
  EXPECT_EQ(SettingsMenuManager::BgmPercent(0.25f), "100％");
  EXPECT_EQ(SettingsMenuManager::BgmPercent(0.5f), "200％");
  // The sound effects count from their default of 0.5, so 0.3 / 0.5 shows 60.
  EXPECT_EQ(SettingsMenuManager::SePercent(0.5f), "100％");
  EXPECT_EQ(SettingsMenuManager::SePercent(0.3f), "60％");
  EXPECT_EQ(SettingsMenuManager::VoicePercent(1), "100％");
  EXPECT_EQ(SettingsMenuManager::VoicePercent(0.29f), "29％");
  // Cut as well, not rounded: 45.6 percent shows 45.
  EXPECT_EQ(SettingsMenuManager::VoicePercent(0.456f), "45％");
}

// Puts the app in the home scene with character 2 as the companion, then reads and moves the
// settings screen's controls by object name. Each test gets an app and a user record of its own,
// so what one test saves does not reach the next.
class SettingsScreenTest : public ::testing::Test {
 protected:
  SettingsScreenTest() {
    flow.EnterHome();
    UserStatusManager::Of(flow.engine()).character_id = 2;
  }

  // Goes to the menu directly instead of tapping through the option menu. It uses EXPECT because
  // ASSERT needs a function that returns void, so a screen that does not open is reported and the
  // lookup still runs.
  SettingsMenuManager& Open() {
    MenuManager::InScene(flow.engine())->Transition("SettingMenu");
    EXPECT_TRUE(flow.MenuShown("SettingMenu"));
    return *flow.engine().scenes().active().FindObjectOfType<SettingsMenuManager>();
  }
  // A missing object or a missing Text reads as "(none)", so a wrong name fails the comparison
  // with a readable value and does not crash the test.
  std::string TextOf(const std::string& name) {
    GameObject* object = flow.Find(name);
    Text* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
  // Has no such fallback: the name must belong to an object with a Slider.
  Slider& SliderOf(const std::string& name) { return *flow.Find(name)->GetComponent<Slider>(); }
  // The switches are sliders at 0 or 1. They are listed as all, alarm, event, the order used by
  // every expected triple in these tests.
  std::vector<int> Switches() {
    return {static_cast<int>(SliderOf("AllNotification").value()),
            static_cast<int>(SliderOf("AlarmNotification").value()),
            static_cast<int>(SliderOf("EventNotification").value())};
  }
  RecordingNotificationBridge& plugin() { return *NotificationBridge::Of(flow.engine()).recorder(); }
  // Reduces each recorded call to its method and first argument. That argument must be there and
  // be a string, as std::get throws on another type.
  std::vector<std::string> PluginCalls() {
    std::vector<std::string> calls;
    for (const JavaCall& call : plugin().calls()) calls.push_back(call.method + " " + std::get<std::string>(call.args[0]));
    return calls;
  }

  // Initialised before the constructor's body runs, which already enters the home with it.
  AppFlow flow{AppFlow::Content::Nothing};
};

TEST_F(SettingsScreenTest, AFreshUserSeesTheDefaults) {
  Open();
  EXPECT_FLOAT_EQ(SliderOf("VoiceSlider").value(), 1);
  EXPECT_FLOAT_EQ(SliderOf("SeSlider").value(), 0.5f);
  EXPECT_FLOAT_EQ(SliderOf("BgmSlider").value(), 0.25f);
  // All three read 100 percent although the sliders stand at 1, 0.5 and 0.25, because each text
  // counts from its own default.
  for (const char* text : {"VoicePercent", "SePercent", "BgmPercent"}) EXPECT_EQ(TextOf(text), "100％") << text;
  EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 1}));
  // Checked twice: against the table entry, which ties the label to its key, and against the words
  // themselves.
  EXPECT_EQ(TextOf("TextSpeedLabel"), Localize::TextOf(flow.engine(), "settings_text_usually"));
  EXPECT_EQ(TextOf("TextSpeedLabel"), "ふつう");
  EXPECT_EQ(TextOf("NavigationBarTitle"), "環境設定");
}

TEST_F(SettingsScreenTest, TheSwitchesAreCoupled) {
  Open();
  flow.Tap("AllNotification");
  EXPECT_EQ(Switches(), (std::vector<int>{0, 0, 0})) << "all off turns both off";
  flow.Tap("AlarmNotification");
  EXPECT_EQ(Switches(), (std::vector<int>{0, 1, 0})) << "one of them on leaves all off";
  flow.Tap("EventNotification");
  EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 1})) << "both on turn all on";
  // With just one of the two on, the main switch keeps the value it had: it stayed off on the way
  // up at 0, 1, 0 and stays on here on the way down at 1, 1, 0.
  flow.Tap("EventNotification");
  EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 0}));
  flow.Tap("AlarmNotification");
  EXPECT_EQ(Switches(), (std::vector<int>{0, 0, 0})) << "both off turn all off";
  flow.Tap("AllNotification");
  EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 1}));
}

TEST_F(SettingsScreenTest, VolumesReachTheSoundManagerCutToHundredths) {
  Open();
  SliderOf("BgmSlider").SetValue(0.123f);
  // The text and the sound manager get different cuts of the same 0.123: 49 percent of the default
  // here, and the volume 0.12 below.
  EXPECT_EQ(TextOf("BgmPercent"), "49％");
  EXPECT_FLOAT_EQ(SoundManager::InScene(flow.engine())->bgmVolume(), 0.12f);
  SliderOf("VoiceSlider").SetValue(0.29f);
  EXPECT_EQ(TextOf("VoicePercent"), "29％");
  EXPECT_FLOAT_EQ(SoundManager::InScene(flow.engine())->voiceVolume(), 0.29f);
  EXPECT_FLOAT_EQ(flow.user().bgmVolum, 0.25f) << "nothing is stored before a save";
}

TEST_F(SettingsScreenTest, TheArrowsStopAtTheEndsAndTheSampleTypesAtTheSpeed) {
  SettingsMenuManager& settings = Open();
  AdvMsgText& sample = *flow.Find("SampleText")->GetComponent<AdvMsgText>();
  EXPECT_FALSE(sample.isUpdate()) << "the sample stands whole until the speed changes";
  // The level starts at 3, so two taps reach 1 and the other two must change nothing.
  for (int i = 0; i < 4; ++i) flow.Tap("TextSpeedSlower");
  EXPECT_EQ(settings.textSpeed, 1);
  EXPECT_EQ(TextOf("TextSpeedLabel"), "おそい");
  // The value falls as the level rises: 0.1 at level 1, and 0.06 at level 3 in the reset test.
  EXPECT_FLOAT_EQ(AdvDefine::Of(flow.engine()).textSpeed, 0.1f);
  // Lets the typing begun by the earlier taps run out. Otherwise the check after the next tap
  // could not tell a new start from an old one.
  flow.Frames(600);
  ASSERT_FALSE(sample.isUpdate());
  flow.Tap("TextSpeedSlower");
  EXPECT_FALSE(sample.isUpdate()) << "at the slowest the sample does not start again";

  // From level 1 to 4, one short of the end, so that the next tap is the one that reaches 5 and
  // starts a fresh run to be timed.
  for (int i = 0; i < 3; ++i) flow.Tap("TextSpeedFaster");
  flow.Frames(600);
  ASSERT_EQ(settings.textSpeed, 4);
  // The fastest level types the whole sample in its length times 0.02 s.
  flow.Tap("TextSpeedFaster");
  EXPECT_EQ(settings.textSpeed, 5);
  EXPECT_EQ(TextOf("TextSpeedLabel"), "はやい");
  const double typing = 0.02 * sample.length();
  // At 0.02 s a character this asks for more than 25 characters, which leaves room for the margins
  // of a few frames used below.
  ASSERT_GT(typing, 0.5);
  // Takes the typing to have begun two frames of 1/60 s ago. The next step is shortened by the
  // same two frames and so ends at half the typing time: for 30 characters, 0.3 s after the start
  // with about 15 shown.
  const double started = flow.engine().time().time - 2.0 / 60;
  flow.engine().StepSeconds(typing / 2 - 2.0 / 60);
  EXPECT_NEAR(sample.shownLength(), sample.length() / 2, 2) << "half the time, half the text";
  // Steps to three frames before the expected end. The five frames that follow pass it by two, so
  // the end is pinned to a narrow window.
  flow.engine().StepSeconds(started + typing - flow.engine().time().time - 3.0 / 60);
  EXPECT_TRUE(sample.isUpdate()) << "still typing just before its time";
  flow.engine().StepSeconds(5.0 / 60);
  EXPECT_FALSE(sample.isUpdate()) << "done at its time";
  flow.Tap("TextSpeedFaster");
  EXPECT_EQ(settings.textSpeed, 5);
  EXPECT_FALSE(sample.isUpdate()) << "at the fastest the sample does not start again";
}

// The save compares the switches with the stored ones: each row is the stored and the new
// (all, alarm, event), and the plug-in calls the save makes. Slots 0 and 2 are switched on;
// the companion's texts hold seven seasonal events and the reminder.
TEST_F(SettingsScreenTest, TheSaveSchedulesOrCancelsWhatTheSwitchesCover) {
  SettingsMenuManager& settings = Open();
  auto& slots = AlarmManager::alarmCallTimes(flow.engine());
  slots[0] = {.isActive = 1, .time = "23:59"};
  // Slot 0 has no weekday and is expected as a single alarm, 310000; this one has Monday and is
  // expected as a repeating alarm, 330000. The slots left off get no call.
  slots[2] = {.isActive = 1, .time = "23:58", .isday = 1, .monday = 1};
  UserInformationRepository& user = flow.user();
  // All five stored times lie a day after the server's present time, so none has passed when the
  // save runs.
  const DateTime later = user.serverNowTime(flow.engine().clock()).AddDays(1);
  user.alarmTimes = {later, later, later, later, later};
  const std::vector<std::string> events = {"AddTime 11100000",  "AddTime 214120000",  "AddTime 314150000",
                                           "AddTime 4190000",   "AddTime 1031120000", "AddTime 1224200000",
                                           "AddTime 1231210000", "AddTime 7000000"};
  std::vector<std::string> cancelEvents;
  // Drops the eight characters of "AddTime ", so "AddTime 4190000" becomes "CancelNotification
  // 4190000" and both lists keep one order.
  for (const std::string& e : events) cancelEvents.push_back("CancelNotification " + e.substr(8));
  const std::vector<std::string> armSlots = {"SetAlarm_Server 310000", "SetAlarmRepeat_Server 330000"};
  const std::vector<std::string> cancelSlots = {"CancelAlarmAll 310000", "CancelAlarmAll 330000"};
  // Takes the first list by value, so the shared lists stay as they are. The slots' calls come
  // first, and the comparison holds the save to that order.
  auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    std::vector<int> stored, now;
    std::vector<std::string> calls;
  };
  // With the main switch on, only a changed switch makes calls, so the unchanged rows expect none.
  // With it off, everything is cancelled on every save, even when it was stored as off already or
  // the alarm switch alone is on, as in the last row.
  const std::vector<Case> cases = {
      {{1, 0, 1}, {1, 1, 1}, armSlots},
      {{1, 1, 1}, {1, 0, 1}, cancelSlots},
      {{1, 1, 0}, {1, 1, 1}, events},
      {{1, 1, 1}, {1, 1, 0}, cancelEvents},
      {{1, 0, 0}, {1, 1, 1}, join(armSlots, events)},
      {{1, 1, 1}, {1, 1, 1}, {}},
      {{1, 0, 0}, {1, 0, 0}, {}},
      {{1, 1, 1}, {0, 0, 0}, join(cancelSlots, cancelEvents)},
      {{0, 0, 0}, {0, 0, 0}, join(cancelSlots, cancelEvents)},
      {{0, 0, 0}, {0, 1, 0}, join(cancelSlots, cancelEvents)},
  };
  for (const Case& c : cases) {
    user.allNotification = c.stored[0];
    user.alarmNotification = c.stored[1];
    user.messageNotificaiton = c.stored[2];
    // Set without notifying, because the coupling would otherwise answer each change by moving the
    // other switches, and rows such as 1, 0, 0 could not be set up.
    SliderOf("AllNotification").SetValueWithoutNotify(static_cast<float>(c.now[0]));
    SliderOf("AlarmNotification").SetValueWithoutNotify(static_cast<float>(c.now[1]));
    SliderOf("EventNotification").SetValueWithoutNotify(static_cast<float>(c.now[2]));
    // Emptied just before the save, so that earlier rows leave nothing in the comparison.
    plugin().Clear();
    settings.SaveSettings();
    EXPECT_EQ(PluginCalls(), c.calls) << "stored " << c.stored[0] << c.stored[1] << c.stored[2] << " now " << c.now[0]
                                      << c.now[1] << c.now[2];
    // The record takes the switches as they stand, also in rows the coupling would not produce by
    // taps.
    EXPECT_EQ((std::vector<int>{user.allNotification, user.alarmNotification, user.messageNotificaiton}), c.now);
  }
}

TEST_F(SettingsScreenTest, ASaveThatFailsShowsTheSaveErrorAndWhy) {
  Open();
  // A folder stands where the user record's next file goes.
  const auto record = flow.app->settings().DataFolder() / "UserInformationRepository";
  // The inner folder keeps the outer one from being empty, so a plain remove cannot clear the way,
  // and a folder cannot be opened as a file for writing. The save is bound to fail at this step.
  std::filesystem::create_directories(TemporaryPathFor(record) / "blocked");
  SliderOf("SeSlider").SetValue(0.8f);
  flow.Tap("NavigationBarBack");
  ASSERT_TRUE(flow.ShowsInFront("OKDialog")) << flow.FrontDialog();
  const auto open = UIDialogManager::InScene(flow.engine())->ActiveDialogs();
  ASSERT_FALSE(open.empty());
  auto* dialog = dynamic_cast<OKDialog*>(open.back());
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->title->text(), "保存エラー");
  // The message has to carry the reason as well, here that a file or folder of the same name is in
  // the way.
  EXPECT_NE(dialog->message->text().find("同じ名前のファイルかフォルダがあり"), std::string::npos) << dialog->message->text();
}

TEST_F(SettingsScreenTest, AResetIsSavedOnlyByTheBackButton) {
  Open();
  SliderOf("SeSlider").SetValue(0.8f);
  // One step up from the default level 3, which gives the 4 expected in the record.
  flow.Tap("TextSpeedFaster");
  flow.Tap("AllNotification");
  flow.Tap("NavigationBarBack");
  EXPECT_FLOAT_EQ(flow.user().seVolum, 0.8f);
  EXPECT_EQ(flow.user().textspeed, 4);
  EXPECT_EQ(flow.user().allNotification, 0);
  ASSERT_TRUE(flow.MenuShown("OptionMenu"));

  flow.Tap("OptionSettings");
  ASSERT_TRUE(flow.MenuShown("SettingMenu"));
  EXPECT_FLOAT_EQ(SliderOf("SeSlider").value(), 0.8f) << "the screen shows what was saved";
  flow.Tap("SettingDefaultButton");
  ASSERT_TRUE(flow.ShowsInFront("SettingDefalutCheckDialog"));
  flow.Tap("SettingDefalutCheckDialogYes");
  // The reset follows the answer in the dialog, so the controls are read only after the dialogs
  // have settled.
  ASSERT_TRUE(testing::StepUntilDialogsIdle(flow.engine()));
  EXPECT_FLOAT_EQ(SliderOf("SeSlider").value(), 0.5f);
  EXPECT_EQ(Switches(), (std::vector<int>{1, 1, 1}));
  EXPECT_FLOAT_EQ(AdvDefine::Of(flow.engine()).textSpeed, 0.06f) << "the speed applies at once";
  EXPECT_FLOAT_EQ(flow.user().seVolum, 0.8f) << "the reset is not saved yet";
  EXPECT_EQ(flow.user().allNotification, 0);

  plugin().Clear();
  flow.Tap("NavigationBarBack");
  EXPECT_FLOAT_EQ(flow.user().seVolum, 0.5f);
  EXPECT_EQ(flow.user().textspeed, 3);
  EXPECT_EQ(flow.user().allNotification, 1);
  RepositoryManager* repositories = RepositoryManager::InScene(flow.engine());
  // Zeroed in memory first, so that the 0.5 found after the load can only have come from the file.
  repositories->userInformationRepository.seVolum = 0;
  ASSERT_TRUE(repositories->LoadUserRepository());
  EXPECT_FLOAT_EQ(flow.user().seVolum, 0.5f) << "saved in the user file";
  EXPECT_EQ(flow.user().messageNotificaiton, 1);
}

TEST_F(SettingsScreenTest, LosingTheFocusSaves) {
  Open();
  SliderOf("VoiceSlider").SetValue(0.4f);
  // The gain is tried while 0.4 is still unsaved. After a loss there would be no difference left
  // between the slider and the record to show that a gain saves nothing.
  flow.engine().SetFocused(true);
  EXPECT_FLOAT_EQ(flow.user().voiceVolum, 1) << "regaining the focus saves nothing";
  flow.engine().SetFocused(false);
  EXPECT_FLOAT_EQ(flow.user().voiceVolum, 0.4f);
  RepositoryManager* repositories = RepositoryManager::InScene(flow.engine());
  // Loads the record again from its file. Had the save changed only the memory, the old value 1
  // would come back here.
  ASSERT_TRUE(repositories->LoadUserRepository());
  EXPECT_FLOAT_EQ(flow.user().voiceVolum, 0.4f);
}

}  // namespace
}  // namespace nk
