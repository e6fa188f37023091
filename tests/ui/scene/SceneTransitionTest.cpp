/*
 * Runs whole scene changes and checks their order, the alpha of the overlay and what happens to
 * requests that overlap. Scenes are registered as build functions whose initializer and menu
 * probes append to one shared trace. A change fades the overlay in over the old scene, loads and
 * starts the new one, fades the overlay out and then calls the scene's shown hook. Part of the
 * start-up runs on a worker thread, so waits that cover it poll in real time instead of counting
 * frames. The Singleton tests at the end cover the rule by which one transition object survives
 * from scene to scene.
 */
#include "ui/scene/SceneTransition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/scene/MainthreadDispatcher.h"
#include "foundation/scene/SceneInitializer.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "tests/support/Stepping.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

using Trace = std::vector<std::string>;

class ProbeInitializer final : public SceneInitializer {
 public:
  // The trace is borrowed and must outlive this object. With fail set, the start-up coroutine
  // throws.
  ProbeInitializer(Trace* trace, bool fail) : trace_(trace), fail_(fail) {
    connection_ = OnSceneChangedAction.Connect([this] { trace_->push_back("OnSceneChangedAction"); });
    initialized_ = OnSceneInitializedAction.Connect([this] { trace_->push_back("OnSceneInitializedAction"); });
  }
  // Written on the worker thread and read by the test's thread, hence atomic.
  std::atomic<bool> workerRan{false};

  Task<void> InitializeCoroutine() override {
    trace_->push_back("InitializeCoroutine");
    co_await NextFrame();
    // Thrown after the frame wait, so the failure comes from a resumed coroutine and not from the
    // call that started it.
    if (fail_) throw std::runtime_error("start-up failed");
  }
  // Sets the flag only: the trace is a plain vector and must not be touched from the worker.
  void Initialize() override { workerRan = true; }
  void OnSceneChanged() override {
    // Recorded before the base call, because the base raises OnSceneChangedAction, which adds the
    // next entry.
    trace_->push_back("OnSceneChanged");
    SceneInitializer::OnSceneChanged();
  }

 private:
  Trace* trace_;
  bool fail_;
  Connection connection_, initialized_;
};

class ProbeMenu final : public Menu {
 public:
  explicit ProbeMenu(Trace* trace) : trace_(trace) {}
  Task<void> InitializeAsync() override {
    trace_->push_back("menu InitializeAsync");
    co_return;
  }
  void OnOpen() override { trace_->push_back("menu OnOpen"); }

 private:
  Trace* trace_;
};

class SceneTransitionFixture : public ::testing::Test {
 protected:
  SceneTransitionFixture() {
    // The flags choose which parts a scene has. The dispatcher and the menus are in all of them.
    auto build = [this](Scene& s, bool transition, bool initializer, bool fail) {
      GameObject& dispatcher = s.CreateObject("MainthreadDispatcher");
      dispatcher.AddComponent<MainthreadDispatcher>();
      if (transition) {
        GameObject& t = s.CreateObject("SceneTransition");
        RectTransform::Require(t);
        auto& overlay = t.AddComponent<Image>();
        // Opaque from the start, so the first scene is covered before any fade has run.
        overlay.SetColor(Color(0, 0, 0, 1));
        t.AddComponent<SceneTransition>().target = &overlay;
      }
      if (initializer) s.CreateObject("Initializer").AddComponent<ProbeInitializer>(&trace, fail);
      GameObject& m = s.CreateObject("MenuManager");
      auto& manager = m.AddComponent<MenuManager>();
      // The manager is not to start by itself; the change opens the menus after the initializer,
      // as the trace order shows.
      manager.autoInit = false;
      manager.firstMenuName = "Main";
      auto& menu = s.CreateObject("Main").AddComponent<ProbeMenu>(&trace);
      manager.menuList.push_back(&menu);
    };
    // The copy of build is needed because the registered function outlives this constructor's
    // local. Title and Home both bring a SceneTransition, so going from one to the other produces
    // a second instance.
    engine.scenes().Register("Title", [=](Scene& s) { build(s, true, true, false); });
    engine.scenes().Register("Home", [=](Scene& s) { build(s, true, true, false); });
    // With no transition of its own, this scene depends on the one that survived from the title.
    engine.scenes().Register("Bare", [=](Scene& s) { build(s, false, false, false); });
    engine.scenes().Register("Broken", [=](Scene& s) { build(s, false, true, true); });
  }
  void StartTitle() {
    engine.scenes().Load("Title");
    engine.Step(kDt);
  }
  // Dereferences the live instance, so StartTitle has to come first.
  SceneTransition& transition() { return *SceneTransition::InScene(engine); }
  float OverlayAlpha() { return transition().target->color().a; }
  bool Settled() {
    // The initializer's worker-thread step is real: wait in real time, bounded.
    return testing::StepUntilReal(engine, [&] { return !transition().changing(); }, 10, kDt);
  }

