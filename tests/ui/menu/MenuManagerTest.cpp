/*
 * Pins down the order in which the menu manager closes one menu, prepares the next and uncovers
 * it, and what it does with requests it can't serve. Probe menus and a probe transition write
 * their hooks into one shared trace, so calls from different objects can be compared as a single
 * sequence. Tests bring the manager up with Init, request a switch, step the engine until it is
 * idle, then compare the trace and the current menu. The last test stands apart and checks an
 * easing curve against fixed values.
 */
#include "ui/menu/MenuManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/Stepping.h"
#include "ui/menu/Easing2D.h"

namespace nk {
namespace {

using Trace = std::vector<std::string>;

// A menu that writes each operation into the trace; InitializeAsync waits `asyncFrames`.
class ProbeMenu final : public Menu {
 public:
  ProbeMenu(Trace* trace, int asyncFrames = 0) : trace_(trace), asyncFrames_(asyncFrames) {}
  bool failAsync = false;

  Task<void> InitializeAsync() override {
    Note("InitializeAsync");
    // With zero frames the loop never suspends, so both notes are written in one go. With three,
    // other hooks could slip in between if the manager failed to wait.
    for (int i = 0; i < asyncFrames_; ++i) co_await NextFrame();
    // Thrown before the "done" note, after any waiting, so a failure reaches the manager through
    // the awaited task.
    if (failAsync) throw std::runtime_error("no data");
    Note("InitializeAsync done");
  }
  Task<void> InitializeCoroutine() override {
    Note("InitializeCoroutine");
    // Suspends once, so a manager that did not wait for this coroutine would run the next hooks
    // too early.
    co_await NextFrame();
  }
  void Initialize() override { Note("Initialize"); }
  void OnActive() override { Note("OnActive"); }
  void OnOpen() override { Note("OnOpen"); }
  void OnClose() override { Note("OnClose"); }
  void OnHide() override { Note("OnHide"); }

 private:
  void Note(const std::string& what) { trace_->push_back(gameObject().name() + "." + what); }
  Trace* trace_;
  int asyncFrames_;
};

class ProbeTransition final : public MenuTransition {
 public:
  explicit ProbeTransition(Trace* trace) : trace_(trace) {}
  std::vector<float> positions;

 protected:
  void OnStart() override { trace_->push_back("transition.OnStart"); }
  // Kept out of the trace, since the number of positions depends on the frame count and would
  // upset the exact comparisons.
  void Transition(float pos) override { positions.push_back(pos); }
  void OnHide() override { trace_->push_back("transition.OnHide"); }
  void OnShowStart() override { trace_->push_back("transition.OnShowStart"); }
  void OnFinish() override { trace_->push_back("transition.OnFinish"); }

 private:
  Trace* trace_;
};

// The trace is declared before the engine and so destroyed after it: the probes in the scene hold
// a plain pointer to it.
struct MenuFixture : ::testing::Test {
  Trace trace;
  Engine engine;
  Scene& scene = engine.scenes().active();
  GameObject& root = scene.CreateObject("MenuManager");
  MenuManager& manager = root.AddComponent<MenuManager>();
  ProbeTransition* transition = nullptr;

