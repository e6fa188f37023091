// The talk box's screen layout: the window at the bottom of the screen with its frames (the
// normal and the alternative one), the name plate, the two window sets (the plain one, and
// one with the companion's face beside a narrower text), the wait icons and the tap area,
// dressed in the app's talk pictures and linked to a fresh AdvTalkManager and AdvInstant.
#pragma once

#include <memory>

#include "platform/canvas/RectTransform.h"
#include "scenario/talk/AdvTalkManager.h"
#include "scenario/talk/TalkModel.h"

namespace nk {

class AdvTalkBoxLayout {
 public:
  static constexpr const char* kObjectName = "AdvTalkManager";

  // A talk box over the whole of parent, speaking with model (none: no model moves).
  static AdvTalkManager& Create(RectTransform& parent, std::unique_ptr<TalkModel> model = nullptr);
};

}  // namespace nk
