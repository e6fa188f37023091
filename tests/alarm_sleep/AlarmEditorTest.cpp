// The alarm editor, its save confirmation and completion, as a user meets them over the
// alarm screen against the local server: the values a slot is stored with (the time's
// padding, the volume cut to two decimals, the snooze interval), the weekday toggle rule,
// no save before the slot's own values have arrived, and the way back to the list.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "alarm_sleep/AlarmManager.h"
#include "alarm_sleep/AlarmRecord.h"
#include "alarm_sleep/AlarmSettingCompleateDialog.h"
#include "alarm_sleep/AlarmSettingEditorDialog.h"
#include "foundation/sound/SoundManager.h"
#include "platform/canvas/Image.h"
#include "platform/core/Scene.h"
#include "tests/support/AppFlow.h"
#include "tests/support/ServerNow.h"
#include "tools/local_server/Fault.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;

TEST(AlarmEditorValues, TheTimeIsPaddedToTwoDigitsEach) {
  for (const auto& [h, m, text] : std::vector<std::tuple<int, int, std::string>>{
           {7, 5, "07:05"}, {23, 30, "23:30"}, {0, 0, "00:00"}, {12, 9, "12:09"}})
    EXPECT_EQ(AlarmSettingEditorDialog::AlarmTime(h, m), text);
}

// The cut happens on the decimal the slider shows: in float, trunc(0.29f * 100) is 28.
TEST(AlarmEditorValues, TheVolumeIsCutToTwoDecimalsWithoutLosingAHundredth) {
  struct Case {
    float slider;
    double sent;
  };
  for (const Case& c : std::vector<Case>{{0.756f, 0.75}, {1.0f, 1.0}, {0.29f, 0.29}, {0.57f, 0.57}, {0.58f, 0.58},
                                         {0.999f, 0.99}, {0.5f, 0.5}, {0.009f, 0.0}, {0.0f, 0.0}, {-0.2f, 0.0},
                                         {1.5f, 1.0}})
    EXPECT_DOUBLE_EQ(AlarmSettingEditorDialog::CutVolume(c.slider), c.sent) << c.slider;
  EXPECT_EQ(AlarmRecord{.volume = AlarmSettingEditorDialog::CutVolume(0.756f)}.ToRequest()["volume"].dump(), "0.75");
}

TEST(AlarmEditorValues, TheSnoozeWheelShowsTheStoredIntervalAndZeroShowsFive) {
  for (const auto& [interval, item] : std::vector<std::pair<int, int>>{
           {0, 0}, {5, 0}, {10, 1}, {15, 2}, {30, 5}, {7, 0}, {3, 0}, {-5, 0}, {45, 5}})
    EXPECT_EQ(AlarmSettingEditorDialog::SnoozeIndex(interval), item) << interval;
}

constexpr int kWed18 = 18;

class AlarmEditorFlow : public ::testing::Test {
 protected:
  AlarmEditorFlow() : flow(testing::AppFlow::Content::Nothing) {
    flow.EnterHome();
    manager = flow.engine().scenes().active().FindObjectOfType<AlarmManager>();
    flow.user().talkAuto = true;
    testing::SetServerNow(flow.user(), flow.engine().clock(), DateTime(2026, 2, kWed18, 6, 0, 0));
  }
  void Store(const AlarmRecord& record) {
    flow.PostAndWait("set_alarm.php", {{"token", flow.user().AccessToken}, {"alarm", record.ToRequest()}});
  }
  // The alarm screen, then its list.
  void OpenList() {
    ASSERT_TRUE(flow.Until([&] { return manager && manager->isFirstFin; })) << "the launch check ends";
    flow.Tap("AlarmButton");
    ASSERT_TRUE(flow.MenuShown("AlarmTop"));
    flow.Tap("AlarmTopList");
    ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmListSettingDialog"); }));
  }
  AlarmSettingEditorDialog* Editor() {
    return flow.engine().scenes().active().FindObjectOfType<AlarmSettingEditorDialog>();
  }
  // Taps the row's edit button and waits for the editor with the slot's values.
  AlarmSettingEditorDialog& EditRow(int row) {
    flow.Tap("AlarmItem" + std::to_string(row) + "Edit");
    EXPECT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmSettingEditorDialog") && Editor()->loaded(); }));
    return *Editor();
  }
  std::vector<nlohmann::json> AlarmPosts() {
    std::vector<nlohmann::json> out;
    for (const auto& [endpoint, body] : flow.Requests())
      if (endpoint.ends_with("set_alarm.php")) out.push_back(body["alarm"]);
    return out;
  }
  // The weekdays as their buttons show them, Sunday first: 1 for the on picture.
  std::string ShownDays() {
    std::string shown;
    for (const char* day : {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}) {
      const Image* image = flow.Find(std::string("AlarmEdit") + day)->GetComponent<Image>();
      shown += image->spriteName().ends_with("day_on") ? '1' : '0';
    }
    return shown;
  }
  std::string Counters(const AlarmSettingEditorDialog& editor) {
    std::string flags;
    for (const int n : editor.dayNums) flags += n % 2 != 0 ? '1' : '0';
    return flags;
  }

