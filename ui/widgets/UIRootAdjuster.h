// Fits a UI root to a tall screen or to its safe area: the root becomes a line across the
// canvas, anchored at a height that keeps what hangs from it out of the margins (a Top root
// below the top margin, a Bottom root above the bottom one, a Center root in the middle).
// The margins come from the screen's height beyond the reference aspect (split evenly), or
// from the safe area's insets: the top inset for the top, the bottom inset for the bottom.
// It fits when it starts and again whenever the screen changes.
#pragma once

#include <string>

#include "platform/canvas/Rect.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

class UIRootAdjuster final : public Component {
 public:
  enum class Pivot { Top = 0, Center = 1, Bottom = 2 };
  enum class AdjustType { CanvasResolution = 0, Screen = 1, SafeArea = 2 };
  static constexpr float THRESHOLD_ASPECT_RATIO = 0.01f;
  static constexpr const char* kNotUiError = "UIRootAdjuster: RectTransformがアタッチされたオブジェクトで使用してください。";
  static constexpr const char* kNoScalerWarning = "UIRootAdjuster: CanvasScalerが見つからないため、アジャスト処理を中止します。";

  Pivot pivot = Pivot::Center;
  AdjustType adjustType = AdjustType::CanvasResolution;

  // The vertical fit alone.
  void OnSelectAdjust();

  // Fractions of the screen's height kept free at the bottom and at the top.
  struct Margins {
    float bottom = 0;
    float top = 0;
  };
  // Screen and safe area in pixels (counting up from the bottom), the reference resolution
  // in UI units.
  static Margins MarginsFor(AdjustType type, Vec2 screen, Rect safeArea, Vec2 reference);
  static float AnchorHeight(Pivot pivot, Margins margins);

 protected:
  void Start() override;

 private:
  // False (logged) when it cannot fit.
  bool Fit(bool width);
};

}  // namespace nk
