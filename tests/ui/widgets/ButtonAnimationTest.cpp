/*
 * Checks ButtonAnimation, which dresses an instance of a shared template and drives its animator
 * from pointer events. A click raises two events: the click-up event at once, and the click event
 * after the current state has reached 80 percent of its length. Tests step the engine between the
 * two and count both. The remaining tests cover sounds, the rules of PlayAnimation and the
 * disabled look.
 */
#include "ui/widgets/ButtonAnimation.h"

#include <gtest/gtest.h>

#include "foundation/sound/SoundManager.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

// The transitions name a trigger and a target but no source state. None of them leads to
// Appearance, so it is entered as the default state when the machine starts or restarts. Decide's
// length of 0.5 is what the click timing below is computed from.
constexpr const char* kMachine = R"({
  "default": "Appearance",
  "parameters": [{"name": "Press", "type": "trigger"}, {"name": "Release", "type": "trigger"},
                 {"name": "Cancel", "type": "trigger"}, {"name": "Wait", "type": "trigger"},
                 {"name": "Disappear", "type": "trigger"}],
  "states": [{"name": "Appearance", "length": 0.3, "loop": true}, {"name": "Wait", "length": 1, "loop": true},
             {"name": "Tap", "length": 0.2}, {"name": "Decide", "length": 0.5}, {"name": "Cancel", "length": 0.2},
             {"name": "Disappear", "length": 0.3}],
  "transitions": [{"to": "Tap", "conditions": [{"parameter": "Press"}]},
                  {"to": "Decide", "conditions": [{"parameter": "Release"}]},
                  {"to": "Cancel", "conditions": [{"parameter": "Cancel"}]},
                  {"to": "Wait", "conditions": [{"parameter": "Wait"}]},
                  {"to": "Disappear", "conditions": [{"parameter": "Disappear"}]}]
})";

SpritePtr MakeSprite(const std::string& name) { return Sprite::Make(name, {64, 64}); }

struct ButtonFixture : ::testing::Test {
  Engine engine;
  GameObject& canvas = engine.scenes().active().CreateObject("Canvas");
  ButtonAnimationSetting* templ = nullptr;
  ButtonAnimation* button = nullptr;
  // clicks counts the delayed click event and clickUps the immediate one, so comparing them shows
  // whether an event is still pending.
  int clicks = 0, clickUps = 0;

  ButtonFixture() {
    RectTransform::Require(canvas);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<CanvasScaler>();
    // The template, kept apart from the button, as scenes keep it.
    RectTransform& t = RectTransform::CreateChild(canvas, "ButtonTemplate");
    // Inactive, so the template neither shows nor takes touches; the button works on its own
    // instance.
    t.gameObject().SetActive(false);
    templ = &t.gameObject().AddComponent<ButtonAnimationSetting>();
    auto& animator = t.gameObject().AddComponent<Animator>();
    animator.SetController(AnimatorController::FromJson(kMachine));
    templ->animator = &animator;
    templ->onImage = &RectTransform::CreateChild(t.gameObject(), "On").gameObject().AddComponent<Image>();
    templ->offImage = &RectTransform::CreateChild(t.gameObject(), "Off").gameObject().AddComponent<Image>();
    templ->text = &RectTransform::CreateChild(t.gameObject(), "Label").gameObject().AddComponent<Text>();
  }
  ButtonAnimation& Make(const std::function<void(ButtonAnimation&)>& configure = {}) {
    RectTransform& b = RectTransform::CreateChild(canvas, "PlayButton");
    b.sizeDelta = {400, 120};
    b.gameObject().SetActive(false);  // configure before it wakes, as a scene would
    b.gameObject().AddComponent<Image>();
    button = &b.gameObject().AddComponent<ButtonAnimation>();
    button->buttonTemplate = templ;
    if (configure) configure(*button);
    b.gameObject().SetActive(true);
    button->AddClickEvent([this] { ++clicks; });
    button->AddClickUpEvent([this] { ++clickUps; });
    engine.Step(1.0 / 60);
    return *button;
  }
  // Reads layer 0 of the instance's animator, not the template's. It needs Make to have run, since
  // button and buttonObj are unset before that.
  std::string State() { return button->buttonObj->animator->GetCurrentAnimatorStateInfo(0).name; }
  void Tap() { InputSystem::Of(engine).Tap("PlayButton"); }
};

