// Base of the transitions between menus and between scenes. The out phase runs the cover
// from 0 to 1 over transitionTimeShow, then the state waits in Hide while the owner swaps
// what is shown; the in phase runs it back to 0 over transitionTimeHide. Kinds turn the
// position into a fade, a cross-fade, a slide or an animation.
#pragma once

#include <concepts>
#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class Menu;

// A transition kind that declares the name its object is built under, so that a
// transition to a menu can take its type.
template <class T>
concept NamedTransition = requires {
  { T::kTransitionName } -> std::convertible_to<std::string_view>;
};

class MenuTransition : public Component {
 public:
  enum class TransitionState { InMenu = 0, TransOut = 1, Hide = 2, TransIn = 3 };

  TransitionState State = TransitionState::InMenu;
  Ref<Menu> TargetFrom;
  Ref<Menu> TargetTo;
  float transitionTimeShow = 0.2f;
  float transitionTimeHide = 0.2f;

  // State InMenu, then OnInitialize.
  void Initialize();
  // Starts the out phase; its first step runs at once.
  void TransOut(Menu* from, Menu* to);
  // Starts the in phase; onMenuActive runs when it has ended.
  void TransIn(std::function<void()> onMenuActive);

 protected:
  virtual void OnInitialize() {}
  // 0: the menus fully visible, 1: fully covered.
  virtual void Transition(float /*pos*/) {}
  virtual void OnStart() {}
  virtual void OnHide() {}
  virtual void OnShowStart() {}
  virtual void OnFinish() {}

 private:
  Task<void> OutPhase();
  Task<void> InPhase(std::function<void()> onMenuActive);
  bool CanRun(const char* phase);
};

}  // namespace nk
