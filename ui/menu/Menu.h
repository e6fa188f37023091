// Base of every full screen of a scene. The menu manager calls its operations in a fixed
// order: InitializeAsync (while the old menu transitions out), InitializeCoroutine,
// Initialize, Open (OnOpen), then OnActive once the switch has ended; leaving, OnClose
// before the transition and Hide (OnHide) behind its cover.
//
// A screen class names itself once, `static constexpr std::string_view kMenuName`: its object
// is built under that name, and transitions to it take the type (MenuManager::Transition<M>).
#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Task.h"
#include "ui/ParamDict.h"

namespace nk {

class Menu : public Component {
 public:
  // The object name of the background shown with this menu; empty: the default one.
  std::string background;

  const std::string& Background() const { return background; }
  void SetBackground(std::string name) { background = std::move(name); }
  const Params& InitParam() const { return initParam_; }
  void SetInitParam(Params param) { initParam_ = std::move(param); }

  // Activates the object, then OnOpen.
  void Open();
  // Deactivates the object, then OnHide.
  void Hide();

  // Loads what the menu needs (tables, server data, models); completes at once here.
  virtual Task<void> InitializeAsync();
  // Waits one frame here.
  virtual Task<void> InitializeCoroutine();
  virtual void Initialize() {}
  virtual void OnActive() {}
  virtual void OnOpen() {}
  virtual void OnClose() {}
  virtual void OnHide() {}

 private:
  Params initParam_;
};

// A menu class that declares its name.
template <class M>
concept NamedMenu = std::derived_from<M, Menu> && requires {
  { M::kMenuName } -> std::convertible_to<std::string_view>;
};

}  // namespace nk
