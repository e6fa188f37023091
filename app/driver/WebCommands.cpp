// Driver commands of the in-app web view: a view over the current scene, framed like a
// dialog, loading an address or HTML text; scrolling it, tapping its links by their text
// (through the input layer, as a finger would), going back and closing it.
#include <fmt/format.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <sstream>
#include <thread>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "platform/canvas/Image.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/net/UrlPolicy.h"
#include "platform/webview/WebView.h"
#include "ui/kit/SceneKit.h"

namespace nk {
namespace {

// The overlay is found again by this name in each command, so no pointer to it is kept between
// commands. Creating, finding and closing must all use the same name.
constexpr std::string_view kOverlayName = "WebViewOverlay";
// Above every scene's canvases and dialogs.
constexpr int kOverlayOrder = 1000;
constexpr double kLoadSeconds = 10;

WebView* FindView(Engine& engine) {
  GameObject* overlay = engine.scenes().Find(kOverlayName);
  return overlay ? overlay->GetComponentInChildren<WebView>() : nullptr;
}

// The driver's own view, else one the scene shows (the page of "TermsDialog").
WebView* ShownView(Engine& engine) {
  // The driver's own view comes first, so while it is open the commands act on it even if the
  // scene shows a page too.
  if (WebView* view = FindView(engine)) return view;
  return engine.scenes().FindObjectOfType<WebView>();
}

// The view, made over the active scene when there is none: a dim over the screen and the
// view in the middle, as a dialog would hold it.
WebView& RequireView(Engine& engine) {
  // An open overlay is reused, so a second "web open" or "web html" loads into the same view
  // instead of stacking another canvas.
  if (WebView* view = FindView(engine)) return *view;
  RectTransform& canvas = kit::CreateCanvas(engine.scenes().active(), std::string(kOverlayName), kOverlayOrder);
  kit::AddStretchedRect(canvas, "Dim").gameObject().AddComponent<Image>().SetColor(kit::kDimColour);
  RectTransform& frame = RectTransform::CreateChild(canvas.gameObject(), "WebView");
  WebView& view = frame.gameObject().AddComponent<WebView>();
  // Centred on the origin: x runs from -480 to 480 and y from -800 to 800.
  view.SetFrame(Rect(-480, -800, 960, 1600));
  return view;
}

// Runs frames until the view has what it was asked for; false after the time-out.
bool WaitLoaded(HeadlessDriver& d, WebView& view) {
  const Ref<WebView> ref(&view);
  // The limit is real time, not frame time, since a page may come from the network at its own
  // pace.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(kLoadSeconds);
  d.StepFrames(1);
  while (ref && ref->loading()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    d.StepFrames(1);
    // Leaves real time for the load between frames. With at least 2 ms a round, the 10 s limit
    // allows about 5000 frames at most.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  d.StepFrames(1);
  return true;
}

// The switch has no default, so a compiler can warn when a new state lacks its case; "?" is left
// for a value outside the enum.
std::string_view StateName(WebViewState state) {
  switch (state) {
    case WebViewState::Empty: return "empty";
    case WebViewState::Loading: return "loading";
    case WebViewState::Shown: return "shown";
    case WebViewState::Failed: return "failed";
  }
  return "?";
}

void PrintStatus(HeadlessDriver& d, const WebView& view) {
  const std::string url = view.url();
  // The scroll range is the page height less the visible height, held at 0 for a short page: 2000
  // in a view of 1600 gives 400, while 900 gives 0 and not -700.
  d.out() << fmt::format("web: {} {}{}, scroll {:.0f} of {:.0f}\n", StateName(view.state()),
                         url.empty() ? "(HTML text)" : UrlForLog(url),
                         view.title().empty() ? "" : " \"" + view.title() + "\"", view.scrollTop(),
                         std::max(0.0f, view.pageHeight() - view.viewportHeight()));
}

// Shared ending of the commands that may start a load. It waits for loading to stop, not for
// success, so the state word in the printed line tells a shown page from a failed one. The 10 s in
// the message is written out and must follow kLoadSeconds.
void Loaded(HeadlessDriver& d, WebView& view) {
  if (!WaitLoaded(d, view)) return d.Fail("web: the page is still loading after 10 s");
  PrintStatus(d, view);
}

// Binary mode keeps the bytes as they are in the file. No value means the file could not be
// opened; an empty file gives an empty string.
std::optional<std::string> ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

void RegisterWebCommands(HeadlessDriver& driver) {
  driver.AddCommand(
      "web",
      "web open URL | html TEXT|@FILE | scroll PIXELS | tap LINK_TEXT | back | links | close | (nothing): a web view "
      "over the scene; loads an address or HTML text (from a file with @), scrolls by CSS pixels (down when "
      "positive), taps a link by its text, goes back, lists the links, closes; prints what it shows once loaded. "
      "Without a view of its own it acts on the page the scene shows (the terms dialog's)",
      [](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        Engine& engine = d.app().engine();
        const std::string what = args.empty() ? "" : args[0];
        if (what == "open") {
          if (args.size() != 2) return d.Fail("web open: give one address");
          WebView& view = RequireView(engine);
          view.Load(args[1]);
          return Loaded(d, view);
        }
        if (what == "html") {
          if (args.size() != 2) return d.Fail("web html: give the HTML text, or @FILE");
          std::string html = args[1];
          if (html.starts_with('@')) {
            // Read before RequireView, so an unreadable file fails without putting an overlay over
            // the scene.
            auto text = ReadText(html.substr(1));
            if (!text) return d.Fail("web html: cannot read " + html.substr(1));
            html = std::move(*text);
          }
          WebView& view = RequireView(engine);
          view.LoadHtml(std::move(html));
          return Loaded(d, view);
        }
        // "open" and "html" are handled above because they make a view when there is none;
        // everything below needs one already there.
        WebView* view = ShownView(engine);
        if (!view) return d.Fail("web: no web view is open (web open URL, or web html TEXT)");
        // Waits as well as prints, so a plain "web" after a time-out gives a slow page up to 10 s
        // more.
        if (what.empty()) return Loaded(d, *view);
        if (what == "scroll") {
          double pixels = 0;
          if (args.size() != 2 || !ParseNumber(args[1], pixels)) return d.Fail("web scroll: give the CSS pixels");
          // ScrollTo takes a position, so the distance is added to the current one: at 300, "web
          // scroll -100" asks for 200.
          view->ScrollTo(view->scrollTop() + static_cast<float>(pixels));
          d.StepFrames(1);
          return PrintStatus(d, *view);
        }
        if (what == "tap") {
          if (args.size() != 2) return d.Fail("web tap: give the link's text");
          const std::optional<Vec2> at = view->RevealLink(args[1]);
          if (!at) return d.Fail("web tap: no link reads \"" + args[1] + "\"");
          InputSystem& input = InputSystem::Of(engine);
          const int pointer = input.FreePointerId();
          d.StepFrames(1);
          input.Press(pointer, *at);
          d.StepFrames(1);
          // Read after the frame with the pointer down and before the release. The printed name
          // shows which object took the press, which may be one lying over the link.
          const RaycastResult hit = input.module().LastPressHit(pointer);
          d.out() << fmt::format("web tap \"{}\" at ({:.0f}, {:.0f}): {}\n", args[1], at->x, at->y,
                                 hit.isValid() ? hit.gameObject->name() : "nothing");
          input.Release(pointer);
          // The frames run here follow the release, and the wait covers a page the link starts to
          // load.
          return Loaded(d, *view);
        }
        if (what == "back") {
          if (!view->CanGoBack()) return d.Fail("web back: nothing to go back to");
          view->GoBack();
          return Loaded(d, *view);
        }
        if (what == "links") {
          for (const std::string& text : view->LinkTexts()) d.out() << fmt::format("  link \"{}\"\n", text);
          return;
        }
        if (what == "close") {
          if (GameObject* overlay = engine.scenes().Find(kOverlayName)) overlay->Destroy();
          d.StepFrames(1);
          d.out() << "web: closed\n";
          return;
        }
        // Reached only with a view present; without one, an unknown word gets the "no web view is
        // open" message instead.
        d.Fail("web: unknown '" + what + "' (open, html, scroll, tap, back, links, close)");
      });
}

}  // namespace nk
