// libFuzzer target of the web view's page reading: any bytes as a page are judged by the
// parser's tree, then read, styled, laid out at a phone's width, painted, and asked for
// their links and anchors. No input may crash, leak, hit undefined behaviour, throw, or
// outlast the page's time budget by much (the run's -timeout catches that).
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/canvas/Typesetter.h"
#include "platform/core/Engine.h"
#include "platform/webview/WebDocument.h"
#include "platform/webview/WebResources.h"
#include "platform/webview/WebViewService.h"

namespace {

struct Reader {
  Reader() {
    nk::WebViewSettings settings;
    settings.allowedHosts = {"help.example.com"};
    settings.pageBudgetSeconds = 2;
    nk::WebViewService::Of(engine).Configure(settings);
  }
  nk::Engine engine;
  nk::WebResources resources{nk::WebViewService::Of(engine), nullptr};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Reader reader;
  const std::string html(reinterpret_cast<const char*>(data), size);
  reader.resources.BeginPage();
  auto page = nk::WebDocument::Parse(html, "https://help.example.com/help/page.html", nk::WebViewService::Of(reader.engine),
                                     nk::Typesetter::Of(reader.engine), reader.resources);
  if (!page) return 0;
  page->Layout(360, 640);
  (void)page->Paint(3);
  for (const auto& link : page->Links()) (void)page->LinkAt(link.box.x, link.box.y);
  (void)page->AnchorTop("top");
  return 0;
}
