/*
 * Works out what a canvas is laid out on and how its UI units map to pixels there. The target size
 * feeds the scaler, and ScreenFrame combines the size with the resulting factor. Root or nested
 * status is found by walking the parents on each call, so no cached state goes stale when objects
 * move. Enabling and disabling keep the CanvasRegistry in step.
 */
#include "platform/canvas/Canvas.h"

#include <fmt/format.h>

#include "platform/canvas/Camera.h"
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

void Canvas::SetOverrideSorting(bool value) {
  if (overrideSorting_ == value) return;
  overrideSorting_ = value;
  // The tree it is nested in gains or loses it, as when a canvas is switched off or on.
  if (!enabled()) return;
  // Going through disable and enable also takes the canvas out of the registry and adds it again
  // at the end.
  SetEnabled(false);
  SetEnabled(true);
}

bool Canvas::sortsApart() const { return overrideSorting_ && isActiveAndEnabled() && !destroyed() && !isRootCanvas(); }

const Canvas& Canvas::rootCanvas() const {
  // The walk doesn't stop at the first hit, so the outermost enabled canvas wins.
  const Canvas* root = this;
  for (const GameObject* o = gameObject().parent(); o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>(); c && c->enabled()) root = c;
  return *root;
}

Camera* Canvas::targetCamera() const {
  Camera* camera = worldCamera.get();
  return camera && camera->drawsToTexture() ? camera : nullptr;
}

Vec2 Canvas::TargetSize() const {
  if (const Camera* camera = targetCamera())
    return {static_cast<float>(camera->targetTexture->width()), static_cast<float>(camera->targetTexture->height())};
  return Screen::Of(engine()).size();
}

float Canvas::scaleFactor() const {
  const CanvasScaler* scaler = GetComponent<CanvasScaler>();
  if (!scaler || !scaler->enabled()) return 1;
  const float s = scaler->ScaleFactorFor(TargetSize());
  // ScreenFrame divides by this factor, so zero, negative and NaN results fall back to 1.
  return s > 0 ? s : 1;
}

UiFrame Canvas::ScreenFrame() const {
  const Vec2 screen = TargetSize();
  const float s = scaleFactor();
  UiFrame frame;
  frame.origin = screen / 2;
  frame.axisX = Vec2(s, 0);
  frame.axisY = Vec2(0, s);
  // A 1080x1920 target at factor 2 gives a 540x960 rectangle that starts at (-270, -480).
  const Vec2 size = screen / s;
  frame.rect = Rect(-size.x / 2, -size.y / 2, size.x, size.y);
  return frame;
}

UiFrame Canvas::TreeFrame() const {
  if (isRootCanvas()) return ScreenFrame();
  const RectTransform* rt = RectTransform::Find(gameObject());
  return rt ? rt->Frame() : ScreenFrame();
}

void Canvas::Awake() { RectTransform::Require(gameObject()).canvas_ = this; }

void Canvas::OnEnable() { CanvasRegistry::Of(engine()).Add(*this); }

void Canvas::OnDisable() { CanvasRegistry::Of(engine()).Remove(*this); }

void Canvas::OnDestroy() {
  // Clears the link only while it still points here, so one set by another canvas on the object
  // survives.
  if (RectTransform* rt = RectTransform::Find(gameObject()); rt && rt->canvas_ == this) rt->canvas_ = nullptr;
}

std::string Canvas::Describe() const {
  if (const Camera* camera = targetCamera()) return fmt::format("order {} camera \"{}\"", sortingOrder, camera->name());
  return fmt::format("order {}", sortingOrder);
}

void Canvas::RemapReferences(const CloneMap& map) { map.Remap(worldCamera); }

}  // namespace nk
