/*
 * Answers litehtml's questions while it lays a page out and turns its drawing calls into a list of
 * paint commands. Layout measures and splits text through the typesetter and line breaker, and
 * asks the page's resources for pictures and style sheets, which may not have come yet. For
 * drawing, BeginPaint sets the pixel ratio and empties the list, the draw calls append in paint
 * order, and TakePaint moves the list out. Fonts are handed to litehtml as numbers into a list
 * that only grows. Text work also counts towards the limits and can throw OverBudget.
 */
#include "platform/webview/HtmlContainer.h"

#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/canvas/Typesetter.h"
#include "platform/font/FontLocator.h"
#include "platform/font/FontMetrics.h"
#include "platform/net/UrlPolicy.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/Utf16.h"
#include "platform/webview/WebPageResources.h"
#include "platform/webview/WebWorkLimits.h"

namespace nk {

namespace {

enum class Family { Sans, Serif, Mono };

// The first name of a CSS font-family list that tells a kind of face; sans-serif when none
// does. Pages name Latin and Japanese fonts the app does not have: their kind is what counts.
Family FamilyOf(std::string_view list) {
  std::string lower(list);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::size_t at = 0;
  // The first name that matches decides: "Times, sans-serif" gives Serif. With <= an empty list
  // makes one pass over an empty name, then at passes the end and the result is Sans.
  while (at <= lower.size()) {
    const std::size_t comma = std::min(lower.find(',', at), lower.size());
    std::string_view name = std::string_view(lower).substr(at, comma - at);
    while (!name.empty() && (name.front() == ' ' || name.front() == '"' || name.front() == '\'')) name.remove_prefix(1);
    while (!name.empty() && (name.back() == ' ' || name.back() == '"' || name.back() == '\'')) name.remove_suffix(1);
    at = comma + 1;
    if (name.empty()) continue;
    // Tested before sans, so that a name such as "DejaVu Sans Mono" counts as Mono.
    for (std::string_view mono : {"monospace", "mono", "courier", "consolas", "menlo"})
      if (name.find(mono) != std::string_view::npos) return Family::Mono;
    // Must come before the serif test: "sans-serif" contains "serif" and would be taken for a
    // serif face.
    for (std::string_view sans : {"sans", "gothic", "ゴシック", "meiryo", "arial", "helvetica", "system-ui"})
      if (name.find(sans) != std::string_view::npos) return Family::Sans;
    for (std::string_view serif : {"serif", "mincho", "明朝", "times", "georgia"})
      if (name.find(serif) != std::string_view::npos) return Family::Serif;
  }
  return Family::Sans;
}

std::string FamilyName(Family family, bool bold) {
  std::string name;
  switch (family) {
    case Family::Sans: name = FontLocator::kDefaultFamily; break;
    case Family::Serif: name = FontLocator::kSerifFamily; break;
    case Family::Mono: name = FontLocator::kMonospaceFamily; break;
  }
  if (bold) name += FontLocator::kBoldSuffix;
  return name;
}

// ASCII white space only. A no-break space or the ideographic space U+3000 is not split off as a
// space and can be drawn as a glyph.
bool IsSpace(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }

// Far outside any page: a clip that does not limit an axis.
constexpr int kUnbounded = 1 << 24;

}  // namespace

HtmlContainer::HtmlContainer(Typesetter& typesetter, LineBreaker& breaker, WebPageResources& resources, std::string baseUrl)
    : typesetter_(typesetter), breaker_(breaker), resources_(resources), baseUrl_(std::move(baseUrl)) {}

// The limits are asked on every 256th call, counted over text_width, draw_text and split_text
// together. Without limits the counter does not move. The exception passes out through litehtml,
// so whoever lays out or draws with limits set must catch it.
void HtmlContainer::CheckLimits() {
  // litehtml measures every word: often enough to stop within a few milliseconds.
  if (limits_ && (++checks_ & 255) == 0 && limits_->Passed()) throw WebWorkLimits::OverBudget();
}

std::optional<std::string> HtmlContainer::Resolve(const std::string& reference, const char* baseOverride) const {
  std::string base = baseUrl_;
  if (baseOverride && *baseOverride) {
    // The override may itself be relative, so it is resolved against the page's base first; one
    // that does not resolve leaves the page's base in use.
    if (auto over = base.empty() ? ResolveUrl(baseOverride, "") : ResolveUrl(base, baseOverride)) base = *over;
  }
  if (base.empty()) return ResolveUrl(reference, "");
  return ResolveUrl(base, reference);
}

void HtmlContainer::SetViewport(int width, int height) {
  // At least one pixel each way, so layout and media queries do not see an empty viewport.
  viewportWidth_ = std::max(1, width);
  viewportHeight_ = std::max(1, height);
}

void HtmlContainer::BeginPaint(float pixelRatio) {
  ratio_ = pixelRatio;
  paint_.clear();
}

std::vector<PaintCommand> HtmlContainer::TakePaint() { return std::exchange(paint_, {}); }

std::optional<std::string> HtmlContainer::TakeClickedAnchor() { return std::exchange(clicked_, std::nullopt); }

const HtmlContainer::FontEntry* HtmlContainer::FontOf(litehtml::uint_ptr font) const {
  // Handles are the index plus one, which leaves 0 to mean no font. The pointer goes into a
  // vector, so it must not be kept across a create_font.
  if (font == 0 || font > fonts_.size()) return nullptr;
  return &fonts_[font - 1];
}

Rect HtmlContainer::ToLocal(const litehtml::position& box) const {
  // The flip makes the box's bottom edge the rect's y. With ratio 2, a box at y 10 and height 20
  // ends at 30, so the rect has y -60 and height 40 and reaches up to -20.
  return Rect(static_cast<float>(box.x) * ratio_, -static_cast<float>(box.y + box.height) * ratio_,
              static_cast<float>(box.width) * ratio_, static_cast<float>(box.height) * ratio_);
}

Color HtmlContainer::ToColor(const litehtml::web_color& c) const {
  return Color(c.red / 255.0f, c.green / 255.0f, c.blue / 255.0f, c.alpha / 255.0f);
}

void HtmlContainer::Fill(const litehtml::position& box, const litehtml::web_color& color) {
  if (color.alpha == 0 || box.width <= 0 || box.height <= 0) return;
  paint_.push_back(PaintFill{ToLocal(box), ToColor(color)});
}

litehtml::uint_ptr HtmlContainer::create_font(const litehtml::tchar_t* faceName, int size, int weight,
                                              litehtml::font_style /*italic*/, unsigned int decoration,
                                              litehtml::font_metrics* fm) {
  // The app has no italic Japanese face: italics show upright.
  // Sizes past any screen are not drawn larger.
  constexpr int kMaxFontSize = 512;
  // Weights from 600 up take the bold family; there are no steps between. The clamp also keeps a
  // size of 0 or less from giving an empty font.
  FontEntry entry{FamilyName(FamilyOf(faceName ? faceName : ""), weight >= 600), std::clamp(size, 1, kMaxFontSize),
                  decoration, 0, 0, 0};
  FontMetrics::Vertical vertical;
  if (FontMetrics* metrics = typesetter_.Metrics(entry.family)) vertical = metrics->vertical();
  const float em = static_cast<float>(entry.size);
  // The metrics are fractions of the em, so they are scaled by the font size and rounded to whole
  // CSS pixels, as litehtml lays out in integers. When the family has no metrics, the default
  // values of Vertical are used.
  entry.ascent = static_cast<int>(std::lround(vertical.ascent * em));
  entry.descent = static_cast<int>(std::lround(vertical.descent * em));
  entry.xHeight = static_cast<int>(std::lround(vertical.xHeight * em));
  if (fm) {
    fm->ascent = entry.ascent;
    fm->descent = entry.descent;
    fm->height = entry.ascent + entry.descent;
    fm->x_height = entry.xHeight;
    // Spaces are drawn only to carry an underline or a line through.
    fm->draw_spaces = decoration != litehtml::font_decoration_none;
  }
  fonts_.push_back(std::move(entry));
  // The size after the push is the new entry's index plus one, the handle FontOf expects.
  return fonts_.size();
}

void HtmlContainer::delete_font(litehtml::uint_ptr /*font*/) {
  // Fonts live as long as the container: the document asks for each only once.
}

int HtmlContainer::text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) {
  CheckLimits();
  const FontEntry* entry = FontOf(font);
  if (!entry || !text) return 0;
  float em = 0;
  // The advances are summed first and rounded once, so errors do not add up over the characters:
  // 2.53 em at 16 pixels is 40.48 and gives 40.
  for (float advance : typesetter_.AdvancesEm(Utf8ToUtf16(text), entry->family)) em += advance;
  return static_cast<int>(std::lround(em * static_cast<float>(entry->size)));
}

