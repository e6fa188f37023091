/*
 * Turns HTML text into a litehtml document and answers questions about it. Parse measures the
 * element tree first and builds the engine's document after that check; Layout must then run
 * before Paint, LinkAt, Links or AnchorTop can give meaningful positions. The container is the
 * shared piece: it carries the viewport, the work limits, the paint commands and the last clicked
 * anchor between litehtml's callbacks and these methods.
 */
#include "platform/webview/WebDocument.h"

#include <algorithm>

#include "platform/webview/HtmlShape.h"

namespace nk {

namespace {

// A run of white space is held back as one pending space and written just before the next other
// character, so leading and trailing runs vanish: " a \n b " gives "a b".
std::string CollapsedText(const litehtml::element::ptr& element) {
  litehtml::tstring raw;
  element->get_text(raw);
  std::string text;
  bool space = false;
  for (unsigned char c : raw) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
      space = !text.empty();
      continue;
    }
    if (space) text += ' ';
    space = false;
    text += static_cast<char>(c);
  }
  return text;
}

}  // namespace

std::unique_ptr<WebDocument> WebDocument::Parse(std::string_view html, std::string baseUrl, Typesetter& typesetter,
                                                LineBreaker& breaker, litehtml::context& context, WebPageResources& resources,
                                                std::string* error, const WebWorkLimits& limits) {
  const std::optional<HtmlShape> shape = HtmlShape::Measure(html, limits.deadline, limits.cancel);
  if (!shape) {
    if (error) *error = "it took the HTML parser longer than its time";
    return nullptr;
  }
  if (shape->depth > kMaxDepth) {
    if (error) *error = "its elements nest deeper than " + std::to_string(kMaxDepth);
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot reach it.
  std::unique_ptr<WebDocument> page(new WebDocument());
  page->container_ = std::make_unique<HtmlContainer>(typesetter, breaker, resources, std::move(baseUrl));
  // litehtml reads a NUL-terminated text.
  const std::string text(html.substr(0, html.find('\0')));
  // The limits belong to the caller and are in force for this call alone. If litehtml throws, page
  // is destroyed on the way out, so no container keeps the pointer.
  page->container_->SetLimits(&limits);
  page->document_ = litehtml::document::createFromUTF8(text.c_str(), page->container_.get(), &context);
  page->container_->SetLimits(nullptr);
  if (!page->document_ || !page->document_->root()) {
    if (error) *error = "the HTML engine made nothing of it";
    return nullptr;
  }
  return page;
}

WebDocument::~WebDocument() = default;

int WebDocument::Layout(int width, int viewportHeight) {
  width_ = std::max(1, width);
  // The viewport goes in before media_changed, which makes litehtml ask the container for its
  // media features again; render then uses the styles that match them.
  container_->SetViewport(width_, viewportHeight);
  document_->media_changed();
  document_->render(width_);
  return height();
}

int WebDocument::height() const { return std::max(0, document_->height()); }

std::vector<PaintCommand> WebDocument::Paint(float pixelRatio) {
  container_->BeginPaint(pixelRatio);
  // The clip covers content wider than the layout: a page laid out at 360 with a 500 wide table is
  // drawn to 500.
  const litehtml::position everything(0, 0, std::max(width_, document_->width()), std::max(1, height()));
  document_->draw(0, 0, 0, &everything);
  return container_->TakePaint();
}

std::optional<std::string> WebDocument::LinkAt(int x, int y) {
  litehtml::position::vector redraw;
  // Drops a click left from earlier, so that the answer below comes from this point alone.
  container_->TakeClickedAnchor();
  // Plays a whole click, since litehtml reports an anchor through the container when the button
  // goes up over it. Leaving afterwards undoes the hover state; the redraw boxes are not used.
  document_->on_mouse_over(x, y, x, y, redraw);
  document_->on_lbutton_down(x, y, x, y, redraw);
  document_->on_lbutton_up(x, y, x, y, redraw);
  document_->on_mouse_leave(redraw);
  return container_->TakeClickedAnchor();
}

std::vector<WebDocument::Link> WebDocument::Links() const {
  std::vector<Link> links;
  for (const litehtml::element::ptr& anchor : document_->root()->select_all("a[href]")) {
    litehtml::position::vector boxes;
    anchor->get_inline_boxes(boxes);
    litehtml::position box = anchor->get_placement();
    if (!boxes.empty()) {
      // Inline boxes are placed in the parent's frame, where the anchor's own position is.
      const litehtml::position& own = anchor->get_position();
      // Placement minus own position is the parent's origin on the page. With placement x 30, own
      // x 10 and a first box at x 14, the link starts at 30 - 10 + 14 = 34.
      box = litehtml::position(box.x - own.x + boxes.front().x, box.y - own.y + boxes.front().y, boxes.front().width,
                               boxes.front().height);
    }
    const char* href = anchor->get_attr("href", "");
    links.push_back(Link{href ? href : "", CollapsedText(anchor), box});
  }
  return links;
}

std::optional<int> WebDocument::AnchorTop(std::string_view name) const {
  // An empty name would otherwise match an element with an empty id.
  if (name.empty()) return std::nullopt;
  // Ids and names as attribute values, so that no character of theirs reads as a selector.
  std::function<litehtml::element::ptr(const litehtml::element::ptr&)> find =
      [&](const litehtml::element::ptr& element) -> litehtml::element::ptr {
    const char* id = element->get_attr("id");
    const char* anchorName = element->get_attr("name");
    // The element is tested before its children, so the first match in document order wins.
    if ((id && name == id) || (anchorName && name == anchorName)) return element;
    for (std::size_t i = 0; i < element->get_children_count(); ++i)
      if (auto found = find(element->get_child(static_cast<int>(i)))) return found;
    return nullptr;
  };
  auto element = find(document_->root());
  if (!element) return std::nullopt;
  return element->get_placement().y;
}

}  // namespace nk
