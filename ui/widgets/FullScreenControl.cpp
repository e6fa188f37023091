/*
 * Slides controls off the screen and back by sharing one request among many parts. A touch or a
 * FullScreenStart/FullScreenEnd call raises a direction flag and a new request number. FullScreen
 * parts poll the control every frame and start one tween each for that number. The end of a tween
 * lowers the flag and records whether the controls are shown, which lets the next request in.
 */
#include "ui/widgets/FullScreenControl.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/canvas/RectTransform.h"
#include "platform/input/InputSystem.h"
#include "ui/widgets/AnchorTween.h"

namespace nk {

void FullScreenControl::Request(bool in) {
  (in ? slideIn : slideOut) = true;
  // The new number differs from the one kept in a part's served_, so the part answers this request
  // once.
  ++request_;
}

void FullScreenControl::FullScreenStart() {
  if (!slideIn && !slideOut && slideState) Request(false);
}

void FullScreenControl::FullScreenEnd() {
  if (!slideIn && !slideOut && !slideState) Request(true);
}

void FullScreenControl::Update() {
  // A touch anywhere brings the controls back.
  if (InputSystem::Of(engine()).primaryHeld() && !slideIn && !slideOut && !slideState) Request(true);
}

void FullScreenControl::SlideIn(FullScreen& part, Vec2 position) {
  if (slideIn && !slideOut) Slide(part, position, true);
}

void FullScreenControl::SlideOut(FullScreen& part, Vec2 position) {
  if (slideOut && !slideIn) Slide(part, position, false);
}

void FullScreenControl::Slide(FullScreen& part, Vec2 position, bool in) {
  // Parts call in every frame while the flag is up; without this check the slide would start again
  // each frame.
  if (part.served_ == request_) return;
  part.served_ = request_;
  RectTransform* rect = RectTransform::Find(part.gameObject());
  if (!rect) return;
  // The first tween to end clears the flag, so a part that began later may still be sliding when
  // the next request comes.
  if (auto running = part.tween_.lock()) running->Kill();
  Tween& tween = MoveAnchored(*rect, position, kSlideSeconds)
                     .SetEase(Ease::OutCubic)
                     .OnComplete(WhileAlive(this, [this, in] {
                       // The first tween of a request to finish settles the state; the others
                       // write the same values again.
                       if (in) {
                         slideIn = false;
                         slideState = true;
                       } else {
                         slideOut = false;
                         slideState = false;
                       }
                     }));
  part.tween_ = tween.weak_from_this();
  std::erase_if(slides_, [](const std::weak_ptr<Tween>& t) { return t.expired(); });
  slides_.push_back(part.tween_);
}

bool FullScreenControl::GetMoveEnd() const {
  // With no slides listed, or just ended ones, the answer is true.
  return std::none_of(slides_.begin(), slides_.end(), [](const std::weak_ptr<Tween>& t) {
    auto tween = t.lock();
    return tween && tween->isActive() && tween->targetAlive();
  });
}

std::string FullScreenControl::Describe() const {
  return fmt::format("{}{}{}", slideState ? "shown" : "hidden", slideIn ? " sliding back" : "",
                     slideOut ? " sliding away" : "");
}

void FullScreen::Start() {
  if (RectTransform* rect = RectTransform::Find(gameObject())) initialPos = rect->anchoredPosition;
  movePos = Vec2(movePosX, movePosY);
}

void FullScreen::Update() {
  if (!screenControl) return;
  screenControl->SlideIn(*this, initialPos);
  screenControl->SlideOut(*this, movePos);
}

}  // namespace nk