  static constexpr double kDt = 1.0 / 60;
  // Declared before the engine and so destroyed after it: probes still alive in the scenes never
  // hold a dangling pointer.
  Trace trace;
  Engine engine;
};

TEST_F(SceneTransitionFixture, FirstSceneStartsBehindTheOverlayInTheFixedOrder) {
  StartTitle();
  ASSERT_NE(SceneTransition::InScene(engine), nullptr);
  EXPECT_FLOAT_EQ(OverlayAlpha(), 1) << "the title is covered until its start-up work is done";
  ASSERT_TRUE(Settled());
  EXPECT_EQ(trace, (Trace{"InitializeCoroutine", "OnSceneInitializedAction", "menu InitializeAsync", "menu OnOpen",
                          "OnSceneChanged", "OnSceneChangedAction"}));
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
  // A finished fade also switches the overlay's object off.
  EXPECT_FALSE(transition().gameObject().activeSelf());
  auto* init = engine.scenes().active().FindObjectOfType<ProbeInitializer>();
  ASSERT_NE(init, nullptr);
  EXPECT_TRUE(init->workerRan);
}

TEST_F(SceneTransitionFixture, OverlayAlphaAtFixedFramesOutAndIn) {
  StartTitle();
  ASSERT_TRUE(Settled());
  SceneTransition* first = &transition();
  transition().To("Home");
  // Twelve frames at 1/60 s make a fade of 0.2 s, with 1/12 of alpha added per frame. To() takes
  // the first step itself, so five more frames reach 6/12 and another six reach 12/12.
  EXPECT_NEAR(OverlayAlpha(), 1.0f / 12, 1e-4f) << "the first step of the fade runs at the request";
  for (int i = 0; i < 5; ++i) engine.Step(kDt);
  EXPECT_NEAR(OverlayAlpha(), 0.5f, 1e-4f) << "six frames of twelve";
  for (int i = 0; i < 6; ++i) engine.Step(kDt);
  EXPECT_NEAR(OverlayAlpha(), 1.0f, 1e-4f);
  // Full alpha does not end the fade yet; the state moves on one frame later.
  EXPECT_EQ(transition().State, MenuTransition::TransitionState::TransOut);
  engine.Step(kDt);
  EXPECT_EQ(transition().State, MenuTransition::TransitionState::Hide);
  // Drops the title's entries, so the last check on the trace can be met only by Home's.
  trace.clear();
  ASSERT_TRUE(testing::StepUntilReal(
      engine, [&] { return transition().State == MenuTransition::TransitionState::TransIn; }, 10, kDt));
  EXPECT_EQ(engine.scenes().active().name(), "Home");
  EXPECT_EQ(&transition(), first) << "the surviving instance stays in charge; the copy removed itself";
  // Inactive objects are included, or a copy that was merely hidden would pass as removed.
  EXPECT_EQ(engine.scenes().persistent().FindObjectsOfType<SceneTransition>(Inactive::Include).size(), 1u);
  EXPECT_EQ(engine.scenes().active().FindObjectsOfType<SceneTransition>(Inactive::Include).size(), 0u);
  const float start = OverlayAlpha();
  // Not exactly 1, since the fade-in may already have taken its first step, to 11/12 or 0.917.
  EXPECT_GT(start, 0.9f);
  for (int i = 0; i < 6; ++i) engine.Step(kDt);
  EXPECT_LT(OverlayAlpha(), start);
  ASSERT_TRUE(Settled());
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
  EXPECT_EQ(trace.back(), "OnSceneChangedAction") << "OnSceneChanged comes after the fade-in";
}

TEST_F(SceneTransitionFixture, SceneWithoutInitializerWarnsAndStillFadesIn) {
  StartTitle();
  ASSERT_TRUE(Settled());
  // Captured from here on, so the title's own start-up lines stay out.
  LogCapture log;
  transition().To("Bare");
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(log.Contains("Scene initializer not found in scene:Bare")) << log.Text();
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
  EXPECT_EQ(engine.scenes().active().name(), "Bare");
}

