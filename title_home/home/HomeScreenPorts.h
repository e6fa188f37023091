// What the home screen uses of the features above it, as ports they implement: the
// character selector (shop), the background pictures of the shop's items, and the camera
// picture behind the model and the weather icon (daily tools). The home holds them by Ref
// and goes on without any of them; the alarm slots it reads through the alarm's own port.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/Sprite.h"
#include "platform/core/Component.h"
#include "ui/header/HeaderPorts.h"

namespace nk {

// Which screen shows the character selector.
enum class CharaDisplayState { home = 0, shop = 1, memory = 2, profile = 3 };

class HomeCharaSelectorPort : public CharaSelectionPort {
 public:
  virtual void SetDisplayState(CharaDisplayState state) = 0;
  // The chosen and the previous character back to the companion, the buttons and the
  // intimacy levels anew; needs the intimacy table loaded.
  virtual void CharaChangeInitialize() = 0;
  // Opens the selector's dialog under the header key (empty: the default one); a selector
  // without a dialog opens nothing.
  virtual void OpenSelectDialog(const std::string& /*header*/) {}
};

class BackgroundSpritePort : public Component {
 public:
  // The picture of a background item; null when there is none.
  virtual SpritePtr GetSettingSprite(int bgNumber) = 0;
};

// The camera picture that stands for background 0, behind the companion on the home (view 0)
// and in the shop (view 1).
class CameraBackgroundPort : public Component {
 public:
  virtual void SetCameraViewNumber(int view) = 0;
  virtual bool ARModePlay() const = 0;
  // The shop's parts, which a home without a shop leaves as they are: the raw image that
  // shows the picture on a screen (0 home, 1 shop), hidden until the camera starts there;
  // the shop's AR button, disabled while the camera starts and runs; the costume set being
  // dressed (0 main, 1 status); AR on or off as the shop's saving and resets set it.
  virtual void SetView(int /*index*/, GameObject* /*view*/) {}
  virtual void SetARButton(Button* /*button*/) {}
  virtual void SetDressUpState(int /*state*/) {}
  virtual void SetARModePlay(bool /*play*/) {}
  // Asks for the camera and starts its picture; without the camera nothing runs.
  virtual void OnClickARButton() = 0;
  // Starts the camera again when AR is on (after a suspension); nothing otherwise.
  virtual void Init() {}
  virtual void CloseCamera() = 0;
  virtual void ARModeEnd() = 0;
};

class WeatherIconPort : public Component {
 public:
  // Shows the icon of a weather code (1 to 13).
  virtual void SetWeather(int weather) = 0;
};

}  // namespace nk