void HtmlContainer::draw_text(litehtml::uint_ptr, const litehtml::tchar_t* text, litehtml::uint_ptr font,
                              litehtml::web_color color, const litehtml::position& pos) {
  CheckLimits();
  const FontEntry* entry = FontOf(font);
  if (!entry || !text || color.alpha == 0) return;
  const std::u16string units = Utf8ToUtf16(text);
  const std::vector<float> advances = typesetter_.AdvancesEm(units, entry->family);
  const float size = static_cast<float>(entry->size) * ratio_;
  // Still in CSS pixels with y downward: a box at y 100, height 20 and descent 4 has its baseline
  // at 116. The origin below scales and negates it, to -232 at ratio 2.
  const float baseline = static_cast<float>(pos.y + pos.height - entry->descent);
  const Vec2 origin(static_cast<float>(pos.x) * ratio_, -baseline * ratio_);
  const Color colour = ToColor(color);
  // A word that goes on where the last one ended joins its run: a line is one command.
  auto* run = paint_.empty() ? nullptr : std::get_if<PaintText>(&paint_.back());
  // Only the last command is looked at, so a fill, clip or picture in between starts a new run,
  // and so does the line under an underlined word. The gap may be up to one CSS pixel, because
  // litehtml places words by rounded widths while the run adds up exact ones.
  if (!run || run->font != entry->family || run->size != size || run->color != colour || run->origin.y != origin.y ||
      std::abs(run->origin.x + run->width - origin.x) > ratio_) {
    paint_.push_back(PaintText{entry->family, size, colour, origin, {}, 0});
    run = &std::get<PaintText>(paint_.back());
  }
  // Glyph positions are kept relative to the run's origin, so a joined word starts at its distance
  // from there and not at 0.
  float x = origin.x - run->origin.x;
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t c = units[i];
    const float advance = advances[i] * size;
    char32_t cp = c;
    // A surrogate pair becomes one code point: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
    // 0x1F600. A lone half becomes U+FFFD. The loop also visits the low half of a pair, which adds
    // no glyph as long as its advance is 0.
    if (IsHighSurrogate(c) && i + 1 < units.size() && IsLowSurrogate(units[i + 1]))
      cp = 0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (static_cast<char32_t>(units[i + 1]) - 0xDC00);
    else if (IsHighSurrogate(c) || IsLowSurrogate(c))
      cp = 0xFFFD;
    // Spaces and units without an advance add no glyph, but x still moves on so that what follows
    // keeps its place.
    if (advance > 0 && !IsSpace(c)) run->glyphs.push_back(PaintGlyph{cp, x, advance});
    x += advance;
  }
  run->width = std::max(run->width, x);
  // The width of this word alone, not of the run it joined, so a decoration covers just the word.
  const float width = x - (origin.x - run->origin.x);
  // Lines under and through the text, in the text's colour.
  const float thickness = std::max(1.0f, static_cast<float>(entry->size) / 16.0f) * ratio_;
  if (entry->decoration & litehtml::font_decoration_underline) {
    // Half the descent below the baseline, but at least one CSS pixel. Since y points up, the rect
    // starts a thickness lower.
    const float under = origin.y - std::max(1.0f, static_cast<float>(entry->descent) / 2.0f) * ratio_;
    paint_.push_back(PaintFill{Rect(origin.x, under - thickness, width, thickness), colour});
  }
  if (entry->decoration & litehtml::font_decoration_linethrough) {
    // Centred on half the x-height above the baseline, which is the middle of the small letters.
    const float through = origin.y + static_cast<float>(entry->xHeight) / 2.0f * ratio_;
    paint_.push_back(PaintFill{Rect(origin.x, through - thickness / 2, width, thickness), colour});
  }
}

