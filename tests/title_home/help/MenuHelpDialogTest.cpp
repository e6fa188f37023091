// The feature help's pages and their paging, its first-use protocol against the local
// server, and the companion's greeting after a first visit.
#include "title_home/help/MenuHelpDialog.h"

#include <gtest/gtest.h>

#include <functional>

#include "title_home/help/HelpScreens.h"
#include "ui/kit/SceneKit.h"
#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"
#include "title_home/help/FirstVisitGreeting.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using localserver::Fault;
using testing::HttpAccessFixture;

// Declaration order matters here as well: the dialog manager needs the scene, and the help dialog
// needs the manager. The menus come from a member function that uses the scene, so the scene must
// already be bound when it runs.
struct HelpScene {
  HttpAccessFixture http;
  Engine& engine = *http.engine;
  Scene& scene = engine.scenes().active();
  MenuManager& menus = AddMenus();
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  MenuHelpDialog& help = AddMenuHelpDialog(dialogs);
  std::vector<std::string> talks;

  HelpScene() {
    // Stands in for the spoken greeting: it records the text and reports the end at once, so
    // whatever waits for the talk to finish goes on within the same call.
    help.playTalk = [this](std::string text, std::function<void()> end) {
      talks.push_back(std::move(text));
      end();
    };
    engine.Step(testing::kFrame);
  }
  MenuManager& AddMenus() {
    MenuManager& manager = scene.CreateObject("MenuManager").AddComponent<MenuManager>();
    // Without this the manager would set about opening a menu by itself; here a test chooses the
    // current one through On.
    manager.autoInit = false;
    return manager;
  }
  // The feature screen the help is shown on.
  void On(const std::string& menuName) {
    // The menu is a plain Menu whatever the feature, so the object's name is what tells one
    // feature from another.
    Menu& menu = scene.CreateObject(menuName).AddComponent<Menu>();
    menus.SetCurrentMenu(&menu);
  }
  UserInformationRepository& user() { return http.user(); }
  // Opens the help by its parameters and waits until the dialogs have settled. A failed ASSERT
  // leaves this helper only, and the calling test carries on. The overload without arguments asks
  // a question instead.
  void Open(const std::string& key, int pages) {
    dialogs.Open("MenuHelpDialog", MakeParams({{"key", key}, {"num", pages}}));
    ASSERT_TRUE(testing::StepUntilDialogsIdle(engine));
  }
  // Left, right and close: whether each takes a tap.
  std::string Buttons() const {
    // Three places for left, close and right, with a dash for a button that takes no tap. On the
    // last of several pages this reads "<x-", and on the first "-->".
    return std::string(help.left_button->interactable() ? "<" : "-") + (help.close_button->interactable() ? "x" : "-") +
           (help.right_button->interactable() ? ">" : "-");
  }
  // The 0.2 seconds let the slide finish; a tap sent sooner would be ignored, and the page count
  // in the tests would drift.
  void Next() {
    help.OnClickRight();
    engine.StepSeconds(0.2);
  }
  void Back() {
    help.OnClickLeft();
    engine.StepSeconds(0.2);
  }
  // True for exactly one open dialog, so it also turns false when a second one lies on top of the
  // help.
  bool Open() const { return dialogs.ActiveDialogCount() == 1; }
};

