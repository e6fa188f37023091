// The container litehtml lays a page out and draws it through: fonts and text widths from
// the engine's typesetter (the app's Japanese faces, one measuring path with the labels),
// Japanese wrapped where the line breaker allows, pictures and style sheets from the view's
// resources, and what it draws collected as paint commands. litehtml counts CSS pixels with
// y downward from the page's top; the commands come out in canvas units (pixelRatio a CSS
// pixel) with y upward from the page's top at 0, as the page's painting lays them.
#pragma once

#include <litehtml/litehtml.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Painting.h"

namespace nk {

class LineBreaker;
class Typesetter;
class WebPageResources;
struct WebWorkLimits;

class HtmlContainer final : public litehtml::document_container {
 public:
  HtmlContainer(Typesetter& typesetter, LineBreaker& breaker, WebPageResources& resources, std::string baseUrl);

  // Measuring and splitting text throw WebWorkLimits::OverBudget once these have passed.
  void SetLimits(const WebWorkLimits* limits) { limits_ = limits; }

  // The address relative links and pictures resolve against (a <base> may move it); empty
  // for inline HTML without one.
  const std::string& baseUrl() const { return baseUrl_; }
  // An address in the page resolved against the base; none when it is not a web address.
  std::optional<std::string> Resolve(const std::string& reference, const char* baseOverride = nullptr) const;
  const std::string& title() const { return title_; }
  // Style sheets asked for that had not arrived when the page was parsed.
  bool missingStyles() const { return missingStyles_; }

  // The viewport in CSS pixels, for the root's size and media queries.
  void SetViewport(int width, int height);

  // Drawing collects commands between these two.
  void BeginPaint(float pixelRatio);
  std::vector<PaintCommand> TakePaint();

  // The address of the link litehtml reported clicked since the last call, as written.
  std::optional<std::string> TakeClickedAnchor();

  // litehtml::document_container
  litehtml::uint_ptr create_font(const litehtml::tchar_t* faceName, int size, int weight, litehtml::font_style italic,
                                 unsigned int decoration, litehtml::font_metrics* fm) override;
  void delete_font(litehtml::uint_ptr font) override;
  int text_width(const litehtml::tchar_t* text, litehtml::uint_ptr font) override;
  void draw_text(litehtml::uint_ptr hdc, const litehtml::tchar_t* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& pos) override;
  int pt_to_px(int pt) const override;
  int get_default_font_size() const override;
  const litehtml::tchar_t* get_default_font_name() const override;
  void draw_list_marker(litehtml::uint_ptr hdc, const litehtml::list_marker& marker) override;
  void load_image(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, bool redraw_on_ready) override;
  void get_image_size(const litehtml::tchar_t* src, const litehtml::tchar_t* baseurl, litehtml::size& sz) override;
  void draw_background(litehtml::uint_ptr hdc, const litehtml::background_paint& bg) override;
  void draw_borders(litehtml::uint_ptr hdc, const litehtml::borders& borders, const litehtml::position& draw_pos,
                    bool root) override;
  void set_caption(const litehtml::tchar_t* caption) override;
  void set_base_url(const litehtml::tchar_t* base_url) override;
  void link(const std::shared_ptr<litehtml::document>& doc, const litehtml::element::ptr& el) override;
  void on_anchor_click(const litehtml::tchar_t* url, const litehtml::element::ptr& el) override;
  void set_cursor(const litehtml::tchar_t* cursor) override;
  void transform_text(litehtml::tstring& text, litehtml::text_transform tt) override;
  void import_css(litehtml::tstring& text, const litehtml::tstring& url, litehtml::tstring& baseurl) override;
  void set_clip(const litehtml::position& pos, const litehtml::border_radiuses& bdr_radius, bool valid_x,
                bool valid_y) override;
  void del_clip() override;
  void get_client_rect(litehtml::position& client) const override;
  std::shared_ptr<litehtml::element> create_element(const litehtml::tchar_t* tag_name,
                                                    const litehtml::string_map& attributes,
                                                    const std::shared_ptr<litehtml::document>& doc) override;
  void get_media_features(litehtml::media_features& media) const override;
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override;
  void split_text(const char* text, const std::function<void(const litehtml::tchar_t*)>& on_word,
                  const std::function<void(const litehtml::tchar_t*)>& on_space) override;

 private:
  struct FontEntry {
    // A family as the typesetter and the labels name it.
    std::string family;
    int size;
    unsigned decoration;
    int ascent;
    int descent;
    int xHeight;
  };
  const FontEntry* FontOf(litehtml::uint_ptr font) const;
  // CSS pixels to the painting's units.
  Rect ToLocal(const litehtml::position& box) const;
  Color ToColor(const litehtml::web_color& c) const;
  void Fill(const litehtml::position& box, const litehtml::web_color& color);
  void DrawPicture(const std::string& url, const litehtml::position& box);
  void CheckLimits();

  Typesetter& typesetter_;
  LineBreaker& breaker_;
  WebPageResources& resources_;
  const WebWorkLimits* limits_ = nullptr;
  unsigned checks_ = 0;
  std::string baseUrl_;
  std::string title_;
  std::vector<FontEntry> fonts_;
  int viewportWidth_ = 360;
  int viewportHeight_ = 640;
  float ratio_ = 1;
  std::vector<PaintCommand> paint_;
  std::optional<std::string> clicked_;
  bool missingStyles_ = false;
};

}  // namespace nk
