/*
 * Keeps one entry per address and moves it from Fetching, through Decoding for a picture, to Ready
 * or Failed. Request starts the fetch, Arrive stores a style sheet at once or passes a picture's
 * bytes to Decode, and Decoded records what came of them. pending_ rises once per fetch and falls
 * once when that address ends, while heldPixels_ follows the pixels that entries have claimed.
 * BeginPage belongs before a page's requests, as it uses the last page's requests to decide what
 * to let go.
 */
#include "platform/webview/WebResources.h"

#include <fmt/format.h>

#include <span>

#include "platform/canvas/PixelTexture.h"
#include "platform/canvas/PngCodec.h"
#include "platform/core/Log.h"
#include "platform/core/Task.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/webview/WebPageResources.h"
#include "platform/webview/WebViewService.h"

namespace nk {

namespace {

// The span borrows the text's bytes, so the string must outlive it.
std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

}  // namespace

WebResources::WebResources(WebViewService& service, std::function<void()> arrived)
    : service_(service), arrived_(std::move(arrived)) {}

WebResources::~WebResources() {
  // Fetches need no stop here: their callbacks see life_ expired and return.
  for (TaskHandle& decode : decodes_) decode.Stop();
}

void WebResources::BeginPage() {
  std::erase_if(decodes_, [](const TaskHandle& decode) { return decode.done(); });
  for (auto it = entries_.begin(); it != entries_.end();) {
    // Entries still in flight stay whatever page asked for them, because their pixels and pending
    // count are settled when they end. If the last page asked for a.png but not for b.png, a
    // finished b.png is erased here.
    const bool ended = it->second.state == State::Ready || it->second.state == State::Failed;
    if (!ended || thisPage_.contains(it->first)) {
      ++it;
      continue;
    }
    heldPixels_ -= it->second.pixels;
    it = entries_.erase(it);
  }
  thisPage_.clear();
  warnedFull_ = false;
}

void WebResources::Request(const std::string& url, Kind kind) {
  const WebViewSettings& settings = service_.settings();
  // The cap counts distinct addresses per page, including those already held from the page before.
  // With a maximum of 2, a third address is turned away, while repeats of the first two pass.
  if (!thisPage_.contains(url)) {
    if (static_cast<int>(thisPage_.size()) >= settings.maxResources) {
      if (!warnedFull_)
        Log::Warning("WebView: the page asks for more than {} pictures and style sheets; the rest are left out",
                     settings.maxResources);
      warnedFull_ = true;
      return;
    }
    thisPage_.insert(url);
  }
  // A failed entry counts as known too, so it is neither fetched nor logged again while it is
  // kept.
  if (entries_.contains(url)) return;
  Entry& entry = entries_[url];
  entry.kind = kind;
  // The same hosts as the pages: a page cannot reach other hosts, or other ports of this
  // machine, through its pictures.
  if (!service_.MayShow(url)) {
    Log::Warning("WebView: not fetched (only https, or http on the loopback host, from the allowed hosts): {}",
                 UrlForLog(url));
    // Refused before pending_ is raised, and without calling arrived_.
    entry.state = State::Failed;
    return;
  }
  ++pending_;
  std::weak_ptr<char> life = life_;
  const std::int64_t cap = kind == Kind::Picture ? settings.maxPictureBytes : settings.maxStyleBytes;
  service_.Fetch(url, cap, [this, life, url](HttpResult result) {
    if (life.expired()) return;
    Arrive(url, std::move(result));
  });
}

void WebResources::Arrive(const std::string& url, HttpResult result) {
  auto it = entries_.find(url);
  if (it == entries_.end()) {
    --pending_;
    return;
  }
  Entry& entry = it->second;
  // Failed is the default; the branches below replace it once there is something to use.
  entry.state = State::Failed;
  if (!result.ok() || result.status < 200 || result.status > 299) {
    const std::string why = result.ok() ? "HTTP " + std::to_string(result.status) : std::string(TransportErrorName(result.error));
    Log::Warning("WebView: {} not fetched ({}): {}", entry.kind == Kind::Picture ? "picture" : "style sheet", why,
                 UrlForLog(url));
  } else if (entry.kind == Kind::Style) {
    entry.style = std::make_shared<const std::string>(std::move(result.body));
    entry.state = State::Ready;
  } else {
    // Decoded lowers pending_ and calls arrived_ for a picture, so this path must skip both below.
    return Decode(url, std::move(result.body));
  }
  --pending_;
  if (arrived_) arrived_();
}

void WebResources::Decode(const std::string& url, std::string bytes) {
  const WebViewSettings& settings = service_.settings();
  const std::optional<PngCodec::Size> size = PngCodec::ReadSize(BytesOf(bytes));
  std::string refused;
  if (!size) {
    refused = "not a PNG picture";
  } else if (size->width > settings.maxPictureSide || size->height > settings.maxPictureSide) {
    refused = fmt::format("{} x {} pixels, more than {} on a side", size->width, size->height, settings.maxPictureSide);
  } else if (heldPixels_ + std::int64_t{size->width} * size->height > settings.maxPicturePixels) {
    refused = fmt::format("{} x {} pixels would take the page's pictures past {} pixels", size->width, size->height,
                          settings.maxPicturePixels);
  }
  // Nothing is claimed yet, so entry.pixels is 0 and Decoded has nothing to give back.
  if (!refused.empty()) return Decoded(url, nullptr, refused);
  Entry& entry = entries_[url];
  entry.state = State::Decoding;
  entry.pixels = std::int64_t{size->width} * size->height;
  // Claimed before the decode starts, so pictures decoding at the same time count against one
  // another.
  heldPixels_ += entry.pixels;
  std::weak_ptr<char> life = life_;
  // The worker owns what it reads: a decode outlives a view that went away.
  auto decode = [](WebResources* self, std::weak_ptr<char> life, std::string url, std::string bytes) -> Task<void> {
    struct Result {
      TexturePtr picture;
      std::string error;
    };
    // The coroutine gets everything as parameters, which its frame keeps; lambda captures would be
    // lost with the local closure when Decode returns.
    Result result = co_await RunOnWorker([url, bytes = std::move(bytes)]() {
      Result out;
      out.picture = PixelTexture::DecodePng(url, BytesOf(bytes), &out.error);
      return out;
    });
    // Must come before self is touched, as the view may have gone during the wait.
    if (life.expired()) co_return;
    self->Decoded(url, std::move(result.picture), result.error);
  };
  decodes_.push_back(service_.engine().tasks().Start(decode(this, life, url, std::move(bytes)), "WebView picture"));
}

void WebResources::Decoded(const std::string& url, TexturePtr picture, const std::string& error) {
  --pending_;
  auto it = entries_.find(url);
  if (it != entries_.end()) {
    Entry& entry = it->second;
    entry.picture = std::move(picture);
    entry.state = entry.picture ? State::Ready : State::Failed;
    if (!entry.picture) {
      Log::Warning("WebView: picture left out ({}): {}", error, UrlForLog(url));
      // A failed decode returns its claim, and zeroing pixels keeps BeginPage from subtracting it
      // again.
      heldPixels_ -= entry.pixels;
      entry.pixels = 0;
    }
  }
  if (arrived_) arrived_();
}

TexturePtr WebResources::Picture(const std::string& url) const {
  auto it = entries_.find(url);
  return it != entries_.end() && it->second.state == State::Ready ? it->second.picture : nullptr;
}

const std::string* WebResources::Style(const std::string& url) const {
  auto it = entries_.find(url);
  return it != entries_.end() && it->second.state == State::Ready && it->second.style ? it->second.style.get() : nullptr;
}

void WebResources::Lend(WebPageResources& page) const {
  page.Clear();
  for (const auto& [url, entry] : entries_)
    if (entry.state == State::Ready) page.Add(url, entry.picture, entry.style);
}

}  // namespace nk
