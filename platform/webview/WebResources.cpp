#include "platform/webview/WebResources.h"

#include "platform/canvas/PixelTexture.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/webview/WebViewService.h"

namespace nk {

WebResources::WebResources(WebViewService& service, std::function<void()> arrived)
    : service_(service), arrived_(std::move(arrived)) {}

WebResources::~WebResources() = default;

void WebResources::BeginPage() {
  std::erase_if(entries_, [&](const auto& e) { return e.second.state != State::Fetching && !thisPage_.contains(e.first); });
  thisPage_.clear();
  warnedFull_ = false;
}

void WebResources::Request(const std::string& url, Kind kind) {
  const WebViewSettings& settings = service_.settings();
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
  if (entries_.contains(url)) return;
  Entry& entry = entries_[url];
  entry.kind = kind;
  // The same hosts as the pages: a page cannot reach other hosts, or other ports of this
  // machine, through its pictures.
  if (!service_.MayShow(url)) {
    Log::Warning("WebView: not fetched (only https, or http on the loopback host, from the allowed hosts): {}",
                 UrlForLog(url));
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
  --pending_;
  auto it = entries_.find(url);
  if (it == entries_.end()) return;
  Entry& entry = it->second;
  entry.state = State::Failed;
  if (!result.ok() || result.status < 200 || result.status > 299) {
    const std::string why = result.ok() ? "HTTP " + std::to_string(result.status) : std::string(TransportErrorName(result.error));
    Log::Warning("WebView: {} not fetched ({}): {}", entry.kind == Kind::Picture ? "picture" : "style sheet", why,
                 UrlForLog(url));
  } else if (entry.kind == Kind::Style) {
    entry.style = std::move(result.body);
    entry.state = State::Ready;
  } else {
    std::string error;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(result.body.data());
    entry.picture = PixelTexture::DecodePng(url, std::span(bytes, result.body.size()), &error);
    if (entry.picture) {
      entry.state = State::Ready;
    } else {
      Log::Warning("WebView: picture left out ({}): {}", error, UrlForLog(url));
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
  return it != entries_.end() && it->second.state == State::Ready && it->second.kind == Kind::Style ? &it->second.style
                                                                                                     : nullptr;
}

}  // namespace nk