TEST(MenuHelpDialog, PagesTurnOneAtATimeAndCloseOnlyOnTheLast) {
  struct Case {
    int pages;
    // The buttons on each page going forward, then back on the way to the first.
    std::vector<std::string> forward;
    std::vector<std::string> backward;
  };
  // Three pages go forward through first, middle and last, then back through middle and first. The
  // way back has one entry fewer because the last page was already checked on the way there, which
  // leaves it empty for a single page.
  const Case cases[] = {
      {1, {"-x-"}, {}},
      {2, {"-->", "<x-"}, {"-->"}},
      {3, {"-->", "<->", "<x-"}, {"<->", "-->"}},
  };
  for (const Case& c : cases) {
    HelpScene s;
    s.On("Camera");
    s.Open("camera", c.pages);
    ASSERT_EQ(s.help.imageObj.size(), static_cast<std::size_t>(c.pages));
    for (int page = 0; page < c.pages; ++page) {
      EXPECT_EQ(s.Buttons(), c.forward[static_cast<std::size_t>(page)]) << c.pages << " pages, page " << page + 1;
      EXPECT_EQ(s.help.pageText->text(), std::to_string(page + 1) + "/" + std::to_string(c.pages));
      // The pages lie side by side on one strip that moves left by a page width per turn, so the
      // third page rests at minus two widths.
      EXPECT_FLOAT_EQ(s.help.spawnParent->anchoredPosition.x, -kHelpPageSize.x * static_cast<float>(page));
      if (page + 1 < c.pages) {
        // Calling the handler directly goes past the disabled button, so this shows that the
        // handler itself refuses to close early.
        s.help.OnClickCancel();
        EXPECT_TRUE(s.Open()) << "no close before the last page";
        s.Next();
      }
    }
    // One tap beyond the end must leave the index alone, or the way back would start from a page
    // that does not exist.
    s.Next();
    EXPECT_EQ(s.help.imageNum, c.pages - 1) << "the right arrow rests on the last page";
    // The page counts down for the messages while i counts up through the expected buttons. With
    // three pages the pairs are page 1 with entry 0, then page 0 with entry 1; with one page the
    // loop does not run.
    for (int page = c.pages - 2, i = 0; page >= 0; --page, ++i) {
      s.Back();
      EXPECT_EQ(s.Buttons(), c.backward[static_cast<std::size_t>(i)]) << c.pages << " pages, back to " << page + 1;
    }
    s.Back();
    EXPECT_EQ(s.help.imageNum, 0) << "the left arrow rests on the first page";
  }
}

TEST(MenuHelpDialog, ASecondTapDuringASlideMovesNoFurther) {
  HelpScene s;
  s.On("Camera");
  s.Open("camera", 3);
  s.help.OnClickRight();
  // The second tap comes before a frame has run and the third one frame into the slide; neither
  // may count, so the index moves from 0 to 1 and stays there.
  s.help.OnClickRight();
  s.engine.Step(testing::kFrame);
  s.help.OnClickRight();
  // The index and the page text change at the tap, while the strip arrives at its place only when
  // the slide ends.
  EXPECT_EQ(s.help.imageNum, 1);
  EXPECT_EQ(s.help.pageText->text(), "2/3");
  s.engine.StepSeconds(0.2);
  // The flag reads true again after the slide, meaning that the next tap will be taken.
  EXPECT_TRUE(s.help.isTap);
  EXPECT_FLOAT_EQ(s.help.spawnParent->anchoredPosition.x, -kHelpPageSize.x);
}

TEST(MenuHelpDialog, PagesAreTheBuiltInPicturesOfTheKeyAndTheyGoWithTheClose) {
  HelpScene s;
  s.On("Camera");
  s.Open("camera", 4);
  ASSERT_EQ(s.help.imageObj.size(), 4u);
  EXPECT_EQ(s.help.title_localize->key, "camera");
  auto spriteOf = [&](std::size_t i) { return s.help.imageObj[i]->GetComponent<Image>()->sprite(); };
  ASSERT_TRUE(spriteOf(0));
  // Pictures are named by key and page index, counted from 0, so the first camera page is
  // camera_0.
  EXPECT_EQ(spriteOf(0)->name, "camera_0");
  EXPECT_TRUE(spriteOf(2));
  EXPECT_FALSE(spriteOf(3)) << "a page without its picture stays empty";
  // These copies outlast the dialog's own list, so after the close it can be checked that the page
  // objects are gone and not just the list emptied.
  std::vector<Ref<GameObject>> pages = s.help.imageObj;
  // Three turns reach the fourth and last page, where the cancel is accepted.
  for (int i = 0; i < 3; ++i) s.Next();
  s.help.OnClickCancel();
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  EXPECT_TRUE(s.help.imageObj.empty());
  for (const Ref<GameObject>& page : pages) EXPECT_FALSE(page);

  // A key that names no pictures, and page counts out of bounds.
  s.dialogs.Open("MenuHelpDialog", MakeParams({{"key", std::string("../camera")}, {"num", std::string("3")}}));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  // The count given as the text "3" still makes three pages; the key finds no picture, and its
  // pages are made without one.
  ASSERT_EQ(s.help.imageObj.size(), 3u);
  EXPECT_FALSE(s.help.imageObj[0]->GetComponent<Image>()->sprite());
  s.dialogs.CloseAll();
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  // Counts are clamped, not refused: 0 and -3 both give one page, and 100000 gives kMaxPages, so a
  // bad count can neither leave the dialog without pages nor flood it.
  for (auto [num, pages] : {std::pair{0, 1}, {-3, 1}, {100000, MenuHelpDialog::kMaxPages}}) {
    s.Open("weather", num);
    EXPECT_EQ(s.help.imageObj.size(), static_cast<std::size_t>(pages)) << num;
    // CloseAll does not need the last page to be showing, as the cancel button would.
    s.dialogs.CloseAll();
    ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  }
}

