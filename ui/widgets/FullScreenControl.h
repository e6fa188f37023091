// Slides the screen's controls away for a clean full-screen view and back again. Each
// control that slides carries a FullScreen part; the shared FullScreenControl holds the
// request (slide away, slide back) and whether the controls are shown. Every part starts one
// tween per request, of 0.3 s with an ease-out cubic curve from wherever it stands; a touch
// anywhere while the controls are hidden brings them back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nk {

class FullScreen;
class Tween;

class FullScreenControl final : public Component {
 public:
  static constexpr double kSlideSeconds = 0.3;

  // A slide back, or a slide away, is requested or running.
  bool slideIn = false;
  bool slideOut = false;
  // The controls are shown; true from the start.
  bool slideState = false;

  bool SlideState() const { return slideState; }
  // Requests a slide away when nothing is requested and the controls are shown.
  void FullScreenStart();
  // Requests a slide back when nothing is requested and the controls are hidden.
  void FullScreenEnd();
  // Each part, once a frame: starts its tween for the request, once.
  void SlideIn(FullScreen& part, Vec2 position);
  void SlideOut(FullScreen& part, Vec2 position);
  // No slide of the parts runs (tweens of anything else do not count).
  bool GetMoveEnd() const;

  std::string Describe() const override;

 protected:
  void Start() override { slideState = true; }
  void Update() override;

 private:
  void Request(bool in);
  void Slide(FullScreen& part, Vec2 position, bool in);

  // Grows with every request, so that each part serves it once.
  std::uint64_t request_ = 0;
  std::vector<std::weak_ptr<Tween>> slides_;
};

// A control that slides: its shown place is where it stands at start, its hidden place
// (movePosX, movePosY) is set in the scene.
class FullScreen final : public Component {
 public:
  Ref<FullScreenControl> screenControl;
  float movePosX = 0, movePosY = 0;
  Vec2 initialPos, movePos;

 protected:
  void Start() override;
  void Update() override;

 private:
  friend class FullScreenControl;
  std::uint64_t served_ = 0;
  std::weak_ptr<Tween> tween_;
};

}  // namespace nk
