/*
 * Checks the animation state machine and the menu transition that drives it. A controller is read
 * from JSON, given to an Animator, and moved on by stepping the engine; setting a parameter
 * changes no state until the next step, while Play and reactivation act at once. The button tests
 * cover time, triggers, conditions and reset. The motion tests cover speed, restarts and a handler
 * that changes the state in the middle of a step.
 */
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/menu/MenuTransitionAnimation.h"

namespace nk {
namespace {

// Event and exit times count passes of the state, not seconds: Press lasts 0.5 s, so its event at
// 1.0 comes after 0.5 s and its exit at 1.2 after 0.6 s. "*" lets a transition start from any
// state.
constexpr const char* kButton = R"({
  "default": "Idle",
  "parameters": [{"name": "Pressed", "type": "trigger"}, {"name": "Hover", "type": "bool"},
                 {"name": "Speed", "type": "float", "default": 1}],
  "states": [
    {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0.5, "name": "blink"}]},
    {"name": "Press", "length": 0.5, "events": [{"time": 1.0, "name": "pressed"}]},
    {"name": "Hovered", "length": 2, "loop": true},
    {"name": "Fast", "length": 1}
  ],
  "transitions": [
    {"from": "*", "to": "Press", "conditions": [{"parameter": "Pressed", "mode": "if"}]},
    {"from": "Press", "to": "Idle", "exitTime": 1.2},
    {"from": "Idle", "to": "Hovered", "conditions": [{"parameter": "Hover", "mode": "if"}]},
    {"from": "Hovered", "to": "Fast", "conditions": [{"parameter": "Speed", "mode": "greater", "threshold": 2}]}
  ]
})";

// events is declared before the engine and so outlives it, which keeps the list valid for as long
// as the animator exists to report to it.
struct AnimatorFixture : ::testing::Test {
  std::vector<std::string> events;
  Engine engine;
  GameObject& object = engine.scenes().active().CreateObject("button");
  Animator& animator = object.AddComponent<Animator>();
  Connection connection;

  AnimatorFixture() {
    animator.SetController(AnimatorController::FromJson(kButton));
    connection = animator.clipEvent.Connect([this](const std::string& e) { events.push_back(e); });
  }
  void Step(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
  }
  std::string State() { return animator.GetCurrentAnimatorStateInfo(0).name; }
  float Time() { return animator.GetCurrentAnimatorStateInfo(0).normalizedTime; }
};

TEST_F(AnimatorFixture, NormalisedTimeCountsPassesInBothKindsOfState) {
  // 15 steps of 0.1 s are 1.5 passes of the 1 s Idle, so the blink at 0.5 fires in the first pass
  // and again in the second.
  Step(15);
  EXPECT_EQ(State(), "Idle");
  EXPECT_NEAR(Time(), 1.5f, 1e-4f) << "a looping state counts its loops in the whole part";
  EXPECT_EQ(events, (std::vector<std::string>{"blink", "blink"}));
  animator.Play("Press");
  Step(5);  // 0.5 s: one pass
  EXPECT_NEAR(Time(), 1.0f, 1e-4f);
  // 0.55 s / 0.5 s = 1.1, still under the exit time; the next 0.05 s reaches 1.2.
  Step(1, 0.05);
  EXPECT_NEAR(Time(), 1.1f, 1e-4f) << "a state that does not loop goes past 1";
  EXPECT_EQ(State(), "Press");
  Step(1, 0.05);
  EXPECT_EQ(State(), "Idle") << "the exit-time transition fires at 1.2";
}

TEST_F(AnimatorFixture, TriggersAreConsumedByTheTransitionThatUsesThem) {
  animator.SetTrigger("Pressed");
  // The step that takes the transition leaves the new state at time 0, so the following step of
  // 0.1 s brings Press to 0.1 / 0.5 = 0.2.
  Step(1);
  EXPECT_EQ(State(), "Press");
  Step(1);
  EXPECT_EQ(State(), "Press") << "the trigger was used once; the state does not restart";
  EXPECT_NEAR(Time(), 0.2f, 1e-4f);
  // Six more steps carry Press past its event at 1.0 and its exit at 1.2; Idle has then run too
  // briefly to blink, so "pressed" is still the last event.
  Step(6);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(events.back(), "pressed");
  animator.SetTrigger("Pressed");
  // A trigger waits until a step uses it, so a reset before that step withdraws it.
  animator.ResetTrigger("Pressed");
  Step(1);
  EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorFixture, BoolAndFloatConditions) {
  animator.SetBool("Hover", true);
  Step(1);
  EXPECT_EQ(State(), "Hovered");
  animator.SetFloat("Speed", 2);
  Step(1);
  EXPECT_EQ(State(), "Hovered") << "greater than 2, not equal";
  animator.SetFloat("Speed", 2.5f);
  Step(1);
  EXPECT_EQ(State(), "Fast");
  // Unlike a trigger, a bool keeps its value after the transition that used it.
  EXPECT_TRUE(animator.GetBool("Hover"));
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.5f);
}

