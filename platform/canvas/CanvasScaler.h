// How a root canvas maps UI units onto screen pixels. Scaling with the screen size blends
// the width and height ratios to the reference resolution in log space, by the match
// weight (0: width, 1: height), as the engine does.
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

class CanvasScaler : public Cloneable<CanvasScaler> {
 public:
  static constexpr Vec2 kDefaultReferenceResolution{1080, 1920};

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution = kDefaultReferenceResolution;
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;
  // The factor of the constant-pixel-size mode.
  float scaleFactor = 1;

  // Screen pixels per UI unit on a screen of this size.
  float ScaleFactorFor(Vec2 screenSize) const;

  std::string Describe() const override;
};

}  // namespace nk