// A CSS inch is 96 pixels or 72 points, so 12 points make 16 pixels.
int HtmlContainer::pt_to_px(int pt) const { return static_cast<int>(std::lround(pt * 96.0 / 72.0)); }

int HtmlContainer::get_default_font_size() const { return 16; }

const litehtml::tchar_t* HtmlContainer::get_default_font_name() const { return "sans-serif"; }

void HtmlContainer::draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) {
  // A picture marker that does not resolve or has not arrived draws nothing; there is no fall back
  // to a disc.
  if (!marker.image.empty()) {
    if (auto url = Resolve(marker.image, marker.baseurl)) DrawPicture(*url, marker.pos);
    return;
  }
  const Rect box = ToLocal(marker.pos);
  PaintShapeKind shape = PaintShapeKind::Disc;
  // Numbers and letters are drawn by litehtml as text; every other mark as a disc.
  if (marker.marker_type == litehtml::list_style_type_circle) shape = PaintShapeKind::Circle;
  if (marker.marker_type == litehtml::list_style_type_square) shape = PaintShapeKind::Square;
  // The smaller side is the size, so the mark stays round or square and centred in a box that is
  // not.
  paint_.push_back(PaintShape(shape, box.center(), std::min(box.width, box.height), ToColor(marker.color)));
}

