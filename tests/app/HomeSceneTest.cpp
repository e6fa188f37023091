// The home screen as a new user meets it, against the local server: the first visit's
// tutorial to its end and the way back to the title, the companion's first greeting on the
// next visit, and taps on its head and body answered with talks while the intimacy counts
// up; the feature buttons whose screens are to come stay and are refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharaCommunication.h"
#include "characters/MenuModelController.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "ui/widgets/MenuDrag.h"
#include "tests/support/AppFlow.h"
#include "tests/support/Stepping.h"
#include "scenario/talk/AdvTalkManager.h"
#include "title_home/home/Home_Tutorial.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

// A signed-in account whose companion is 澪 (2), at the given tutorial progress.
void SignInWithMio(testing::AppFlow& flow, TutorialProgress progress) {
  flow.SignIn();
  flow.PostAndWait("set_user_data.php", {{"token", flow.user().AccessToken}, {"userData", {{"character_id", 2}}}});
  flow.user().progress = progress;
}

// Runs until the home talk is over, every page turned as soon as it has been read.
bool UntilQuiet(testing::AppFlow& flow, const CharaCommunication& talk) {
  return testing::StepUntilReal(flow.engine(), [&] {
    flow.user().talkAuto = true;
    return !talk.TalkPlayFlag();
  }, 30);
}

TEST(HomeScene, AProgressThatDoesNotBelongAtHomeBouncesToTheTitleOnceTheChangeEnds) {
  testing::AppFlow flow(testing::AppFlow::Content::Nothing);
  SignInWithMio(flow, TutorialProgress::FirstScenario);
  flow.GoTo("Home");
  // The home asks for the title while its own change is still fading in: the request waits.
  ASSERT_TRUE(testing::StepUntil(flow.engine(), [&] { return flow.engine().scenes().active().name() == "Home"; }, 600));
  ASSERT_TRUE(flow.SceneShown("Title")) << "the user is not left on a usable home";
  EXPECT_EQ(flow.user().progress, TutorialProgress::FirstScenario);
}

TEST(HomeScene, ANewUsersTutorialThenTheFirstGreetingThenTapTalks) {
  testing::AppFlow flow(testing::AppFlow::Content::Nothing);
  SignInWithMio(flow, TutorialProgress::CharacterSelect);
  flow.GoTo("Home");
  ASSERT_TRUE(flow.SceneShown("Home"));
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  auto* tutorial = flow.engine().scenes().active().FindObjectOfType<Home_Tutorial>();
  ASSERT_NE(tutorial, nullptr);
  EXPECT_TRUE(tutorial->running());
  EXPECT_EQ(UserStatusManager::Of(flow.engine()).character_id, 2);

  // The eight lines to their end, then back to the title with progress 4 on the server.
  const double started = flow.engine().time().time;
  // Every page turned as soon as it has been read (as a tap would).
  const bool back = testing::StepUntilReal(flow.engine(), [&] {
    if (flow.engine().scenes().active().name() == "Title") return true;
    flow.user().talkAuto = true;
    return false;
  }, 120);
  ASSERT_TRUE(back) << "line " << static_cast<int>(tutorial->mode) << " after " << flow.engine().time().time - started << " s";
  ASSERT_TRUE(flow.SceneShown("Title"));
  EXPECT_EQ(flow.peer.server().FindAccount(flow.user().UserId)->progress, 4);

  // The title's log-in reads progress 4 back; at home the companion greets for the first time.
  flow.user().progress = TutorialProgress::HomeTutorial;
  flow.GoTo("Home");
  ASSERT_TRUE(flow.SceneShown("Home"));
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  auto* talk = flow.engine().scenes().active().FindObjectOfType<CharaCommunication>();
  ASSERT_NE(talk, nullptr);
  EXPECT_FALSE(flow.engine().scenes().active().FindObjectOfType<Home_Tutorial>()->running());
  ASSERT_TRUE(flow.Until([&] { return flow.peer.server().FindAccount(flow.user().UserId)->progress == 5; }));
  EXPECT_EQ(flow.user().progress, TutorialProgress::FirstStart);
  const auto untilQuiet = [&] { return UntilQuiet(flow, *talk); };
  ASSERT_TRUE(untilQuiet());

  // A tap on the head and one on the body: each counts intimacy up and answers.
  UserStatusManager& status = UserStatusManager::Of(flow.engine());
  for (const char* part : {"Head", "Body"}) {
    const int before = status.character_intimacy;
    talk->Tap(part);
    ASSERT_TRUE(flow.Until([&] { return talk->TalkPlayFlag(); })) << part;
    ASSERT_TRUE(untilQuiet()) << part;
    EXPECT_EQ(status.character_intimacy, before + 2) << part;
  }
  EXPECT_EQ(status.intimacy[1], status.character_intimacy);

  // The good-night tool of the left drawer leads to the sleep top.
  flow.Tap("LeftDrawerHandle");
  flow.Frames(30);
  flow.Tap("LeftDrawerItem6");
  EXPECT_TRUE(flow.MenuShown("SleepTop"));
}

