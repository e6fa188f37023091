/*
 * Shows web pages inside the canvas by moving each page through fetch, read, layout and painting,
 * and keeps the history that leads back to earlier ones. A load pushes a history entry and opens
 * it; an entry without text is fetched first, and its reply is checked against generation_.
 * Reading and layout run on a worker that owns the page for that time, while a task on the main
 * thread waits for the slot and hands the result to Take. Resource arrivals and width changes just
 * set flags, which Update turns into new work once none is running. Lengths are in CSS pixels
 * until multiplied by ratio().
 */
#include "platform/webview/WebView.h"

#include <fmt/format.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>

#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectMask2D.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/ScrollRect.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Typesetter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/device/UrlOpener.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/text/Utf16.h"
#include "platform/webview/WebDocument.h"
#include "platform/webview/WebPageWork.h"
#include "platform/webview/WebResources.h"
#include "platform/webview/WebViewService.h"

namespace nk {

namespace {

// A wheel step moves the page this many times the step's pixels: a few lines of text.
constexpr float kWheelLines = 3;
// The back button, in CSS pixels: a finger-sized disc in the lower left corner.
constexpr float kBackButtonSize = 44;
constexpr float kBackButtonMargin = 12;
constexpr float kBackButtonText = 13;

// Compares single bytes, which is enough for UTF-8: the four characters replaced are ASCII and
// never occur inside a multi-byte sequence.
std::string Escaped(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

// The page's text as UTF-8: as it came when it is UTF-8, else converted from the character
// set its head names, else with every broken sequence replaced.
std::string PageText(std::string bytes) {
  // Valid UTF-8 wins over whatever character set the head names.
  if (IsValidUtf8(bytes)) return bytes;
  std::string head = bytes.substr(0, 2048);
  // Lowercased so that the search and the comparisons below ignore case. The lambda takes unsigned
  // char because tolower is undefined for negative values, which bytes above 127 may be as plain
  // char.
  std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (const std::size_t at = head.find("charset="); at != std::string::npos) {
    // Skips the 8 characters of "charset=" and then any quotes. A head with charset="Shift_JIS"
    // gives shift_jis: the name ends at the first character that is not a letter, digit, hyphen or
    // underscore.
    std::size_t from = at + 8;
    while (from < head.size() && (head[from] == '"' || head[from] == '\'')) ++from;
    std::size_t to = from;
    while (to < head.size() && (std::isalnum(static_cast<unsigned char>(head[to])) || head[to] == '-' || head[to] == '_')) ++to;
    const std::string charset = head.substr(from, to - from);
    // Text that claims UTF-8 has already failed the check above, so converting by that name would
    // gain nothing; it goes on to the replacement at the end.
    if (!charset.empty() && charset != "utf-8" && charset != "utf8") {
      const icu::UnicodeString text(bytes.data(), static_cast<int32_t>(std::min<std::size_t>(bytes.size(), INT32_MAX)),
                                    charset.c_str());
      // A bogus string means ICU could not convert with the name given, for example an unknown
      // one; the text then falls through to the replacement below.
      if (!text.isBogus()) {
        std::string utf8;
        text.toUTF8String(utf8);
        return utf8;
      }
    }
  }
  return Utf16ToUtf8(Utf8ToUtf16(bytes));
}

std::string FailureReason(const HttpResult& result) {
  // ok() speaks for the transport alone: a reply with status 404 is ok() too, so the status is
  // what there is to report.
  if (result.ok()) return fmt::format("サーバーの応答: HTTP {}", result.status);
  switch (result.error) {
    case TransportError::Timeout: return "時間内に読み込めませんでした";
    case TransportError::ConnectionFailed: return "サーバーにつながりませんでした";
    case TransportError::TlsFailure: return "安全な接続を確かめられませんでした";
    case TransportError::TooLarge: return "ページが大きすぎます";
    case TransportError::Refused: return "このアドレスは開けません";
    case TransportError::Cancelled: return "読み込みを中止しました";
    case TransportError::None: break;
  }
  return "読み込めませんでした";
}

// Without a '#', find gives npos and substr takes the whole string, so an address with no fragment
// comes back unchanged.
std::string WithoutFragment(std::string_view url) { return std::string(url.substr(0, url.find('#'))); }

// An address without '#' and one that ends in '#' both give an empty string, which callers take as
// no anchor.
std::string FragmentOf(std::string_view url) {
  const std::size_t hash = url.find('#');
  return hash == std::string_view::npos ? std::string() : std::string(url.substr(hash + 1));
}

}  // namespace

std::string_view FailureAdvice(const HttpResult& result) {
  // The status means something only when a reply came, so transport errors are sorted out first.
  if (!result.ok()) {
    switch (result.error) {
      case TransportError::Timeout:
      case TransportError::ConnectionFailed:
      case TransportError::TlsFailure:
        return kConnectionAdvice;
      case TransportError::TooLarge:
      case TransportError::Refused:
      case TransportError::Cancelled:
      case TransportError::None:
        return kTryLaterAdvice;
    }
    return kTryLaterAdvice;
  }
  if (result.status == 404 || result.status == 410) return "このページは見つかりませんでした。アドレスが変わったか、ページがなくなったようです。";
  if (result.status >= 500) return "サーバーで問題が起きています。しばらくしてからもう一度お試しください。";
  return kTryLaterAdvice;
}

std::string FailurePage(std::string_view reason, std::string_view advice) {
  // fmt reads single braces as placeholders, so the braces of the style rules are doubled. The two
  // real placeholders take the advice first and the reason second, the reverse of the parameter
  // order.
  return fmt::format(R"(<html><head><style>
body {{ margin: 0; padding: 56px 28px; text-align: center; color: #5a514c; }}
h1 {{ font-size: 19px; margin: 0 0 14px 0; color: #3a3330; }}
p {{ font-size: 15px; margin: 0 0 10px 0; }}
p.reason {{ font-size: 12px; color: #9a8f88; }}
</style></head><body>
<h1>ページを表示できませんでした</h1>
<p>{}</p>
<p class="reason">{}</p>
</body></html>)",
                     Escaped(advice), Escaped(reason));
}

HandlerRoles WebPageGraphic::handledRoles() const { return {HandlerRole::PointerClick}; }

void WebPageGraphic::OnPointerClick(PointerEventData& e) {
  // The graphic sits on the page object below the view, so the view is looked up among its
  // parents. It passes the screen position on unchanged, and Click converts it.
  if (auto* view = gameObject().GetComponentInParent<WebView>()) view->Click(e.position);
}

WebView::WebView() = default;

// Members not listed start from their defaults, the references to the parts included; BuildParts
// finds the copied children again by name.
WebView::WebView(const WebView& other)
    : Cloneable<WebView>(other), background_(other.background_), alpha_(other.alpha_), backButton_(other.backButton_) {}

WebView::~WebView() = default;

void WebView::Awake() { Prepare(); }

void WebView::Prepare() {
  // resources_ doubles as the mark that the parts exist, so Prepare may be called before every
  // load.
  if (resources_) return;
  // The callback does no work itself, as the page may be with a worker when something arrives;
  // Update acts on the flags later. A page that still lacks style sheets is marked to be read
  // again from its text, since styles are applied in the read and not in the layout.
  resources_ = std::make_unique<WebResources>(WebViewService::Of(engine()), [this] {
    relayout_ = true;
    if (WebDocument* page = document(); page && page->container().missingStyles()) reparse_ = true;
  });
  BuildParts();
}

void WebView::OnDestroy() {
  // Replies still under way find the generation moved on.
  ++generation_;
  CancelWork();
  webPage_.reset();
  resources_.reset();
}

void WebView::OnDisable() {
  // Switching off ends the view's tasks: work under way is given up, and done again when the
  // view is switched on.
  if (!working_) return;
  CancelWork();
  if (!webPage_) readWanted_ = true;
}

void WebView::BuildParts() {
  RectTransform::Require(gameObject());
  auto* group = GetComponent<CanvasGroup>();
  if (!group) group = &gameObject().AddComponent<CanvasGroup>();
  group->SetAlpha(alpha_);

  // Each part is looked up by name before it is built, so a copied view or one with parts already
  // in place uses its own children and does not gain a second set.
  GameObject* viewport = gameObject().Find(kViewportName);
  if (!viewport) {
    RectTransform& rt = RectTransform::CreateChild(gameObject(), std::string(kViewportName));
    rt.StretchToParent();
    viewport = &rt.gameObject();
    viewport->AddComponent<Image>();
    viewport->AddComponent<RectMask2D>();
    viewport->AddComponent<ScrollRect>();
  }
  viewport_ = RectTransform::Find(*viewport);
  if (auto* image = viewport->GetComponent<Image>()) image->SetColor(background_);

  GameObject* page = viewport->Find(kPageName);
  if (!page) {
    RectTransform& rt = RectTransform::CreateChild(*viewport, std::string(kPageName));
    // Anchored along the viewport's top edge with the pivot at the top left: a sizeDelta.x of 0
    // means the viewport's full width, points down the page have negative local y, and raising
    // anchoredPosition.y moves the page up. scrollTop, ScrollTo, Click and RevealLink all depend
    // on this layout.
    rt.anchorMin = Vec2(0, 1);
    rt.anchorMax = Vec2(1, 1);
    rt.pivot = Vec2(0, 1);
    rt.anchoredPosition = Vec2();
    rt.sizeDelta = Vec2();
    page = &rt.gameObject();
    page->AddComponent<WebPageGraphic>();
  }
  page_ = RectTransform::Find(*page);
  painting_ = page->GetComponent<WebPageGraphic>();
  // A copy of a view that showed a page starts blank.
  if (!webPage_ && !working_ && !readWanted_) ShowNothing();

  if (ScrollRect* scroll = viewport->GetComponent<ScrollRect>()) {
    scroll->content = page_;
    scroll->viewport = viewport_;
    scroll->horizontal = false;
    scroll->vertical = true;
    scroll->movementType = MovementType::Clamped;
    scroll->inertia = true;
    scroll->scrollSensitivity = kWheelLines;
    scroll_ = scroll;
  }

  GameObject* back = gameObject().Find(kBackButtonName);
  if (!back) {
    // CSS pixels become canvas units here, once, when the button is built: at a ratio of 3 the
    // disc is 132 units wide and sits 36 units from the corner.
    const float r = ratio(), size = kBackButtonSize * r;
    RectTransform& rt = RectTransform::CreateChild(gameObject(), std::string(kBackButtonName));
    rt.anchorMin = rt.anchorMax = Vec2(0, 0);
    rt.pivot = Vec2(0, 0);
    rt.anchoredPosition = Vec2(kBackButtonMargin, kBackButtonMargin) * r;
    rt.sizeDelta = Vec2(size, size);
    back = &rt.gameObject();
    auto& face = back->AddComponent<Painting>();
    face.SetCommands({PaintShape(PaintShapeKind::Disc, Vec2(size / 2, size / 2), size, Color(0.2f, 0.16f, 0.14f, 0.6f))});
    back->AddComponent<Button>();
    RectTransform& label = RectTransform::CreateChild(*back, "Label");
    label.StretchToParent();
    auto& text = label.gameObject().AddComponent<Text>();
    text.SetText("戻る");
    text.SetFontSize(static_cast<int>(std::lround(kBackButtonText * r)));
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetColor(Color::White());
    text.raycastTarget = false;
  }
  backButtonObject_ = back;
  if (auto* button = back->GetComponent<Button>()) {
    // The button may have been found and not built, so listeners already on it are dropped before
    // this view adds its own; otherwise one tap could go back more than once.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(WhileAlive(this, [this] { GoBack(); }));
  }
  RefreshBackButton();
}

// Canvas units per CSS pixel. The lower bound keeps the many divisions by it from dividing by zero
// when the setting is zero or negative.
float WebView::ratio() const { return std::max(0.01f, WebViewService::Of(engine()).settings().pixelRatio); }

void WebView::SetFrame(const Rect& rect) {
  RectTransform& rt = RectTransform::Require(gameObject());
  const RectTransform* parent = gameObject().parent() ? RectTransform::Find(*gameObject().parent()) : nullptr;
  // Anchored at the parent's pivot, the origin of its local coordinates.
  rt.anchorMin = rt.anchorMax = parent ? parent->pivot : Vec2(0.5f, 0.5f);
  rt.pivot = Vec2(0, 0);
  rt.anchoredPosition = rect.min();
  rt.sizeDelta = rect.size();
}

void WebView::SetFrame(const RectTransform& area) {
  // The corners are mapped one by one into the parent's space and their bounding box is used, so a
  // rotated area gives the upright rectangle around it.
  const std::array<Vec2, 4> corners = area.ScreenCorners();
  const RectTransform* parent = gameObject().parent() ? RectTransform::Find(*gameObject().parent()) : nullptr;
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vec2 corner : corners) {
    Vec2 local = corner;
    // If one corner cannot be mapped the frame stays as it was. Without a parent the screen
    // coordinates are used directly.
    if (parent && !parent->ScreenToLocal(corner, local)) return;
    lo = Vec2(std::min(lo.x, local.x), std::min(lo.y, local.y));
    hi = Vec2(std::max(hi.x, local.x), std::max(hi.y, local.y));
  }
  SetFrame(Rect::MinMax(lo, hi));
}

void WebView::SetBackgroundColor(Color colour) {
  // Kept even when the viewport is not built yet, as BuildParts applies it then.
  background_ = colour;
  if (viewport_)
    if (auto* image = viewport_->gameObject().GetComponent<Image>()) image->SetColor(colour);
}

void WebView::SetAlpha(float alpha) {
  alpha_ = std::clamp(alpha, 0.0f, 1.0f);
  if (auto* group = GetComponent<CanvasGroup>()) group->SetAlpha(alpha_);
}

void WebView::SetBackButton(WebBackButton mode) {
  backButton_ = mode;
  RefreshBackButton();
}

// Has to run after each change of index_ or of the mode, since nothing else switches the button on
// or off.
void WebView::RefreshBackButton() {
  if (!backButtonObject_) return;
  const bool show = backButton_ == WebBackButton::Shown && CanGoBack();
  if (backButtonObject_->activeSelf() != show) backButtonObject_->SetActive(show);
}

// The two flags wait for the next Update, so they count as loading already; without them the view
// would look finished for a moment between a picture's arrival and the layout that uses it.
bool WebView::loading() const {
  return state_ == WebViewState::Loading || working_ || readWanted_ || (resources_ && resources_->pending() > 0) ||
         ((relayout_ || reparse_) && document());
}

std::string WebView::url() const { return history_.empty() ? std::string() : history_[index_].url; }

std::string WebView::title() const { return title_; }

// Null before the first page, and also while a relayout has moved the page to a worker, so callers
// test it each time. During a read of a new page the old one stays here and its links still
// answer.
WebDocument* WebView::document() const { return webPage_ ? webPage_->document() : nullptr; }

void WebView::Load(std::string url) {
  Prepare();
  // Checked before Push, so a refused address never enters the history: url() and the back button
  // still go by the earlier entries.
  if (!WebViewService::Of(engine()).MayShow(url)) {
    Log::Warning("WebView: not shown (pages load only over https, or http on the loopback host, from the allowed hosts): {}",
                 UrlForLog(url));
    ShowNothing();
    return;
  }
  Push(Entry{std::move(url), {}, false, 0});
  Open(index_);
}

void WebView::LoadHtml(std::string html, std::string baseUrl) {
  Prepare();
  // Marked as fetched from the start, so Open shows the text directly and going back to it needs
  // no request.
  Push(Entry{std::move(baseUrl), std::move(html), true, 0});
  Open(index_);
}

void WebView::Push(Entry entry) {
  if (!history_.empty()) {
    // Saves the place on the page being left, then drops the entries ahead of it: at index 1 of 4
    // entries, two remain and the new one becomes the third.
    history_[index_].scrollTop = scrollTop();
    history_.resize(index_ + 1);
  }
  history_.push_back(std::move(entry));
  // The oldest entries go first: with a cap of 3, a fourth push erases one from the front and
  // index_ ends at 2. The cap is at least 1, so the entry just added survives and index_ stays
  // valid.
  const auto cap = static_cast<std::size_t>(std::max(1, WebViewService::Of(engine()).settings().maxHistory));
  if (history_.size() > cap) history_.erase(history_.begin(), history_.end() - static_cast<std::ptrdiff_t>(cap));
  index_ = history_.size() - 1;
  RefreshBackButton();
}

void WebView::GoBack() {
  if (!CanGoBack()) return;
  // Must come before the index moves, or the place would be stored on the wrong entry.
  history_[index_].scrollTop = scrollTop();
  --index_;
  RefreshBackButton();
  Open(index_);
}

void WebView::Open(std::size_t index) {
  const Entry& entry = history_[index];
  pendingScroll_ = entry.scrollTop;
  // A saved place wins over the address's fragment: returning to page#faq after scrolling to 900
  // gives 900 again. With nothing saved, the fragment decides, and pendingScroll_ is 0, so a new
  // page starts at its top.
  pendingAnchor_ = entry.scrollTop > 0 ? std::string() : FragmentOf(entry.url);
  if (entry.fetched) return Show(entry.html, entry.url);
  Fetch(index);
}

void WebView::Fetch(std::size_t index) {
  WebViewService& service = WebViewService::Of(engine());
  const WebViewSettings& settings = service.settings();
  state_ = WebViewState::Loading;
  // The reply carries the number of this navigation. Show, ShowNothing and a later Fetch each move
  // generation_ on, and Arrived then drops the reply.
  const std::uint64_t generation = ++generation_;
  service.Fetch(WithoutFragment(history_[index].url), settings.maxPageBytes,
                WhileAlive(this, [this, generation](HttpResult result) { Arrived(generation, std::move(result)); }));
}

void WebView::Arrived(std::uint64_t generation, HttpResult result) {
  if (generation != generation_ || history_.empty()) return;
  // Changes of index_ are followed by Open, which moves generation_ on, so a reply that passed the
  // check belongs to the entry at index_.
  Entry& entry = history_[index_];
  if (!result.ok() || result.status < 200 || result.status > 299) {
    Log::Warning("WebView: page not shown ({}): {}",
                 result.ok() ? fmt::format("HTTP {}", result.status) : std::string(TransportErrorName(result.error)),
                 UrlForLog(entry.url));
    // The entry stays unfetched, so coming back to it later tries the request again.
    return ShowFailure(FailureReason(result), FailureAdvice(result));
  }
  entry.html = PageText(std::move(result.body));
  entry.fetched = true;
  Show(entry.html, entry.url);
}

void WebView::Show(const std::string& html, const std::string& baseUrl) {
  ++generation_;
  // Update calls this with shownHtml_ and shownUrl_ themselves; assigning a std::string to itself
  // leaves it unchanged.
  shownHtml_ = html;
  shownUrl_ = baseUrl;
  state_ = WebViewState::Loading;
  reparse_ = false;
  StartRead();
}

// What a piece of work hands back to the main thread, once ready is set.
struct WebView::WorkSlot {
  // The worker owns page and outcome until it sets this with release order; the acquire load in
  // AwaitWork then makes its writes visible. Neither may be touched from the main thread before
  // that.
  std::atomic<bool> ready{false};
  // Set by the main thread to ask the worker to stop; the worker sees it through the pointer in
  // its limits.
  std::atomic<bool> cancel{false};
  std::unique_ptr<WebPageWork> page;
  WebPageWork::Outcome outcome;
};

void WebView::StartRead() {
  // Cleared first, then set again if the view is inactive, so the wish survives until Update runs
  // on an active view.
  readWanted_ = false;
  CancelWork();
  if (!gameObject().activeInHierarchy()) {
    // Work runs as the view's task, which an inactive view cannot start.
    readWanted_ = true;
    return;
  }
  resources_->BeginPage();
  auto page = std::make_unique<WebPageWork>(engine());
  // Done before StartWork, as the page belongs to the worker from then on.
  resources_->Lend(page->resources());
  StartWork(std::move(page), true);
}

void WebView::Relayout() {
  relayout_ = false;
  if (working_ || !document() || !viewport_) return;
  if (!gameObject().activeInHierarchy()) return;
  resources_->Lend(webPage_->resources());
  // Moves the page out, so document() is null until Take puts it back. The painting keeps its
  // commands meanwhile, so the old drawing stays on the screen.
  StartWork(std::move(webPage_), false);
}

int WebView::ViewportWidth() const {
  // Whole CSS pixels, rounded down and at least 1: a viewport 751 units wide at a ratio of 2 gives
  // 375.
  return viewport_ ? std::max(1, static_cast<int>(std::floor(viewport_->rect().width / ratio()))) : 1;
}

void WebView::StartWork(std::unique_ptr<WebPageWork> page, bool read) {
  const WebViewSettings& settings = WebViewService::Of(engine()).settings();
  const float r = ratio();
  const int width = ViewportWidth();
  const int height = viewport_ ? std::max(1, static_cast<int>(std::floor(viewport_->rect().height / r))) : 1;
  // Recorded at the start of the work, not its end, so a resize in between shows up as a
  // difference and Update lays the page out again.
  laidOutWidth_ = width;
  const double budget = std::max(0.0, settings.pageBudgetSeconds);
  auto slot = std::make_shared<WorkSlot>();
  // Counted from here, so time spent waiting for a free worker also uses up the budget.
  const auto deadline =
      std::chrono::steady_clock::now() +
      std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(budget));
  // Copies go to the worker, since the main thread may change shownHtml_ and shownUrl_ while it
  // runs.
  std::string html = read ? shownHtml_ : std::string();
  std::string baseUrl = read ? WithoutFragment(shownUrl_) : std::string();
  // Started on the engine's scheduler and not as the view's task, and it captures no pointer to
  // the view, so it can end after the view has gone. Its share of the slot keeps the cancel flag
  // alive for the limits that point to it.
  engine().tasks().Start(RunOnWorker([slot, page = std::move(page), html = std::move(html), baseUrl = std::move(baseUrl),
                                      width, height, r, deadline, read]() mutable {
                           const WebWorkLimits limits{deadline, &slot->cancel};
                           slot->outcome = read ? page->Read(html, baseUrl, width, height, r, limits)
                                                : page->Relayout(width, height, r, limits);
                           slot->page = std::move(page);
                           slot->ready.store(true, std::memory_order_release);
                         }),
                         "WebView page");
  working_ = true;
  work_ = slot;
  StartTask(AwaitWork(std::move(slot), ++workId_, deadline), "page work");
}

Task<void> WebView::AwaitWork(std::shared_ptr<WorkSlot> slot, std::uint64_t id,
                               std::chrono::steady_clock::time_point giveUpAt) {
  // Frames go on meanwhile. The budget is real time, as the worker's is: the view gives up
  // at it even where the worker cannot stop part-way (litehtml matching its selectors).
  co_await Until([slot, giveUpAt] {
    return slot->ready.load(std::memory_order_acquire) || std::chrono::steady_clock::now() >= giveUpAt;
  });
  // Comes before any member is changed: a wait that has been overtaken must not clear working_ or
  // work_, which belong to newer work by now.
  if (id != workId_) co_return;
  working_ = false;
  work_.reset();
  // Tested again because the wait ends for either reason; a result that is ready just as the time
  // runs out is still used.
  if (!slot->ready.load(std::memory_order_acquire)) {
    // work_ has been let go, so this flag is the last word to the worker. It may go on for a
    // while, and its shared slot holds whatever it finishes.
    slot->cancel.store(true);
    Log::Warning("WebView: page not shown (not read and laid out within {} s): {}",
                 WebViewService::Of(engine()).settings().pageBudgetSeconds, UrlForLog(shownUrl_));
    co_return ShowFailure("ページの表示に時間がかかりすぎました");
  }
  WebPageWork::Outcome outcome = std::move(slot->outcome);
  if (!outcome.ok) {
    Log::Warning("WebView: page not shown ({}): {}", outcome.error, UrlForLog(shownUrl_));
    co_return ShowFailure("ページの内容を読み取れませんでした");
  }
  // Show sets Loading before a read, while Relayout leaves state_ alone, so the event follows a
  // read, a reparse included, and is not repeated for a mere relayout.
  const bool first = state_ == WebViewState::Loading;
  state_ = WebViewState::Shown;
  Take(std::move(slot->page), std::move(outcome.painting), outcome.height);
  if (first) onPageShown.Invoke(shownUrl_);
}

void WebView::CancelWork() {
  // Overtakes the waiting AwaitWork, which returns at its id check. Nothing here waits for the
  // worker; a page it holds goes away with the slot.
  ++workId_;
  if (work_) work_->cancel.store(true);
  work_.reset();
  working_ = false;
}

void WebView::Take(std::unique_ptr<WebPageWork> page, std::vector<PaintCommand> painting, int height) {
  webPage_ = std::move(page);
  // The addresses were gathered while the page was with the worker; their fetches begin here, on
  // the main thread.
  for (auto& [url, kind] : webPage_->resources().TakeRequests()) resources_->Request(url, kind);
  // Title and height are kept as members so that they can still be asked for while a relayout
  // holds the page.
  title_ = document() ? document()->title() : std::string();
  pageHeight_ = static_cast<float>(std::max(0, height));
  if (!page_ || !painting_) return;
  // The default when nothing is pending, as in a relayout after a resize: the page keeps its
  // scroll offset, clamped to the new height by ScrollTo.
  const float keep = scrollTop();
  page_->sizeDelta = Vec2(0, pageHeight_ * ratio());
  painting_->SetCommands(std::move(painting));
  float top = keep;
  if (!pendingAnchor_.empty()) {
    // An anchor the page does not have leaves the offset as it was.
    if (auto anchor = document() ? document()->AnchorTop(pendingAnchor_) : std::nullopt) top = static_cast<float>(*anchor);
  } else if (pendingScroll_) {
    top = *pendingScroll_;
  }
  // A page whose pictures are still coming keeps the place asked for until they are in.
  if (resources_->pending() == 0) {
    pendingScroll_.reset();
    pendingAnchor_.clear();
  }
  ScrollTo(top);
}

void WebView::ShowFailure(const std::string& reason, std::string_view advice) {
  CancelWork();
  readWanted_ = false;
  resources_->BeginPage();
  auto page = std::make_unique<WebPageWork>(engine());
  const float r = ratio();
  const int height = viewport_ ? std::max(1, static_cast<int>(std::floor(viewport_->rect().height / r))) : 1;
  laidOutWidth_ = ViewportWidth();
  // Read directly on the calling thread, as the page is short and built from our own markup, so
  // the failure is on view when this returns.
  WebPageWork::Outcome outcome = page->Read(FailurePage(reason, advice), {}, laidOutWidth_, height, r, {});
  // With no text held, Update's reparse step passes over the failure page.
  shownHtml_.clear();
  shownUrl_.clear();
  state_ = WebViewState::Failed;
  pendingScroll_ = 0;
  pendingAnchor_.clear();
  Take(std::move(page), std::move(outcome.painting), outcome.height);
  // shownUrl_ has just been cleared, so listeners get the address from the history: the one that
  // failed.
  onPageShown.Invoke(url());
}

void WebView::ShowNothing() {
  // Makes a fetch under way arrive too late. The history is left alone, so going back from an
  // empty view still works.
  ++generation_;
  CancelWork();
  readWanted_ = false;
  webPage_.reset();
  title_.clear();
  pageHeight_ = 0;
  shownHtml_.clear();
  shownUrl_.clear();
  state_ = WebViewState::Empty;
  if (painting_) painting_->SetCommands({});
  if (page_) {
    page_->sizeDelta = Vec2();
    page_->anchoredPosition = Vec2();
  }
}

void WebView::Update() {
  // One piece of work at a time: flags set meanwhile stay set and are taken up when it ends.
  if (working_) return;
  if (readWanted_) return StartRead();
  if (reparse_ && state_ == WebViewState::Shown && !shownHtml_.empty()) {
    reparse_ = false;
    // Show reads the page from scratch, so the present offset is stored to be restored in Take.
    pendingScroll_ = scrollTop();
    return Show(shownHtml_, shownUrl_);
  }
  // Compared in whole CSS pixels, so a change from 750 to 751 units at a ratio of 2 stays at 375
  // and costs no layout. A change of height alone does not lay the page out again.
  if (document() && viewport_ && ViewportWidth() != laidOutWidth_) relayout_ = true;
  if (relayout_) Relayout();
}

float WebView::scrollTop() const { return page_ ? page_->anchoredPosition.y / ratio() : 0; }

float WebView::pageHeight() const { return pageHeight_; }

float WebView::viewportHeight() const { return viewport_ ? viewport_->rect().height / ratio() : 0; }

void WebView::ScrollTo(float top) {
  if (!page_) return;
  // The furthest the top can go: a page of 2000 in a viewport of 600 gives 1400, so a request for
  // 1800 ends at 1400. A page shorter than the viewport gives 0 and stays at the top.
  const float most = std::max(0.0f, pageHeight() - viewportHeight());
  page_->anchoredPosition.y = std::clamp(top, 0.0f, most) * ratio();
  // Ends any inertia left from a drag, which would otherwise carry the page on from the new place.
  if (scroll_) scroll_->StopMovement();
}

void WebView::Click(Vec2 screen) {
  if (!document() || !page_) return;
  Vec2 local;
  if (!page_->ScreenToLocal(screen, local)) return;
  const float r = ratio();
  // Local y falls down the page, so its sign is turned: at a ratio of 2 the local point (100,
  // -250) is CSS pixel (50, 125).
  if (auto href = document()->LinkAt(static_cast<int>(std::floor(local.x / r)), static_cast<int>(std::floor(-local.y / r))))
    Follow(*href);
}

void WebView::Follow(const std::string& href) {
  // Handled before resolving, so a bare fragment also works on HTML text without an address. A
  // name the page lacks does nothing.
  if (!href.empty() && href.front() == '#') {
    if (auto top = document()->AnchorTop(href.substr(1))) ScrollTo(static_cast<float>(*top));
    return;
  }
  const std::optional<std::string> target = document()->container().Resolve(href);
  if (!target) {
    Log::Info("WebView: a link that is not a web address is not followed");
    return;
  }
  // The full address of the page on view plus a fragment is a jump within it: no fetch and no
  // history entry.
  if (!shownUrl_.empty() && WithoutFragment(*target) == WithoutFragment(shownUrl_) && target->find('#') != std::string::npos) {
    if (auto top = document()->AnchorTop(FragmentOf(*target))) ScrollTo(static_cast<float>(*top));
    return;
  }
  WebViewService& service = WebViewService::Of(engine());
  const std::string host = UrlHost(*target);
  const auto& hosts = service.settings().allowedHosts;
  // The whole host is compared, so a listed host does not cover its subdomains. This comes before
  // MayShow, so that a link to another host reaches the browser and is not refused.
  if (std::find(hosts.begin(), hosts.end(), host) == hosts.end()) {
    UrlOpener::Of(engine()).Open(*target);
    return;
  }
  // The host is allowed here but the address may still be refused, for instance for its scheme;
  // such a link goes neither to the view nor to the browser.
  if (!service.MayShow(*target)) {
    Log::Warning("WebView: link not followed (pages load only over https, or http on the loopback host): {}",
                 UrlForLog(*target));
    return;
  }
  Load(*target);
}

std::vector<std::string> WebView::LinkTexts() const {
  std::vector<std::string> texts;
  if (!document()) return texts;
  for (const WebDocument::Link& link : document()->Links()) texts.push_back(link.text);
  return texts;
}

std::optional<Vec2> WebView::RevealLink(std::string_view text) {
  if (!document() || !page_) return std::nullopt;
  const std::vector<WebDocument::Link> links = document()->Links();
  // An exact match anywhere on the page is preferred to an earlier link that merely contains the
  // text. An empty text can match only exactly.
  auto it = std::find_if(links.begin(), links.end(), [&](const WebDocument::Link& l) { return l.text == text; });
  if (it == links.end())
    it = std::find_if(links.begin(), links.end(),
                      [&](const WebDocument::Link& l) { return !text.empty() && l.text.find(text) != std::string::npos; });
  if (it == links.end()) return std::nullopt;
  const litehtml::position& box = it->box;
  const float top = scrollTop(), shown = viewportHeight();
  // Scrolls when the link is not wholly in view, and places it a third of the way down: at offset
  // 0 in a viewport of 600, a link at 1000 scrolls to 800 and appears 200 from the top, unless the
  // page's end stops it sooner.
  if (static_cast<float>(box.y) < top || static_cast<float>(box.y + box.height) > top + shown)
    ScrollTo(static_cast<float>(box.y) - shown / 3);
  const float r = ratio();
  const Vec2 middle((static_cast<float>(box.x) + static_cast<float>(box.width) / 2) * r,
                    -(static_cast<float>(box.y) + static_cast<float>(box.height) / 2) * r);
  // Taken after the scrolling, as the page's frame has moved with it; the middle is in page
  // coordinates and so is not affected.
  return page_->Frame().ToScreen(middle);
}

std::string WebView::Describe() const {
  const char* state = "empty";
  switch (state_) {
    case WebViewState::Empty: state = "empty"; break;
    case WebViewState::Loading: state = "loading"; break;
    case WebViewState::Shown: state = "shown"; break;
    case WebViewState::Failed: state = "failed"; break;
  }
  // The scroll part gives the offset and the full page height in whole CSS pixels, such as
  // 120/2400.
  return fmt::format("{} {} scroll {:.0f}/{:.0f}", state, UrlForLog(url()), scrollTop(), pageHeight());
}

}  // namespace nk
