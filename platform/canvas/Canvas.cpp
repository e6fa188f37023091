#include "platform/canvas/Canvas.h"

#include <fmt/format.h>

#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Screen.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {

bool Canvas::isRootCanvas() const {
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) return false;
  return true;
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  const float s = scaler->ScaleFactorFor(Screen::Of(engine()).size());
  return s > 0 ? s : 1;
}

UiFrame Canvas::ScreenFrame() const {
  const Vec2 screen = Screen::Of(engine()).size();
  const float s = scaleFactor();
  UiFrame frame;
  frame.origin = screen / 2;
  frame.axisX = Vec2(s, 0);
  frame.axisY = Vec2(0, s);
  const Vec2 size = screen / s;
  frame.rect = Rect(-size.x / 2, -size.y / 2, size.x, size.y);
  return frame;
}

void Canvas::Awake() { RectTransform::Require(gameObject()).canvas_ = this; }

void Canvas::OnEnable() { CanvasRegistry::Of(engine()).Add(*this); }

void Canvas::OnDisable() { CanvasRegistry::Of(engine()).Remove(*this); }

void Canvas::OnDestroy() {
  if (RectTransform* rt = RectTransform::Find(gameObject()); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
}

std::string Canvas::Describe() const { return fmt::format("order {}", sortingOrder); }

}  // namespace nk
