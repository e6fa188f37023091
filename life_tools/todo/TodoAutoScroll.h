// The edge zones of the todo list: while a row is lifted and the pointer rests in the zone
// above the list (or below it), the list scrolls that way by itself, and stops at its ends.
#pragma once

#include "platform/canvas/ScrollRect.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class TodoAutoScroll final : public Component {
 public:
  bool isUpScroll = false;
  bool isDownScroll = false;
  Ref<ScrollRect> scroll;
  // Units a second.
  float speed = 100;

  void UpScrollEnter();
  void UpScrollExit() { isUpScroll = false; }
  void DownScrollEnter();
  void DownScrollExit() { isDownScroll = false; }
  Task<void> UpScroll();
  Task<void> DownScroll();
  // The pointer let go: both zones stop.
  void PointerUp();
};

}  // namespace nk