// The screens open the help by its type; a story script or the driver still opens it by
// parameters, with the pages as a number or as a text.
TEST(MenuHelpDialog, TypedAndParameterOpeningsShowTheSamePages) {
  HelpScene s;
  s.On("Camera");
  using Open = std::function<void()>;
  // The calls are kept as functions so that the three ways of opening pass through the same checks
  // in turn, with a clean close between them.
  const std::pair<const char*, Open> openings[] = {
      {"typed", [&] { s.dialogs.Open<HelpDialog>({.key = "camera", .num = 3}); }},
      {"a number", [&] { s.dialogs.Open("MenuHelpDialog", MakeParams({{"key", std::string("camera")}, {"num", 3}})); }},
      {"a text", [&] { s.dialogs.Open("MenuHelpDialog", MakeParams({{"key", std::string("camera")}, {"num", std::string("3")}})); }},
  };
  for (const auto& [how, open] : openings) {
    SCOPED_TRACE(how);
    open();
    ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
    ASSERT_TRUE(s.Open());
    ASSERT_EQ(s.help.imageObj.size(), 3u);
    EXPECT_TRUE(s.help.imageObj[0]->GetComponent<Image>()->sprite()) << "the camera's pictures";
    s.dialogs.CloseAll();
    ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  }
}

TEST(MenuHelpDialog, TheFirstCloseOfAFeaturePostsItsFlagAndClosesOnlyOnceTheServerHasIt) {
  HelpScene s;
  s.http.SignIn();
  s.On("StepsMenu");
  UserStatusManager::Of(s.engine).character_id = 2;
  // One failing answer is queued: the first post meets it, and the retry gets through.
  s.http.peer.server().InjectFault("set_tutorial.php", Fault::Code(10000004));
  s.Open("pedometer", 1);
  s.help.OnClickCancel();
  // The flag is set before the server has answered, so the rest of the game sees the visit without
  // waiting for the post.
  EXPECT_EQ(s.user().pedometer_flag, 1) << "in memory at once";
  EXPECT_FALSE(s.help.close_button->interactable()) << "the close rests while the flag is posted";
  // A second tap while the post is under way must not send another request; the count of two
  // further down depends on it.
  s.help.OnClickCancel();
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return !s.http.presenter->shown.empty(); }));
  s.http.Linger();
  // The error dialog belongs to the presenter, not to the dialog manager, so the help still counts
  // as the one open dialog.
  EXPECT_TRUE(s.Open()) << "open behind the retry";
  EXPECT_TRUE(s.talks.empty());
  s.http.presenter->PressRetry();
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return !s.Open(); }));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  const auto requests = s.http.peer.server().Requests();
  ASSERT_EQ(requests.size(), 2u) << "the first post and its retry, nothing for the second close";
  // The body is parsed before comparing, so the order of its keys does not matter here.
  EXPECT_EQ(nlohmann::json::parse(requests[1].body), (nlohmann::json{{"token", s.user().AccessToken}, {"pedometer_flag", 1}}));
  EXPECT_EQ(s.talks.size(), 1u) << "the greeting, once";
  // The tap lock is armed again after the greeting, so the screen's buttons respond once more.
  EXPECT_TRUE(s.user().isPushButton.armed());

  // Shown again from the title bar's help: closing only closes.
  s.Open("pedometer", 1);
  // The flag is already 1 from the first visit, so this close sends no request and brings no
  // greeting: the totals stay at two requests and one talk.
  s.help.OnClickCancel();
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  EXPECT_FALSE(s.Open());
  EXPECT_EQ(s.http.peer.server().Requests().size(), 2u);
  EXPECT_EQ(s.talks.size(), 1u);
}