TEST_F(ButtonFixture, DressesAnInstanceOfTheTemplate) {
  auto off = MakeSprite("off");
  Make([&](ButtonAnimation& b) {
    b.buttonText = "はじめる";
    b.buttonTextSize = 40;
    b.buttonTextColor = Color(1, 0, 0);
    b.buttonSize = {300, 90};
    b.buttonOffSprite = off;
  });
  ASSERT_TRUE(button->buttonObj);
  // The instance must be a different object from the template, or the texts and sprites set here
  // would leak into other buttons that use it.
  EXPECT_NE(button->buttonObj.get(), templ);
  EXPECT_TRUE(button->buttonObj->gameObject().IsChildOf(button->gameObject()));
  EXPECT_EQ(button->buttonObj->text->text(), "はじめる");
  EXPECT_EQ(button->buttonObj->text->fontSize(), 40);
  EXPECT_EQ(button->buttonObj->text->color(), Color(1, 0, 0));
  EXPECT_EQ(button->buttonObj->offImage->sprite(), off);
  EXPECT_EQ(RectTransform::Find(button->buttonObj->onImage->gameObject())->sizeDelta, Vec2(300, 90));
  EXPECT_EQ(templ->text->text(), "") << "the template itself is untouched";
  EXPECT_EQ(button->CurrAnimation(), ButtonAnimationType::Appearance);
}

TEST_F(ButtonFixture, ClickFiresAtOnceAndAgainAtEightyPercentOfTheClickState) {
  Make();
  Tap();
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return clickUps == 1; }, 10));
  EXPECT_EQ(State(), "Decide") << "press then release: Tap then Decide";
  EXPECT_EQ(clicks, 0);
  // Decide lasts 0.5 s: the event waits for 0.4 s of it.
  int frames = 0;
  // The limit of 120 frames ends the loop if the event does not come; the expectation on clicks
  // then fails instead of the test hanging.
  while (clicks == 0 && frames < 120) {
    engine.Step(1.0 / 60);
    ++frames;
  }
  EXPECT_EQ(clicks, 1);
  // 80 percent of 0.5 s is 0.4 s, or 24 frames at 60 per second. The range of 23 to 26 leaves room
  // for the frame in which Decide was entered and for rounding.
  EXPECT_GE(frames, 23);
  EXPECT_LE(frames, 26);
  EXPECT_GE(button->buttonObj->animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.8f);
}

TEST_F(ButtonFixture, ADoubleTapFiresTheClickEventOnce) {
  Make();
  Tap();
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return clickUps == 1; }, 10));
  // The second tap comes while the first click event is still waiting. Both taps raise the
  // click-up event, but a single click event results.
  Tap();
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return clickUps == 2; }, 10));
  // 120 frames are two seconds, long enough for a second event to show itself even if Decide had
  // been started again.
  for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, WithoutAStateMachineTheClickEventFiresNextFrame) {
  // Changed on the template before Make, so the instance is created without a controller. With no
  // state to wait for, the click event is still put off to the next frame and not raised inside
  // the call.
  templ->animator->SetController(nullptr);
  Make();
  PointerEventData event;
  button->OnPointerClick(event);
  EXPECT_EQ(clickUps, 1);
  EXPECT_EQ(clicks, 0);
  engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, ALoopingStatePastEightyPercentFiresOnTheNextFrame) {
  Make();
  // Starts at 0.9 of a looping state, already beyond the 0.8 that the click waits for. Waiting for
  // a later pass of the loop would delay the event, but it comes with the next step.
  button->buttonObj->animator->Play("Wait", 0, 0.9f);
  PointerEventData event;
  button->OnPointerClick(event);  // no press before: no release trigger
  EXPECT_EQ(State(), "Wait");
  EXPECT_EQ(clickUps, 1);
  engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonFixture, PressAndClickPlayTheirSoundEffects) {
  auto& sound = engine.scenes().active().CreateObject("SoundManager").AddComponent<SoundManager>();
  (void)sound;
  auto& device = AudioSystem::Of(engine).SetDevice(std::make_unique<NullAudioDevice>());
  Make([](ButtonAnimation& b) {
    b.SetPressSeName("SE_007");
    b.SetClickSeName("SE_008");
  });
  Tap();
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return clickUps == 1; }, 10));
  engine.Step(1.0 / 60);
  std::vector<std::string> played;
  for (const auto& start : device.starts()) played.push_back(start.clip);
  // Comparing the whole list checks the order, press before click, and also that no other clip was
  // started.
  EXPECT_EQ(played, (std::vector<std::string>{"SE_007", "SE_008"}));
}

