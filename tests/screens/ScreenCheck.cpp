/*
 * Finds layout faults on the current screen by combining the object tree with two captures of the
 * frame. Check lets Walk go through the canvases from back to front to collect texts, controls and
 * the drawing order, then captures the frame as it is and once more with those texts transparent.
 * Judge uses the two pictures to tell whether a text shows and what lies behind it, and touches to
 * tell which controls can be reached. The texts' colours must be restored before Judge runs,
 * because the contrast rule reads them.
 */
#include "tests/screens/ScreenCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "platform/canvas/Bitmap.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/Outline.h"
#include "platform/canvas/Screen.h"
#include "platform/canvas/Selectable.h"
#include "platform/canvas/Text.h"
#include "platform/canvas/Toggle.h"
#include "platform/input/InputSystem.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/text/LineBreaker.h"
#include "platform/text/Utf16.h"

namespace nk {

// The switch has no default, so a compiler can warn when a rule is added without a name.
std::string_view ScreenRuleName(ScreenRule rule) {
  switch (rule) {
    case ScreenRule::TextOutside: return "text-outside";
    case ScreenRule::Overlap: return "overlap";
    case ScreenRule::Contrast: return "contrast";
    case ScreenRule::Orphan: return "orphan";
    case ScreenRule::SmallButton: return "small-button";
  }
  return "?";
}

std::string Describe(std::string_view screen, const ScreenFinding& finding) {
  return fmt::format("{}: {} {}: {}", screen, ScreenRuleName(finding.rule), finding.element, finding.measure);
}

namespace {

// Slack for edges that land between pixels.
constexpr float kEdgeSlack = 2;

// Rectangles that only touch share no area and give nothing: spans 0 to 10 and 10 to 20 do not
// intersect.
std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
  const Vec2 lo(std::max(a.x, b.x), std::max(a.y, b.y));
  const Vec2 hi(std::min(a.max().x, b.max().x), std::min(a.max().y, b.max().y));
  if (hi.x <= lo.x || hi.y <= lo.y) return std::nullopt;
  return Rect::MinMax(lo, hi);
}

bool Inside(const Rect& inner, const Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.max().x <= outer.max().x + slack &&
         inner.max().y <= outer.max().y + slack;
}

// How far inner reaches past outer, and on which side.
std::string Overhang(const Rect& inner, const Rect& outer) {
  // Each value is positive where inner sticks out and negative where it stays within. An inner
  // span of -5 to 90 in an outer one of 0 to 100 gives left 5 and right -10, so with the heights
  // inside the answer is 5 px past the left. Equal values are settled in the order left, right,
  // bottom.
  const float left = outer.x - inner.x, right = inner.max().x - outer.max().x;
  const float below = outer.y - inner.y, above = inner.max().y - outer.max().y;
  const float most = std::max({left, right, below, above});
  const char* side = most == left ? "left" : most == right ? "right" : most == below ? "bottom" : "top";
  return fmt::format("{:.0f} px past the {}", most, side);
}

// The parent's name goes in front because objects such as labels often share one name.
std::string Name(const GameObject& o) {
  const GameObject* p = o.parent();
  return p ? p->name() + "/" + o.name() : o.name();
}

bool Live(const Component& c) { return c.isActiveAndEnabled() && !c.destroyed() && !c.gameObject().destroyed(); }

// sRGB relative luminance.
float Luminance(float r, float g, float b) {
  auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * linear(r) + 0.7152f * linear(g) + 0.0722f * linear(b);
}
// The order of the arguments does not matter. The result runs from 1 for equal luminances to 21
// for black on white, 1.05 / 0.05.
float Ratio(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

// The whole pixels of a screen rectangle (y upward) in a bitmap (rows from the top).
struct PixelBox {
  int x0, y0, x1, y1;
};
PixelBox Pixels(const Rect& r, int width, int height) {
  // Rounds outward so that partly covered pixels count, and clamps so that a part off the picture
  // gives an empty range. In a picture 100 high, y from 10.2 to 20.5 becomes the rows from 79 up
  // to, but not including, 90.
  const int x0 = std::clamp(static_cast<int>(std::floor(r.x)), 0, width);
  const int x1 = std::clamp(static_cast<int>(std::ceil(r.max().x)), 0, width);
  const int y0 = std::clamp(height - static_cast<int>(std::ceil(r.max().y)), 0, height);
  const int y1 = std::clamp(height - static_cast<int>(std::floor(r.y)), 0, height);
  return {x0, y0, x1, y1};
}

// A picture or mask above a text, which its glyphs stay inside.
struct Frame {
  Rect rect;
  std::string name;
  // A control's picture: the picture it lies on frames its label too.
  bool control = false;
};

struct Shown {
  Text* text;
  // The masks above it, intersected; the pictures and masks above it, the nearest last.
  Rect clip;
  std::vector<Frame> frames;
  // Its characters' cells on the screen, for the units that show ink.
  std::vector<std::pair<std::size_t, Rect>> cells;
};

// The full rectangle serves to measure a control's size. The visible part, cut by the masks above
// it, serves for touches and overlaps.
struct Operable {
  Selectable* selectable;
  const Canvas* canvas;
  Rect rect;
  Rect visible;
};

class Walk {
 public:
  // To be called for the backmost canvas first: the numbers in order run on from one canvas to the
  // next, and a higher one means drawn later. The canvas's own area is the first clip.
  void Canvas(const nk::Canvas& canvas) {
    const Vec2 size = canvas.TargetSize();
    Visit(canvas.gameObject(), canvas, Rect(0, 0, size.x, size.y), {});
  }

  std::vector<Shown> texts;
  std::vector<Operable> operables;
  // Every object visited, by its place in drawing order.
  std::unordered_map<const GameObject*, int> order;

 private:
  // Clip and frames are passed by value, so what one branch adds reaches its descendants but not
  // its siblings.
  void Visit(const GameObject& o, const nk::Canvas& canvas, Rect clip, std::vector<Frame> frames) {
    if (!o.activeInHierarchy() || o.destroyed()) return;
    order.emplace(&o, static_cast<int>(order.size()));
    const RectTransform* rt = RectTransform::Find(o);
    if (rt && rt->clipsSubtree()) {
      const auto inside = Intersect(clip, rt->ScreenRect());
      // Nothing below a mask that lies wholly outside the clip can show, so the whole branch is
      // left out.
      if (!inside) return;
      clip = *inside;
      frames.push_back({rt->ScreenRect(), Name(o)});
    }
    Graphic* graphic = rt ? rt->graphic() : nullptr;
    const bool visible = graphic && Live(*graphic) && graphic->EffectiveAlpha() > 0.02f;
    if (auto* text = dynamic_cast<Text*>(graphic); text && visible) texts.push_back({text, clip, frames, {}});
    for (const auto& c : o.components()) {
      auto* s = dynamic_cast<Selectable*>(c.get());
      if (!s || !Live(*s) || !s->IsInteractable() || !rt) continue;
      const auto shown = Intersect(rt->ScreenRect(), clip);
      if (shown) operables.push_back({s, &canvas, rt->ScreenRect(), *shown});
    }
    // Comes after the object's own text and controls were recorded, so a picture frames its
    // children and not itself.
    if (visible && !dynamic_cast<Text*>(graphic))
      frames.push_back({rt->ScreenRect(), Name(o), o.GetComponent<Selectable>() != nullptr});
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      const GameObject& child = o.GetChild(i);
      // Walked in its own place among the root canvases.
      if (const nk::Canvas* nested = child.GetComponent<nk::Canvas>(); nested && nested->sortsApart()) continue;
      Visit(child, canvas, clip, frames);
    }
  }
};

// A touch at the centre of what shows of it reaches it (or one of its children).
bool Reached(Engine& engine, const Operable& e) {
  // Aims at the middle of the visible part, since the middle of the full rectangle may be cut off
  // by a mask in a scrolled list.
  const RaycastResult hit = InputSystem::Of(engine).raycaster().Raycast(e.visible.center());
  if (!hit.isValid()) return false;
  const GameObject& own = e.selectable->gameObject();
  return hit.gameObject.get() == &own || hit.gameObject->IsChildOf(own);
}

bool Ink(char16_t u) { return u != u' ' && u != u'\u3000' && u != u'\n' && u != u'\t' && u != u'\r'; }

bool Punctuation(char16_t u) {
  return std::u16string_view(u"。、！？!?.,・…ー）」』】〕)]～〜").find(u) != std::u16string_view::npos;
}

// The character cells of the text on the screen, in text order (the quads of the
// characters themselves: a modifier such as an outline puts its copies first).
std::vector<Rect> Cells(Text& text) {
  // There must be at least one quad for each code unit, six vertices to a quad; otherwise the
  // result is empty and the text is not judged. Copies made by a modifier come first: with 50
  // quads and 10 units, the characters start at quad 40. Cell i therefore belongs to unit i.
  const std::u16string units = text.CodeUnits();
  const std::vector<UIVertex>& mesh = text.mesh();
  std::vector<Rect> cells;
  const std::size_t quads = mesh.size() / 6;
  if (quads < units.size()) return cells;
  const UiFrame frame = text.rectTransform().Frame();
  const std::size_t first = quads - units.size();
  for (std::size_t q = first; q < quads; ++q) {
    Vec2 lo(INFINITY, INFINITY), hi(-INFINITY, -INFINITY);
    for (int k = 0; k < 6; ++k) {
      const Vec2 p = frame.ToScreen(mesh[q * 6 + k].position.xy());
      lo = Vec2(std::min(lo.x, p.x), std::min(lo.y, p.y));
      hi = Vec2(std::max(hi.x, p.x), std::max(hi.y, p.y));
    }
    cells.push_back(Rect::MinMax(lo, hi));
  }
  return cells;
}

class Judge {
 public:
  // The scale is the number of captured pixels to one reference pixel. At a scale of 2, a side of
  // 90 captured pixels is judged as 45.
  Judge(Engine& engine, const Walk& walk, const Bitmap& drawn, const Bitmap& behind)
      : engine_(engine), walk_(walk), drawn_(drawn), behind_(behind),
        scale_(static_cast<float>(drawn.width()) / ScreenCheck::kReferenceWidth) {}

