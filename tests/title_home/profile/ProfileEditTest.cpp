// The profile's edit tab and its edit dialog against the local server: every kind of edit,
// what reaches the server and what stays, the name filter, the birthday set once with its
// greeting scheduled, and nothing typed in the log.
#include <gtest/gtest.h>

#include "alarm_sleep/AlarmManager.h"
#include "title_home/firstrun/FirstRunScreens.h"
#include "title_home/profile/ProfileScreens.h"
#include "ui/kit/SceneKit.h"
#include "foundation/master/Localize.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "platform/core/Now.h"
#include "platform/core/Scene.h"
#include "platform/device/NotificationBridge.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"
#include "title_home/firstrun/BirthdaySettingDialog.h"
#include "title_home/profile/ProfileEditDialog.h"
#include "title_home/profile/ProfileTabEdit.h"

namespace nk {
namespace {

using Json = nlohmann::json;
using testing::HttpAccessFixture;

// The greeting's key ends in the companion's id, and EditScene chooses companion 2, so this is the
// text the birthday test expects in its notification.
HttpAccessFixture::Options WithTexts() {
  HttpAccessFixture::Options options;
  options.texts = "push_notification_birthday_2,澪：お誕生日おめでとう。\r\nplayer_name,あなたのお名前\r\n";
  return options;
}

// A signed-in profile tab with its dialogs. The members are built in the order they are declared,
// from the ones before them: the server and engine first, then the scene, the dialog manager and
// canvas, then the tab and the alarm manager. Moving one above what it uses would read a reference
// that is not bound yet.
struct EditScene {
  HttpAccessFixture http{WithTexts()};
  Engine& engine = *http.engine;
  Scene& scene = engine.scenes().active();
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  RectTransform& canvas = kit::CreateCanvas(scene, "Canvas");
  ProfileTabEdit& tab = canvas.gameObject().AddChild("EditTab").AddComponent<ProfileTabEdit>();
  AlarmManager& alarm = scene.CreateObject("AlarmManager").AddComponent<AlarmManager>();
  ProfileEditDialog* edit = nullptr;
  UserStatusManager& status = UserStatusManager::Of(engine);

