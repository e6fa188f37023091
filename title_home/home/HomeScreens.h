// The look of the home screen's own parts: the round feature buttons, the weather button
// and the home tutorial's layer. The home scene places them and wires the features to them.
#pragma once

#include "platform/canvas/Button.h"
#include "platform/canvas/RectTransform.h"
#include "ui/kit/SceneKit.h"

namespace nk {

class HomeWeatherIcon;
class Home_Tutorial;

// A round feature button "<name>" of the picture, with its caption "<name>Label" below it.
Button& AddFeatureButton(RectTransform& parent, const char* name, const char* label, const kit::Picture& picture,
                         Vec2 at, float size);
// "WeatherButton", leading to the weather: its two looks, the icon "WeatherIcon" (hidden
// until a weather is set; the caller gives it the weather icon) and the highest and lowest
// temperatures.
HomeWeatherIcon& AddWeatherButton(RectTransform& parent);
// "HomeTutorial" over canvas: the dim with its hole, the ring that marks the hole, the glow
// on the header and the touch block.
Home_Tutorial& AddTutorial(RectTransform& canvas);

}  // namespace nk