  std::vector<ScreenFinding> findings;

  void Text(Shown& shown) {
    nk::Text& text = *shown.text;
    const std::u16string units = text.CodeUnits();
    const std::vector<Rect> cells = Cells(text);
    if (cells.empty()) return;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      // Blanks and empty quads are left out, and the rest is cut to the masks, so characters
      // scrolled out of view are not judged. The index is kept to look the character up later.
      if (!Ink(units[i]) || cells[i].width <= 0 || cells[i].height <= 0) continue;
      if (const auto visible = Intersect(cells[i], shown.clip)) shown.cells.emplace_back(i, *visible);
    }
    // These checks come first so that the rules only see a text that has visible characters, is
    // not painted over and does not belong to a screen waiting behind another.
    if (shown.cells.empty() || !ShowsInk(shown) || UnderALayer(shown)) return;
    Outside(shown, units);
    Contrast(shown);
    // Gets the uncut cells of all characters, because line widths would come out wrong from the
    // visible ones alone.
    Orphan(text, units, cells);
  }

  void Operables(std::vector<Operable> all) {
    // A control that a touch cannot reach, for instance under a dialog, is neither measured nor
    // compared. The list is taken by value because entries are removed from it.
    std::erase_if(all, [&](const Operable& e) { return !Reached(engine_, e); });
    for (const Operable& e : all) {
      const bool button = dynamic_cast<Button*>(e.selectable) || dynamic_cast<Toggle*>(e.selectable);
      const float side = std::min(e.rect.width, e.rect.height) / scale_;
      if (button && side < ScreenCheck::kMinButtonSide - 0.5f)
        Add(ScreenRule::SmallButton, Name(e.selectable->gameObject()),
            fmt::format("{:.0f} x {:.0f} px, its smaller side under {:.0f}", e.rect.width / scale_, e.rect.height / scale_,
                        ScreenCheck::kMinButtonSide));
    }
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = i + 1; j < all.size(); ++j) Overlap(all[i], all[j]);
  }

 private:
  void Add(ScreenRule rule, std::string element, std::string measure) {
    findings.push_back({rule, std::move(element), std::move(measure)});
  }

  // Something drawn over the text takes the touches there, such as a dialog's dim or a touch
  // block that is no control: the text is of a screen behind, which waits.
  bool UnderALayer(const Shown& shown) const {
    // One touch at the first visible character stands for the whole text.
    const RaycastResult hit = InputSystem::Of(engine_).raycaster().Raycast(shown.cells.front().second.center());
    if (!hit.isValid() || !hit.graphic) return false;
    // A control with a nearly transparent graphic is a touch area laid over the text, not a layer
    // that hides it.
    if (hit.graphic->EffectiveAlpha() <= 0.02f && hit.gameObject->GetComponent<Selectable>()) return false;
    const GameObject& text = shown.text->gameObject();
    // A text inside the object that was hit, such as the label of a button, is part of it and not
    // behind it.
    if (text.IsChildOf(*hit.gameObject)) return false;
    const auto h = walk_.order.find(hit.gameObject.get()), t = walk_.order.find(&text);
    return h != walk_.order.end() && t != walk_.order.end() && h->second > t->second;
  }

  // What shows of the text differs from what lies behind it: it is not covered.
  bool ShowsInk(const Shown& shown) const {
    for (const auto& [i, cell] : shown.cells) {
      const PixelBox b = Pixels(cell, drawn_.width(), drawn_.height());
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
          const Rgba8 p = drawn_.At(x, y), q = behind_.At(x, y);
          // The three channel differences are added, so 10, 10 and 5 make 25 and count as ink,
          // while a total of 24 or less is taken for noise. One such pixel is enough.
          if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 24) return true;
        }
    }
    return false;
  }

  void Outside(const Shown& shown, const std::u16string& units) {
    const nk::Text& text = *shown.text;
    const Rect own = text.rectTransform().ScreenRect();
    // The length of the frame's vertical axis turns the font size into captured pixels.
    const float fontPixels = static_cast<float>(text.fontSize()) * text.rectTransform().Frame().axisY.Length();
    // Glyph cells may reach a little past the text's own rectangle: 4 px at a font size of 40 px.
    // Below 20 px the fixed 2 px applies.
    const float slack = std::max(kEdgeSlack, 0.1f * fontPixels);
    for (const auto& [i, cell] : shown.cells) {
      const std::string glyph = Utf16ToUtf8(std::u16string(1, units[i]));
      if (!Inside(cell, own, slack)) {
        Add(ScreenRule::TextOutside, Name(text.gameObject()),
            fmt::format("\"{}\" {} of its rectangle", glyph, Overhang(cell, own)));
        // One finding for a text is enough, so the first character found outside ends the check.
        return;
      }
      // The nearest frame, and past a control's picture the one it lies on.
      for (auto f = shown.frames.rbegin(); f != shown.frames.rend(); ++f) {
        const bool last = !f->control;
        // Cells were already cut to the masks, so a mask cannot be overrun here: it ends the
        // search, and a text cut off by a scrolling area is not reported for that.
        if (Inside(cell, f->rect, kEdgeSlack)) {
          if (last) break;
          continue;
        }
        Add(ScreenRule::TextOutside, Name(text.gameObject()),
            fmt::format("\"{}\" {} of its frame {}", glyph, Overhang(cell, f->rect), f->name));
        return;
      }
    }
  }

  void Contrast(const Shown& shown) {
    const nk::Text& text = *shown.text;
    const Color c = text.color();
    const float alpha = text.EffectiveAlpha();
    std::optional<float> outline;
    // An outline counts only when it is nearly opaque. The better of the two contrasts is then
    // used, since a glyph can stand out against its outline where the background is close to its
    // own colour.
    if (const auto* o = text.gameObject().GetComponent<nk::Outline>(); o && Live(*o) && o->effectColor().a >= 0.6f)
      outline = Luminance(o->effectColor().r, o->effectColor().g, o->effectColor().b);
    std::vector<float> ratios;
    for (const auto& [i, cell] : shown.cells) {
      const PixelBox b = Pixels(cell, behind_.width(), behind_.height());
      for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) {
          const Rgba8 p = behind_.At(x, y);
          const float br = p.r / 255.0f, bg = p.g / 255.0f, bb = p.b / 255.0f;
          const float back = Luminance(br, bg, bb);
          // Mixes the text's colour with the pixel behind it in proportion to its alpha, so a
          // faded text is judged by the colour it appears in.
          const float fore = Luminance(c.r * alpha + br * (1 - alpha), c.g * alpha + bg * (1 - alpha), c.b * alpha + bb * (1 - alpha));
          float ratio = Ratio(fore, back);
          if (outline) ratio = std::max(ratio, Ratio(fore, *outline));
          ratios.push_back(ratio);
        }
    }
    if (ratios.empty()) return;
    // The worst tenth: a few pixels of a picture's edge behind a glyph do not fail a text.
    const auto at = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
    // Puts the value that a tenth of the ratios do not exceed in its sorted place without sorting
    // the rest. With 500 pixels it is the one at index 50; with fewer than ten it is the lowest.
    std::nth_element(ratios.begin(), at, ratios.end());
    const float fontPixels = static_cast<float>(text.fontSize()) * text.rectTransform().Frame().axisY.Length();
    // Divided by the scale, so the same text falls in the same class at any capture size.
    const bool large = fontPixels / scale_ >= ScreenCheck::kLargeTextSize;
    const float needed = large ? ScreenCheck::kLargeTextContrast : ScreenCheck::kContrast;
    if (*at < needed)
      Add(ScreenRule::Contrast, Name(text.gameObject()),
          fmt::format("{:.2f}:1 against what lies behind it, under {}:1{}", *at, needed, large ? " (large text)" : ""));
  }

  void Orphan(const nk::Text& text, const std::u16string& units, const std::vector<Rect>& cells) {
    if (text.horizontalOverflow() != HorizontalWrapMode::Wrap) return;
    // Lines by the height of their cells (the characters of one line share it).
    std::vector<std::size_t> starts;
    std::optional<float> lineY;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (cells[i].width <= 0 || cells[i].height <= 0) continue;
      // A new line begins where a cell lies more than half its height from the line before. Empty
      // cells are passed over, as they have no usable position.
      if (!lineY || std::abs(cells[i].y - *lineY) > cells[i].height / 2) {
        starts.push_back(i);
        lineY = cells[i].y;
      }
    }
    if (starts.size() < 2) return;
    const std::size_t last = starts.back();
    // A line the writer broke is the writer's.
    for (std::size_t i = starts[starts.size() - 2]; i < last; ++i)
      if (units[i] == u'\n') return;
    auto width = [&](std::size_t from, std::size_t to) {
      float lo = INFINITY, hi = -INFINITY;
      for (std::size_t i = from; i < to; ++i)
        if (cells[i].width > 0) lo = std::min(lo, cells[i].x), hi = std::max(hi, cells[i].max().x);
      return hi > lo ? hi - lo : 0.0f;
    };
    float widest = 0;
    for (std::size_t k = 0; k < starts.size(); ++k)
      widest = std::max(widest, width(starts[k], k + 1 < starts.size() ? starts[k + 1] : units.size()));
    const float lastWidth = width(last, units.size());
    // Closing punctuation and blanks do not count towards the word. A last line made of nothing
    // else leaves end at last and is not reported.
    std::size_t end = units.size();
    while (end > last && (!Ink(units[end - 1]) || Punctuation(units[end - 1]))) --end;
    // Only a last line of at most a third of the widest counts: 90 px against 300 px goes on to
    // the next check, 110 px does not.
    if (end == last || lastWidth * 3 > widest) return;
    LineBreaker phrases(LineBreakUnit::Phrases);
    const std::vector<LineBreak> breaks = phrases.Breaks(units);
    // A possible break inside the last line means it holds more than one phrase. The search starts
    // one unit in, because the break at the line's start is the one that made the line.
    for (std::size_t i = last + 1; i < end; ++i)
      if (breaks[i] != LineBreak::None) return;
    Add(ScreenRule::Orphan, Name(text.gameObject()),
        fmt::format("the last line \"{}\" is one word, {:.0f} % of the widest line", Utf16ToUtf8(units.substr(last)),
                    100 * lastWidth / widest));
  }

  void Overlap(const Operable& a, const Operable& b) {
    // Controls on different canvases lie in layers above each other, so sharing an area there is
    // not a fault of the layout.
    if (a.canvas != b.canvas) return;
    const GameObject& ao = a.selectable->gameObject();
    const GameObject& bo = b.selectable->gameObject();
    if (&ao == &bo || ao.IsChildOf(bo) || bo.IsChildOf(ao)) return;
    const auto both = Intersect(a.visible, b.visible);
    if (!both || both->width <= kEdgeSlack || both->height <= kEdgeSlack) return;
    // A control wholly within another counts as placed on it. Only a partial overlap is reported:
    // spans 0 to 100 and 90 to 190 on the same row overlap by 10.
    if (Inside(a.visible, b.visible, kEdgeSlack) || Inside(b.visible, a.visible, kEdgeSlack)) return;
    Add(ScreenRule::Overlap, Name(ao) + " and " + Name(bo),
        fmt::format("they overlap by {:.0f} x {:.0f} px", both->width / scale_, both->height / scale_));
  }

  Engine& engine_;
  const Walk& walk_;
  const Bitmap& drawn_;
  const Bitmap& behind_;
  float scale_;
};

}  // namespace

