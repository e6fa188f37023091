// The root of a UI tree drawn over the screen. A root canvas (one with no enabled canvas
// above it) covers the whole screen: its rectangle is the screen size divided by the scale
// factor of the canvas scaler on the same object (1 without one), whatever its own
// RectTransform says. Canvases are drawn, and hit, in sorting order (higher on top); at
// equal order the later one in the hierarchy is on top. A canvas nested in another is
// part of that canvas's tree. A root canvas with a world camera that draws into a texture
// is laid out on that texture instead of the screen (see Camera).
#pragma once

#include <string>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class Camera;

class Canvas : public Cloneable<Canvas> {
 public:
  int sortingOrder = 0;
  Ref<Camera> worldCamera;

  bool isRootCanvas() const;
  // The camera this canvas is drawn by, when it draws into a texture; else null (the
  // screen).
  Camera* targetCamera() const;
  // The size of what the canvas is laid out on, in pixels: the screen, or the camera's
  // texture.
  Vec2 TargetSize() const;
  // Screen pixels per UI unit.
  float scaleFactor() const;
  // The mapping of the canvas's local coordinates to the screen (the pivot at the centre).
  UiFrame ScreenFrame() const;

  std::string Describe() const override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace nk
