/*
 * Derives the pixels per UI unit from the screen size, either as a fixed factor or from the ratios
 * to the reference resolution.
 */
#include "platform/canvas/CanvasScaler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace nk {

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // Keeps the divisions and logarithms below on positive numbers.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  const float rx = screen.x / referenceResolution.x;
  const float ry = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::MatchWidthOrHeight: {
      const float logWidth = std::log2(rx);
      const float logHeight = std::log2(ry);
      const float weight = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
      // Ratios 2 and 0.5 at weight 0.5 have logarithms 1 and -1, which blend to 0 and so factor 1;
      // a plain average would give 1.25.
      return std::pow(2.0f, logWidth + (logHeight - logWidth) * weight);
    }
    case ScreenMatchMode::Expand:
      return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
      return std::max(rx, ry);
  }
  return 1;
}

std::string CanvasScaler::Describe() const {
  return fmt::format("reference {:.0f}x{:.0f}", referenceResolution.x, referenceResolution.y);
}

}  // namespace nk
