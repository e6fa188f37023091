// Driver commands that draw: a screenshot of the screen, drawn offscreen with the software
// renderer (no display needed) at the canvas's reference resolution.
#include <fmt/format.h>

#include <ostream>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/PngCodec.h"
#include "platform/canvas/Screen.h"
#include "platform/render/OffscreenRenderer.h"

namespace nk {

void RegisterRenderCommands(HeadlessDriver& driver) {
  // The driver's one renderer draws every screenshot of the run: the font and the uploaded
  // textures stay.
  driver.AddCommand(
      "screenshot", "screenshot FILE: draws the screen at the reference resolution and writes it as a PNG file",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        if (args.size() != 1) return d.Fail("screenshot: give one file name");
        std::string error;
        OffscreenRenderer* renderer = d.Renderer(&error);
        if (!renderer) return d.Fail("screenshot: cannot draw: " + error);
        Engine& engine = d.app().engine();
        Screen& screen = Screen::Of(engine);
        const int width = screen.width(), height = screen.height();
        const Vec2 reference = CanvasScaler::kDefaultReferenceResolution;
        screen.SetSize(static_cast<int>(reference.x), static_cast<int>(reference.y));
        const Bitmap shot = renderer->Capture(engine);
        screen.SetSize(width, height);
        if (!PngCodec::Write(args[0], shot, &error)) return d.Fail("screenshot: " + error);
        d.out() << fmt::format("screenshot {}: {}x{}\n", args[0], shot.width(), shot.height());
      });
}

}  // namespace nk
