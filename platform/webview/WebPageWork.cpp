/*
 * Runs a page's work in one go: Read parses and then shares LayOut with Relayout, which reuses the
 * document held. Running over budget becomes an Outcome with an error instead of an exception.
 */
#include "platform/webview/WebPageWork.h"

#include <litehtml/litehtml.h>

#include "platform/webview/MasterStyleSheet.h"

namespace nk {

WebPageWork::WebPageWork(Engine& engine) : typesetter_(engine), context_(std::make_unique<litehtml::context>()) {
  // The copy supplies the terminating NUL that the view does not promise.
  const std::string sheet(MasterStyleSheet());
  context_->load_master_stylesheet(sheet.c_str());
}

// The document first: it holds pointers into the rest.
WebPageWork::~WebPageWork() { document_.reset(); }

WebPageWork::Outcome WebPageWork::Read(const std::string& html, const std::string& baseUrl, int width, int viewportHeight,
                               float pixelRatio, const WebWorkLimits& limits) {
  // The old page goes first, so a failed read leaves no page and a later Relayout answers "no
  // page".
  document_.reset();
  Outcome out;
  try {
    document_ = WebDocument::Parse(html, baseUrl, typesetter_, breaker_, *context_, resources_, &out.error, limits);
  } catch (const WebWorkLimits::OverBudget&) {
    out.error = "reading it took longer than its time";
  }
  if (!document_) return out;
  return LayOut(width, viewportHeight, pixelRatio, limits);
}

WebPageWork::Outcome WebPageWork::Relayout(int width, int viewportHeight, float pixelRatio, const WebWorkLimits& limits) {
  if (!document_) return Outcome{false, "no page", {}, 0};
  return LayOut(width, viewportHeight, pixelRatio, limits);
}

WebPageWork::Outcome WebPageWork::LayOut(int width, int viewportHeight, float pixelRatio, const WebWorkLimits& limits) {
  Outcome out;
  try {
    document_->SetLimits(&limits);
    out.height = document_->Layout(width, viewportHeight);
    out.painting = document_->Paint(pixelRatio);
    // The limits are the caller's, so the pointer must not stay in a page that is kept; after a
    // throw the page itself is dropped.
    document_->SetLimits(nullptr);
    out.ok = true;
  } catch (const WebWorkLimits::OverBudget&) {
    // litehtml stopped part-way: the page is not used again.
    document_.reset();
    out.error = "laying it out took longer than its time";
  }
  return out;
}

}  // namespace nk
