/*
 * Checks that screen capture requests are gathered until the front-end answers them. Coroutines on
 * a host component wait on a request, and the test plays the front-end by passing AnswerPending a
 * function that reads the pixels, or by refusing.
 */
#include "platform/canvas/ScreenCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

// Has no behaviour of its own; it gives the capture tasks a component to run on.
class Host : public Component {};

// Asks for the screen when started and keeps what comes back.
Task<void> Capture(Host& /*owner*/, ScreenCapture& capture, std::optional<Bitmap>* out) { *out = co_await capture.Request(); }

TEST(ScreenCapture, AnswersEveryRequestOfTheFrameWithOneReadOfIt) {
  Engine engine;
  Host& host = engine.scenes().active().CreateObject("host").AddComponent<Host>();
  ScreenCapture& capture = ScreenCapture::Of(engine);
  std::optional<Bitmap> first, second;
  host.StartTask(Capture(host, capture, &first));
  host.StartTask(Capture(host, capture, &second));
  // No frame has been stepped, so StartTask must already have run both tasks as far as their
  // request.
  ASSERT_TRUE(capture.HasPending());
  int reads = 0;
  capture.AnswerPending([&] {
    ++reads;
    return Bitmap(3, 2, Rgba8{10, 20, 30, 255});
  });
  EXPECT_FALSE(capture.HasPending());
  // The requests are settled above, but the waiting tasks may need a frame to resume and store
  // their bitmaps.
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return first && second; }, 5));
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(*first, Bitmap(3, 2, Rgba8{10, 20, 30, 255}));
  EXPECT_EQ(*second, *first);
  // Nothing pending: the front-end reads nothing.
  capture.AnswerPending([&] {
    ++reads;
    return Bitmap();
  });
  EXPECT_EQ(reads, 1);
}

TEST(ScreenCapture, AFrontEndThatCannotDrawAndTheEngineEndingAnswerEmpty) {
  auto engine = std::make_unique<Engine>();
  Host& host = engine->scenes().active().CreateObject("host").AddComponent<Host>();
  std::optional<Bitmap> refused;
  host.StartTask(Capture(host, ScreenCapture::Of(*engine), &refused));
  ScreenCapture::Of(*engine).Refuse();
  ASSERT_TRUE(testing::StepUntil(*engine, [&] { return refused.has_value(); }, 5));
  EXPECT_TRUE(refused->empty());

  // The test holds this request itself instead of a task on the host, so it can still be examined
  // after the engine is gone.
  Completion<Bitmap> unanswered = ScreenCapture::Of(*engine).Request();
  engine.reset();
  EXPECT_TRUE(unanswered.ready());
}

}  // namespace
}  // namespace nk
