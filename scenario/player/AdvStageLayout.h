// The story player's screen, built over a full-screen rectangle: the background layers and
// the five model images, the tap area, the message window with its name plate, page-end
// mark and full-voice mark, the choice buttons, the menu button with its slide-in list
// (auto, fast-forward, full screen, backlog, close) and the skip button, the caption, the
// banners (title, to be continued, story clear), the blur frame, the fade, the backlog view
// and the skip confirmation, linked to a fresh AdvScene on the root object "AdvRoot".
#pragma once

#include "platform/canvas/RectTransform.h"
#include "scenario/player/AdvScene.h"

namespace nk {

class AdvStageLayout {
 public:
  static constexpr const char* kObjectName = "AdvRoot";
  // The names of the controls, for taps by name.
  static constexpr const char* kTapArea = "AdvTapArea";
  static constexpr const char* kMenuButton = "AdvMenuButton";
  static constexpr const char* kSkipButton = "AdvSkipButton";

  static AdvScene& Create(RectTransform& parent);
};

}  // namespace nk
