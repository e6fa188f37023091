// Lays out the texts of one engine: the advances of the characters from their font's own
// metrics (the proportional Japanese face unless a text names another family), lines
// wrapped inside the rectangle where the line breaker allows, aligned, and cut or let
// overflow vertically. Without any installed font it falls back to half a font size for
// ASCII and a full one for the rest, and says so once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/canvas/Rect.h"
#include "platform/core/Engine.h"
#include "platform/text/LineBreaker.h"

namespace nk {

class Engine;
class FontMetrics;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
// Lines longer than the rectangle wrap inside it, or run on past its sides.
enum class HorizontalWrapMode { Wrap, Overflow };
// Lines below the rectangle's bottom are left out, or shown past it.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextStyle {
  // "" is the default (proportional) family.
  std::string_view font;
  float fontSize = 14;
  // The distance of lines, in font sizes.
  float lineHeight = 1.3f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  // For messages: Japanese wraps between phrases, and wrapped lines are balanced (each as
  // wide as the others, in as many lines as the width needs), so that no last line holds a
  // lone word.
  bool phrases = false;
};

struct TextLayout {
  // One cell per UTF-16 unit, in text order: the character's advance box, one font size
  // tall (a line break or the second half of a surrogate pair has no width). Units of lines
  // left out get an empty cell (size 0).
  std::vector<Rect> cells;
  // The lines shown.
  int lineCount = 0;
  // The size of the laid-out block.
  Vec2 size;
};

class Typesetter : public PerEngine<Typesetter> {
 public:
  explicit Typesetter(Engine& engine);
  ~Typesetter();

  TextLayout Layout(std::u16string_view units, const TextStyle& style, const Rect& rect);
  // Each unit's advance in font sizes, as Layout places them.
  std::vector<float> AdvancesEm(std::u16string_view units, std::string_view font);
  // The metrics of a family, shared by everything that lays text out in this engine; null
  // when no font can be opened.
  FontMetrics* Metrics(std::string_view font);

 private:
  LineBreaker breaker_;
  std::unique_ptr<LineBreaker> phraseBreaker_;
  std::unordered_map<std::string, std::unique_ptr<FontMetrics>> fonts_;
  bool warned_ = false;
};

}  // namespace nk
