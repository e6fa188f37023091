// Shows one menu of the scene at a time and switches to another through a transition,
// while the next menu prepares itself behind it. One switch runs at a time; a request
// during a switch is dropped. There is no history: only the menu entered from "HomeMenu"
// is remembered, for back buttons.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/scene/Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/ParamDict.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuSystemBackground.h"
#include "ui/menu/MenuTransition.h"

namespace nk {

enum class ForceLoad { No, Yes };

class MenuManager final : public Singleton<MenuManager> {
 public:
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

  Menu* FindMenu(std::string_view name) const;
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
