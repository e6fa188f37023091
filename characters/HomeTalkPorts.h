// What the home talk uses of the features above it, as ports they implement: the talk box
// that plays a talk script on the home model, and the share dialog's screen capture, during
// which taps on the model are refused.
#pragma once

#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace nk {

class TalkBoxPort : public Component {
 public:
  // Plays the script to its end, then calls callback (when given).
  virtual Task<void> TalkPlay(std::string text, std::function<void()> callback) = 0;
  // Ends the talk that plays now, voice and window; its callback runs on the next frame.
  virtual void TalkStop() {}
};

class ScreenCapturePort : public Component {
 public:
  virtual bool IsCapImage() const = 0;
};

}  // namespace nk
