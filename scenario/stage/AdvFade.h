// The story stage's full-screen colour fade: an image whose alpha moves linearly to 0 (fade
// in) or to 1 (fade out) over a time, after an optional delay, whatever the frame rate. A
// fade of time and delay 0 acts at once. Times are clamped to 0 .. kMaxSeconds, so a
// script's negative or huge time neither runs backwards nor holds the story.
#pragma once

#include "platform/canvas/Image.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace nk {

class AdvFade final : public Component {
 public:
  static constexpr float kMaxSeconds = 30;

  // Keeps the stored alpha unless alpha is set.
  void SetColor(float r, float g, float b, float a, bool alpha);
  void fadeIn(float sec, float delay);
  void fadeOut(float sec, float delay);
  bool isUpdate() const { return _isFadeIn || _isFadeOut; }
  bool isDisp() const;
  float alpha() const { return _img ? _img->color().a : 0; }

  // One fade step of dt seconds (the per-frame step, public for the stage's tests).
  void Step(float dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Begin(float sec, float delay, float target);

  Ref<Image> _img;
  bool _isFadeIn = false;
  bool _isFadeOut = false;
  Color _color{0, 0, 0, 1};
  float _delay = 0;
  float _tgtTime = 0;
  float _tgtAlpha = 1;
};

}  // namespace nk
