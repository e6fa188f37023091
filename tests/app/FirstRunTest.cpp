// The first-run set-up through the app's own title scene against the local server: the
// chain of name and birthday dialogs, what they keep and what the step posts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "title_home/firstrun/FirstRunScreens.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "scenario/player/AdvScene.h"
#include "platform/input/InputSystem.h"
#include "tests/support/AppFlow.h"
#include "tests/support/DialogSteps.h"
#include "title_home/firstrun/BirthdaySettingDialog.h"
#include "title_home/firstrun/FirstRunSetUp.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/picker/LimTimeScrollController.h"

namespace nk {
namespace {

using Json = nlohmann::json;

// Signs in once per test and then starts the first-run step by hand on the title scene's menu
// manager. The helpers find fields, wheels and buttons by object name, and the step's handle tells
// when the whole chain of dialogs has ended.
class FirstRunTest : public ::testing::Test, protected testing::AppFlow {
 protected:
  FirstRunTest() { SignIn(); }

  // The server's profile before the first run: what the dialogs are prefilled with.
  void ServerProfile(const Json& profile) {
    // Posts the names with an empty birthday object, so the server has names to prefill but gets
    // no date from here.
    PostAndWait("set_user_profile.php",
                {{"token", user().AccessToken}, {"profile", profile}, {"profileBirthday", Json::object()}});
  }

  void StartFirstRun() {
    // Forgets what the sign-in sent, so that Requests lists what was sent from the start of the
    // step on.
    peer.server().ClearRequests();
    MenuManager* menus = MenuManager::InScene(engine());
    ASSERT_NE(menus, nullptr);
    // The lambda captures nothing and gets its owner as a parameter. The closure is a temporary
    // that is gone after this statement while the coroutine goes on, so a capture would dangle;
    // the parameter is kept in the coroutine's own frame and refers to the menu manager in the
    // scene.
    step_ = menus->StartTask([](Component& owner) -> Task<void> { co_await FirstRunSetUp::PlofileEdit(owner); }(*menus),
                             "PlofileEdit");
  }
  bool StepEnded() { return Until([&] { return step_.done(); }); }

  InputField& Field(const std::string& name) {
    GameObject* object = Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<InputField>();
  }
  // Gives null when the area or its wheel is missing. Choose then turns nothing and WheelItem
  // answers -1, which is no item of a wheel.
  LimTimeScrollController* Wheel(const std::string& wheelArea) {
    GameObject* area = Find(wheelArea);
    EXPECT_NE(area, nullptr) << wheelArea;
    return area ? area->GetComponentInChildren<LimTimeScrollController>() : nullptr;
  }
  // Turns the wheel to the item and lets the date follow it.
  void Choose(const std::string& wheelArea, int item) {
    if (LimTimeScrollController* wheel = Wheel(wheelArea)) wheel->SetTime(item);
    Frames(3);
  }
  int WheelItem(const std::string& wheelArea) {
    LimTimeScrollController* wheel = Wheel(wheelArea);
    return wheel ? wheel->GetTime() : -1;
  }
  // A finger drags the wheel up by about so many items (the drag starts only past a few
  // units), holds still, lets go, and the wheel settles on the nearest.
  void Drag(const std::string& wheelArea, int items) {
    GameObject* area = Find(wheelArea);
    ASSERT_NE(area, nullptr) << wheelArea;
    const RectTransform& rect = *area->GetComponent<RectTransform>();
    const Vec2 from = rect.ScreenCenter();
    // Screen units per canvas unit, taken from the area's own height in both, so the drag covers
    // the same number of items at another screen size.
    const float screenUnits = rect.ScreenRect().height / rect.rect().height;
    InputSystem& input = InputSystem::Of(engine());
    input.Press(0, from);
    Frames(1);
    for (int step = 1; step <= 10; ++step) {
      // One item counts as 120 canvas units. For 6 items the finger travels 6.3 * 120 = 756 units
      // in ten steps of 75.6. The extra 0.3 makes up for the distance lost before the drag starts,
      // and stays under half an item so that the wheel does not settle on the next one.
      input.Move(0, from + Vec2(0, screenUnits * 120.0f * (static_cast<float>(items) + 0.3f) * static_cast<float>(step) / 10));
      Frames(1);
    }
    // Held still long enough that no fling is left.
    Frames(40);
    input.Release(0);
    // Gives the wheel time to settle before its item is read.
    Frames(90);
  }
  bool OkOn(const std::string& button) { return Find(button)->GetComponent<Button>()->IsInteractable(); }