TEST(HomeScene, TheSelectorChangesTheCompanionAtOnceOnTheServerAndOnScreen) {
  testing::AppFlow flow(testing::AppFlow::Content::Nothing);
  SignInWithMio(flow, TutorialProgress::FirstStart);
  flow.GoTo("Home");
  ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  auto* talk = flow.engine().scenes().active().FindObjectOfType<CharaCommunication>();
  ASSERT_NE(talk, nullptr);
  const auto untilQuiet = [&] { return UntilQuiet(flow, *talk); };
  ASSERT_TRUE(untilQuiet());
  const auto chosenShown = [&](int id) {
    GameObject* ring = flow.Find("CharaSelectChosen" + std::to_string(id));
    return ring && ring->activeInHierarchy();
  };

  // The companion's face is the chosen one; deciding on it closes the selector unasked.
  flow.Tap("PartnerButton");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("CharaSelectDialog"); }));
  flow.Frames(2);
  EXPECT_TRUE(chosenShown(2));
  EXPECT_FALSE(chosenShown(4));
  flow.peer.server().ClearRequests();
  flow.Tap("CharaSelectDecide");
  ASSERT_TRUE(flow.Until([&] { return flow.FrontDialog().empty(); }));
  EXPECT_TRUE(flow.Requests().empty());
  flow.Frames(60);  // the dim fades out after the close, taking touches until it is gone

  // Another companion: posted, the status read again, and the new one greets at once.
  flow.Tap("PartnerButton");
  ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("CharaSelectDialog"); }));
  flow.Tap("CharaSelect4");
  flow.Frames(2);
  EXPECT_TRUE(chosenShown(4));
  EXPECT_FALSE(chosenShown(2));
  flow.Tap("CharaSelectDecide");
  UserStatusManager& status = UserStatusManager::Of(flow.engine());
  ASSERT_TRUE(flow.Until([&] { return status.character_id == 4 && talk->TalkPlayFlag(); }));
  EXPECT_EQ(flow.peer.server().FindProfile(flow.user().UserId)->homeCharacter, 4);
  std::vector<std::string> endpoints;
  for (const auto& [endpoint, body] : flow.Requests()) endpoints.push_back(endpoint);
  EXPECT_EQ(endpoints, (std::vector<std::string>{"set_user_data.php", "user_status.php"}));
  EXPECT_TRUE(flow.FrontDialog().empty());
  ASSERT_TRUE(untilQuiet());
  EXPECT_EQ(flow.CurrentMenu(), "HomeMenu");
}

