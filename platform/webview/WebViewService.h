// The web views' shared parts in one engine: their settings, the HTTP client their pages
// and pictures come through, litehtml's context with our master style sheet, and the line
// breaker. One per engine (WebViewService::Of); made on first use.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Engine.h"
#include "platform/text/LineBreaker.h"
#include "platform/webview/WebViewSettings.h"

namespace litehtml {
class context;
}

namespace nk {

class HttpClient;
struct HttpResult;

class WebViewService : public PerEngine<WebViewService> {
 public:
  explicit WebViewService(Engine& engine);
  ~WebViewService();

  const WebViewSettings& settings() const { return settings_; }
  // Fetches under way are dropped (their views show nothing more): configure before the
  // views load.
  void Configure(WebViewSettings settings);

  // Whether a page may load inside a view: https (or http on the loopback host) on one
  // of the allowed hosts.
  bool MayShow(std::string_view url) const;

  // GETs an address (the caller has judged it) within the fetch deadline; a body longer
  // than maxBytes ends in TransportError::TooLarge. done runs on the main thread in a later
  // frame, never after the service is gone.
  void Fetch(std::string url, std::int64_t maxBytes, std::function<void(HttpResult)> done);

  Engine& engine() { return engine_; }
  litehtml::context& context();
  LineBreaker& breaker() { return breaker_; }

 private:
  HttpClient& client();

  Engine& engine_;
  WebViewSettings settings_;
  std::unique_ptr<HttpClient> client_;
  std::unique_ptr<litehtml::context> context_;
  LineBreaker breaker_;
};

}  // namespace nk