  MenuFixture() {
    // The tests start Initialize themselves, once the menus and the transition are registered and
    // any names have been changed.
    manager.autoInit = false;
    manager.firstMenuName = "HomeMenu";
    // BathTop alone takes three frames to prepare, which makes the wait behind the cover visible.
    // Wrapping the literal in std::string compares the text, not the pointers.
    for (const char* name : {"HomeMenu", "BathTop", "BathMode", "StepsMenu"}) AddMenu(name, name == std::string("BathTop") ? 3 : 0);
    GameObject& t = scene.CreateObject("SlideOut");
    transition = &t.AddComponent<ProbeTransition>(&trace);
    manager.transitionList.push_back(transition);
    manager.defaultTransition = transition;
  }
  ProbeMenu& AddMenu(const std::string& name, int asyncFrames = 0) {
    auto& menu = scene.CreateObject(name).AddComponent<ProbeMenu>(&trace, asyncFrames);
    manager.menuList.push_back(&menu);
    return menu;
  }
  // The cast holds because AddMenu is what fills menuList, with ProbeMenu objects. Pass a
  // registered name, as the result is dereferenced unchecked. Inside the fixture this method hides
  // the class of the same name.
  ProbeMenu& Menu(const std::string& name) { return *static_cast<ProbeMenu*>(manager.FindMenu(name)); }
  void Init() {
    manager.StartTask(manager.Initialize());
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(testing::StepUntil(engine, [&] { return manager.isInitialized; }, 10));
    engine.Step(1.0 / 60);  // the manager's Start has run
    // Drops the notes of the first menu's opening, so a test's trace begins with its own request.
    trace.clear();
  }
  // Says only that no switch is running, which is also true after a refused or failed request.
  // Check CurrentMenu as well to know where the manager ended up.
  bool Idle(int frames = 120) {
    return testing::StepUntil(engine, [&] { return !manager.isTransitioning; }, frames);
  }
};

TEST_F(MenuFixture, FirstMenuOpensWithoutTransitionOrActivation) {
  manager.StartTask(manager.Initialize());
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return manager.isInitialized; }, 10));
  EXPECT_EQ(trace, (Trace{"HomeMenu.InitializeAsync", "HomeMenu.InitializeAsync done", "HomeMenu.Initialize",
                          "HomeMenu.OnOpen"}));
  EXPECT_EQ(manager.CurrentMenu(), &Menu("HomeMenu"));
  EXPECT_FALSE(Menu("BathTop").gameObject().activeSelf()) << "every other menu starts hidden";
}

TEST_F(MenuFixture, SwitchRunsInTheFixedOrderBehindTheCover) {
  Init();
  manager.Transition("BathTop", "SlideOut");
  // The old menu closes and the next one starts preparing in the same moment.
  EXPECT_EQ(trace, (Trace{"HomeMenu.OnClose", "transition.OnStart", "BathTop.InitializeAsync"}));
  // BathTop's three frames pass here. The cover is complete only after "InitializeAsync done", and
  // HomeMenu is hidden behind it before BathTop is set up and opened.
  ASSERT_TRUE(Idle());
  EXPECT_EQ(trace, (Trace{"HomeMenu.OnClose", "transition.OnStart", "BathTop.InitializeAsync",
                          "BathTop.InitializeAsync done", "transition.OnHide", "BathTop.InitializeCoroutine",
                          "HomeMenu.OnHide", "BathTop.Initialize", "BathTop.OnOpen", "transition.OnShowStart",
                          "transition.OnFinish", "BathTop.OnActive"}));
  EXPECT_EQ(manager.CurrentMenu(), &Menu("BathTop"));
  EXPECT_FALSE(Menu("HomeMenu").gameObject().activeSelf());
  EXPECT_TRUE(Menu("BathTop").gameObject().activeSelf());
}

TEST_F(MenuFixture, OutPhaseTimingAtSixtyFrames) {
  Init();
  manager.Transition("StepsMenu");
  int frames = 0;
  // The cap of 60 frames keeps a transition that never reaches Hide from hanging the test.
  while (transition->State != MenuTransition::TransitionState::Hide && frames < 60) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  // One step at the request, then one a frame; Hide one frame after the step that gave 1.
  ASSERT_GE(transition->positions.size(), 12u);
  EXPECT_LE(transition->positions.size(), 13u);
  EXPECT_FLOAT_EQ(transition->positions.back(), 1.0f);
  // The two counts agree because the request gives a position without a frame and the change to
  // Hide takes a frame without a position. With 12 positions: 1 at the request, 11 frames with one
  // each, then 1 more frame to Hide, so 12 frames.
  EXPECT_EQ(static_cast<std::size_t>(frames), transition->positions.size());
  // From here on the list holds just the way back, which runs from near 1 down to 0.
  transition->positions.clear();
  ASSERT_TRUE(Idle());
  ASSERT_GE(transition->positions.size(), 12u);
  EXPECT_FLOAT_EQ(transition->positions.back(), 0.0f);
  EXPECT_GT(transition->positions.front(), 0.9f);
}