TEST(MenuHelpDialog, AFirstUseCloseShutsItsOwnDialogEvenWithAnotherInFront) {
  HelpScene s;
  s.http.SignIn();
  kit::AddGenericDialogs(s.dialogs);
  s.On("ShopMenu");
  s.Open("dress_up_and_shop", 2);
  // Moves to the second and last page, since the cancel would be ignored on the first.
  s.Next();
  // The slow answer keeps the post running long enough for another dialog to be opened in front of
  // the help.
  s.http.peer.server().InjectFault("set_tutorial.php", Fault::Slow(0.3));
  s.help.OnClickCancel();
  s.dialogs.Open("OKDialog", MakeParams({{"message", std::string("お知らせ")}}));
  // The post ends first and the closing follows, so the test waits for one and then for the other.
  ASSERT_TRUE(testing::StepUntilReal(s.engine, [&] { return !s.help.IsPosting(); }));
  ASSERT_TRUE(testing::StepUntilDialogsIdle(s.engine));
  ASSERT_EQ(s.dialogs.ActiveDialogCount(), 1);
  // Closing whatever lies in front would have taken the notice away and left the help; the dialog
  // that remains proves that the help closed itself.
  EXPECT_EQ(s.dialogs.ActiveDialogs()[0]->gameObject().name(), "OKDialog");
  EXPECT_EQ(s.user().shop_flag, 1);
}

TEST(FirstVisitGreeting, EachFeatureGreetsInItsOwnWay) {
  HelpScene s;
  UserStatusManager& status = UserStatusManager::Of(s.engine);
  UserInformationRepository& user = s.user();
  status.character_id = 3;
  using Kind = FirstVisitGreeting::Kind;
  auto greet = [&](const char* menu) { return FirstVisitGreeting::For(s.engine, menu); };
  // A fixed seed makes the draws repeat from run to run, so the sets collected below do not depend
  // on luck.
  Random::Of(s.engine).Seed(7);

  std::set<std::string> bath;
  // The bag gives each of its four names once before any comes back. Independent draws would show
  // all four in four tries only 24 times in 256, so this tells the two kinds of draw apart.
  for (int i = 0; i < 4; ++i) bath.insert(greet("BathTop").name);
  EXPECT_EQ(bath, (std::set<std::string>{"bath_top1_3", "bath_top2_3", "bath_top3_3", "bath_top4_3"}))
      << "four draws empty the bag of four";
  // The character's number is written plainly for the bath and the sleep, as in sleep_top_3, but
  // with two digits for the steps and the divination, as in steps_top_1_03.
  EXPECT_EQ(greet("SleepTop").name, "sleep_top_3");
  std::set<std::string> steps;
  // Twenty draws are plenty to bring up both variants, and the set drops the repeats.
  for (int i = 0; i < 20; ++i) steps.insert(greet("StepsMenu").name);
  EXPECT_EQ(steps, (std::set<std::string>{"steps_top_1_03", "steps_top_2_03"}));
  EXPECT_EQ(greet("DivinationMainMenu").name, "divination_top_1_03");
  EXPECT_EQ(greet("DivinationMainMenu").kind, Kind::Talk);

  // The weather: the area's choice while none is set, else nothing.
  EXPECT_EQ(greet("Weather").kind, Kind::CityChoice);
  // Asking for the weather greeting also sets this flag, so the call is not a plain lookup.
  EXPECT_TRUE(user.cityFirstSet);
  status.weather_city_id = 13;
  EXPECT_EQ(greet("Weather").kind, Kind::Nothing);

  // The missions: by the tab shown and its badge.
  EXPECT_EQ(greet("MenuProposal").kind, Kind::Nothing);
  user.historyActive = true;
  EXPECT_EQ(greet("MenuProposal").name, "vo_03_2009");
  // The history flag is not taken back here, and the greeting still changes: the total tab is what
  // decides it.
  user.totalActive = true;
  user.badgeActive = true;
  EXPECT_EQ(greet("MenuProposal").name, "vo_03_2007");
  // The greeting uses up the badge, so the very next call with the same tab gives the line for no
  // badge.
  EXPECT_FALSE(user.badgeActive);
  EXPECT_EQ(greet("MenuProposal").name, "vo_03_2006");

  std::set<std::string> shop;
  for (int i = 0; i < 20; ++i) {
    const FirstVisitGreeting g = greet("ShopMenu");
    EXPECT_EQ(g.kind, Kind::Voice);
    EXPECT_TRUE(g.lipSync);
    shop.insert(g.name);
  }
  EXPECT_EQ(shop, (std::set<std::string>{"vo_03_2013", "vo_03_2014"}));
  EXPECT_EQ(greet("Camera").kind, Kind::Nothing);

  // The same seed, the same draws.
  auto draws = [&] {
    // Seeding again puts the generator back to the same start, so the second run matches the first
    // although twelve draws lie between them.
    Random::Of(s.engine).Seed(42);
    std::string out;
    for (int i = 0; i < 6; ++i) out += greet("StepsMenu").name + greet("ShopMenu").name;
    return out;
  };
  EXPECT_EQ(draws(), draws());
}

}  // namespace
}  // namespace nk
