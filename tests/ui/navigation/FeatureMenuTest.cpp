// The chrome a feature screen states: the bar's title, its back button (after the screen's
// own step), its help button and the companion's point, set up by the base alone.
#include "ui/navigation/FeatureMenu.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "ui/dialog/HelpDialog.h"
#include "ui/kit/SceneKit.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/Encryption.h"
#include "foundation/settings/AppSettings.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/dialog/UIDialog.h"
#include "ui/menu/MenuTransitionSlideOut.h"
#include "ui/navigation/MenuCompanion.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {
namespace {

// The first menu, and the place where both screens' back buttons lead. It is a plain Menu, so it
// states no chrome of its own.
class Hub final : public Menu {
 public:
  static constexpr std::string_view kMenuName = "Hub";
};

// States every part of the chrome, and counts its own back step.
class WeatherScreen final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "WeatherScreen";
  int backs = 0;
  int initialized = 0;

  WeatherScreen()
      : FeatureMenu({.titleKey = "weather",
                     .back = BackTo<Hub, MenuTransitionSlideOut>(),
                     .helpKey = "weather",
                     .helpPages = 3,
                     .companion = MovePoint::MenuLeftDown}) {}

 protected:
  void InitializeScreen() override { ++initialized; }
  void OnBack() override { ++backs; }
};

// No help, and the companion left where it stands.
class PlainScreen final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "PlainScreen";
  // The fields left out keep their defaults, and that is how a screen says it has no help and no
  // wish for the companion.
  PlainScreen() : FeatureMenu({.titleKey = "weather", .back = BackTo<Hub>()}) {}
};

class CompanionProbe final : public MenuCompanion {
 public:
  std::vector<MovePoint> stands;
  // Records the point without moving anything, so both the number of calls and their arguments can
  // be checked.
  void StandAt(MovePoint point) override { stands.push_back(point); }
};

class HelpProbe final : public HelpDialog {
 public:
  std::vector<Params> openings;

 protected:
  void OnInitialize(const Params& param) override { openings.push_back(param); }
};

// Builds the encrypted text table in memory: a header row and one row for the key "weather". It is
// encrypted with the key and IV of default settings, so the reader must use the same pair to get
// the text back.
std::vector<std::uint8_t> Texts() {
  const AppSettings defaults;
  return Encryption(defaults.dataKey, defaults.dataIv).EncryptStringToBytes("key,value\r\nweather,天気\r\n");
}

// The members build the whole scene in their initialisers, which run in the order of declaration.
// Each may use only those above it: the menus need the screen, and the help probe needs the dialog
// manager, so don't reorder them.
struct ChromeFixture : ::testing::Test {
  Engine engine;
  Scene& scene = engine.scenes().active();
  DataTableManager& tables = DataTableManager::Create(scene, [] { return Texts(); });
  RectTransform& screen = kit::CreateScreen(scene, kit::kHomeBackdropPicture);
  MenuManager& menus = kit::CreateMenuManager(scene, screen, std::string(Hub::kMenuName));
  Hub& hub = kit::AddMenu<Hub>(menus, screen, std::string(Hub::kMenuName));
  WeatherScreen& weather = kit::AddMenu<WeatherScreen>(menus, screen, std::string(WeatherScreen::kMenuName));
  PlainScreen& plain = kit::AddMenu<PlainScreen>(menus, screen, std::string(PlainScreen::kMenuName));
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  // Registered under HelpDialog's own name, so a request for the real help dialog opens the probe.
  HelpProbe& help = kit::AddDialog<HelpProbe>(dialogs, std::string(HelpDialog::kDialogName));
  CompanionProbe& companion = scene.CreateObject("Companion").AddComponent<CompanionProbe>();
  RectTransform& canvas = test::MakeCanvas(engine, "BarCanvas", 5);
  NavigationBarManager& bar = canvas.gameObject().AddChild("NavigationBar").AddComponent<NavigationBarManager>();
  GameObject& barBody = bar.gameObject().AddChild("Bar");

