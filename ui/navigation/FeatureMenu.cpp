/*
 * The set-up comes in two steps that share chrome_: InitializeAsync wires the bar's buttons once
 * PrepareAsync has had its chance to change the chrome, and Initialize uses it for the title and
 * the companion.
 */
#include "ui/navigation/FeatureMenu.h"

#include <string>

#include "foundation/master/TableTextComponent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "ui/menu/MenuManager.h"
#include "ui/navigation/MenuCompanion.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

Task<void> FeatureMenu::InitializeAsync() {
  co_await PrepareAsync();
  if (!co_await TextTableHasKey(engine(), chrome_.titleKey)) co_return;
  NavigationBarManager* bar = NavigationBarManager::InScene(engine());
  if (!bar) co_return;
  // The target is read after OnBack returns, so OnBack can still change it through MutableChrome.
  bar->BackButton(WhileAlive(this, [this] {
    OnBack();
    if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(chrome_.back.menu, chrome_.back.transition);
  }));
  if (chrome_.helpKey.empty()) {
    // The screens share one bar, so a help button left by another screen has to be turned off.
    bar->InvalidHelpButton();
  } else {
    bar->HelpButton(std::string(chrome_.helpKey), chrome_.helpPages);
  }
}

void FeatureMenu::Initialize() {
  if (NavigationBarManager* bar = NavigationBarManager::InScene(engine())) bar->Open(std::string(chrome_.titleKey));
  if (chrome_.companion)
    if (auto* companion = gameObject().scene().FindObjectOfType<MenuCompanion>(Inactive::Include))
      companion->StandAt(*chrome_.companion);
  InitializeScreen();
}

}  // namespace nk
