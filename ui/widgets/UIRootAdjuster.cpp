/*
 * Pins an element to the top, middle or bottom of the usable screen height on displays taller than
 * the reference layout. Fit computes the margins, turns them into an anchor height and applies it;
 * Start repeats this on every screen change.
 */
#include "ui/widgets/UIRootAdjuster.h"

#include <cmath>

#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Screen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

UIRootAdjuster::Margins UIRootAdjuster::MarginsFor(AdjustType type, Vec2 screen, Rect safeArea, Vec2 reference) {
  if (type == AdjustType::Screen || screen.x <= 0 || screen.y <= 0 || reference.x <= 0) return {};
  const float d = screen.y / screen.x;
  const float c = reference.y / reference.x;
  // Screens no taller in proportion than the reference, or within the threshold of it, get no
  // margins.
  if (d <= c || std::fabs(d - c) <= THRESHOLD_ASPECT_RATIO) return {};
  switch (type) {
    case AdjustType::CanvasResolution: {
      // A reference of 1080 x 1920 on a screen of 1080 x 2400 gives c / d = 0.8 and a margin of
      // 0.1 at each end.
      const float margin = (1 - c / d) / 2;
      return {margin, margin};
    }
    case AdjustType::SafeArea:
      // The share of the screen below the safe area comes first, then the share above it.
      return {safeArea.y / screen.y, 1 - (safeArea.y + safeArea.height) / screen.y};
    case AdjustType::Screen:
      return {};
  }
  return {};
}

float UIRootAdjuster::AnchorHeight(Pivot pivot, Margins margins) {
  switch (pivot) {
    case Pivot::Top:
      return 1 - margins.top;
    case Pivot::Center:
      return 0.5f;
    case Pivot::Bottom:
      return margins.bottom;
  }
  return 0.5f;
}

void UIRootAdjuster::Start() {
  // If the fit fails, screen changes are not followed.
  if (!Fit(true)) return;
  gameObject().Hold(Screen::Of(engine()).changed.Connect(WhileAlive(this, [this] { Fit(true); })));
}

void UIRootAdjuster::OnSelectAdjust() { Fit(false); }

bool UIRootAdjuster::Fit(bool width) {
  RectTransform* rect = RectTransform::Find(gameObject());
  if (!rect) {
    Log::Error("{}", kNotUiError);
    return false;
  }
  const GameObject* parent = gameObject().parent();
  const CanvasScaler* scaler = parent ? parent->GetComponentInParent<CanvasScaler>() : nullptr;
  if (!scaler) {
    Log::Warning("{}", kNoScalerWarning);
    return false;
  }
  const Screen& screen = Screen::Of(engine());
  const float y = AnchorHeight(pivot, MarginsFor(adjustType, screen.size(), screen.safeArea(), scaler->referenceResolution));
  rect->anchorMin = {0.5f, y};
  rect->anchorMax = {0.5f, y};
  // With both anchors on one point, zero offsets make the size zero, so the width has to be set
  // afterwards.
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  if (width)
    if (const RectTransform* canvas = RectTransform::Find(scaler->gameObject()))
      rect->sizeDelta = {canvas->rect().width, 0};
  return true;
}

}  // namespace nk