  TaskHandle step_;
};

// Return in a name's field does what its OK button does, and nothing while the button is off.
TEST_F(FirstRunTest, ReturnInANameFieldConfirmsItsDialogAsItsButtonWould) {
  StartFirstRun();
  ASSERT_TRUE(ShowsInFront("FirstPlayNameDialog"));
  InputSystem& input = InputSystem::Of(engine());
  // TypeInto adds to what the field holds, so a prefilled name is removed first.
  Field("FirstPlayNameDialogField").SetText("");
  TypeInto("FirstPlayNameDialogField", "");
  input.Submit();
  ASSERT_TRUE(ShowsInFront("ProfileWarnigDialog")) << "an empty name warns, as the button does";
  Tap("ProfileWarnigDialogOK");
  ASSERT_TRUE(ShowsInFront("FirstPlayNameDialog"));

  TypeInto("FirstPlayNameDialogField", "みなみ");
  ASSERT_TRUE(Field("FirstPlayNameDialogField").isFocused());
  input.Submit();
  ASSERT_TRUE(ShowsInFront("FirstHeroineNameDialog"));

  TypeInto("FirstHeroineNameDialogFirst", "ハル");
  TypeInto("FirstHeroineNameDialogLast", "春野");
  // The family name was typed last, so Return is pressed from that field and still has to take the
  // given name along.
  input.Submit();
  EXPECT_TRUE(ShowsInFront("FirstBirthdayDialog")) << "Return in either heroine field confirms both";
}

TEST_F(FirstRunTest, TheNamesAndTheDateChosenArePostedAfterTheProgress) {
  // The name carries an emoji and half-width kana behind three plain characters, to show that a
  // prefill is filtered like typed text.
  ServerProfile({{"player_name", "はるか😀ｱｲ"}, {"heroine_last_name", "春野"}, {"heroine_first_name", "ハル"}});
  StartFirstRun();
  ASSERT_TRUE(ShowsInFront("FirstPlayNameDialog"));
  EXPECT_EQ(Field("FirstPlayNameDialogField").text(), "はるか") << "the prefill goes through the filter";
  // The typed text is added to the prefill and loses its emoji and half-width kana: three
  // characters kept and three added.
  TypeInto("FirstPlayNameDialogField", "ちゃん😀ｶﾅ");
  EXPECT_EQ(Field("FirstPlayNameDialogField").text(), "はるかちゃん");
  Tap("FirstPlayNameDialogOK");

  ASSERT_TRUE(ShowsInFront("FirstHeroineNameDialog"));
  EXPECT_EQ(Field("FirstHeroineNameDialogLast").text(), "春野");
  EXPECT_EQ(Field("FirstHeroineNameDialogFirst").text(), "ハル");
  // "ハル" and "カナデ" would make five characters; the last one is cut off.
  TypeInto("FirstHeroineNameDialogFirst", "カナデ");
  EXPECT_EQ(Field("FirstHeroineNameDialogFirst").text(), "ハルカナ") << "a heroine name keeps four";
  Tap("FirstHeroineNameDialogOK");

  ASSERT_TRUE(ShowsInFront("FirstBirthdayDialog"));
  EXPECT_FALSE(OkOn("FirstBirthdayDialogOK"));
  Choose("FirstBirthdayDialogMonth", 4);
  EXPECT_FALSE(OkOn("FirstBirthdayDialogOK")) << "a month alone is no date";
  Choose("FirstBirthdayDialogDay", 12);
  EXPECT_TRUE(OkOn("FirstBirthdayDialogOK"));
  Tap("FirstBirthdayDialogOK");
  ASSERT_TRUE(ShowsInFront("BirthdayWarningDialog"));
  EXPECT_EQ(user().progress, TutorialProgress::Start) << "nothing is done until the question is answered";
  Tap("BirthdayWarningDialogOK");

  ASSERT_TRUE(StepEnded());
  // Two dialogs were open, the birthday and the warning above it. One tap has to close both, or
  // the step would not go on.
  EXPECT_EQ(UIDialogManager::InScene(engine())->ActiveDialogCount(), 0) << "the warning's OK closed the birthday too";
  EXPECT_EQ(user().playerName, "はるかちゃん");
  EXPECT_EQ(user().lastName, "春野");
  EXPECT_EQ(user().firstName, "ハルカナ");
  EXPECT_EQ(user().progress, TutorialProgress::InputProfile);
  // The order is part of the check. The profile is fetched first for the prefill, then the
  // progress is posted, and the names and the date go together in one last request.
  const std::vector<std::pair<std::string, Json>> expected = {
      {"get_user_profile.php", Json::object()},
      {"set_tutorial.php", {{"progress", 1}}},
      {"set_user_profile.php",
       {{"profile", {{"player_name", "はるかちゃん"}, {"heroine_last_name", "春野"}, {"heroine_first_name", "ハルカナ"}}},
        {"profileBirthday", {{"birthday_month", 4}, {"birthday_day", 12}}}}},
  };
  EXPECT_EQ(Requests(), expected);
  // Looks at what the server stored, not just at what was sent to it.
  const localserver::Profile kept = *peer.server().FindProfile(user().UserId);
  EXPECT_EQ(kept.playerName, "はるかちゃん");
  EXPECT_EQ(kept.birthdayMonth, 4);
  EXPECT_EQ(kept.birthdayDay, 12);
  EXPECT_EQ(peer.server().FindAccount(user().UserId)->progress, 1);
  // The progress was saved as the dialogs ended.
  ASSERT_TRUE(RepositoryManager::InScene(engine())->LoadUserRepository());
  // The user data has just been loaded from storage again, so this value comes from the save and
  // not from memory.
  EXPECT_EQ(user().progress, TutorialProgress::InputProfile);
}

TEST_F(FirstRunTest, ASkippedBirthdaySendsNoneButADateKeptBeforeACancelledQuestionIsSent) {
  // The two cases share one sign-in and differ in whether a date is chosen and its question
  // cancelled before the skip.
  struct Case {
    const char* name;
    bool chooseAndCancel;
    Json birthday;
  };
  const Case cases[] = {
      {"skipped", false, Json::object()},
      {"chosen, the question cancelled, then skipped", true, {{"birthday_month", 2}, {"birthday_day", 29}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first round moved the progress on, and with that the step would end at once. The
    // birthday is emptied too, so that neither round starts with a date.
    user().progress = TutorialProgress::Start;
    user().bathday_month = user().bathday_day = 0;
    StartFirstRun();
    ASSERT_TRUE(ShowsInFront("FirstPlayNameDialog"));
    // The names just have to be accepted so that the chain reaches the birthday; their values are
    // not compared.
    TypeInto("FirstPlayNameDialogField", "みお");
    Tap("FirstPlayNameDialogOK");
    ASSERT_TRUE(ShowsInFront("FirstHeroineNameDialog"));
    TypeInto("FirstHeroineNameDialogLast", "水野");
    TypeInto("FirstHeroineNameDialogFirst", "みお");
    Tap("FirstHeroineNameDialogOK");
    ASSERT_TRUE(ShowsInFront("FirstBirthdayDialog"));
    if (c.chooseAndCancel) {
      Choose("FirstBirthdayDialogMonth", 2);
      // Day 31 does not exist in February. The date becomes the 29th, the longest February, as no
      // year is asked for, and the wheel has to move back to it.
      Choose("FirstBirthdayDialogDay", 31);
      Tap("FirstBirthdayDialogOK");
      ASSERT_TRUE(ShowsInFront("BirthdayWarningDialog"));
      Tap("BirthdayWarningDialogCancel");
      ASSERT_TRUE(ShowsInFront("FirstBirthdayDialog"));
    }
    if (c.chooseAndCancel) EXPECT_EQ(WheelItem("FirstBirthdayDialogDay"), 29) << "the day wheel follows the date";
    // Skip ends the chain, but the date was already kept when OK opened the question. Cancelling
    // the question does not remove it, so the second case still sends February 29.
    Tap("FirstBirthdayDialogSkip");
    ASSERT_TRUE(StepEnded());
    const auto requests = Requests();
    // Fatal, because the third request is read by its index below. The three are the profile's
    // fetch, the progress and the profile's post.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[2].first, "set_user_profile.php");
    EXPECT_EQ(requests[2].second["profileBirthday"], c.birthday) << "February's wheel stopped at its 29th";
  }
}

TEST_F(FirstRunTest, AnInputThatCannotBeTakenOpensTheWarningAndLeavesTheDialogAsItWas) {
  StartFirstRun();
  ASSERT_TRUE(ShowsInFront("FirstPlayNameDialog"));
  // An emoji, a half-width kana and a space: none of them gets through, so OK meets an empty name.
  TypeInto("FirstPlayNameDialogField", "😀ｱ ");
  EXPECT_EQ(Field("FirstPlayNameDialogField").text(), "") << "only refused characters";
  Tap("FirstPlayNameDialogOK");
  ASSERT_TRUE(ShowsInFront("ProfileWarnigDialog"));
  Tap("ProfileWarnigDialogOK");
  ASSERT_TRUE(ShowsInFront("FirstPlayNameDialog"));
  EXPECT_EQ(user().playerName, "");

  TypeInto("FirstPlayNameDialogField", "ゆず");
  Tap("FirstPlayNameDialogOK");
  ASSERT_TRUE(ShowsInFront("FirstHeroineNameDialog"));
  // Fills in the given name alone. One missing name is enough for the warning, and the one already
  // typed has to survive it.
  TypeInto("FirstHeroineNameDialogFirst", "ゆずは");
  Tap("FirstHeroineNameDialogOK");
  ASSERT_TRUE(ShowsInFront("ProfileWarnigDialog")) << "the family name is empty";
  Tap("ProfileWarnigDialogOK");
  ASSERT_TRUE(ShowsInFront("FirstHeroineNameDialog"));
  EXPECT_EQ(Field("FirstHeroineNameDialogFirst").text(), "ゆずは");
  EXPECT_EQ(user().lastName, "");
  EXPECT_EQ(user().progress, TutorialProgress::Start);
  // The one request is the fetch made when the step started. Neither refused input led to a post.
  EXPECT_EQ(Requests().size(), 1u) << "nothing but the profile was asked for";
}

// The profile's birthday: nothing is kept by the dialog itself; its close tells the date.
TEST_F(FirstRunTest, TheProfileBirthdayTellsTheDateItClosesWith) {
  UIDialogManager& dialogs = *UIDialogManager::InScene(engine());
  // These dialogs are not part of the first run, so the test adds them to the title scene's
  // manager itself.
  AddBirthdaySettingDialogs(dialogs);
  // Grows by one pair per close and is not emptied between the two openings, so it also shows that
  // no close is reported twice.
  std::vector<std::pair<int, int>> closes;
  const auto open = [&] {
    dialogs.Open<BirthdaySettingDialog>({.onClose = [&](int month, int day) { closes.emplace_back(month, day); }});
    ASSERT_TRUE(ShowsInFront("BirthdaySettingDialog"));
  };
  open();
  EXPECT_FALSE(OkOn("BirthdaySettingDialogOK"));
  // Uses a real drag instead of setting the wheel, to prove that touch input reaches it.
  Drag("BirthdaySettingDialogMonth", 6);
  EXPECT_EQ(WheelItem("BirthdaySettingDialogMonth"), 6) << "a finger turned the wheel";
  Choose("BirthdaySettingDialogDay", 5);
  ASSERT_TRUE(OkOn("BirthdaySettingDialogOK"));
  Tap("BirthdaySettingDialogOK");
  ASSERT_TRUE(ShowsInFront("BirthdayWarningDialog"));
  Tap("BirthdayWarningDialogCancel");
  ASSERT_TRUE(ShowsInFront("BirthdaySettingDialog"));
  // Neither OK nor the cancelled question counts as a close; the callback has not run yet.
  EXPECT_TRUE(closes.empty());
  Tap("BirthdaySettingDialogCancel");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(engine()));
  // Cancel closes with 0 and 0 although month 6 and day 5 were on the wheels, so the caller can
  // tell it from a chosen date.
  EXPECT_EQ(closes, (std::vector<std::pair<int, int>>{{0, 0}}));

  open();
  EXPECT_EQ(WheelItem("BirthdaySettingDialogMonth"), 0) << "cancel emptied the date";
  Choose("BirthdaySettingDialogMonth", 11);
  Choose("BirthdaySettingDialogDay", 20);
  Tap("BirthdaySettingDialogOK");
  ASSERT_TRUE(ShowsInFront("BirthdayWarningDialog"));
  Tap("BirthdayWarningDialogOK");
  ASSERT_TRUE(testing::StepUntilDialogsIdle(engine()));
  EXPECT_EQ(dialogs.ActiveDialogCount(), 0);
  EXPECT_EQ(closes, (std::vector<std::pair<int, int>>{{0, 0}, {11, 20}}));
  EXPECT_EQ(user().bathday_month, 0) << "the profile keeps the birthday, not the dialog";
}

// The tutorial scene plays the first story as it starts, reports it read, and writes
// progress 2 only once the server has it; then the download scene follows.
TEST_F(FirstRunTest, TheTutorialScenePlaysTheFirstStoryThenWritesProgressTwoAndOpensTheDownload) {
  // Brings the server to progress 1 as well, so that both sides agree before the tutorial. The
  // request list is cleared afterwards, which keeps this post out of the comparison below.
  PostAndWait("set_tutorial.php", {{"token", user().AccessToken}, {"progress", 1}});
  user().progress = TutorialProgress::InputProfile;
  peer.server().ClearRequests();
  // Makes the first post of the new progress fail. The repeated one gets through, which lets the
  // test look at the state between the two.
  peer.server().InjectFault("set_tutorial.php", localserver::Fault::Code(10000004));
  GoTo("AdvTutorial");
  ASSERT_TRUE(SceneShown("AdvTutorial"));
  // The reader skips the story (the confirmed skip ends it in its only file).
  AdvScene* story = nullptr;
  // The assignment inside the condition is intended: the scene may be shown before the story
  // exists or plays, so it is looked up again at each check.
  ASSERT_TRUE(Until([&] { return (story = engine().scenes().active().FindObjectOfType<AdvScene>()) && story->isAdvPlay; }));
  story->BtnSkipOnClick();
  ASSERT_TRUE(ShowsInFront("NetworkErrorDialog"));
  EXPECT_EQ(user().progress, TutorialProgress::InputProfile) << "not before the server has it";
  // OK on the error dialog sends the failed request again, and the scene changes once that has
  // succeeded.
  Tap("NetworkErrorDialogOK");
  ASSERT_TRUE(SceneShown("AssetDownload"));
  EXPECT_EQ(user().progress, TutorialProgress::FirstScenario);
  EXPECT_EQ(peer.server().FindAccount(user().UserId)->progress, 2);
  std::vector<std::pair<std::string, Json>> posts;
  // Keeps endpoints that begin with "set_", which rfind with position 0 tests. Fetches made along
  // the way do not matter here.
  for (auto& [endpoint, body] : Requests())
    if (endpoint != "get_memory.php" && endpoint.rfind("set_", 0) == 0) posts.emplace_back(endpoint, body);
  // Progress 2 appears twice, once for the failed post and once for the repeat, while the story is
  // reported a single time.
  const std::vector<std::pair<std::string, Json>> expected = {{"set_read_scenario.php", {{"scenario", 100101}}},
                                                              {"set_tutorial.php", {{"progress", 2}}},
                                                              {"set_tutorial.php", {{"progress", 2}}}};
  EXPECT_EQ(posts, expected) << "the story read once; progress sent again from the dialog, and only from there";
}

TEST_F(FirstRunTest, PastTheFirstRunTheStepEndsAtOnce) {
  // With this progress the step has nothing left to ask. It has to end before it fetches the
  // profile, hence no dialog and no request.
  user().progress = TutorialProgress::FirstScenario;
  StartFirstRun();
  ASSERT_TRUE(StepEnded());
  EXPECT_EQ(UIDialogManager::InScene(engine())->ActiveDialogCount(), 0);
  EXPECT_TRUE(Requests().empty());
}

}  // namespace
}  // namespace nk