  testing::AppFlow flow;
  AlarmManager* manager = nullptr;
};

// Row 2 switched on, then edited: the editor shows the slot's stored values (a stored snooze
// interval of 0 on its first item, 5), the volume moves the effects' volume at once, and the
// save stores the editor's values in set_alarm.php's order with the row's state; the voice
// of the companion plays once the completion is fully open, and OK shows the list with the
// rows as they were left. The other changed row is stored only when the list closes.
TEST_F(AlarmEditorFlow, AnEditedSlotIsStoredWithTheRowsStateAndTheListComesBack) {
  Store({.alarm_id = 2, .active_flg = 0, .alarm_time = "06:05", .wakeup_flg = 1, .day_flg = 1, .day_flg_mon = 1,
         .day_flg_fri = 1, .volume = 0.5, .snooze_flg = 1, .snooze_interval = 0});
  ASSERT_NO_FATAL_FAILURE(OpenList());
  flow.Tap("AlarmItem3Switch");
  flow.Tap("AlarmItem2Switch");
  flow.peer.server().ClearRequests();
  AlarmSettingEditorDialog& editor = EditRow(2);
  EXPECT_EQ(editor.houreObj->itemCnt, 6);
  EXPECT_EQ(editor.minObj->itemCnt, 5);
  EXPECT_EQ(editor.snoozeTime->itemCnt + AlarmSettingEditorDialog::kSnoozeStep, 5) << "a stored 0 shows 5";
  EXPECT_EQ(editor.wakeUpSlider->value(), 1);
  EXPECT_EQ(ShownDays(), "0100010");
  EXPECT_FLOAT_EQ(editor.volumSlider->value(), 0.5f);

  SoundManager* sound = SoundManager::InScene(flow.engine());
  ASSERT_NE(sound, nullptr);
  editor.volumSlider->SetValue(0.756f);
  EXPECT_FLOAT_EQ(sound->seVolume(), 0.756f) << "the effects follow the slider at once";
  flow.Tap("AlarmEditSave");
  EXPECT_FLOAT_EQ(sound->seVolume(), flow.user().seVolum) << "saving gives the effects back the user's volume";
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmSettingSaveDialog"); }));
  EXPECT_TRUE(AlarmPosts().empty()) << "nothing is stored before OK";
  flow.Tap("AlarmSaveOk");
  ASSERT_TRUE(flow.Until([&] { return sound->IsVoice(AlarmSettingCompleateDialog::VoiceName(1)); }));
  EXPECT_EQ(flow.FrontDialog(), "AlarmSettingCompleateDialog") << "the voice waits for the opening's end";

  const std::vector<nlohmann::json> posts = AlarmPosts();
  ASSERT_EQ(posts.size(), 1u);
  // (The order of the keys is the record's, AlarmRecordTest; the server reads them as a map.)
  EXPECT_EQ(posts[0], nlohmann::json::parse(
                          R"({"alarm_id":2,"active_flg":1,"alarm_time":"06:05","wakeup_flg":1,"day_flg":1,"day_flg_mon":1,)"
                          R"("day_flg_tue":0,"day_flg_wed":0,"day_flg_thu":0,"day_flg_fri":1,"day_flg_sat":0,"day_flg_sun":0,)"
                          R"("volume":0.75,"snooze_flg":1,"snooze_interval":5})"));
  const AlarmManager::AlarmCallTime& slot = AlarmManager::alarmCallTimes(flow.engine())[1];
  EXPECT_EQ(slot.isActive, 1);
  EXPECT_EQ(slot.time, "06:05");
  // Weekly on Monday and Friday, seen on Wednesday at 06:00: Friday.
  EXPECT_EQ(flow.user().alarmTimes[1], DateTime(2026, 2, 20, 6, 5, 0));

  flow.Tap("AlarmCompleteOk");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmListSettingDialog"); }));
  for (const char* row : {"AlarmItem2Switch", "AlarmItem3Switch"})
    EXPECT_EQ(flow.Find(row)->GetComponent<Slider>()->value(), 1) << row << " as the user left it";
  EXPECT_EQ(flow.Find("AlarmItem2Time")->GetComponent<Text>()->text(), "06:05");
  EXPECT_EQ(AlarmPosts().size(), 1u) << "row 3 waits for the list's close";

  flow.peer.server().ClearRequests();
  flow.Tap("AlarmListClose");
  ASSERT_TRUE(flow.Until([&] { return flow.FrontDialog().empty(); }));
  std::vector<int> stored;
  for (const nlohmann::json& post : AlarmPosts()) stored.push_back(post["alarm_id"]);
  EXPECT_EQ(stored, (std::vector<int>{2, 3})) << "both rows differ from the state the list was opened with";
  EXPECT_EQ(AlarmManager::alarmCallTimes(flow.engine())[1].time, "06:05") << "the list re-sends what the server kept";
}

