/*
 * Times the two phases frame by frame and calls the hooks through which a kind draws them.
 * TransOut leads through OnStart and rising positions to OnHide, TransIn through OnShowStart and
 * falling positions to OnFinish and the owner's callback. The owner watches State and swaps the
 * menus once it is Hide.
 */
#include "ui/menu/MenuTransition.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/menu/Menu.h"

namespace nk {

void MenuTransition::Initialize() {
  State = TransitionState::InMenu;
  OnInitialize();
}

void MenuTransition::TransOut(Menu* from, Menu* to) {
  TargetFrom = from;
  TargetTo = to;
  State = TransitionState::TransOut;
  // Must run before CanRun, which tests whether the object is active.
  OnStart();
  if (!CanRun("out phase")) {
    State = TransitionState::Hide;
    OnHide();
    return;
  }
  StartTask(OutPhase(), "out phase");
}

void MenuTransition::TransIn(std::function<void()> onMenuActive) {
  OnShowStart();
  State = TransitionState::TransIn;
  if (!CanRun("in phase")) {
    State = TransitionState::InMenu;
    OnFinish();
    if (onMenuActive) onMenuActive();
    return;
  }
  StartTask(InPhase(std::move(onMenuActive)), "in phase");
}

bool MenuTransition::CanRun(const char* phase) {
  // The phases are tied to this object, which every kind activates in OnStart. One that
  // cannot be active skips to the phase's end rather than leave its owner waiting.
  if (gameObject().activeInHierarchy()) return true;
  Log::Error("Transition '{}' skips its {}: its object is inactive", gameObject().name(), phase);
  return false;
}

Task<void> MenuTransition::OutPhase() {
  float elapsed = 0;
  while (elapsed < transitionTimeShow) {
    elapsed += engine().time().deltaTime;
    // With a show time of 0.25 s and frames of 0.125 s the positions are 0.5 and 1; the clamp
    // holds a long last frame at 1. A show time of 0 skips the loop, and with it the division.
    Transition(std::clamp(elapsed / transitionTimeShow, 0.0f, 1.0f));
    co_await NextFrame();
  }
  State = TransitionState::Hide;
  OnHide();
}

Task<void> MenuTransition::InPhase(std::function<void()> onMenuActive) {
  float remaining = transitionTimeHide;
  while (remaining > 0) {
    remaining -= engine().time().deltaTime;
    Transition(std::clamp(remaining / transitionTimeHide, 0.0f, 1.0f));
    co_await NextFrame();
  }
  // State is InMenu again before the callback, which may start another transition.
  State = TransitionState::InMenu;
  OnFinish();
  if (onMenuActive) onMenuActive();
}

}  // namespace nk
