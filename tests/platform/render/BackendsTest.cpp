// The window draws with SDL's GPU renderer, screenshots and the other tests with its
// software one: both must show the same picture, the shortcuts (fills, covers, nearest
// sampling, veils) included.
#include <gtest/gtest.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define NK_LEAK_CHECKS 1
#endif
#endif

#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/Text.h"
#include "tests/platform/render/RenderFixture.h"

namespace nk {
namespace {

// The GPU driver keeps what it loads for the life of the process. A guard in every build,
// so that builds without the leak checker hold the same code.
class DriverAllocations {
 public:
  DriverAllocations() {
#ifdef NK_LEAK_CHECKS
    __lsan_disable();
#endif
  }
  ~DriverAllocations() {
#ifdef NK_LEAK_CHECKS
    __lsan_enable();
#endif
  }
};

class BackendsTest : public test::RenderFixture {};

TEST_F(BackendsTest, TheGpuRendererDrawsWhatTheSoftwareOneDraws) {
  const DriverAllocations driver;
  std::string error;
  auto gpu = OffscreenRenderer::Create(RenderBackend::Accelerated, &error);
  ASSERT_TRUE(gpu) << error;
  if (gpu->device().backend() != RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer here";

  Bitmap pattern(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      pattern.Set(x, y, {static_cast<std::uint8_t>(x * 16), static_cast<std::uint8_t>(y * 16), 200,
                         static_cast<std::uint8_t>(x < 8 ? 255 : 160)});
  auto texture = std::make_shared<PixelTexture>("pattern", 16, 16, std::move(pattern).TakeBytes());
  auto sprite = Sprite::Make("pattern", {16, 16}, texture);

  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(0.9f, 0.8f, 0.6f));
  Box(canvas, "OneToOne", {-24, 40}, {16, 16}, Color(1, 1, 1)).SetSprite(sprite);
  Box(canvas, "Stretched", {20, 40}, {40, 30}, Color(1, 0.8f, 0.8f)).SetSprite(sprite);
  Box(canvas, "Glass", {0, 0}, {60, 20}, Color(0, 0.5f, 1, 0.5f));
  RectTransform& over = AddCanvas("Over", 1);
  Box(over, "Veil", {0, 0}, {96, 128}, Color(0, 0, 0, 0.4f));
  Box(over, "Above", {0, -36}, {50, 24}, Color(1, 1, 1, 0.8f));

  const Bitmap soft = Frame();
  const Bitmap hard = gpu->Capture(engine);
  const test::BitmapDifference difference = test::Compare(soft, hard, test::kGoldenTolerance);
  // Edges may fall on the other side of a pixel.
  EXPECT_LE(difference.pixelsOver, kWidth * kHeight / 50) << "largest channel difference " << difference.maxChannel;
}

// A text typed on, character by character, is drawn again by the GPU renderer only where
// its new glyph is, and the screen is what drawing it whole gives.
TEST_F(BackendsTest, TheGpuRendererDrawsATextTypedOnOnlyWhereItsNewGlyphIs) {
  const DriverAllocations driver;
  std::string error;
  auto gpu = OffscreenRenderer::Create(RenderBackend::Accelerated, &error);
  ASSERT_TRUE(gpu) << error;
  if (gpu->device().backend() != RenderBackend::Accelerated) GTEST_SKIP() << "no GPU renderer here";
  RectTransform& canvas = AddCanvas("Canvas");
  Box(canvas, "Ground", {0, 0}, {96, 128}, Color(0.1f, 0.2f, 0.3f));
  RectTransform& place = test::MakeRect(canvas.gameObject(), "Line", {0, 0}, {96, 40});
  Text& line = place.gameObject().AddComponent<Text>();
  line.SetFontSize(16);
  line.SetAlignment(TextAnchor::UpperLeft);
  line.SetText("ぬ");
  engine.Step(1.0 / 60);
  gpu->Render(engine);
  for (const char* shown : {"ぬく", "ぬくり", "ぬくりん"}) {
    line.SetText(shown);
    engine.Step(1.0 / 60);
    gpu->Render(engine);
    // A glyph's picture (taller than its em of 16 pixels) and a pixel of edge about it: under
    // two ems squared, where the line's box would grow by an em a character.
    EXPECT_LE(gpu->canvas().lastStats().pixels, 2 * 16 * 16) << shown;
    const Bitmap typed = gpu->ReadPixels();
    gpu->Invalidate();
    gpu->Render(engine);
    EXPECT_EQ(test::Compare(typed, gpu->ReadPixels(), 0).pixelsOver, 0) << shown;
  }
}

}  // namespace
}  // namespace nk