// The editor of slot 1 is left with slot 1's values; slot 4's editor is opened while its
// answer is held: Save does nothing until slot 4's own values arrive, which are then sent.
// The confirmation's other button stores nothing and goes back to the list.
TEST_F(AlarmEditorFlow, SaveWaitsForTheSlotsOwnValues) {
  Store({.alarm_id = 1, .active_flg = 1, .alarm_time = "05:30", .wakeup_flg = 1, .volume = 0.9, .snooze_interval = 20});
  ASSERT_NO_FATAL_FAILURE(OpenList());
  EditRow(1);
  flow.Tap("AlarmEditSave");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmSettingSaveDialog"); }));
  flow.peer.server().ClearRequests();
  flow.Tap("AlarmSaveNo");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmListSettingDialog"); }));
  EXPECT_TRUE(AlarmPosts().empty());

  flow.peer.server().InjectFault("get_alarm_detail.php", Fault::Hang());
  flow.Tap("AlarmItem4Edit");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmSettingEditorDialog"); }));
  AlarmSettingEditorDialog& editor = *Editor();
  EXPECT_FALSE(editor.loaded());
  flow.Tap("AlarmEditSave");
  flow.Frames(30);
  EXPECT_EQ(flow.FrontDialog(), "AlarmSettingEditorDialog") << "no save before the slot's values";
  flow.peer.server().ReleaseHangs();
  ASSERT_TRUE(flow.Until([&] { return editor.loaded(); }));
  flow.Tap("AlarmEditSave");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmSettingSaveDialog"); }));
  flow.Tap("AlarmSaveOk");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmSettingCompleateDialog"); }));
  const std::vector<nlohmann::json> posts = AlarmPosts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0]["alarm_id"], 4);
  EXPECT_EQ(posts[0]["alarm_time"], "07:00") << "slot 4's time, not slot 1's 05:30";
  EXPECT_EQ(posts[0]["wakeup_flg"], 0);
  EXPECT_EQ(posts[0]["volume"], 0.5);
  EXPECT_EQ(posts[0]["snooze_interval"], 5);
}

// With repeat on, a weekday tap flips its day unless no other day is flagged: then repeat
// goes off and the day keeps its counter. With repeat off the days show off and ignore taps;
// their flags are still sent.
TEST_F(AlarmEditorFlow, WeekdayTapsFollowTheToggleRule) {
  ASSERT_NO_FATAL_FAILURE(OpenList());
  AlarmSettingEditorDialog& editor = EditRow(1);
  struct Case {
    const char* what;
    bool repeat;
    std::array<int, 7> nums;
    const char* tap;
    bool repeatAfter;
    std::string flagsAfter;
  };
  const std::vector<Case> cases = {
      {"a second day is added", true, {0, 1, 0, 0, 0, 0, 0}, "AlarmEditWednesday", true, "0101000"},
      {"a flagged day is cleared while another stays", true, {0, 1, 0, 0, 0, 1, 0}, "AlarmEditFriday", true, "0100000"},
      {"a cleared day comes back on its next tap", true, {0, 1, 0, 0, 0, 2, 0}, "AlarmEditFriday", true, "0100010"},
      {"repeat off ignores taps", false, {0, 1, 0, 0, 0, 0, 0}, "AlarmEditTuesday", false, "0100000"},
      {"no day flagged: repeat goes off", true, {0, 0, 0, 0, 0, 0, 0}, "AlarmEditWednesday", false, "0000000"},
      {"the last flagged day turns repeat off and stays flagged", true, {0, 1, 0, 0, 0, 0, 0}, "AlarmEditMonday",
       false, "0100000"},
  };
  for (const Case& c : cases) {
    editor.dayNums = c.nums;
    editor.repeatSlider->SetValue(c.repeat ? 1.0f : 0.0f);
    editor.Change_Day_Of_The_Week();
    flow.Tap(c.tap);
    EXPECT_EQ(editor.repeatSlider->value() != 0, c.repeatAfter) << c.what;
    EXPECT_EQ(Counters(editor), c.flagsAfter) << c.what;
    EXPECT_EQ(ShownDays(), c.repeatAfter ? c.flagsAfter : "0000000") << c.what;
  }
  // The last case is saved: Monday's flag goes with repeat off.
  flow.Tap("AlarmEditSave");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("AlarmSettingSaveDialog"); }));
  EXPECT_EQ(editor.param.day_flg, 0);
  EXPECT_EQ(editor.param.day_flg_mon, 1);
}

}  // namespace
}  // namespace nk
