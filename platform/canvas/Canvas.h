// The root of a UI tree drawn over the screen. A root canvas (one with no enabled canvas
// above it) covers the whole screen: its rectangle is the screen size divided by the scale
// factor of the canvas scaler on the same object (1 without one), whatever its own
// RectTransform says. Canvases are drawn, and hit, in sorting order (higher on top); at
// equal order the later one in the hierarchy is on top. A canvas nested in another is
// part of that canvas's tree.
#pragma once

#include <string>

#include "platform/canvas/RectTransform.h"
#include "platform/core/Component.h"

namespace nk {

class Canvas : public Cloneable<Canvas> {
 public:
  int sortingOrder = 0;

  bool isRootCanvas() const;
  // Screen pixels per UI unit.
  float scaleFactor() const;
  // The mapping of the canvas's local coordinates to the screen (the pivot at the centre).
  UiFrame ScreenFrame() const;

  std::string Describe() const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace nk
