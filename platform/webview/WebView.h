// An in-app web page placed on the canvas like any other widget: its frame is the object's
// rectangle, and the page is drawn inside it with the canvas (so screenshots show it),
// over a background colour, under the view's alpha. Pages load by address (GET through the
// engine's web view service: https, or http on the loopback host, from the allowed hosts
// only) or from HTML text; no script runs. The page scrolls under drags and the wheel and
// stops at its ends. A tap on a link to an allowed host opens it here (kept in the view's
// own history, which its back button walks back); any other link goes to the browser. A
// page that cannot be fetched shows a short page of ours saying so; an address that may
// not be shown shows nothing and is logged. Pages are read, styled, laid out and painted on
// a worker thread (the view is loading meanwhile, and keeps what it showed); work that
// outlasts the page's time budget is given up and our failure page shown.
//
// The view builds its parts as children on first use: "Viewport" (the background, the
// clip and the scrolling) holding "Page" (the page's painting), and "BackButton". A copy
// of a web view (a template instantiated) keeps its looks and starts without a page.
#pragma once

#include <chrono>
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
#include "platform/core/TaskScheduler.h"

namespace nk {

class RectTransform;
class ScrollRect;
class WebDocument;
class WebPageWork;
class WebResources;
class WebView;
struct HttpResult;

// The advice of our failure page: a better connection, or only patience.
inline constexpr std::string_view kConnectionAdvice = "通信環境のよい場所で、しばらくしてからもう一度お試しください。";
inline constexpr std::string_view kTryLaterAdvice = "しばらくしてからもう一度お試しください。";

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
  // A page or one of its pictures or style sheets is still being fetched, or the page is
  // being read or laid out.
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
  void OnDisable() override;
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
  void ShowFailure(const std::string& reason, std::string_view advice = kTryLaterAdvice);
  void ShowNothing();
  // Reads shownHtml_ anew, or lays the page held out again at the viewport's width, on a
  // worker thread.
  void StartRead();
  void Relayout();
  struct WorkSlot;
  void StartWork(std::unique_ptr<WebPageWork> page, bool read);
  Task<void> AwaitWork(std::shared_ptr<WorkSlot> slot, std::uint64_t id, std::chrono::steady_clock::time_point giveUpAt);
  void CancelWork();
  // Takes a page whose painting is done: its fetches started, its painting and height shown.
  void Take(std::unique_ptr<WebPageWork> page, std::vector<PaintCommand> painting, int height);
  WebDocument* document() const;
  int ViewportWidth() const;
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
  // The page shown; null while work on it runs on a worker thread.
  std::unique_ptr<WebPageWork> webPage_;
  bool working_ = false;
  // Moves on with every piece of work, so that one given up is dropped when it ends.
  std::uint64_t workId_ = 0;
  std::shared_ptr<WorkSlot> work_;
  // shownHtml_ is to be read (again) once no work runs and the view is active.
  bool readWanted_ = false;
  std::string title_;
  float pageHeight_ = 0;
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

// What a user can do about a page that could not be fetched: a better connection for a
// transport failure, nothing for a page that is not there (404, 410), patience for the rest.
std::string_view FailureAdvice(const HttpResult& result);
// The page our views show when a page cannot be shown: the advice, and the reason in small
// print.
std::string FailurePage(std::string_view reason, std::string_view advice = kConnectionAdvice);

}  // namespace nk