std::vector<ScreenFinding> ScreenCheck::Check(Engine& engine) {
  Walk walk;
  const std::vector<nk::Canvas*> canvases = CanvasRegistry::Of(engine).RootCanvasesTopFirst();
  // The registry lists the front canvas first, so the list is walked backwards to make the order
  // numbers grow towards the front.
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) walk.Canvas(**it);
  const Bitmap drawn = renderer_.Capture(engine);
  // The same frame without its texts: the pixels behind them.
  std::vector<Color> colours;
  for (const Shown& s : walk.texts) {
    colours.push_back(s.text->color());
    // Only the alpha changes. Switching the texts off instead could move a layout that depends on
    // them, and the two captures would no longer match pixel for pixel.
    s.text->SetColor(s.text->color().WithAlpha(0));
  }
  const Bitmap behind = renderer_.Capture(engine);
  for (std::size_t i = 0; i < walk.texts.size(); ++i) walk.texts[i].text->SetColor(colours[i]);
  // Draws once more with the colours restored, ahead of Judge, which reads the texts' meshes, and
  // leaves the engine showing its texts again for the caller.
  renderer_.Render(engine);

  Judge judge(engine, walk, drawn, behind);
  for (Shown& s : walk.texts) judge.Text(s);
  judge.Operables(walk.operables);
  return judge.findings;
}

}  // namespace nk