void HtmlContainer::load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool) {
  if (!src) return;
  if (auto url = Resolve(src, baseurl)) resources_.Request(*url, WebResources::Kind::Picture);
}

void HtmlContainer::get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) {
  // Zero is also the answer for a picture that has not arrived, so a layout made before then gives
  // it no natural size.
  sz.width = sz.height = 0;
  if (!src) return;
  auto url = Resolve(src, baseurl);
  if (!url) return;
  if (TexturePtr picture = resources_.Picture(*url)) {
    sz.width = picture->width();
    sz.height = picture->height();
  }
}

void HtmlContainer::DrawPicture(const std::string& url, const litehtml::position& box) {
  TexturePtr picture = resources_.Picture(url);
  if (!picture || box.width <= 0 || box.height <= 0) return;
  paint_.push_back(PaintPicture{std::move(picture), ToLocal(box), Color::White()});
}

void HtmlContainer::draw_background(litehtml::uint_ptr, const litehtml::background_paint& bg) {
  // The colour goes first so that it lies under the picture, and shows alone while the picture is
  // missing.
  Fill(bg.clip_box, bg.color);
  if (bg.image.empty()) return;
  auto url = Resolve(bg.image, bg.baseurl.c_str());
  if (!url) return;
  TexturePtr picture = resources_.Picture(*url);
  if (!picture) return;
  // A size that is not given falls back to the picture's own. The check after it matters: width
  // and height are the divisors and loop steps below.
  const int width = bg.image_size.width > 0 ? bg.image_size.width : picture->width();
  const int height = bg.image_size.height > 0 ? bg.image_size.height : picture->height();
  if (width <= 0 || height <= 0) return;
  const bool repeatX = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_x;
  const bool repeatY = bg.repeat == litehtml::background_repeat_repeat || bg.repeat == litehtml::background_repeat_repeat_y;
  const litehtml::position& clip = bg.clip_box;
  // The first tile at or before the clip's edge, then tiles across it.
  auto start = [](int origin, int edge, int step, bool repeat) {
    // Integer division drops the fraction, so each direction needs its own form. With step 100,
    // origin 0 and edge 250 give 200; origin 250 and edge 10 round up to three steps back and give
    // -50. Without repeat the origin stays as it is.
    if (!repeat || origin <= edge) return repeat ? origin - ((origin - edge) / step) * step : origin;
    return origin - ((origin - edge + step - 1) / step) * step;
  };
  const int x0 = start(bg.position_x, clip.x, width, repeatX);
  const int y0 = start(bg.position_y, clip.y, height, repeatY);
  // Tiles may stick out on all sides, so they are cut to the box. Nothing may return between here
  // and the unclip, or the clip would stay on for the rest of the page.
  paint_.push_back(PaintClip{ToLocal(clip)});
  // A page cannot make the view draw without end.
  constexpr int kMaxTiles = 4096;
  // Counted over all rows, not per row; once it is reached, the rest of the area keeps only the
  // background colour.
  int tiles = 0;
  for (int y = y0; y < clip.bottom() && tiles < kMaxTiles; y += height) {
    for (int x = x0; x < clip.right() && tiles < kMaxTiles; x += width) {
      paint_.push_back(PaintPicture{picture, ToLocal(litehtml::position(x, y, width, height)), Color::White()});
      ++tiles;
      // An axis that does not repeat gets just the tile at its starting position.
      if (!repeatX) break;
    }
    if (!repeatY) break;
  }
  paint_.push_back(PaintUnclip{});
}

