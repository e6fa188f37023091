// A banner of the story stage (the title, "to be continued", "story clear"): shown while its
// animation parameter is set, fading in and out over kFadeSeconds.
#pragma once

#include <string>

#include "platform/canvas/CanvasGroup.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace nk {

class AdvBanner final : public Component {
 public:
  static constexpr float kFadeSeconds = 0.4f;

  // The parameter's name ("TitleStart", "SlideIn", "StoryClear").
  std::string parameter;
  // Seconds the banner stays before it goes by itself; 0: until its parameter is cleared.
  float holdSeconds = 0;

  void SetBool(const std::string& name, bool value) {
    if (name != parameter) return;
    if (value && !shown_) shownFor_ = 0;
    shown_ = value;
  }
  bool GetBool(const std::string& name) const { return name == parameter && shown_; }
  // The banner is on the screen (its parameter set, and its hold not run out).
  bool shown() const { return shown_ && (holdSeconds <= 0 || shownFor_ < holdSeconds); }

 protected:
  void Update() override;

 private:
  bool shown_ = false;
  float shownFor_ = 0;
};

}  // namespace nk