TEST_F(ButtonFixture, PlayAnimationRules) {
  Make();
  struct Step {
    ButtonAnimationType type;
    ButtonAnimationType expected;
    bool press;
  };
  using T = ButtonAnimationType;
  // The steps run in sequence on one button, so each begins in the animation the previous one left
  // and reordering them changes the expected values. Tap sets isPress and Cancel clears it. After
  // Disappear, Tap and Wait are refused and the current animation stays Disappear, until
  // Appearance is accepted.
  const Step steps[] = {
      {T::Decide, T::Decide, false},  // without a press: stored, no trigger
      {T::Tap, T::Tap, true},         {T::Cancel, T::Cancel, false},     {T::Disappear, T::Disappear, false},
      {T::Tap, T::Disappear, false},  // only Appearance and Disappear leave Disappear
      {T::Wait, T::Disappear, false}, {T::Appearance, T::Appearance, false},
  };
  for (const auto& s : steps) {
    button->PlayAnimation(s.type);
    EXPECT_EQ(button->CurrAnimation(), s.expected) << static_cast<int>(s.type);
    EXPECT_EQ(button->isPress, s.press) << static_cast<int>(s.type);
  }
  // The state is read after a frame so that the animator has had a chance to act on the last
  // request.
  engine.Step(1.0 / 60);
  EXPECT_EQ(State(), "Appearance") << "Appearance restarts the state machine";
}

TEST_F(ButtonFixture, DisabledButtonsOnlyWaitAndEndTheirPendingClick) {
  auto disabled = MakeSprite("disabled");
  Make([&](ButtonAnimation& b) {
    b.buttonDisableSprite = disabled;
    b.buttonDisableImageColor = Color(0.5f, 0.5f, 0.5f);
  });
  ASSERT_TRUE(button->buttonDisableImage);
  EXPECT_FALSE(button->buttonDisableImage->gameObject().activeSelf());
  PointerEventData event;
  // The handlers are called directly, with no frame between them and the disabling. The click
  // event is therefore still pending when SetInteractable(false) arrives, with Decide as the
  // current animation.
  button->OnPointerDown(event);
  button->OnPointerClick(event);
  button->SetInteractable(false);
  EXPECT_EQ(button->CurrAnimation(), ButtonAnimationType::Decide);
  // The disabled image takes the place of the on image: one is shown as the other is hidden.
  EXPECT_TRUE(button->buttonDisableImage->gameObject().activeSelf());
  EXPECT_FALSE(button->buttonObj->onImage->gameObject().activeSelf());
  EXPECT_EQ(button->buttonDisableImage->color(), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(button->buttonDisableImage->sprite(), disabled);
  // 60 frames are one second, more than the 0.4 s that the event would have waited.
  for (int i = 0; i < 60; ++i) engine.Step(1.0 / 60);
  EXPECT_EQ(clicks, 0) << "disabling ends the pending click event";
  // A disabled button refuses Tap and keeps Decide, but accepts Wait.
  button->PlayAnimation(ButtonAnimationType::Tap);
  EXPECT_EQ(button->CurrAnimation(), ButtonAnimationType::Decide);
  button->PlayAnimation(ButtonAnimationType::Wait);
  EXPECT_EQ(button->CurrAnimation(), ButtonAnimationType::Wait);
}

TEST_F(ButtonFixture, DisabledSpriteListOfAnotherCountIsAnErrorAndNothingElse) {
  // Two on images against one disabled sprite: the lists would have to be paired by index, so a
  // different count leaves the disabled image list empty.
  templ->onImageList = {templ->onImage, templ->offImage};
  LogCapture log;
  Make([&](ButtonAnimation& b) { b.buttonDisableSpriteList = {MakeSprite("one")}; });
  EXPECT_TRUE(log.Contains("ButtonAnimation: 無効時の画像一覧と通常時の画像一覧の個数が一致しません。"));
  EXPECT_TRUE(button->buttonDisableImageList.empty());
  EXPECT_TRUE(button->buttonDisableText) << "the rest of the dressing goes on";
}

}  // namespace
}  // namespace nk
