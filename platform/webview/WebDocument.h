// One page as litehtml holds it: parsed from HTML text (no script runs), laid out at a width
// in CSS pixels, painted into commands for the page's painting, and asked where its links
// and anchors are.
#pragma once

#include <litehtml/litehtml.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas/Painting.h"
#include "platform/webview/HtmlContainer.h"
#include "platform/webview/WebWorkLimits.h"

namespace nk {

class LineBreaker;
class WebPageResources;
class Typesetter;

class WebDocument {
 public:
  // Elements nested deeper than this (the root counted) are refused: litehtml walks the
  // tree recursively, and matches a descendant selector in time that grows with the depth
  // to the power of the selector's parts. Real pages nest a few dozen levels.
  static constexpr int kMaxDepth = 48;

  // Null, with the reason in error, when the parser's tree nests too deep, the parser takes
  // longer than the limits allow, or litehtml makes nothing of it. baseUrl is the page's
  // address (empty for inline HTML without one). Past the limits, litehtml's reading throws
  // WebWorkLimits::OverBudget. The typesetter, breaker, context and resources must outlive
  // the page.
  static std::unique_ptr<WebDocument> Parse(std::string_view html, std::string baseUrl, Typesetter& typesetter,
                                            LineBreaker& breaker, litehtml::context& context, WebPageResources& resources,
                                            std::string* error = nullptr, const WebWorkLimits& limits = {});
  ~WebDocument();

  // Layout and painting throw WebWorkLimits::OverBudget past these (none: no limit); the
  // limits must outlive their use.
  void SetLimits(const WebWorkLimits* limits) { container_->SetLimits(limits); }
  // Lays the page out for a viewport of that size (CSS pixels); the page's height.
  int Layout(int width, int viewportHeight);
  int width() const { return width_; }
  int height() const;
  std::vector<PaintCommand> Paint(float pixelRatio);

  // The address of the link at a point of the page (CSS pixels from its top left), as
  // written in the page; none when the point is on no link.
  std::optional<std::string> LinkAt(int x, int y);

  struct Link {
    std::string href;
    // Its text, white space collapsed.
    std::string text;
    // Its first box in CSS pixels of the page.
    litehtml::position box;
  };
  std::vector<Link> Links() const;
  // The top of the element with this id (or the anchor of this name), in CSS pixels.
  std::optional<int> AnchorTop(std::string_view name) const;

  const std::string& title() const { return container_->title(); }
  const std::string& baseUrl() const { return container_->baseUrl(); }
  const HtmlContainer& container() const { return *container_; }

 private:
  WebDocument() = default;

  // Declared first: the document holds a pointer to it.
  std::unique_ptr<HtmlContainer> container_;
  litehtml::document::ptr document_;
  int width_ = 0;
};

}  // namespace nk
