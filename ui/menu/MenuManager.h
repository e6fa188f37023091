// Shows one menu of the scene at a time and switches to another through a transition,
// while the next menu prepares itself behind it. One switch runs at a time; a request
// during a switch is dropped. There is no history: only the menu entered from the hub menu
// (kHubMenuName) is remembered, for back buttons. Screens are reached by their type,
// Transition<NoticeMenu>(); the forms that take a name serve the driver's text.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/scene/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/ParamArgs.h"
#include "ui/ParamDict.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuSystemBackground.h"
#include "ui/menu/MenuTransition.h"

namespace nk {

enum class ForceLoad { No, Yes };

class MenuManager final : public Singleton<MenuManager> {
 public:
  // The home screen's name: the menu the excursions start from.
  static constexpr std::string_view kHubMenuName = "HomeMenu";

  bool autoInit = true;
  std::string firstMenuName = "MainMenu";
  std::vector<Ref<Menu>> menuList;
  Ref<MenuTransition> defaultTransition;
  std::vector<Ref<MenuTransition>> transitionList;
  Ref<MenuSystemBackground> background;
  bool isInitialized = false;
  bool isTransitioning = false;

  Menu* CurrentMenu() const { return currentMenu_.get(); }
  void SetCurrentMenu(Menu* menu) { currentMenu_ = menu; }
  Menu* FirstTransitionMenu() const { return firstTransitionMenu_.get(); }
  void SetFirstTransitionMenu(Menu* menu) { firstTransitionMenu_ = menu; }

  // Initialises once; later calls complete at once.
  Task<void> Initialize();
  // Switches to the menu named menuName with the transition named transitionName (empty:
  // the default one). Completion shows as the new menu's OnActive.
  void Transition(std::string_view menuName, std::string_view transitionName = {}, Params param = nullptr,
                  ForceLoad forceLoad = ForceLoad::No);

  // Switches to the menu of type M, with the transition of type T or the one named
  // transitionName.
  template <NamedMenu M>
  void Transition(std::string_view transitionName = {}, Params param = nullptr, ForceLoad forceLoad = ForceLoad::No) {
    Transition(M::kMenuName, transitionName, std::move(param), forceLoad);
  }
  template <NamedMenu M, NamedTransition T>
  void Transition(Params param = nullptr, ForceLoad forceLoad = ForceLoad::No) {
    Transition(M::kMenuName, T::kTransitionName, std::move(param), forceLoad);
  }
  // The same for a menu with typed arguments (ui/menu/MenuArgs.h).
  template <NamedMenu M>
    requires HasArgs<M>
  void Transition(const typename M::Args& args, std::string_view transitionName = {},
                  ForceLoad forceLoad = ForceLoad::No) {
    Transition(M::kMenuName, transitionName, ToParams(args), forceLoad);
  }
  template <NamedMenu M, NamedTransition T>
    requires HasArgs<M>
  void Transition(const typename M::Args& args, ForceLoad forceLoad = ForceLoad::No) {
    Transition(M::kMenuName, T::kTransitionName, ToParams(args), forceLoad);
  }

  Menu* FindMenu(std::string_view name) const;
  // The menu of type M of this scene, or null.
  template <NamedMenu M>
  M* Find() const {
    return dynamic_cast<M*>(FindMenu(M::kMenuName));
  }
  MenuTransition* FindTransition(std::string_view name) const;

 protected:
  void Start() override;

 private:
  Task<void> Switch(Ref<Menu> current, Ref<Menu> next, Ref<MenuTransition> transition, Completion<> prepared);
  void EndSwitch();

  Ref<Menu> currentMenu_;
  Ref<Menu> firstTransitionMenu_;
};

}  // namespace nk
