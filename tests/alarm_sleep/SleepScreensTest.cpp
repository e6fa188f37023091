// The sleep screens as a user meets them on the home scene, against the local server: the
// sleep top's entry by the menu it was reached from; the sleep tap posted once, its gains
// counted up; sleep mode's talk about whether an alarm is set; the bedtime talk, the yawn,
// the breath and lights-off once the breath has run past 180 s (not at 180.0 s); a tap on
// the dark screen back to the sleep top with its music.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmRecord.h"
#include "alarm_sleep/SleepDarkManager.h"
#include "alarm_sleep/SleepModeManager.h"
#include "alarm_sleep/SleepSupportManager.h"
#include "alarm_sleep/SleepTopManager.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/Image.h"
#include "platform/core/Scene.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "tools/local_server/Endpoints.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using Json = nlohmann::json;

TEST(SleepModeAlarm, OnlyAFirstElementHoldingAnAlarmTimeMeansAnAlarmIsSet) {
  struct Case {
    const char* reply;
    bool set;
  };
  const Case cases[] = {
      {R"({"alarm": [{"alarm_id": 2, "alarm_time": "06:30"}]})", true},
      {R"({"alarm": [{"alarm_time": "06:30"}, {"alarm_time": "07:00"}]})", true},
      {R"({"alarm": []})", false},
      {R"({"alarm": [{"alarm_id": 1}]})", false},
      {R"({"alarm": [{"alarm_id": 1}, {"alarm_time": "07:00"}]})", false},  // only the first counts
      {R"({"alarm": [{"alarm_time": null}]})", false},
      {R"({"alarm": ["06:30"]})", false},
      {R"({"alarm": {"alarm_time": "06:30"}})", false},
      {R"({"alarm": "06:30"})", false},
      {R"({"code": 0})", false},
      {R"([{"alarm_time": "06:30"}])", false},
  };
  for (const Case& c : cases) {
    const Json reply = Json::parse(c.reply);
    EXPECT_EQ(SleepModeManager::AlarmIsSet(reply), c.set) << c.reply;
    EXPECT_EQ(SleepModeManager::AlarmLine(reply).starts_with("セット中のアラーム"), c.set) << c.reply;
  }
  EXPECT_EQ(SleepModeManager::AlarmLine(Json::parse(R"({"alarm": [{"alarm_time": "6:30:00"}, {"alarm_time": "22:05"}]})")),
            "セット中のアラーム  06:30  22:05");
}

TEST(SleepSupportBreath, TheBreathSoundNamesTheCompanionInTwoDigits) {
  EXPECT_EQ(SleepSupportManager::BreathSound(3), "vo_03_2071");
  EXPECT_EQ(SleepSupportManager::BreathSound(12), "vo_12_2071");
}

class SleepFlow : public ::testing::Test {
 protected:
  SleepFlow() {
    flow.EnterHome();
    flow.user().sleep_flag = 1;
  }
  MenuManager& menus() { return *MenuManager::InScene(flow.engine()); }
  template <class M>
  M& Screen() {
    return *menus().Find<M>();
  }
  NullAudioDevice& audio() { return dynamic_cast<NullAudioDevice&>(AudioSystem::Of(flow.engine()).device()); }
  int Starts(std::string_view clip) {
    return static_cast<int>(std::count_if(audio().starts().begin(), audio().starts().end(),
                                          [&](const AudioStart& s) { return s.clip == clip; }));
  }
  bool Started(std::string_view clip) { return Starts(clip) > 0; }
  SoundManager& sound() { return *SoundManager::InScene(flow.engine()); }
  float Overlay() { return flow.Find("SleepOverlay")->GetComponent<Graphic>()->color().a; }
  int Posts(std::string_view endpoint) {
    int n = 0;
    for (const auto& [name, body] : flow.Requests())
      if (name.ends_with(endpoint)) ++n;
    return n;
  }
  bool Listen() { return flow.ReadTalkToItsEnd(); }
  // From the home screen through the left drawer's good-night tool.
  void EnterFromHome() {
    flow.Tap("LeftDrawerHandle");
    flow.Frames(30);
    flow.Tap("LeftDrawerItem6");
    ASSERT_TRUE(flow.MenuShown("SleepTop"));
  }
  void Steps(int frames, double dt) {
    for (int i = 0; i < frames; ++i) flow.engine().Step(dt);
  }

