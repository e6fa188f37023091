// Checks what a settled screen draws against the rules every screen keeps, on the objects
// of its canvases and on the pixels the software renderer draws for them:
// - no glyph outside its text's rectangle, or outside its frame (the nearest picture or mask
//   above it; for a control's label also the picture the control lies on, as a drawer's);
// - no element the user can operate overlapping another one of the same canvas (one lying
//   wholly inside a larger one, such as a button on a tap area, is layered, not overlapping);
// - every text at 4.5:1 contrast against the pixels behind it, large text at 3:1;
// - no message wrapped into lines whose last line is a lone short word;
// - every button at least 88 px on its smaller side.
// Only what a user can see is judged: a text covered by what lies above it, or an element
// that a touch at its centre does not reach, is left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nk {

class Engine;
class OffscreenRenderer;

enum class ScreenRule { TextOutside, Overlap, Contrast, Orphan, SmallButton };

// The rule's name as the check's report and its allow-list spell it.
std::string_view ScreenRuleName(ScreenRule rule);

struct ScreenFinding {
  ScreenRule rule;
  // The element as "Parent/Name" (of two elements, both).
  std::string element;
  // What was measured, against the limit.
  std::string measure;
};

class ScreenCheck {
 public:
  // Sizes in pixels of the reference width; the screen's own width scales them.
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kMinButtonSide = 88;
  // Large text is 24 CSS px on a phone 360 CSS px wide.
  static constexpr float kLargeTextSize = 72;
  static constexpr float kContrast = 4.5f;
  static constexpr float kLargeTextContrast = 3;

  explicit ScreenCheck(OffscreenRenderer& renderer) : renderer_(renderer) {}

  // Draws the engine's screen as it is (twice: with and without its texts) and judges it.
  std::vector<ScreenFinding> Check(Engine& engine);

 private:
  OffscreenRenderer& renderer_;
};

// One line of a report: "SCREEN: rule ELEMENT: MEASURE".
std::string Describe(std::string_view screen, const ScreenFinding& finding);

}  // namespace nk