void HtmlContainer::draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                                 bool) {
  // Every visible style is painted as a solid bar, dashed and dotted ones too, and corner radii
  // are not applied. The bars overlap at the corners, where left and right are painted last and
  // lie on top.
  auto visible = [](const litehtml::border& b) {
    return b.width > 0 && b.style != litehtml::border_style_none && b.style != litehtml::border_style_hidden;
  };
  if (visible(borders.top)) Fill(litehtml::position(box.x, box.y, box.width, borders.top.width), borders.top.color);
  if (visible(borders.bottom))
    Fill(litehtml::position(box.x, box.bottom() - borders.bottom.width, box.width, borders.bottom.width), borders.bottom.color);
  if (visible(borders.left)) Fill(litehtml::position(box.x, box.y, borders.left.width, box.height), borders.left.color);
  if (visible(borders.right))
    Fill(litehtml::position(box.right() - borders.right.width, box.y, borders.right.width, box.height), borders.right.color);
}

void HtmlContainer::set_caption(const litehtml::tchar_t* caption) { title_ = caption ? caption : ""; }

void HtmlContainer::set_base_url(const litehtml::tchar_t* base_url) {
  if (!base_url) return;
  // Resolved against the current base, so a relative one works; one that does not resolve leaves
  // the base unchanged.
  if (auto base = Resolve(base_url)) baseUrl_ = *base;
}

void HtmlContainer::link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) {}

void HtmlContainer::on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr&) {
  // Kept as written, not resolved. A second click before TakeClickedAnchor replaces the first.
  if (url) clicked_ = url;
}

void HtmlContainer::set_cursor(const litehtml::tchar_t*) {}

void HtmlContainer::transform_text(litehtml::tstring& text, litehtml::text_transform tt) {
  icu::UnicodeString s = icu::UnicodeString::fromUTF8(text);
  switch (tt) {
    case litehtml::text_transform_capitalize: s.toTitle(nullptr); break;
    case litehtml::text_transform_uppercase: s.toUpper(); break;
    case litehtml::text_transform_lowercase: s.toLower(); break;
    // Returns before the text is cleared, so it stays byte for byte as it was.
    case litehtml::text_transform_none: return;
  }
  text.clear();
  s.toUTF8String(text);
}

