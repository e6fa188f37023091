/*
 * Follows one caption from fade in to fade out on a hand-built window, cover image and animator.
 * The two coroutines must run in this order, and each raises IS_ANIMATION_FADE when it starts and
 * drops it when it ends. Between them the caption simply stays.
 */
#include "scenario/stage/AdvTelop.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "scenario/script/AdvDefine.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using testing::kFrame;

TEST(AdvTelop, CaptionHoldsTheAnimationFlagThroughItsStatesAndStaysUntilTakenOut) {
  Engine engine;
  RectTransform& canvas = test::MakeCanvas(engine);
  GameObject& root = canvas.gameObject().AddChild("Telop");
  Image& cover = test::MakeImage(root, "Cover", {0, 0}, {1080, 1920});
  // The cover and the window both start hidden, so that the fade in has to switch them on itself.
  cover.gameObject().SetActive(false);
  RectTransform& window = test::MakeRect(root, "Window", {0, 0}, {900, 200});
  window.gameObject().AddComponent<CanvasGroup>();
  Text& text = test::MakeRect(window.gameObject(), "Text", {0, 0}, {800, 160}).gameObject().AddComponent<Text>();
  window.gameObject().SetActive(false);
  Animator& animator = root.AddComponent<Animator>();
  animator.SetController(AdvTelop::Controller());
  AdvTelop& telop = root.AddComponent<AdvTelop>();
  telop.advTelopAnimator = &animator;
  telop.telopWindow = &window.gameObject();
  telop.telopText = &text;
  telop.exclusionImage = &cover;
  engine.Step(kFrame);
  AdvDefine& define = AdvDefine::Of(engine);

  TaskHandle in = telop.StartTask(telop.OnTelopFadeIn("あの日の記憶", 0.1f), "in");
  // No frame has been stepped since StartTask, so the flag, the cover and the text must be set
  // before the coroutine first waits.
  EXPECT_TRUE(define.IS_ANIMATION_FADE);
  EXPECT_TRUE(cover.gameObject().activeSelf());
  EXPECT_EQ(text.text(), "あの日の記憶");
  const double start = engine.time().time;
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return in.done(); }, 300));
  const double took = engine.time().time - start;
  EXPECT_GE(took, AdvTelop::kStateSeconds + AdvTelop::kRestSeconds);
  // The fade in lasts its state time plus its rest time; four frames are allowed for the steps
  // between states.
  EXPECT_LT(took, AdvTelop::kStateSeconds + AdvTelop::kRestSeconds + 4 * kFrame);
  EXPECT_FALSE(define.IS_ANIMATION_FADE);
  // 180 frames are about 3 s, far beyond the 0.1 s passed as display time.
  for (int i = 0; i < 180; ++i) engine.Step(kFrame);
  EXPECT_TRUE(telop.shown()) << "its display time is not used: it stays";
  EXPECT_EQ(window.gameObject().GetComponent<CanvasGroup>()->alpha(), 1);

  TaskHandle out = telop.StartTask(telop.OnTelopFadeOut(), "out");
  // As with the fade in, the flag must be up before any frame passes, or a caller checking it at
  // once would not wait.
  EXPECT_TRUE(define.IS_ANIMATION_FADE);
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return out.done(); }, 300));
  EXPECT_FALSE(define.IS_ANIMATION_FADE);
  EXPECT_FALSE(telop.shown());
  // The fade out also clears the text and hides the cover, which leaves the caption as it was
  // before the first call.
  EXPECT_EQ(text.text(), "");
  EXPECT_FALSE(cover.gameObject().activeSelf());
}

}  // namespace
}  // namespace nk