TEST_F(AnimatorFixture, ReactivationRestartsInTheDefaultState) {
  animator.SetBool("Hover", true);
  Step(3);
  ASSERT_EQ(State(), "Hovered");
  object.SetActive(false);
  Step(2);
  // No step follows before the checks: the activation itself puts the state, the time and the
  // parameters back.
  object.SetActive(true);
  EXPECT_EQ(State(), "Idle");
  EXPECT_FALSE(animator.GetBool("Hover")) << "parameters are back at their defaults";
  EXPECT_NEAR(Time(), 0, 1e-6f);
}

TEST_F(AnimatorFixture, UnknownNamesAreLoggedAndIgnored) {
  LogCapture log;
  animator.SetTrigger("Nope");
  animator.Play("Nowhere");
  EXPECT_EQ(State(), "Idle");
  // Reading an unknown bool gives false instead of throwing.
  EXPECT_FALSE(animator.GetBool("Nope"));
  EXPECT_TRUE(log.Contains("Nope"));
  EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST(AnimatorController, RejectsBrokenDescriptions) {
  // In order: text that does not parse, no states, a length of zero, a transition to a state that
  // does not exist, a condition on an undeclared parameter and an unknown parameter type. All are
  // refused while reading, before an animator can run them.
  const char* cases[] = {
      "not json",
      R"({"states": []})",
      R"({"states": [{"name": "A", "length": 0}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "B"}]})",
      R"({"states": [{"name": "A"}], "transitions": [{"to": "A", "conditions": [{"parameter": "x"}]}]})",
      R"({"states": [{"name": "A"}], "parameters": [{"name": "x", "type": "colour"}]})",
  };
  for (const char* text : cases) EXPECT_THROW(AnimatorController::FromJson(text), std::runtime_error) << text;
}

TEST(MenuTransitionAnimation, FiresItsTriggersAtTheStartOfEachPhase) {
  Engine engine;
  GameObject& o = engine.scenes().active().CreateObject("Anim");
  auto& animator = o.AddComponent<Animator>();
  // Transitions without "from" start from any state, and conditions without "mode" ask whether the
  // trigger is set.
  animator.SetController(AnimatorController::FromJson(R"({
    "default": "Hidden",
    "parameters": [{"name": "Open", "type": "trigger"}, {"name": "Close", "type": "trigger"}],
    "states": [{"name": "Hidden", "length": 1, "loop": true}, {"name": "Shown", "length": 0.2},
               {"name": "Closing", "length": 0.2}],
    "transitions": [{"to": "Shown", "conditions": [{"parameter": "Open"}]},
                    {"to": "Closing", "conditions": [{"parameter": "Close"}]}]})"));
  auto& transition = o.AddComponent<MenuTransitionAnimation>();
  transition.animator = &animator;
  transition.Initialize();
  EXPECT_FALSE(o.activeSelf());
  // Activation returns the parameters to their defaults, so the Open trigger has to be set after
  // the object is made active or it would be lost.
  transition.TransOut(nullptr, nullptr);
  EXPECT_TRUE(o.activeSelf());
  engine.Step(1.0 / 60);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Shown");
  while (transition.State != MenuTransition::TransitionState::Hide) engine.Step(1.0 / 60);
  // The opening ends in the state Hide and the closing in InMenu, so the loop above waits for Hide
  // before the menu is closed again.
  transition.TransIn(nullptr);
  engine.Step(1.0 / 60);
  EXPECT_EQ(animator.GetCurrentAnimatorStateInfo(0).name, "Closing");
  // 20 frames of 1/60 s are about 0.33 s, longer than the 0.2 s Closing state; the object is
  // switched off once the closing has ended.
  for (int i = 0; i < 20; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(transition.State, MenuTransition::TransitionState::InMenu);
  EXPECT_FALSE(o.activeSelf());
}

}  // namespace
}  // namespace nk