  ChromeFixture() {
    // The bar finds its parts through these pointers, so they are set before the menus start. The
    // object names "Back" and "Help" matter too, as Tap looks for them.
    bar.titleText = &barBody.AddChild("Title").AddComponent<Localize>();
    bar.backButton = &test::MakeImage(barBody, "Back", {-440, 0}, {160, 160}).gameObject().AddComponent<Button>();
    bar.helpButton = &test::MakeImage(barBody, "Help", {440, 0}, {160, 160}).gameObject().AddComponent<Button>();
    menus.StartTask(menus.Initialize());
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function and can't be
    // used in a constructor.
    EXPECT_TRUE(testing::StepUntil(engine, [&] { return menus.isInitialized && menus.CurrentMenu(); }, 120));
    engine.Step(1.0 / 60);
  }
  // Both conditions are needed, since a menu can be current while the transition is still
  // uncovering it.
  bool Shown(const Menu& menu) {
    return testing::StepUntil(engine, [&] { return menus.CurrentMenu() == &menu && !menus.isTransitioning; }, 300);
  }
  void Tap(const char* name) {
    InputSystem::Of(engine).Tap(name);
    // Gives the engine time to deliver the tap and run the button's handler before the test looks
    // at the result.
    engine.StepSeconds(0.1);
  }
};

TEST_F(ChromeFixture, TheStatedChromeIsWhatTheBarAndTheCompanionShow) {
  // Starts with the bar hidden, so that finding it open shows the screen opened it.
  bar.Hide();
  menus.Transition<WeatherScreen>();
  ASSERT_TRUE(Shown(weather));
  EXPECT_TRUE(bar.isOpen());
  EXPECT_EQ(bar.titleText->key, "weather");
  EXPECT_EQ(weather.initialized, 1) << "the screen's own set-up runs after the chrome";
  // Comparing the whole list also proves the companion was sent just once.
  EXPECT_EQ(companion.stands, std::vector<MovePoint>{MovePoint::MenuLeftDown});

  ASSERT_TRUE(bar.helpButton->gameObject().activeSelf());
  Tap("Help");
  ASSERT_EQ(help.openings.size(), 1u);
  // any_cast asks for the exact stored type, so the key must have been stored as std::string and
  // the page count as int; a string literal or another integer type would throw.
  EXPECT_EQ(std::any_cast<std::string>(help.openings[0]->at("key")), "weather");
  EXPECT_EQ(std::any_cast<int>(help.openings[0]->at("num")), 3);
  dialogs.Close();
  // Lets the help dialog finish closing before the back button is tapped.
  engine.StepSeconds(1);

  Tap("Back");
  EXPECT_EQ(weather.backs, 1) << "the screen's back step runs first";
  // One tap does both: the screen's own step has run and the switch to the hub is already under
  // way.
  EXPECT_TRUE(menus.isTransitioning);
  ASSERT_TRUE(Shown(hub));
}

TEST_F(ChromeFixture, AScreenWithoutHelpOrPointHidesTheLastScreensHelpAndLeavesTheCompanion) {
  // Visits the screen with full chrome first, so there is a shown help button and a recorded
  // companion point that the plain screen could wrongly inherit or change.
  menus.Transition<WeatherScreen>();
  ASSERT_TRUE(Shown(weather));
  ASSERT_TRUE(bar.helpButton->gameObject().activeSelf());
  menus.Transition<PlainScreen>();
  ASSERT_TRUE(Shown(plain));
  EXPECT_FALSE(bar.helpButton->gameObject().activeSelf());
  // The single entry is the weather screen's; a second would mean the plain screen moved the
  // companion too.
  EXPECT_EQ(companion.stands.size(), 1u) << "no point stated: the companion stays";
  Tap("Back");
  // Both screens share one bar, so a handler left behind by the weather screen would have raised
  // this count.
  EXPECT_EQ(weather.backs, 0) << "the back button is the plain screen's own";
  ASSERT_TRUE(Shown(hub));
}

}  // namespace
}  // namespace nk