  EditScene() {
    AddProfileEditDialog(dialogs);
    AddBirthdaySettingDialogs(dialogs);
    kit::AddGenericDialogs(dialogs);
    // Looked up by name, so the dialog must have been added above; the cast gives null if the name
    // belongs to another type.
    edit = dynamic_cast<ProfileEditDialog*>(dialogs.FindDialog("ProfileEditDialog"));
    auto label = [&](const char* name) { return &kit::AddLabel(canvas, name, "", {0, 0}); };
    tab.playerNameText = label("PlayerName");
    tab.heroineLastNameText = label("LastName");
    tab.heroineFirstNameText = label("FirstName");
    tab.birthdayText = label("Birthday");
    tab.commentText = label("Comment");
    tab.birthdayEditButton = &kit::AddButton(canvas, "BirthdayButton", "登録", {0, 0});
    tab.alarmManager = &alarm;
    http.SignIn();
    status.character_id = 2;
    status.player_name = "ゆう";
    status.heroine_last_name = "春野";
    status.heroine_first_name = "ひな";
    status.profile_comment = "毎日お風呂";
    engine.Step(testing::kFrame);
    // Comes after the status is filled, so that the tab opens on these values. No birthday is set
    // above, which is why the tab shows its birthday button.
    tab.OnContentActive();
  }
  bool Idle() { return testing::StepUntilDialogsIdle(engine); }
  // The bodies of set_user_profile.php posted so far.
  std::vector<Json> Posts() {
    // Read from the server's own record, so it counts what really arrived and not what the client
    // meant to send.
    std::vector<Json> bodies;
    for (const auto& r : http.peer.server().Requests())
      if (r.endpoint == "set_user_profile.php") bodies.push_back(Json::parse(r.body));
    return bodies;
  }
  // The count alone is not enough: the server has the post before the client has handled the
  // answer. Waiting for the busy indicator to go as well means the status and the tab can be read
  // straight after.
  bool Answered(std::size_t posts) {
    return testing::StepUntilReal(engine, [&] { return Posts().size() >= posts && http.indicator->showCount() == 0; });
  }
  std::string Top() {
    const auto open = dialogs.ActiveDialogs();
    return open.empty() ? "" : open.back()->gameObject().name();
  }
};

TEST(ProfileEdit, EveryKindEditsItsFieldAndSendsItOnce) {
  struct Case {
    // Members are named by pointer, so one loop can open the dialog, read the stored field and
    // read the shown text for every kind of edit.
    void (ProfileTabEdit::*open)();
    const char* header;
    const char* message;
    const char* was;
    const char* typed;
    const char* serverKey;
    std::string UserProfile::*field;
    Ref<Text> ProfileTabEdit::*shown;
  };
  const Case cases[] = {
      {&ProfileTabEdit::OnClickEditPlayerName, "player_name", "player_name_input_message", "ゆう", "ゆうき",
       "player_name", &UserProfile::player_name, &ProfileTabEdit::playerNameText},
      {&ProfileTabEdit::OnClickEditLastName, "last_name", "profile_last_name_input_message", "春野", "夏目",
       "heroine_last_name", &UserProfile::heroine_last_name, &ProfileTabEdit::heroineLastNameText},
      {&ProfileTabEdit::OnClickEditFirstName, "first_name", "profile_first_name_input_message", "ひな", "ひなた",
       "heroine_first_name", &UserProfile::heroine_first_name, &ProfileTabEdit::heroineFirstNameText},
      {&ProfileTabEdit::OnClickEditComment, "profile_comment", "profile_comment_input_message", "毎日お風呂", "ぬるめが好き",
       "profile_comment", &UserProfile::profile_comment, &ProfileTabEdit::commentText},
  };
  EditScene s;
  std::size_t posts = 0;
  for (const Case& c : cases) {
    (s.tab.*c.open)();
    ASSERT_TRUE(s.Idle());
    ASSERT_EQ(s.Top(), "ProfileEditDialog");
    EXPECT_EQ(s.edit->header->key, c.header);
    EXPECT_EQ(s.edit->message->key, c.message);
    EXPECT_EQ(s.edit->input->text(), c.was);
    s.edit->input->SetText(c.typed);
    s.edit->OnClickOk();
    // The second call comes before another frame has run, so the dialog has to refuse it by itself
    // and cannot rely on being closed already.
    s.edit->OnClickOk();
    ASSERT_TRUE(s.Answered(++posts));
    ASSERT_TRUE(s.Idle());
    EXPECT_EQ(s.Top(), "") << "closed once the server took it";
    EXPECT_EQ(s.Posts().size(), posts) << "one post for a double tap";
    // The whole body is compared, so an edit that also sent another field or a birthday would fail
    // here.
    EXPECT_EQ(s.Posts().back(), (Json{{"token", s.http.user().AccessToken},
                                      {"profile", {{c.serverKey, c.typed}}},
                                      {"profileBirthday", Json::object()},
                                      {"count", 1}}));
    // A pointer into UserProfile works on the status manager because that class derives from it;
    // c.field is read first and then applied to the status.
    EXPECT_EQ(s.status.*c.field, c.typed);
    EXPECT_EQ((s.tab.*c.shown)->text(), c.typed);
  }
  // The server keeps them: they come back with the profile.
  const auto profile = s.http.peer.server().FindProfile(s.http.user().UserId);
  ASSERT_TRUE(profile);
  EXPECT_EQ(profile->playerName, "ゆうき");
  EXPECT_EQ(profile->profileComment, "ぬるめが好き");
  // Leaving the tab now sends nothing: the status holds what the tab shows.
  s.tab.OnContentDeactive();
  // Gives a late post time to arrive; without it the count could hold simply because nothing had
  // been sent yet.
  s.http.Linger();
  EXPECT_EQ(s.Posts().size(), posts);
}

TEST(ProfileEdit, UnchangedClosesAnEmptyNameWarnsAnEmptyCommentIsSent) {
  EditScene s;
  s.tab.OnClickEditPlayerName();
  ASSERT_TRUE(s.Idle());
  s.edit->OnClickOk();
  ASSERT_TRUE(s.Idle());
  EXPECT_EQ(s.Top(), "");
  s.tab.OnClickEditFirstName();
  ASSERT_TRUE(s.Idle());
  s.edit->input->SetText("");
  s.edit->OnClickOk();
  ASSERT_TRUE(s.Idle());
  EXPECT_EQ(s.Top(), "ProfileWarnigDialog");
  // Closes only the warning. The edit dialog lies under it and is left with No, which keeps the
  // stored name.
  s.dialogs.Close();
  ASSERT_TRUE(s.Idle());
  s.edit->OnClickNo();
  ASSERT_TRUE(s.Idle());
  s.http.Linger();
  EXPECT_TRUE(s.Posts().empty()) << "nothing for an unchanged name or an empty one";
  EXPECT_EQ(s.status.heroine_first_name, "ひな");

  s.tab.OnClickEditComment();
  ASSERT_TRUE(s.Idle());
  s.edit->input->SetText("");
  s.edit->OnClickOk();
  ASSERT_TRUE(s.Answered(1));
  EXPECT_EQ(s.Posts()[0]["profile"], (Json{{"profile_comment", ""}}));
  EXPECT_EQ(s.status.profile_comment, "");
  s.tab.OnContentDeactive();
  s.http.Linger();
  EXPECT_EQ(s.Posts().size(), 1u) << "the tab never sends an empty comment";
}

TEST(ProfileEdit, TheFieldKeepsTheNamePatternAndTheLengthAndTheLogNoText) {
  EditScene s;
  // Started before anything is typed, and the player name is really sent below, so a log line
  // written while posting would be caught too.
  LogCapture log;
  s.tab.OnClickEditPlayerName();
  ASSERT_TRUE(s.Idle());
  s.edit->input->SetText("ゆう\xF0\x9F\x9B\x81き!");  // an emoji between allowed letters
  EXPECT_EQ(s.edit->input->text(), "ゆうき!");
  s.edit->input->SetText("あいうえおかきくけ");
  EXPECT_EQ(s.edit->input->text(), "あいうえおかきく") << "nine letters keep the first eight";
  s.edit->OnClickOk();
  ASSERT_TRUE(s.Answered(1));
  s.tab.OnClickEditLastName();
  ASSERT_TRUE(s.Idle());
  s.edit->input->SetText("ABCDEF");
  EXPECT_EQ(s.edit->input->text(), "ABCD");
  // The search is for the first five letters, which finds the text whether it was logged whole or
  // cut to eight.
  EXPECT_EQ(log.Text().find("あいうえお"), std::string::npos) << log.Text();
  EXPECT_EQ(log.Text().find("ABCD"), std::string::npos);
}

TEST(ProfileEdit, TheBirthdayIsSentOnceAndItsGreetingScheduled) {
  EditScene s;
  // The server's time is reckoned from the log-in pair: the server's clock at log-in plus the
  // local time passed since. Setting both puts the test at 09:00 on 1 December 2026, whatever the
  // real date is.
  s.http.user().serverLoginTime = DateTime(2026, 12, 1, 9, 0, 0);
  s.http.user().localLoginTime = LocalNow(s.engine.clock());
  auto& bridge = *NotificationBridge::Of(s.engine).recorder();
  // Drops calls made while the scene was set up, so that the single call counted below is the
  // greeting's.
  bridge.Clear();
  EXPECT_TRUE(s.tab.birthdayEditButton->gameObject().activeSelf());
  auto* birthday = dynamic_cast<BirthdaySettingDialog*>(s.dialogs.FindDialog("BirthdaySettingDialog"));
  ASSERT_NE(birthday, nullptr);

  // Cancelled: nothing changes, nothing is sent.
  s.tab.OnButtonEditBirthday();
  ASSERT_TRUE(s.Idle());
  // The dialog's answer is given directly; 0, 0 stands for cancel.
  birthday->onClose(0, 0);
  s.dialogs.CloseAll();
  ASSERT_TRUE(s.Idle());
  EXPECT_TRUE(s.tab.birthdayEditButton->gameObject().activeSelf());

  s.tab.OnButtonEditBirthday();
  ASSERT_TRUE(s.Idle());
  birthday->onClose(12, 24);
  s.dialogs.CloseAll();
  // No frame has run since the choice, so the tab shows the new birthday without waiting for the
  // server.
  EXPECT_FALSE(s.tab.birthdayEditButton->gameObject().activeSelf());
  EXPECT_EQ(s.tab.birthdayText->text(), "12/24");
  // A tab switch before the answer sends it no second time.
  s.tab.OnContentDeactive();
  s.tab.OnContentActive();
  EXPECT_EQ(s.tab.birthdayText->text(), "12/24");
  ASSERT_TRUE(s.Answered(1));
  s.http.Linger();
  ASSERT_EQ(s.Posts().size(), 1u);
  EXPECT_EQ(s.Posts()[0]["profileBirthday"], (Json{{"birthday_month", 12}, {"birthday_day", 24}}));
  EXPECT_EQ(s.Posts()[0]["profile"], Json::object());
  EXPECT_EQ(s.status.birthday_month, 12);
  EXPECT_EQ(s.status.home_birthday_day, 24);

  // The greeting: id 11000000 at 00:00 of 24 December, 22 days and 15 hours after the
  // server's now of the log-in, less the few seconds the test has run since.
  ASSERT_EQ(bridge.calls().size(), 1u);
  const JavaCall& call = bridge.calls()[0];
  EXPECT_EQ(call.method, "AddTime");
  EXPECT_EQ(call.Arg<std::string>(0), "11000000");
  EXPECT_EQ(call.Arg<std::string>(1), "澪：お誕生日おめでとう。");
  EXPECT_EQ(call.Arg<std::int32_t>(2), 0) << "months";
  EXPECT_EQ(call.Arg<std::int32_t>(3), 22) << "days";
  // A few seconds short of 15 hours is 14 hours, 59 minutes and some seconds, so these values hold
  // as long as less than a minute has passed since the log-in time was set.
  EXPECT_EQ(call.Arg<std::int32_t>(4), 14) << "hours";
  EXPECT_EQ(call.Arg<std::int32_t>(5), 59) << "minutes";

  // Set: shown as text, no button, and never sent again.
  s.tab.OnContentActive();
  EXPECT_FALSE(s.tab.birthdayEditButton->gameObject().activeSelf());
  s.tab.OnContentDeactive();
  s.http.Linger();
  EXPECT_EQ(s.Posts().size(), 1u);
}

}  // namespace
}  // namespace nk