namespace nk {
namespace {

// "toSelf" lets Go restart Wave while it is playing. Wave's exit at 0.55 lies between its two
// events, so one long step can cross all three.
constexpr const char* kMotions = R"({
  "default": "Rest",
  "parameters": [{"name": "Go", "type": "trigger"}, {"name": "Speed", "type": "float", "default": 1}],
  "states": [
    {"name": "Rest", "length": 1, "loop": true},
    {"name": "Wave", "length": 1, "speedParameter": "Speed",
     "events": [{"time": 0.5, "name": "hold"}, {"time": 0.6, "name": "late"}]},
    {"name": "Pose", "length": 1}
  ],
  "transitions": [
    {"from": "*", "to": "Wave", "toSelf": true, "conditions": [{"parameter": "Go"}]},
    {"from": "Wave", "to": "Rest", "exitTime": 0.55}
  ]
})";

struct MotionFixture : ::testing::Test {
  Engine engine;
  GameObject& object = engine.scenes().active().CreateObject("model");
  Animator& animator = object.AddComponent<Animator>();
  std::vector<std::string> events;
  Connection connection;
  MotionFixture() {
    animator.SetController(AnimatorController::FromJson(kMotions));
    connection = animator.clipEvent.Connect([this](const std::string& e) {
      events.push_back(e);
      // Changes the state from inside the animator's own step, which the last test depends on;
      // Pose starts a quarter of the way in.
      if (e == "hold") animator.Play("Pose", 0, 0.25f);
    });
  }
  void Step(int frames, double dt = 0.1) {
    for (int i = 0; i < frames; ++i) engine.Step(dt);
  }
  AnimatorStateInfo Info() { return animator.GetCurrentAnimatorStateInfo(0); }
};

TEST_F(MotionFixture, ASpeedParameterScalesAndHoldsItsState) {
  animator.SetTrigger("Go");
  Step(1);
  ASSERT_EQ(Info().name, "Wave");
  animator.SetFloat("Speed", 0.5f);
  // Two steps of 0.1 s at half speed advance the 1 s state by 0.1, well short of its first event
  // at 0.5.
  Step(2);
  EXPECT_NEAR(Info().normalizedTime, 0.1f, 1e-5f);
  animator.SetFloat("Speed", 0);
  Step(5);
  EXPECT_NEAR(Info().normalizedTime, 0.1f, 1e-5f) << "held";
  EXPECT_TRUE(events.empty());
}

TEST_F(MotionFixture, ATriggerFromAnyStateRestartsItsOwnStateWhenAllowed) {
  animator.SetTrigger("Go");
  Step(3);
  // The state's name is the same before and after a restart, so this counter is what shows that it
  // was entered again.
  const std::uint64_t entries = animator.stateEntries();
  animator.SetTrigger("Go");
  Step(1);
  EXPECT_EQ(Info().name, "Wave");
  EXPECT_NEAR(Info().normalizedTime, 0, 1e-6f) << "started over";
  EXPECT_GT(animator.stateEntries(), entries);
}

TEST_F(MotionFixture, AStateEnteredByAnEventHandlerOwnsTheRestOfTheStep) {
  animator.SetTrigger("Go");
  Step(1);
  // The first step only enters Wave, at time 0, so this one runs from 0 to 0.65. Play at "hold"
  // replaces Wave at once; Pose stays at its 0.25 and gets none of the step's remaining time.
  Step(1, 0.65);  // crosses "hold" at 0.5 and "late" at 0.6; the exit time 0.55 too
  EXPECT_EQ(events, (std::vector<std::string>{"hold"})) << "the old state fires no more events";
  EXPECT_EQ(Info().name, "Pose") << "and takes no transition";
  EXPECT_NEAR(Info().normalizedTime, 0.25f, 1e-6f);
  // A state answers to its bare name or to the name with its layer in front, and the whole text
  // has to match.
  EXPECT_TRUE(Info().IsName("Pose"));
  EXPECT_TRUE(Info().IsName("Base Layer.Pose"));
  EXPECT_FALSE(Info().IsName("Other Layer.Pose"));
  EXPECT_FALSE(Info().IsName("Base Layer.Pos"));
}

}  // namespace
}  // namespace nk