  testing::AppFlow flow;
};

TEST_F(SleepFlow, TheSleepTopGreetsWhenEnteredFromTheHomeOrTheAlarmScreenAndNotOnAReturn) {
  // From the home screen: the companion stands at the left at once and greets.
  audio().ClearStarts();
  EnterFromHome();
  SleepTopManager& top = Screen<SleepTopManager>();
  EXPECT_EQ(top.beforeMenuName, "HomeMenu");
  EXPECT_TRUE(flow.Until([&] { return Started("vo_01_4101"); })) << "sleep_top_1";
  ASSERT_TRUE(Listen());

  // Through the alarm screen and its sleep button: greeted again.
  flow.Tap("SleepTopAlarm");
  ASSERT_TRUE(flow.MenuShown("AlarmTop"));
  ASSERT_TRUE(Listen());
  audio().ClearStarts();
  flow.Tap("AlarmTopSleep");
  ASSERT_TRUE(flow.MenuShown("SleepTop"));
  EXPECT_EQ(top.beforeMenuName, "AlarmTop");
  EXPECT_TRUE(flow.Until([&] { return Started("vo_01_4101"); }));
  ASSERT_TRUE(Listen());

  // Back from sleep mode: no greeting, the home music again at the full music volume, the
  // room no longer dimmed, the companion sliding back in.
  flow.Tap("SleepTopSleep");
  ASSERT_TRUE(flow.MenuShown("SleepMode"));
  ASSERT_TRUE(Listen());
  ASSERT_TRUE(flow.Until([&] { return Overlay() > 0.39f; }));
  audio().ClearStarts();
  flow.Tap("SleepBackButton");
  ASSERT_TRUE(flow.MenuShown("SleepTop"));
  EXPECT_EQ(top.beforeMenuName, "SleepMode");
  EXPECT_TRUE(Started("SE_007"));
  EXPECT_TRUE(Started("MERLO_M02"));
  EXPECT_FLOAT_EQ(sound().bgmVolume(), flow.user().bgmVolum);
  EXPECT_FALSE(flow.Find("SleepBackButton")) << "hidden on the top";
  EXPECT_TRUE(flow.Until([&] { return Overlay() == 0; }));
  flow.Frames(30);
  EXPECT_FALSE(Started("vo_01_4101")) << "a return plays no greeting";

  // The title bar's back leads home.
  flow.Tap("NavigationBarBack");
  EXPECT_TRUE(flow.MenuShown("HomeMenu"));
}

TEST_F(SleepFlow, AFirstVisitOpensTheHelpInsteadOfTheGreeting) {
  flow.user().sleep_flag = 0;
  audio().ClearStarts();
  EnterFromHome();
  EXPECT_TRUE(flow.ShowsInFront("MenuHelpDialog"));
  flow.Frames(60);
  EXPECT_FALSE(Started("vo_01_4101"));
}