void HtmlContainer::import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) {
  auto resolved = Resolve(url, baseurl.c_str());
  if (!resolved) return;
  if (const std::string* style = resources_.Style(*resolved)) {
    text = *style;
    // The sheet's own address becomes the base, so that relative addresses inside it resolve
    // against the sheet and not the page.
    baseurl = *resolved;
    return;
  }
  // Asked for now; the page is parsed again when it comes.
  resources_.Request(*resolved, WebResources::Kind::Style);
  // Nothing in this class sets it back, so it stays true for the container's lifetime even after
  // the sheet arrives.
  missingStyles_ = true;
}

void HtmlContainer::set_clip(const litehtml::position& pos, const litehtml::border_radiuses&, bool valid_x, bool valid_y) {
  litehtml::position box = pos;
  // An axis that is not valid runs from -kUnbounded to +kUnbounded, so only the other one cuts.
  // The corner radii are ignored: the clip is a plain rectangle.
  if (!valid_x) box.x = -kUnbounded, box.width = 2 * kUnbounded;
  if (!valid_y) box.y = -kUnbounded, box.height = 2 * kUnbounded;
  paint_.push_back(PaintClip{ToLocal(box)});
}

void HtmlContainer::del_clip() { paint_.push_back(PaintUnclip{}); }

void HtmlContainer::get_client_rect(litehtml::position& client) const {
  client = litehtml::position(0, 0, viewportWidth_, viewportHeight_);
}

std::shared_ptr<litehtml::element> HtmlContainer::create_element(const litehtml::tchar_t*, const litehtml::string_map&,
                                                                 const std::shared_ptr<litehtml::document>&) {
  // Null lets litehtml create its own element for the tag.
  return nullptr;
}

void HtmlContainer::get_media_features(litehtml::media_features& media) const {
  media.type = litehtml::media_type_screen;
  media.width = viewportWidth_;
  media.height = viewportHeight_;
  media.device_width = viewportWidth_;
  media.device_height = viewportHeight_;
  media.color = 8;
  media.monochrome = 0;
  media.color_index = 256;
  // 96 dots per inch is one canvas unit to a CSS pixel, so ratio 2 reports 192. Before the first
  // BeginPaint the ratio is 1.
  media.resolution = static_cast<int>(std::lround(96 * ratio_));
}

void HtmlContainer::get_language(litehtml::tstring& language, litehtml::tstring& culture) const {
  language = "ja";
  culture = "JP";
}

void HtmlContainer::split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                               const std::function<void(const litehtml::tchar_t*)>& on_space) {
  if (!text) return;
  CheckLimits();
  // Words end where a line may break (between Japanese characters, after spaces); each
  // white-space character is a space of its own, as litehtml's own splitting makes them.
  const std::u16string units = Utf8ToUtf16(text);
  // breaks[i] tells whether a line may break before unit i. For "ab 日本" the calls are word "ab",
  // space, word "日", word "本".
  const std::vector<LineBreak> breaks = breaker_.Breaks(units);
  std::size_t wordStart = 0;
  auto flush = [&](std::size_t end) {
    // An empty stretch gives no word, so two spaces in a row give two spaces and nothing between.
    // The pointer is to a temporary string and holds only during the call.
    if (end > wordStart) on_word(Utf16ToUtf8(std::u16string_view(units).substr(wordStart, end - wordStart)).c_str());
    wordStart = end;
  };
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (IsSpace(units[i])) {
      flush(i);
      on_space(Utf16ToUtf8(std::u16string_view(units).substr(i, 1)).c_str());
      // Steps past the space, which flush left as the start of the next word.
      wordStart = i + 1;
      continue;
    }
    // The first test skips a break right at the word's start, where there is nothing to send yet.
    if (i > wordStart && i < breaks.size() && breaks[i] != LineBreak::None) flush(i);
  }
  // Sends the last word, which no space or break has ended.
  flush(units.size());
}

}  // namespace nk
