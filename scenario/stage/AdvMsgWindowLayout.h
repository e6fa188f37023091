// The parts a message window is built of, built one way for every window that shows the
// tag language's messages (the talk box, the story player, the text-speed sample): the
// message text at the story's own size in its mask, the frames that changewindow switches,
// the name plate and the page-end mark. Each part is added to the parent given, in the
// order the caller adds them, which is the order they draw in.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/canvas/RectTransform.h"
#include "platform/canvas/Sprite.h"
#include "scenario/stage/AdvMsgText.h"
#include "scenario/stage/AdvNameText.h"
#include "scenario/stage/AdvTextWindow.h"

namespace nk {

class AdvMsgWindowLayout {
 public:
  // The message area at the story's message size: twenty characters of MESSAGE_TEXT_SIZE
  // a line, three lines in view. A window scales it down to its own size.
  static constexpr Vec2 kTextArea{1200, 222};

  struct TextPlace {
    std::string maskName = "TextMask";
    std::string textName = "MessageText";
    // The mask's upper left corner, from the parent's upper left corner.
    Vec2 topLeft;
    float scale = 1;
    Color ink;
  };
  // The message text and its typewriter, in a mask that shows the lines in view.
  static AdvMsgText& AddMessageText(RectTransform& parent, const TextPlace& place);

  // The normal and the alternative frame (hidden), each stretched over window, and the
  // switch between them on holder.
  static AdvTextWindow& AddFrames(RectTransform& window, GameObject& holder, std::string_view normalPicture,
                                  std::string_view alternativePicture, SpriteBorder slices);

  struct NamePlate {
    GameObject& plate;
    AdvNameText& name;
  };
  // The name plate astride the window's upper edge, its name centred on it.
  static NamePlate AddNamePlate(RectTransform& window, std::string_view picture, SpriteBorder slices);

  // The page-end mark at position from parent's centre, hidden until a page is done.
  static RectTransform& AddWaitIcon(RectTransform& parent, std::string_view picture, Vec2 position);
};

}  // namespace nk
