// The root of a UI tree drawn over the screen. A root canvas (one with no enabled canvas
// above it) covers the whole screen: its rectangle is the screen size divided by the scale
// factor of the canvas scaler on the same object (1 without one), whatever its own
// RectTransform says. Canvases are drawn, and hit, in sorting order (higher on top); at
// equal order the later one in the hierarchy is on top. A canvas nested in another is
// part of that canvas's tree, unless it overrides the sorting: then it is drawn, and hit,
// among the root canvases at its own sorting order (at equal order above the canvas it is
// nested in), and that canvas's tree leaves it out; its layout, the groups and the masks
// above it still hold. A root canvas with a world camera that draws into a texture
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
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value);
  // Live, nested and overriding the sorting: left out of the tree it is nested in.
  bool sortsApart() const;
  // Drawn and hit on its own among the root canvases: a root canvas, or one that sorts
  // apart.
  bool sortsOnItsOwn() const { return isRootCanvas() || sortsApart(); }
  // The root canvas this one is nested in (itself for a root canvas).
  const Canvas& rootCanvas() const;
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
  // The mapping of its own tree to the screen: ScreenFrame for a root canvas, its place in
  // the canvas above for a nested one.
  UiFrame TreeFrame() const;

  std::string Describe() const override;
  void RemapReferences(const CloneMap& map) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool overrideSorting_ = false;
};

}  // namespace nk
