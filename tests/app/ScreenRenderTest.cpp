// The app's screens as a user sees them, drawn offscreen with the software renderer at half
// the reference resolution.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/App.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/Text.h"
#include "platform/input/InputSystem.h"
#include "platform/render/OffscreenRenderer.h"
#include "tests/support/DialogSteps.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "ui/dialog/OKDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

class ScreenRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    renderer = OffscreenRenderer::Create(RenderBackend::Software, &error);
    ASSERT_TRUE(renderer) << error;
    Screen::Of(engine).SetSize(kWidth, kHeight);
    // Pictures are decoded on worker threads: each frame sees what the last one started.
    engine.SetFramesWaitForWorkers(true);
    app.Start();
    ASSERT_TRUE(Shown("Title"));
    // Past the logos, on the title screen.
    ASSERT_TRUE(testing::StepUntil(engine, [&] {
      const MenuManager* menus = MenuManager::InScene(engine);
      return menus && menus->CurrentMenu() && menus->CurrentMenu()->gameObject().name() == "Title" &&
             !menus->isTransitioning;
    }, 900));
  }
  bool DialogsIdle() { return testing::StepUntilDialogsIdle(engine); }
  bool Shown(const std::string& name) {
    return testing::StepUntil(engine, [&] {
      auto* t = SceneTransition::InScene(engine);
      return engine.scenes().active().name() == name && t && !t->changing();
    });
  }
  // Pixels of exactly the screen's clear colour.
  static int ClearPixels(const Bitmap& frame) {
    const Rgba8 clear{0, 0, 0, 255};
    int count = 0;
    for (int y = 0; y < frame.height(); ++y)
      for (int x = 0; x < frame.width(); ++x) count += frame.At(x, y) == clear ? 1 : 0;
    return count;
  }
  UIDialog& Dialog(const std::string& name) {
    for (const auto& d : UIDialogManager::InScene(engine)->dialogList)
      if (d->gameObject().name() == name) return *d;
    throw std::runtime_error("no dialog " + name);
  }
  // The part of a frame from (x, y) (from the top left), w by h.
  static Bitmap Crop(const Bitmap& frame, int x, int y, int w, int h) {
    Bitmap out(w, h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w; ++i) out.Set(i, j, frame.At(x + i, y + j));
    return out;
  }

  testing::TempFolder folder;
  App app{testing::SettingsIn(folder), std::make_shared<ManualClock>()};
  Engine& engine = app.engine();
  std::unique_ptr<OffscreenRenderer> renderer;
};

TEST_F(ScreenRenderTest, ALongJapaneseMessageAndALongLatinSentenceWrapInsideTheOkDialog) {
  UIDialogManager::InScene(engine)->Open<OKDialog>(
      {.title = "お知らせ",
       .message = "お風呂の時間です。今日は少しぬるめのお湯で、ゆっくり肩まで温まりましょう。\n"
                  "A warm bath before bed helps you fall asleep sooner and sleep more deeply.",
       .onButtonClick = {}});
  ASSERT_TRUE(DialogsIdle());
  const Bitmap frame = renderer->Capture(engine);
  // The dialog, 900 x 700 in the middle of the reference screen, with its shadow.
  EXPECT_TRUE(test::MatchesGolden(Crop(frame, 40, 300, 460, 362), "tests/platform/render", "ok_dialog_wrapped"));

  // Every character of the message inside the message's rectangle, each paragraph on two
  // lines or more.
  auto& dialog = static_cast<OKDialog&>(Dialog("OKDialog"));
  Text& message = *dialog.message;
  const Rect r = message.rectTransform().rect();
  std::set<float> tops;
  const auto& mesh = message.mesh();
  for (std::size_t i = 0; i + 5 < mesh.size(); i += 6) {
    const float left = std::min(mesh[i].position.x, mesh[i + 2].position.x);
    const float right = std::max(mesh[i].position.x, mesh[i + 2].position.x);
    EXPECT_GE(left, r.x - 1e-3f) << i / 6;
    EXPECT_LE(right, r.x + r.width + 1e-3f) << i / 6;
    tops.insert(mesh[i].position.y);
  }
  EXPECT_GE(tops.size(), 4u);
  EXPECT_GE(*tops.begin() - static_cast<float>(message.fontSize()), r.y) << "the lines fit the rectangle";
}

