// libFuzzer target of the web view's page reading: any bytes as a page are judged by the
// parser's tree, then read, styled, laid out at a phone's width, painted, and asked for
// their links and anchors. No input may crash, leak, hit undefined behaviour, throw, or
// outlast the page's time budget by much (the run's -timeout catches that).
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/canvas/Typesetter.h"
#include "platform/core/Engine.h"
#include "platform/webview/WebDocument.h"
#include "platform/webview/WebPageResources.h"
#include "platform/webview/WebViewService.h"

namespace {

struct Reader {
  Reader() {
    nk::WebViewSettings settings;
    settings.allowedHosts = {"help.example.com"};
    nk::WebViewService::Of(engine).Configure(settings);
  }
  nk::Engine engine;
  nk::WebPageResources resources;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Reader reader;
  const std::string html(reinterpret_cast<const char*>(data), size);
  nk::WebViewService& service = nk::WebViewService::Of(reader.engine);
  const nk::WebWorkLimits limits{std::chrono::steady_clock::now() + std::chrono::seconds(2)};
  std::unique_ptr<nk::WebDocument> page;
  try {
    page = nk::WebDocument::Parse(html, "https://help.example.com/help/page.html", nk::Typesetter::Of(reader.engine),
                                  service.breaker(), service.context(), reader.resources, nullptr, limits);
  } catch (const nk::WebWorkLimits::OverBudget&) {
    return 0;
  }
  if (!page) return 0;
  page->SetLimits(&limits);
  try {
    page->Layout(360, 640);
    (void)page->Paint(3);
  } catch (const nk::WebWorkLimits::OverBudget&) {
    return 0;
  }
  page->SetLimits(nullptr);
  for (const auto& link : page->Links()) (void)page->LinkAt(link.box.x, link.box.y);
  (void)page->AnchorTop("top");
  return 0;
}