TEST_F(MenuFixture, RequestDuringASwitchIsDropped) {
  Init();
  LogCapture log;
  manager.Transition("BathTop");
  // One frame is far too short to finish, so the second request meets a switch still under way. It
  // is not queued either: BathTop is still current once the manager is idle.
  engine.Step(1.0 / 60);
  manager.Transition("StepsMenu");
  EXPECT_TRUE(log.Contains("fail transition : transitioning"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.CurrentMenu(), &Menu("BathTop"));
}

TEST_F(MenuFixture, AlreadyOpenedUnlessForced) {
  Init();
  LogCapture log;
  manager.Transition("HomeMenu");
  EXPECT_TRUE(log.Contains("HomeMenu is already opened"));
  EXPECT_FALSE(manager.isTransitioning);
  EXPECT_TRUE(trace.empty());

  auto param = MakeParams({{"id", 7}});
  // Here the old and the next menu are the same object. Its OnHide has to come before Initialize
  // and OnOpen; hiding it later would leave the reopened menu inactive.
  manager.Transition("HomeMenu", "SlideOut", param, ForceLoad::Yes);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(trace, (Trace{"HomeMenu.OnClose", "transition.OnStart", "HomeMenu.InitializeAsync",
                          "HomeMenu.InitializeAsync done", "transition.OnHide", "HomeMenu.InitializeCoroutine",
                          "HomeMenu.OnHide", "HomeMenu.Initialize", "HomeMenu.OnOpen", "transition.OnShowStart",
                          "transition.OnFinish", "HomeMenu.OnActive"}));
  EXPECT_EQ(Menu("HomeMenu").InitParam(), param);
  EXPECT_TRUE(Menu("HomeMenu").gameObject().activeSelf());
}

// The value changes when a switch leaves the home menu and stays put otherwise: going on to
// BathMode or back to HomeMenu keeps BathTop, and only the next departure replaces it with
// StepsMenu.
TEST_F(MenuFixture, FirstTransitionMenuRemembersTheExcursionFromHome) {
  Init();
  manager.Transition("BathTop");
  ASSERT_TRUE(Idle());
  manager.Transition("BathMode");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.FirstTransitionMenu(), &Menu("BathTop"));
  manager.Transition("HomeMenu");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.FirstTransitionMenu(), &Menu("BathTop"));
  manager.Transition("StepsMenu");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.FirstTransitionMenu(), &Menu("StepsMenu"));
}

TEST_F(MenuFixture, UnknownNamesAreRefusedWithoutLockingTheManager) {
  Init();
  LogCapture log;
  manager.Transition("NoSuchMenu");
  // The menu exists but the transition does not: the request is refused, with no fallback to the
  // default transition.
  manager.Transition("BathTop", "NoSuchTransition");
  EXPECT_FALSE(manager.isTransitioning);
  EXPECT_TRUE(log.Contains("NoSuchMenu"));
  EXPECT_TRUE(log.Contains("NoSuchTransition"));
  manager.Transition("BathTop");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.CurrentMenu(), &Menu("BathTop"));
}

TEST_F(MenuFixture, FailedInitialisationUncoversTheOldMenuAndFreesTheManager) {
  Init();
  LogCapture log;
  Menu("StepsMenu").failAsync = true;
  manager.Transition("StepsMenu");
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(log.Contains("no data")) << log.Text();
  EXPECT_EQ(manager.CurrentMenu(), &Menu("HomeMenu"));
  EXPECT_TRUE(Menu("HomeMenu").gameObject().activeSelf());
  // The transition must come back to rest too, or the old menu would stay covered although it is
  // current.
  EXPECT_EQ(transition->State, MenuTransition::TransitionState::InMenu);
  manager.Transition("BathTop");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.CurrentMenu(), &Menu("BathTop"));
}

TEST_F(MenuFixture, MissingFirstMenuSkipsItsHooks) {
  manager.firstMenuName = "Nothing";
  manager.StartTask(manager.Initialize());
  engine.Step(1.0 / 60);
  EXPECT_TRUE(manager.isInitialized);
  EXPECT_EQ(manager.CurrentMenu(), nullptr);
  // With no current menu there is nothing to close or hide, and the switch must still go through.
  manager.Transition("BathMode");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(manager.CurrentMenu(), &Menu("BathMode"));
}

TEST(Easing2D, BackInOutValues) {
  const struct {
    float t, x;
  } cases[] = {{0, 0}, {0.1f, -2.04f}, {0.25f, -3.28125f}, {0.5f, 50}, {0.75f, 103.28125f}, {0.9f, 102.04f}, {1, 100}};
  for (auto c : cases) {
    const Vec2 v = Easing2D::BackInOut(c.t, 1, {0, 0}, {100, 0}, 1);
    EXPECT_NEAR(v.x, c.x, 1e-3f) << "t = " << c.t;
    EXPECT_FLOAT_EQ(v.y, 0);
  }
}

}  // namespace
}  // namespace nk