TEST_F(SceneTransitionFixture, ARequestDuringAChangeRunsOnceTheChangeEnds) {
  auto count = [&](std::string_view entry) { return std::count(trace.begin(), trace.end(), entry); };
  StartTitle();
  ASSERT_TRUE(Settled());

  // Asked for while the old scene fades out: the change ends on the later request, and the
  // scene passed through is left without its shown hook.
  trace.clear();
  transition().To("Home");
  engine.Step(kDt);
  transition().To("Bare");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(engine.scenes().active().name(), "Bare");
  // Bare has no probe initializer, so a count of 0 speaks for Home alone.
  EXPECT_EQ(count("OnSceneChanged"), 0);
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0);

  // Asked for once the new scene is live and still fading in (the home's bounce to the
  // title): it runs after the fade-in.
  transition().To("Home");
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return engine.scenes().active().name() == "Home"; }, 600));
  // Makes sure the next request falls inside the change and does not simply start a new one.
  ASSERT_TRUE(transition().changing());
  transition().To("Title");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(engine.scenes().active().name(), "Title");

  // A repeat of where the change is heading (a double tap) changes the scene once.
  trace.clear();
  transition().To("Home");
  transition().To("Home");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(engine.scenes().active().name(), "Home");
  // Two requests, one showing: the second neither restarts the change nor waits for its end.
  EXPECT_EQ(count("OnSceneChanged"), 1);

  // A waiting request for a scene that does not exist leaves the change where it led, shown.
  trace.clear();
  transition().To("Title");
  transition().To("NoSuchScene");
  ASSERT_TRUE(Settled());
  EXPECT_EQ(engine.scenes().active().name(), "Title");
  // The unknown name must not cost Title its shown hook, as a valid later request did for Home
  // above.
  EXPECT_EQ(count("OnSceneChanged"), 1);
  transition().To("NoSuchScene");
  EXPECT_FALSE(transition().changing()) << "an unknown scene starts no change";
}

TEST_F(SceneTransitionFixture, FailingInitializerIsLoggedAndTheSceneFadesIn) {
  StartTitle();
  ASSERT_TRUE(Settled());
  LogCapture log;
  transition().To("Broken");
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(log.Contains("start-up failed")) << log.Text();
  // The failure ends in the log; the overlay must not stay over the scene because of it.
  EXPECT_FLOAT_EQ(OverlayAlpha(), 0);
  EXPECT_FALSE(transition().gameObject().activeSelf());
}

// Adds nothing of its own, so the tests below see the behaviour of the Singleton base alone.
class Counter final : public Singleton<Counter> {};

TEST(Singleton, FirstLiveInstanceWinsAndSurvivorsStay) {
  Engine engine;
  engine.scenes().Register("A", [](Scene& s) {
    auto& c = s.CreateObject("Keeper");
    // Set after AddComponent has returned, and it still counts: Keeper ends up among the
    // persistent objects.
    c.AddComponent<Counter>().dontDestroy = true;
  });
  engine.scenes().Load("A");
  engine.Step(0.1);
  Counter* first = Counter::InScene(engine);
  ASSERT_NE(first, nullptr);
  // A copy in the next scene removes its whole object.
  engine.scenes().Register("B", [](Scene& s) {
    s.CreateObject("Copy").AddComponent<Counter>().dontDestroy = true;
  });
  engine.scenes().Load("B");
  engine.Step(0.1);
  // A second step gives the copy's removal time to finish.
  engine.Step(0.1);
  EXPECT_EQ(Counter::InScene(engine), first);
  // Searches inactive objects too, so the copy has to be gone and not just switched off.
  EXPECT_EQ(engine.scenes().Find("Copy", Inactive::Include), nullptr);
  EXPECT_NE(engine.scenes().persistent().Find("Keeper"), nullptr);
}

TEST(Singleton, ANewSceneTakesOverFromOneThatDidNotSurvive) {
  Engine engine;
  // dontDestroy keeps its default here, so the instance goes with its scene.
  engine.scenes().Register("A", [](Scene& s) { s.CreateObject("One").AddComponent<Counter>(); });
  engine.scenes().Load("A");
  engine.Step(0.1);
  Counter* a = Counter::InScene(engine);
  engine.scenes().Load("A");
  engine.Step(0.1);
  EXPECT_NE(Counter::InScene(engine), nullptr);
  // The old pointer is only compared, never followed: its object belonged to the scene that was
  // replaced.
  EXPECT_NE(Counter::InScene(engine), a);
}

}  // namespace
}  // namespace nk