TEST_F(SleepFlow, ANightFromTheSleepTapThroughTheBedtimeTalkToTheDarkAndBack) {
  EnterFromHome();
  ASSERT_TRUE(Listen());
  const UserStatusManager& status = UserStatusManager::Of(flow.engine());
  const int coins = status.coin, exp = status.exp, intimacy = status.character_intimacy;
  flow.peer.server().ClearRequests();
  audio().ClearStarts();

  // Two quick taps post the sleep tap once; its gains count up in the header.
  flow.Tap("SleepTopSleep");
  flow.Tap("SleepTopSleep");
  ASSERT_TRUE(flow.MenuShown("SleepMode"));
  EXPECT_EQ(Posts("set_sleep_tap.php"), 1);
  EXPECT_EQ(Posts("get_alarm_sleep.php"), 1);
  EXPECT_TRUE(Started("SE_004"));
  ASSERT_TRUE(flow.Until([&] {
    return status.coin == coins + localserver::kSleepTapReward.coin &&
           status.exp == exp + localserver::kSleepTapReward.exp &&
           status.character_intimacy == intimacy + localserver::kSleepTapReward.intimacy;
  })) << status.coin << " " << status.exp << " " << status.character_intimacy;

  // Sleep mode: no alarm is set, and the companion says so over the sleep music at half volume.
  SleepModeManager& mode = Screen<SleepModeManager>();
  EXPECT_FALSE(mode.isAlarm);
  EXPECT_EQ(mode.alarmText->text(), "アラームはセットされていません");
  EXPECT_TRUE(flow.Until([&] { return Started("vo_01_4132"); })) << "sleep_not_set_alarm_1";
  EXPECT_TRUE(Started("MERLO_M12"));
  EXPECT_FLOAT_EQ(sound().bgmVolume(), flow.user().bgmVolum * 0.5f);
  EXPECT_TRUE(flow.Until([&] { return Overlay() == 0.4f; }));
  ASSERT_TRUE(flow.Find("SleepBackButton"));
  ASSERT_TRUE(Listen());

  flow.Tap("SleepModeSupport");
  ASSERT_TRUE(flow.MenuShown("SleepSupport"));
  EXPECT_TRUE(flow.Until([&] { return Started("vo_01_4134"); })) << "sleep_support_1";
  ASSERT_TRUE(Listen());

  // The bedtime talk: the talk takes no taps, nor do the sleep buttons; the back button
  // sounds but stays.
  SleepSupportManager& support = Screen<SleepSupportManager>();
  const Image& tapArea = *flow.engine().scenes().active().Find("TalkTapArea", Inactive::Include)->GetComponent<Image>();
  audio().ClearStarts();
  flow.Tap("SleepSupportTalk");
  EXPECT_FALSE(tapArea.raycastTarget);
  EXPECT_EQ(support.sleepVoiceNum.size(), 2u) << "one of the three talks drawn";
  flow.Tap("SleepSupportSleep");
  flow.Tap("SleepBackButton");
  EXPECT_TRUE(Started("SE_007"));
  flow.Frames(10);
  EXPECT_EQ(flow.CurrentMenu(), "SleepSupport");
  EXPECT_FALSE(Started("vo_01_4133")) << "no sleep_soon_ during the talk";

  // The yawn, then the breath loops.
  ASSERT_TRUE(flow.Until([&] { return support.isSleepBreath; }));
  EXPECT_TRUE(Started("vo_01_4138")) << "sleep_yawn_1";
  EXPECT_TRUE(tapArea.raycastTarget);
  EXPECT_EQ(support.breathpath, "vo_01_2071");
  const auto breath = std::find_if(audio().starts().begin(), audio().starts().end(),
                                   [](const AudioStart& s) { return s.clip == "vo_01_2071"; });
  ASSERT_NE(breath, audio().starts().end());
  EXPECT_TRUE(breath->loop);

  // 180.0 s of breath is not yet dark; the next frame past it is.
  support.breathTime = 0;
  Steps(360, 0.5);
  EXPECT_EQ(support.breathTime, 180.0f);
  EXPECT_TRUE(support.isSleepBreath);
  EXPECT_FALSE(menus().isTransitioning);
  EXPECT_TRUE(sound().IsSe("vo_01_2071"));
  Steps(1, 0.5);
  EXPECT_FALSE(support.isSleepBreath);
  EXPECT_FALSE(sound().IsSe("vo_01_2071")) << "the breath stops";
  ASSERT_TRUE(flow.MenuShown("SleepDark"));
  EXPECT_TRUE(flow.Until([&] { return Overlay() == 0.7f; }));
  EXPECT_TRUE(Screen<SleepDarkManager>().animator->GetBool("Open"));
  EXPECT_FALSE(flow.Find("SleepBackButton"));

  // A tap back to the sleep top, once: its music again, the room light again.
  audio().ClearStarts();
  flow.Tap("SleepDarkTap");
  flow.Tap("SleepDarkTap");
  ASSERT_TRUE(flow.MenuShown("SleepTop"));
  flow.Frames(30);
  EXPECT_EQ(Starts("MERLO_M02"), 1);
  EXPECT_FLOAT_EQ(sound().bgmVolume(), flow.user().bgmVolum);
  EXPECT_TRUE(flow.Until([&] { return Overlay() == 0; }));

  // A second sleep tap the same night repeats the totals: nothing counts up.
  flow.peer.server().ClearRequests();
  const int coinsNow = status.coin;
  flow.Tap("SleepTopSleep");
  ASSERT_TRUE(flow.MenuShown("SleepMode"));
  EXPECT_EQ(Posts("set_sleep_tap.php"), 1);
  flow.Frames(60);
  EXPECT_EQ(status.coin, coinsNow);
}

