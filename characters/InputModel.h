// Presses on the camera screen's model become drags and clicks: a press that begins on the
// model (and on no screen control) drags it once the pointer has moved TOLERANCE inches,
// in world units of the main camera; released before that, it is a click. A second finger
// ends it all: the press input then ignores everything until every finger is lifted.
#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"

namespace nk {

class ModelRaycaster;

class InputModel final : public Component {
 public:
  static constexpr float TOLERANCE = 0.034f;
  // The dots per inch of the app's 1080 x 1920 screen, as a phone of that size has them.
  static constexpr float kScreenDpi = 400;

  bool beRay = false;
  bool isDrag = false;
  bool isMultiTouch = false;
  std::optional<Vec2> startPosition;
  std::optional<Vec2> backMousePosition;

  Event<Vec3> DragEvent;
  Event<> ClickEvent;

  void ResetParam();

 protected:
  void Update() override;

 private:
  bool RayCheck(Vec2 pointer) const;
  std::optional<Vec3> DragCheck(Vec2 pointer);
};

}  // namespace nk
