/*
 * Keeps one engine's web view settings and makes the HTTP client and the litehtml context from
 * them when first needed. MayShow judges a page's address, while Fetch gets whatever address it is
 * handed, so the judging has to come before it. The client takes its limits from settings_ when it
 * is made, which is why a change of settings has to discard it.
 */
#include "platform/webview/WebViewService.h"

#include <litehtml/litehtml.h>

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/UrlPolicy.h"
#include "platform/webview/MasterStyleSheet.h"

namespace nk {

WebViewService::WebViewService(Engine& engine) : engine_(engine) {}

WebViewService::~WebViewService() = default;

void WebViewService::Configure(WebViewSettings settings) {
  // MayShow looks for an exact match of the whole host, so a difference of case alone would keep a
  // listed host out.
  for (std::string& host : settings.allowedHosts)
    std::transform(host.begin(), host.end(), host.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  settings_ = std::move(settings);
  // The next call of client() builds one with the new limits.
  client_.reset();
}

bool WebViewService::MayShow(std::string_view url) const {
  if (CheckUrl(url) != UrlVerdict::Allowed) return false;
  const std::string host = UrlHost(url);
  return !host.empty() && std::find(settings_.allowedHosts.begin(), settings_.allowedHosts.end(), host) !=
                              settings_.allowedHosts.end();
}

HttpClient& WebViewService::client() {
  if (!client_) {
    HttpClientOptions options = settings_.http;
    options.requestTimeoutSeconds = settings_.fetchTimeoutSeconds;
    // The transport stops the longest thing a view fetches; each kind's own cap is checked
    // when it has come.
    options.maxReplyBytes = std::max({std::int64_t{1}, settings_.maxPageBytes, settings_.maxPictureBytes,
                                      settings_.maxStyleBytes});
    client_ = std::make_unique<HttpClient>(engine_, std::move(options));
  }
  return *client_;
}

void WebViewService::Fetch(std::string url, std::int64_t maxBytes, std::function<void(HttpResult)> done) {
  HttpRequest request;
  request.url = std::move(url);
  request.method = HttpMethod::Get;
  client().Post(std::move(request), [maxBytes, done = std::move(done)](HttpResult result) {
    // With the default settings the transport lets 8 MiB through, so a 3 MiB page arrives whole
    // and becomes TooLarge here against its 2 MiB cap.
    if (result.ok() && static_cast<std::int64_t>(result.body.size()) > maxBytes) {
      result.error = TransportError::TooLarge;
      result.errorText = "the reply is longer than " + std::to_string(maxBytes) + " bytes";
      result.body.clear();
    }
    done(std::move(result));
  });
}

litehtml::context& WebViewService::context() {
  if (!context_) {
    context_ = std::make_unique<litehtml::context>();
    const std::string sheet(MasterStyleSheet());
    context_->load_master_stylesheet(sheet.c_str());
  }
  return *context_;
}

}  // namespace nk
