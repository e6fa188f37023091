/*
 * Drives the navigation bar through a running engine, with menus and dialogs built by the scene
 * kit. A test gives the back or help button an action, taps the button by its object name and
 * steps the engine. It then reads the outcome from the current menu, from the parameters the help
 * probe recorded, or from the sounds the null audio device was asked to start. The fixture wires
 * the bar's fields before its first engine steps and waits for the menus, so each test begins with
 * a menu open.
 */
#include "ui/navigation/NavigationBarManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ui/dialog/HelpDialog.h"
#include "ui/kit/SceneKit.h"
#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/dialog/UIDialog.h"

namespace nk {
namespace {


// Keeps the parameters of each opening.
class HelpProbe final : public HelpDialog {
 public:
  std::vector<Params> openings;

 protected:
  // HelpDialog's own OnInitialize is not called, so an opening leaves nothing but its recorded
  // parameters.
  void OnInitialize(const Params& param) override { openings.push_back(param); }
};

// Members are initialised in declaration order and build on one another: the null device is
// installed before the SoundManager exists, and the screen before the menus that take it.
struct BarFixture : ::testing::Test {
  Engine engine;
  NullAudioDevice& device = AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>());
  Scene& scene = engine.scenes().active();
  SoundManager& sound = scene.CreateObject("SoundManager").AddComponent<SoundManager>();
  RectTransform& screen = kit::CreateScreen(scene, kit::kHomeBackdropPicture);
  MenuManager& menus = kit::CreateMenuManager(scene, screen, "HomeMenu");
  UIDialogManager& dialogs = kit::CreateDialogManager(scene);
  HelpProbe& help = kit::AddDialog<HelpProbe>(dialogs, std::string(HelpDialog::kDialogName));
  RectTransform& canvas = test::MakeCanvas(engine, "BarCanvas", 5);
  NavigationBarManager& bar = canvas.gameObject().AddChild("NavigationBar").AddComponent<NavigationBarManager>();
  GameObject& barBody = bar.gameObject().AddChild("Bar");

  BarFixture() {
    for (const char* name : {"HomeMenu", "OptionMenu"}) kit::AddMenu<Menu>(menus, screen, name);
    bar.titleText = &barBody.AddChild("Title").AddComponent<Localize>();
    bar.backButton = &test::MakeImage(barBody, "Back", {-440, 0}, {160, 160}).gameObject().AddComponent<Button>();
    bar.helpButton = &test::MakeImage(barBody, "Help", {440, 0}, {160, 160}).gameObject().AddComponent<Button>();
    menus.StartTask(menus.Initialize());
    EXPECT_TRUE(testing::StepUntil(engine, [&] { return menus.isInitialized && menus.CurrentMenu(); }, 120));
    engine.Step(1.0 / 60);  // the manager's Start has run
  }
  long Starts(const std::string& clip) const {
    return std::count_if(device.starts().begin(), device.starts().end(),
                         [&](const AudioStart& s) { return s.clip == clip; });
  }
  // Steps 0.1 s after the tap, so callers can check its effects straight away.
  void Tap(const char* name) {
    InputSystem::Of(engine).Tap(name);
    engine.StepSeconds(0.1);
  }
};

TEST_F(BarFixture, OpenHideAndTitleWorkOnTheBarNotOnTheManager) {
  bar.Hide();
  EXPECT_FALSE(barBody.activeSelf());
  EXPECT_TRUE(bar.gameObject().activeSelf()) << "the manager's object stays active";
  bar.Open("pedometer");
  EXPECT_TRUE(barBody.activeSelf());
  EXPECT_EQ(bar.titleText->key, "pedometer");
  bar.Hide();
  bar.ChangeTitle("weather");
  EXPECT_FALSE(barBody.activeSelf()) << "a new title leaves the bar as it was";
  EXPECT_EQ(bar.titleText->key, "weather");
}

TEST_F(BarFixture, ALaterBackButtonReplacesTheEarlierAction) {
  int runs = 0;
  bar.BackButton("OptionMenu", "");
  bar.BackButton([&] { ++runs; });
  Tap("Back");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Starts("SE_007"), 1);
  // Two seconds give a menu change time to show, had the first target survived.
  engine.StepSeconds(2);
  EXPECT_EQ(menus.CurrentMenu()->gameObject().name(), "HomeMenu") << "the menu target was replaced";

  bar.BackButton("OptionMenu", "SlideOut");
  Tap("Back");
  engine.StepSeconds(2);
  EXPECT_EQ(menus.CurrentMenu()->gameObject().name(), "OptionMenu") << "with its transition";
  // Replacement works in this direction too: the callback from before did not run again.
  EXPECT_EQ(runs, 1);

  bar.InvalidBackButton();
  EXPECT_FALSE(bar.backButton->gameObject().activeSelf());
  // An empty function still counts as setting the button, so the button hidden by
  // InvalidBackButton comes back.
  bar.BackButton(std::function<void()>());
  EXPECT_TRUE(bar.backButton->gameObject().activeSelf());
  Tap("Back");
  EXPECT_EQ(Starts("SE_007"), 3) << "a null action still plays the sound";
}

TEST_F(BarFixture, BackDuringASwitchPlaysTheSoundAndIsDropped) {
  bar.BackButton("HomeMenu", "");
  menus.Transition("OptionMenu", "SlideOut");
  // Without a switch under way the tap below would prove nothing.
  ASSERT_TRUE(menus.isTransitioning);
  LogCapture log;
  Tap("Back");
  EXPECT_EQ(Starts("SE_007"), 1);
  EXPECT_TRUE(log.Contains("fail transition : transitioning"));
  engine.StepSeconds(2);
  // The dropped request is not kept for later: two seconds on, the first switch's target stands.
  EXPECT_EQ(menus.CurrentMenu()->gameObject().name(), "OptionMenu");
}

TEST_F(BarFixture, HelpOpensTheHelpDialogWithOneDictionaryForEveryOpening) {
  bar.HelpButton("pedometer", 1);
  Tap("Help");
  ASSERT_EQ(help.openings.size(), 1u);
  // Held by value, because later openings grow the vector and could move its elements.
  const Params first = help.openings[0];
  ASSERT_TRUE(first);
  EXPECT_EQ(std::any_cast<std::string>(first->at("key")), "pedometer");
  EXPECT_EQ(std::any_cast<int>(first->at("num")), 1);
  dialogs.Close();
  engine.StepSeconds(1);
  Tap("Help");
  ASSERT_EQ(help.openings.size(), 2u);
  // Compares addresses, not contents: both openings must share one dictionary.
  EXPECT_EQ(help.openings[1].get(), first.get());
  EXPECT_EQ(Starts("SE_007"), 2);

  // The values change while the dialog is still open; the next opening must carry them.
  bar.HelpButton("weather", 3);
  dialogs.Close();
  engine.StepSeconds(1);
  Tap("Help");
  ASSERT_EQ(help.openings.size(), 3u);
  EXPECT_EQ(std::any_cast<std::string>(help.openings[2]->at("key")), "weather");
  bar.InvalidHelpButton();
  EXPECT_FALSE(bar.helpButton->gameObject().activeSelf());
}

}  // namespace
}  // namespace nk