// Leaving the bedtime talk another way than its own (another screen over the chain, as an
// alarm call or a switch of the driver does) gives the talk box its taps back and stops the
// breath, so no later talk is left untappable.
TEST_F(SleepFlow, LeavingDuringTheBedtimeTalkGivesTheTalkBoxItsTapsBack) {
  EnterFromHome();
  ASSERT_TRUE(Listen());
  flow.Tap("SleepTopSleep");
  ASSERT_TRUE(flow.MenuShown("SleepMode"));
  ASSERT_TRUE(Listen());
  flow.Tap("SleepModeSupport");
  ASSERT_TRUE(flow.MenuShown("SleepSupport"));
  ASSERT_TRUE(Listen());
  SleepSupportManager& support = Screen<SleepSupportManager>();
  const Image& tapArea = *flow.engine().scenes().active().Find("TalkTapArea", Inactive::Include)->GetComponent<Image>();
  flow.Tap("SleepSupportTalk");
  ASSERT_FALSE(tapArea.raycastTarget);
  menus().Transition("HomeMenu");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  EXPECT_TRUE(tapArea.raycastTarget);
  EXPECT_FALSE(flow.user().talkAuto);
  flow.Frames(600);
  EXPECT_FALSE(support.isSleepBreath) << "the bedtime talk ended with the screen, and no breath follows";
  EXPECT_FALSE(sound().IsSe("vo_01_2071"));
}

TEST_F(SleepFlow, WithAnAlarmSetSleepModeSaysSo) {
  auto* alarms = flow.engine().scenes().active().FindObjectOfType<AlarmManager>();
  ASSERT_NE(alarms, nullptr);
  const AlarmRecord slot{.alarm_id = 2, .active_flg = 1, .alarm_time = "06:45", .volume = 0.8, .snooze_interval = 5};
  TaskHandle store = alarms->StartTask(alarms->StoreSlot(slot, AlarmSavePath::Save));
  ASSERT_TRUE(flow.Until([&] { return store.done(); }));
  EnterFromHome();
  ASSERT_TRUE(Listen());
  audio().ClearStarts();
  flow.Tap("SleepTopSleep");
  ASSERT_TRUE(flow.MenuShown("SleepMode"));
  EXPECT_TRUE(Screen<SleepModeManager>().isAlarm);
  EXPECT_EQ(Screen<SleepModeManager>().alarmText->text(), "セット中のアラーム  06:45");
  EXPECT_TRUE(flow.Until([&] { return Started("vo_01_4131"); })) << "sleep_set_alarm_1";
  ASSERT_TRUE(Listen());

  // Straight to sleep: the closing line, then lights-off.
  audio().ClearStarts();
  flow.Tap("SleepModeSleep");
  EXPECT_TRUE(flow.Until([&] { return Started("vo_01_4133"); })) << "sleep_soon_1";
  ASSERT_TRUE(Listen());
  EXPECT_TRUE(flow.MenuShown("SleepDark"));
}

}  // namespace
}  // namespace nk