TEST_F(ScreenRenderTest, NoSeamShowsInsideTheFrameAtFractionalScales) {
  // Over the clear colour (the menus hidden), a gap between two pieces would show black.
  engine.scenes().active().Find("Canvas")->SetActive(false);
  UIDialogManager::InScene(engine)->Open<OKDialog>(
      {.title = "お知らせ", .message = "お風呂の時間です。\nBath time is here.", .onButtonClick = {}});
  ASSERT_TRUE(DialogsIdle());
  UIDialog& dialog = Dialog("OKDialog");
  for (float scale : {0.37f, 0.5f, 0.613f, 0.77f, 0.9f, 0.999f, 1.071f}) {
    dialog.gameObject().transform().localScale = Vec3(scale, scale, 1);
    const Bitmap frame = renderer->Capture(engine);
    // The panel is opaque from 60 reference pixels inside its edges; at half the reference
    // resolution that is 30 * scale screen pixels.
    const float halfWidth = 450 * scale / 2, halfHeight = 350 * scale / 2, inset = 30 * scale;
    const int x0 = static_cast<int>(std::ceil(kWidth / 2.0f - halfWidth + inset));
    const int x1 = static_cast<int>(std::floor(kWidth / 2.0f + halfWidth - inset));
    const int y0 = static_cast<int>(std::ceil(kHeight / 2.0f - halfHeight + inset));
    const int y1 = static_cast<int>(std::floor(kHeight / 2.0f + halfHeight - inset));
    int through = 0, firstX = -1, firstY = -1;
    for (int y = y0; y < y1; ++y) {
      for (int x = x0; x < x1; ++x) {
        const Rgba8 p = frame.At(x, y);
        if (p.r >= 24 || p.g >= 24 || p.b >= 24) continue;
        if (through++ == 0) firstX = x, firstY = y;
      }
    }
    EXPECT_EQ(through, 0) << "scale " << scale << ": the clear colour shows inside the frame, first at (" << firstX
                          << ", " << firstY << ")";
  }
}

TEST_F(ScreenRenderTest, TheBackgroundStaysBehindTheMenusThroughASlide) {
  SceneTransition::InScene(engine)->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  MenuManager& menus = *MenuManager::InScene(engine);
  menus.Transition("MenuRed", "SlideOut");
  int frames = 0;
  for (; menus.isTransitioning && frames < 120; ++frames) {
    engine.Step(testing::kFrame);
    const Bitmap frame = renderer->Capture(engine);
    ASSERT_EQ(ClearPixels(frame), 0) << "frame " << frames << " of the switch shows the clear colour";
  }
  EXPECT_GT(frames, 20) << "the out and the in phase were both sampled";
  ASSERT_EQ(menus.CurrentMenu()->gameObject().name(), "MenuRed");
  // Each menu has its own tint of the backdrop, and the switch shows the new one.
  EXPECT_TRUE(engine.scenes().Find("BackgroundRed"));
  EXPECT_FALSE(engine.scenes().Find("Background")) << "the blue one is hidden";
}

TEST_F(ScreenRenderTest, EveryScenesScreenHasItsOwnBackgroundPicture) {
  std::set<std::string> pictures;
  for (const char* scene : {"Title", "Home", "AdvTutorial", "Example2", "AssetDownload", "CacheClear"}) {
    if (engine.scenes().active().name() != scene) SceneTransition::InScene(engine)->To(scene);
    ASSERT_TRUE(Shown(scene)) << scene;
    const GameObject* background = engine.scenes().active().Find("Canvas")->Find("Backgrounds/Background");
    ASSERT_NE(background, nullptr) << scene;
    const auto* image = background->GetComponent<Image>();
    ASSERT_TRUE(image && image->sprite()) << scene << ": the picture is missing from the resources";
    EXPECT_EQ(image->sprite()->size, Vec2(1080, 1920)) << scene;
    pictures.insert(image->spriteName());
  }
  EXPECT_EQ(pictures.size(), 6u) << "no two scenes share a picture";
}

TEST_F(ScreenRenderTest, AScreenshotRightAfterATapShowsTheBubblesUnderTheFinger) {
  // Over the demo's menu, away from its buttons (a tap on the title would start the
  // sequence): the screen before, then just after a tap, at a low and a high finger, so that
  // bubbles drawn at the height mirrored from the other edge cannot pass.
  SceneTransition::InScene(engine)->To("Example2");
  ASSERT_TRUE(Shown("Example2"));
  ASSERT_TRUE(testing::StepUntil(engine, [&] { return !MenuManager::InScene(engine)->isTransitioning; }));
  InputSystem& input = InputSystem::Of(engine);
  // Screen points count from the bottom left; the picture's rows from the top.
  for (const Vec2 finger : {Vec2(160, 300), Vec2(400, 640)}) {
    SCOPED_TRACE(::testing::Message() << "finger at (" << finger.x << ", " << finger.y << ")");
    const Bitmap before = renderer->Capture(engine);
    input.Press(0, finger);
    engine.Step(testing::kFrame);
    input.Release(0);
    engine.Step(testing::kFrame);
    const Bitmap after = renderer->Capture(engine);
    // Pixels that changed, near the finger and far from it.
    int near = 0, far = 0;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const Rgba8 a = before.At(x, y), b = after.At(x, y);
        const int d = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
        if (d < 24) continue;
        const float dx = static_cast<float>(x) - finger.x, dy = static_cast<float>(kHeight - 1 - y) - finger.y;
        (dx * dx + dy * dy < 120.0f * 120.0f ? near : far) += 1;
      }
    }
    EXPECT_GT(near, 400) << "the bubbles show around the finger";
    EXPECT_EQ(far, 0) << "and nowhere else";
    // They rise and fade: a second later nothing of them is left.
    engine.StepSeconds(1);
    const Bitmap later = renderer->Capture(engine);
    EXPECT_EQ(test::Compare(before, later, 8).pixelsOver, 0);
  }
}

}  // namespace
}  // namespace nk