TEST(HomeScene, AScreenOpenedOverTheHomeEndsTheCompanionsTalk) {
  testing::AppFlow flow(testing::AppFlow::Content::Nothing);
  flow.EnterHome(testing::AppFlow::Greeting::StillPlaying);
  Scene& scene = flow.engine().scenes().active();
  auto* talk = scene.FindObjectOfType<CharaCommunication>();
  auto* box = scene.FindObjectOfType<AdvTalkManager>();
  auto* model = scene.FindObjectOfType<MenuModelController>();
  SoundManager* sound = SoundManager::InScene(flow.engine());
  ASSERT_TRUE(talk && box && model && sound);
  const std::pair<const char*, const char*> screens[] = {{"RightDrawerItem0", "NoticeMenu"},
                                                          {"RightDrawerItem1", "ProfileMenu"},
                                                          {"RightDrawerItem2", "OptionMenu"},
                                                          {"RightDrawerItem3", "HelpMenu"}};
  for (const auto& [item, menu] : screens) {
    // Every visit of the home greets again; the greeting is left speaking.
    ASSERT_TRUE(flow.Until([&] { return talk->TalkPlayFlag() && sound->GetAudioSource() != nullptr; })) << menu;
    ASSERT_TRUE(box->talkWindow->activeSelf()) << menu;
    const std::string greeting = sound->GetAudioSource()->clip()->name();
    flow.Tap("RightDrawerHandle");
    flow.Frames(30);
    flow.Tap(item);
    ASSERT_TRUE(flow.MenuShown(menu));
    EXPECT_FALSE(box->talkWindow->activeSelf()) << menu << ": the talk box stays over the screen";
    EXPECT_FALSE(sound->IsVoice(greeting)) << menu << ": the greeting speaks on";
    EXPECT_FALSE(talk->TalkPlayFlag()) << menu;
    EXPECT_TRUE(flow.Until([&] { return model->CheckDefaultMotion(); })) << menu << ": the companion rests";
    if (std::string(menu) == "NoticeMenu") {
      flow.peer.server().ClearRequests();
      flow.Tap("NoticeTabPresent");
      flow.Tap("NoticeReceiveAll");
      ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("OKDialog"); })) << "the receive-all button takes its tap";
      // The presents' experience reaches user level 3, which releases shop items over it.
      ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("ShopReleaseDialog"); }));
      flow.Tap("ShopReleaseClose");
      ASSERT_TRUE(flow.Until([&] { return flow.ShowsInFront("OKDialog"); }));
      flow.Tap("OKDialogOK");
      ASSERT_TRUE(flow.Until([&] { return flow.FrontDialog().empty(); }));
    }
    MenuManager::InScene(flow.engine())->Transition("HomeMenu");
    ASSERT_TRUE(flow.MenuShown("HomeMenu"));
  }
}

// A drawer pulled out while the companion talks lies over the talk box: what shows of it
// there takes the taps, and once it is in again the talk box is in front as before.
TEST(HomeScene, ADrawerOpenedDuringATalkIsInFrontOfTheTalkBox) {
  testing::AppFlow flow(testing::AppFlow::Content::Nothing);
  flow.EnterHome(testing::AppFlow::Greeting::StillPlaying);
  Scene& scene = flow.engine().scenes().active();
  auto* talk = scene.FindObjectOfType<CharaCommunication>();
  auto* box = scene.FindObjectOfType<AdvTalkManager>();
  ASSERT_TRUE(talk && box);
  ASSERT_TRUE(flow.Until([&] { return talk->TalkPlayFlag() && box->talkWindow->activeInHierarchy(); }));
  GameObject* window = scene.Find("TalkWindow");
  ASSERT_NE(window, nullptr);
  const Rect talkRect = RectTransform::Find(*window)->ScreenRect();
  const auto hitAt = [&](Vec2 point) -> GameObject* {
    return InputSystem::Of(flow.engine()).raycaster().Raycast(point).gameObject.get();
  };
  for (const char* drawer : {"LeftDrawer", "RightDrawer"}) {
    SCOPED_TRACE(drawer);
    flow.Tap(std::string(drawer) + "Handle");
    flow.Frames(30);
    ASSERT_EQ(scene.Find(drawer)->GetComponent<MenuDrag>()->menuState, MenuDrag::MenuState::open);
    ASSERT_TRUE(talk->TalkPlayFlag()) << "the talk goes on under the drawer";
    // Where the panel and the talk box's window cross, the panel (or what it holds) is hit.
    GameObject* panel = scene.Find(drawer);
    const Rect r = RectTransform::Find(*panel)->ScreenRect();
    const float x0 = std::max(r.x, talkRect.x), x1 = std::min(r.x + r.width, talkRect.x + talkRect.width);
    const float y0 = std::max(r.y, talkRect.y), y1 = std::min(r.y + r.height, talkRect.y + talkRect.height);
    ASSERT_TRUE(x1 > x0 && y1 > y0) << "the layout no longer puts the drawer over the talk box";
    const Vec2 underTalk{(x0 + x1) / 2, (y0 + y1) / 2};
    GameObject* over = hitAt(underTalk);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over == panel || over->IsChildOf(*panel)) << over->Path();
    flow.Tap(std::string(drawer) + "Handle");
    flow.Frames(30);
    GameObject* hit = hitAt(underTalk);
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->IsChildOf(*box->talkWindow) || hit == box->talkWindow.get()) << "closed: " << hit->Path();
  }
}

}  // namespace
}  // namespace nk
