// An in-app web page placed on the canvas like any other widget: its frame is the object's
// rectangle, and the page is drawn inside it with the canvas (so screenshots show it),
// over a background colour, under the view's alpha. Pages load by address (GET through the
// engine's web view service: https, or http on the loopback host, from the allowed hosts
// only) or from HTML text; no script runs. The page scrolls under drags and the wheel and
// stops at its ends. A tap on a link to an allowed host opens it here (kept in the view's
// own history, which its back button walks back); any other link goes to the browser. A
// page that cannot be fetched shows a short page of ours saying so; an address that may
// not be shown shows nothing and is logged.
//
// The view builds its parts as children on first use: "Viewport" (the background, the
// clip and the scrolling) holding "Page" (the page's painting), and "BackButton". A copy
// of a web view (a template instantiated) keeps its looks and starts without a page.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/ListenerList.h"
#include "platform/canvas/Painting.h"
#include "platform/canvas/PointerHandler.h"
#include "platform/canvas/Rect.h"
#include "platform/core/Component.h"

namespace nk {

class RectTransform;
class ScrollRect;
class WebDocument;
class WebResources;
class WebView;
struct HttpResult;

enum class WebViewState {
  // Nothing loaded, or an address refused.
  Empty,
  Loading,
  Shown,
  // The page could not be fetched or read: the view shows our page saying so.
  Failed,
};

enum class WebBackButton { Shown, Hidden };

// The page's painting, which also takes the taps on its links.
class WebPageGraphic final : public Cloneable<WebPageGraphic, Painting>, public PointerHandler {
 public:
  HandlerRoles handledRoles() const override;
  void OnPointerClick(PointerEventData& e) override;
};

class WebView : public Cloneable<WebView> {
 public:
  static constexpr std::string_view kViewportName = "Viewport";
  static constexpr std::string_view kPageName = "Page";
  static constexpr std::string_view kBackButtonName = "BackButton";

  WebView();
  // Keeps the looks; no page, no history.
  WebView(const WebView& other);
  ~WebView() override;

  // Loads a page by its address, adding it to the history.
  void Load(std::string url);
  // Shows HTML text; baseUrl (may be empty) is what its relative addresses resolve against.
  void LoadHtml(std::string html, std::string baseUrl = {});

  // The frame: a rectangle in the parent's local coordinates, or the rectangle another
  // object covers on the screen.
  void SetFrame(const Rect& rect);
  void SetFrame(const RectTransform& area);

  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color colour);
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha);
  WebBackButton backButton() const { return backButton_; }
  // The button shows while the history has a page to go back to.
  void SetBackButton(WebBackButton mode);

  bool CanGoBack() const { return index_ > 0; }
  void GoBack();

  WebViewState state() const { return state_; }
  // A page or one of its pictures or style sheets is still being fetched.
  bool loading() const;
  // The address shown (empty for HTML text) and the page's title.
  std::string url() const;
  std::string title() const;

  // Scrolling, in CSS pixels from the page's top.
  float scrollTop() const;
  void ScrollTo(float top);
  float pageHeight() const;
  float viewportHeight() const;

  // The texts of the page's links, in page order.
  std::vector<std::string> LinkTexts() const;
  // Scrolls the first link with this text into view and gives the screen point of its
  // middle; none when no link has that text.
  std::optional<Vec2> RevealLink(std::string_view text);

  // After a page (ours for a failure included) is laid out, with its address.
  ListenerList<const std::string&> onPageShown;

  std::string Describe() const override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  friend class WebPageGraphic;

  struct Entry {
    // Empty for HTML text without an address.
    std::string url;
    // The page's text once fetched (or given); empty while it must be fetched.
    std::string html;
    bool fetched = false;
    float scrollTop = 0;
  };

  // Builds the parts and the resources on first use: at Awake, or at a load that comes
  // before it (a view not yet switched on).
  void Prepare();
  void BuildParts();
  void Push(Entry entry);
  void Open(std::size_t index);
  void Fetch(std::size_t index);
  void Arrived(std::uint64_t generation, HttpResult result);
  void Show(const std::string& html, const std::string& baseUrl);
  void ShowFailure(const std::string& reason);
  void ShowNothing();
  // Lays the page out again at the viewport's width and paints it.
  void Relayout();
  void Click(Vec2 screen);
  void Follow(const std::string& href);
  float ratio() const;
  void RefreshBackButton();

  Color background_ = Color::White();
  float alpha_ = 1;
  WebBackButton backButton_ = WebBackButton::Shown;

  std::vector<Entry> history_;
  std::size_t index_ = 0;
  WebViewState state_ = WebViewState::Empty;
  // Moves on with every navigation, so that a late reply for an earlier one is dropped.
  std::uint64_t generation_ = 0;
  std::unique_ptr<WebResources> resources_;
  std::unique_ptr<WebDocument> document_;
  // The address the shown page's links resolve against.
  std::string shownUrl_;
  int laidOutWidth_ = 0;
  bool relayout_ = false;
  bool reparse_ = false;
  std::string shownHtml_;
  // Scroll to restore (or an anchor to reach) once the page is laid out.
  std::optional<float> pendingScroll_;
  std::string pendingAnchor_;

  Ref<RectTransform> viewport_;
  Ref<RectTransform> page_;
  Ref<ScrollRect> scroll_;
  Ref<WebPageGraphic> painting_;
  Ref<GameObject> backButtonObject_;
};

// The page our views show when a page cannot be shown, with the reason in small print.
std::string FailurePage(std::string_view reason);

}  // namespace nk
