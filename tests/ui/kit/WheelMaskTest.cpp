// The kit's number wheels drawn while they spin: nothing of a digit shows outside the
// wheel's masked view, whichever way and however fast the column moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/canvas/Screen.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/core/GameObject.h"
#include "platform/render/OffscreenRenderer.h"
#include "tests/support/CanvasFixture.h"
#include "tests/support/Stepping.h"
#include "ui/kit/Controls.h"
#include "ui/picker/InfTimeScrollController.h"
#include "ui/picker/LimTimeScrollController.h"

namespace nk {
namespace {

struct WheelScreen {
  Engine engine;
  std::unique_ptr<OffscreenRenderer> renderer;
  RectTransform* canvas = nullptr;

  WheelScreen() {
    Screen::Of(engine).SetSize(1080, 1920);
    renderer = OffscreenRenderer::Create();
    canvas = &test::MakeCanvas(engine);
  }
  // The pixels that differ between the frame as drawn (over the one before) and the same
  // frame drawn whole without the wheel's digits, outside the wheel's window: what of a
  // digit shows over the frame's border, past the mask, or stays from an earlier frame.
  int LeakedPixels(const std::string& wheel) {
    GameObject* view = canvas->gameObject().FindDescendant(wheel + "View");
    if (!view) return -1;
    std::vector<Text*> digits;
    Collect(*view, digits);
    const Bitmap drawn = renderer->Capture(engine);
    std::vector<Color> colours;
    for (Text* t : digits) {
      colours.push_back(t->color());
      t->SetColor(t->color().WithAlpha(0));
    }
    renderer->Invalidate();
    const Bitmap bare = renderer->Capture(engine);
    for (std::size_t i = 0; i < digits.size(); ++i) digits[i]->SetColor(colours[i]);
    // The next frame is drawn over this one, as frames follow each other on the screen.
    renderer->Invalidate();
    renderer->Render(engine);
    // The wheel's window in pixels from the top left: its frame inside the frame picture's
    // border and thin ring (content/pictures/Sprite/Common/panel.svg: within 31 px of its
    // edges), with one pixel of slack for the edges' blending. Judged over the frame and a
    // digit's height above and below it.
    const Rect f = RectTransform::Find(*view->parent())->ScreenRect();
    const float ring = 31 * static_cast<float>(drawn.width()) / 1080;
    const int height = drawn.height();
    const int fx0 = static_cast<int>(f.x), fx1 = static_cast<int>(f.x + f.width);
    const int fy0 = height - static_cast<int>(f.y + f.height), fy1 = height - static_cast<int>(f.y);
    const int x0 = static_cast<int>(f.x + ring) - 1, x1 = static_cast<int>(f.x + f.width - ring) + 1;
    const int y0 = fy0 + static_cast<int>(ring) - 1, y1 = fy1 - static_cast<int>(ring) + 1;
    int leaked = 0;
    for (int y = std::max(0, fy0 - 80); y < std::min(height, fy1 + 80); ++y)
      for (int x = fx0; x < fx1; ++x)
        if ((x < x0 || x >= x1 || y < y0 || y >= y1) && !(drawn.At(x, y) == bare.At(x, y))) ++leaked;
    return leaked;
  }
  static void Collect(const GameObject& o, std::vector<Text*>& out) {
    if (!o.activeInHierarchy()) return;
    if (Text* t = o.GetComponent<Text>()) out.push_back(t);
    for (std::size_t i = 0; i < o.childCount(); ++i) Collect(o.GetChild(i), out);
  }
};

TEST(KitWheels, NoDigitShowsOutsideTheMaskWhileTheWheelSpins) {
  WheelScreen s;
  ASSERT_TRUE(s.renderer);
  InfTimeScrollController& minutes = kit::AddWheel(*s.canvas, "Minute", {-150, 0}, "分");
  LimTimeScrollController& hours = kit::AddLimitedWheel(*s.canvas, "Hour", {150, 0}, {}, 24);
  hours.SetTime(12);
  s.engine.Step(testing::kFrame);
  s.engine.Step(testing::kFrame);
  ASSERT_EQ(s.LeakedPixels("Minute"), 0) << "at rest";
  ASSERT_EQ(s.LeakedPixels("Hour"), 0) << "at rest";
  struct Spin {
    const char* wheel;
    float velocity;
  };
  for (const Spin spin : {Spin{"Minute", 2500}, Spin{"Minute", -9000}, Spin{"Hour", 1800}, Spin{"Hour", -1800}}) {
    SCOPED_TRACE(std::string(spin.wheel) + " at " + std::to_string(spin.velocity));
    ScrollRect* scroll = s.canvas->gameObject().FindDescendant(std::string(spin.wheel) + "View")->GetComponent<ScrollRect>();
    scroll->SetVelocity({0, spin.velocity});
    // Frames mid-spin, each at a different fraction of an item.
    for (int frame = 0; frame < 6; ++frame) {
      s.engine.Step(testing::kFrame);
      EXPECT_EQ(s.LeakedPixels(spin.wheel), 0) << "frame " << frame;
    }
  }
  (void)minutes;
}

}  // namespace
}  // namespace nk
