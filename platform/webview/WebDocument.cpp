#include "platform/webview/WebDocument.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/webview/WebViewService.h"

namespace nk {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

bool IsVoid(std::string_view name) {
  return IsOneOf(name, {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param", "source",
                        "track", "wbr"});
}

// What a start tag closes that was left open (an element whose end tag may be left out),
// looking no further down than its boundaries.
struct ImpliedEnd {
  std::string_view tag;
  std::initializer_list<std::string_view> closes;
  std::initializer_list<std::string_view> boundaries;
};
constexpr ImpliedEnd kImpliedEnds[] = {
    {"p", {"p"}, {"div", "li", "td", "th", "blockquote", "section", "article", "body"}},
    {"li", {"li"}, {"ul", "ol", "menu"}},
    {"dt", {"dt", "dd"}, {"dl"}},
    {"dd", {"dt", "dd"}, {"dl"}},
    {"td", {"td", "th"}, {"tr", "table"}},
    {"th", {"td", "th"}, {"tr", "table"}},
    {"tr", {"tr", "td", "th"}, {"table", "thead", "tbody", "tfoot"}},
    {"thead", {"thead", "tbody", "tfoot", "tr", "td", "th"}, {"table"}},
    {"tbody", {"thead", "tbody", "tfoot", "tr", "td", "th"}, {"table"}},
    {"tfoot", {"thead", "tbody", "tfoot", "tr", "td", "th"}, {"table"}},
    {"option", {"option"}, {"select"}},
    {"rt", {"rt", "rp"}, {"ruby"}},
    {"rp", {"rt", "rp"}, {"ruby"}},
};

void CloseImplied(std::vector<std::string>& open, std::string_view tag) {
  for (const ImpliedEnd& rule : kImpliedEnds) {
    if (rule.tag != tag) continue;
    // The lowest such element closes, and everything opened inside it.
    std::size_t closed = open.size();
    for (std::size_t k = open.size(); k-- > 0 && !IsOneOf(open[k], rule.boundaries);)
      if (IsOneOf(open[k], rule.closes)) closed = k;
    open.resize(closed);
    return;
  }
}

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

int NestingDepth(std::string_view html) {
  std::vector<std::string> open;
  std::size_t deepest = 0;
  std::size_t i = 0;
  while ((i = html.find('<', i)) != std::string_view::npos) {
    if (html.substr(i, 4) == "<!--") {
      const std::size_t end = html.find("-->", i + 4);
      i = end == std::string_view::npos ? html.size() : end + 3;
      continue;
    }
    if (i + 1 < html.size() && (html[i + 1] == '!' || html[i + 1] == '?')) {
      const std::size_t end = html.find('>', i);
      i = end == std::string_view::npos ? html.size() : end + 1;
      continue;
    }
    const bool closing = i + 1 < html.size() && html[i + 1] == '/';
    std::size_t at = i + (closing ? 2 : 1);
    const std::size_t nameStart = at;
    while (at < html.size() && (std::isalnum(static_cast<unsigned char>(html[at])) || html[at] == '-')) ++at;
    if (at == nameStart || !std::isalpha(static_cast<unsigned char>(html[nameStart]))) {
      i = at > i + 1 ? at : i + 1;
      continue;
    }
    const std::string name = Lower(html.substr(nameStart, at - nameStart));
    // The tag's end, past quoted attribute values.
    char quote = 0;
    while (at < html.size() && (quote || html[at] != '>')) {
      if (quote && html[at] == quote) {
        quote = 0;
      } else if (!quote && (html[at] == '"' || html[at] == '\'')) {
        quote = html[at];
      }
      ++at;
    }
    const bool selfClosed = at > 0 && at < html.size() && html[at - 1] == '/';
    i = at < html.size() ? at + 1 : html.size();
    if (closing) {
      auto it = std::find(open.rbegin(), open.rend(), name);
      if (it != open.rend()) open.erase(std::next(it).base(), open.end());
      continue;
    }
    if (IsOneOf(name, {"script", "style", "textarea", "title", "xmp"})) {
      // Raw text up to the end tag.
      const std::string end = "</" + name;
      std::size_t j = i;
      while (j < html.size() && Lower(html.substr(j, end.size())) != end) j = html.find('<', j + 1);
      i = j == std::string_view::npos ? html.size() : j;
      continue;
    }
    if (selfClosed || IsVoid(name)) continue;
    CloseImplied(open, name);
    open.push_back(name);
    deepest = std::max(deepest, open.size());
  }
  return static_cast<int>(deepest);
}

std::unique_ptr<WebDocument> WebDocument::Parse(std::string_view html, std::string baseUrl, WebViewService& service,
                                                Typesetter& typesetter, WebResources& resources, std::string* error) {
  if (NestingDepth(html) > kMaxDepth) {
    if (error) *error = "its elements nest deeper than " + std::to_string(kMaxDepth);
    return nullptr;
  }
  std::unique_ptr<WebDocument> page(new WebDocument());
  page->container_ = std::make_unique<HtmlContainer>(typesetter, service.breaker(), resources, std::move(baseUrl));
  // litehtml reads a NUL-terminated text.
  const std::string text(html.substr(0, html.find('\0')));
  page->document_ = litehtml::document::createFromUTF8(text.c_str(), page->container_.get(), &service.context());
  if (!page->document_ || !page->document_->root()) {
    if (error) *error = "the HTML engine made nothing of it";
    return nullptr;
  }
  return page;
}

WebDocument::~WebDocument() = default;

int WebDocument::Layout(int width, int viewportHeight) {
  width_ = std::max(1, width);
  container_->SetViewport(width_, viewportHeight);
  document_->media_changed();
  document_->render(width_);
  return height();
}

int WebDocument::height() const { return std::max(0, document_->height()); }

std::vector<PaintCommand> WebDocument::Paint(float pixelRatio) {
  container_->BeginPaint(pixelRatio);
  const litehtml::position everything(0, 0, std::max(width_, document_->width()), std::max(1, height()));
  document_->draw(0, 0, 0, &everything);
  return container_->TakePaint();
}

std::optional<std::string> WebDocument::LinkAt(int x, int y) {
  litehtml::position::vector redraw;
  container_->TakeClickedAnchor();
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
      box = litehtml::position(box.x - own.x + boxes.front().x, box.y - own.y + boxes.front().y, boxes.front().width,
                               boxes.front().height);
    }
    const char* href = anchor->get_attr("href", "");
    links.push_back(Link{href ? href : "", CollapsedText(anchor), box});
  }
  return links;
}

std::optional<int> WebDocument::AnchorTop(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  // Ids and names as attribute values, so that no character of theirs reads as a selector.
  std::function<litehtml::element::ptr(const litehtml::element::ptr&)> find =
      [&](const litehtml::element::ptr& element) -> litehtml::element::ptr {
    const char* id = element->get_attr("id");
    const char* anchorName = element->get_attr("name");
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
