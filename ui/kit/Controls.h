// The kit's composite controls, which screens of several features share: the menu button
// with its mark, the titled card of a group, the slider drawn in pictures, the volume
// slider, the endless number wheel in its column, the gauge that only shows, and the
// message box.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/Text.h"
#include "ui/kit/SceneKit.h"
#include "ui/kit/Theme.h"
#include "ui/picker/InfTimeScrollController.h"
#include "ui/picker/LimTimeScrollController.h"

namespace nk::kit {

// A button of a menu screen: its mark "<name>Icon" at the left, its label "<name>Label" in
// ink.
Button& AddMenuButton(RectTransform& parent, std::string name, std::string label, const Picture& icon, Vec2 position,
                      Vec2 size = {460, 150});

// A framed card of a group on a screen, 1000 wide, from top down height high, with its mark
// "Icon" and its title "Title" at its top left.
RectTransform& AddCard(RectTransform& parent, std::string name, const Picture& icon, const std::string& title,
                       float top, float height);

// A slider drawn in pictures: its track, the fill below the value and the knob.
struct SliderLook {
  Picture track;
  Picture fill;
  Picture knob;
  Vec2 knobSize;
};
Slider& AddSlider(RectTransform& parent, std::string name, Vec2 position, Vec2 size, const SliderLook& look);
// An on/off switch in the settings' pictures: a slider of the whole numbers 0 and 1 that
// flips under a tap and does not follow a drag.
Slider& AddSwitch(RectTransform& parent, std::string name, Vec2 position, Vec2 size = {176, 88});

// A volume slider in the settings' pictures, 0 to 1.
Slider& AddVolumeSlider(RectTransform& parent, std::string name, Vec2 position, Vec2 size = {480, 44});

// An endless number wheel in a masked, framed column that shows three items, the middle one
// between two thin rules, with its unit at the right. The wheel's component is on the
// object "<name>" (the scroll view's content); its mode is the caller's (sixty unless set).
struct WheelLook {
  // The height of one item.
  float pitch = 125;
  int fontSize = type::kDisplay;
};
InfTimeScrollController& AddWheel(RectTransform& parent, const std::string& name, Vec2 position, const char* unit,
                                  const WheelLook& look = {});
// A number wheel with ends, rows 00 to rows - 1, in the same framed column, without a unit.
LimTimeScrollController& AddLimitedWheel(RectTransform& parent, const std::string& name, Vec2 position,
                                         const WheelLook& look, int rows);

// A gauge that only shows its value: a track and a fill inset by inset units each way,
// tinted colour (the pictures are the header's gauges').
Slider& AddGauge(RectTransform& parent, std::string name, Vec2 position, Vec2 size, Color colour, float inset = 3);

// A panel framed as the dialogs are, at position, of size, with a centred text "Text" in the
// dialogs' ink inside the frame's margins; neither takes a touch.
struct MessageBox {
  RectTransform& frame;
  Text& text;
};
MessageBox AddMessageBox(RectTransform& parent, std::string name, Vec2 position, Vec2 size, std::string text,
                         int fontSize);

}  // namespace nk::kit
