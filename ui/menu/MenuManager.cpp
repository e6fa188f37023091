/*
 * Runs a menu switch as two tasks: Prepare loads the next menu while the transition covers the old
 * one, and Switch waits for both the cover and the loading before it swaps the menus. Transition
 * checks a request and sets isTransitioning, which turns away further requests until EndSwitch
 * clears it. Initialize opens the first menu directly, without a transition.
 */
#include "ui/menu/MenuManager.h"

#include "platform/core/Log.h"

namespace nk {
namespace {

// Passes the outcome of InitializeAsync, an exception included, to done, so that a failure is
// thrown again where Switch awaits it instead of leaving Switch waiting.
Task<void> Prepare(Ref<Menu> menu, Completion<> done) {
  try {
    if (menu) co_await menu->InitializeAsync();
    done.Set();
  } catch (...) {
    done.SetException(std::current_exception());
  }
}

}  // namespace

void MenuManager::Start() {
  if (autoInit) StartTask(Initialize(), "initialize");
  isTransitioning = false;
}

Menu* MenuManager::FindMenu(std::string_view name) const {
  for (const auto& menu : menuList)
    if (menu && menu->gameObject().name() == name) return menu.get();
  return nullptr;
}

// An unknown name gives null, not the default transition, so Transition refuses the request.
MenuTransition* MenuManager::FindTransition(std::string_view name) const {
  if (name.empty()) return defaultTransition.get();
  for (const auto& transition : transitionList)
    if (transition && transition->gameObject().name() == name) return transition.get();
  return nullptr;
}

Task<void> MenuManager::Initialize() {
  if (isInitialized) co_return;
  for (auto& menu : menuList)
    if (menu) menu->gameObject().SetActive(false);
  for (auto& transition : transitionList)
    if (transition) transition->Initialize();
  if (Ref<Menu> first = FindMenu(firstMenuName)) {
    co_await first->InitializeAsync();
    // Tested again because the menu may have gone during the wait.
    if (first) {
      if (background) background->SetBackground(first->Background());
      first->Initialize();
      first->Open();
      currentMenu_ = first;
    }
  }
  isInitialized = true;
}

void MenuManager::Transition(std::string_view menuName, std::string_view transitionName, Params param,
                             ForceLoad forceLoad) {
  if (isTransitioning) {
    Log::Info("fail transition : transitioning");
    return;
  }
  Menu* current = currentMenu_.get();
  // ForceLoad::Yes lets a menu switch to itself: current and next are then one object, which is
  // closed, hidden and opened again.
  if (current && current->gameObject().name() == menuName && forceLoad == ForceLoad::No) {
    Log::Info("{} is already opened", menuName);
    return;
  }
  // Both names are resolved before the manager turns busy, so a wrong name cannot leave
  // it refusing every later request.
  MenuTransition* transition = FindTransition(transitionName);
  Menu* next = FindMenu(menuName);
  if (!transition || !next) {
    Log::Error("Menu transition to '{}' with '{}' refused: {} in this scene", menuName, transitionName,
               !next ? "no such menu" : "no such transition");
    return;
  }
  isTransitioning = true;
  Log::Info("Menu transition: {} -> {} ({})", current ? current->gameObject().name() : "-", menuName,
            transition->gameObject().name());
  // Set only on leaving the hub, so moves between other menus keep the earlier entry.
  if (current && current->gameObject().name() == kHubMenuName) firstTransitionMenu_ = next;
  // Must precede Prepare, so that InitializeAsync can already read the parameters.
  next->SetInitParam(std::move(param));
  if (current) current->OnClose();
  transition->TransOut(current, next);
  Completion<> prepared;
  StartTask(Prepare(next, prepared), "prepare next menu");
  StartTask(Switch(current, next, transition, prepared), "switch menus");
}

Task<void> MenuManager::Switch(Ref<Menu> current, Ref<Menu> next, Ref<MenuTransition> transition,
                               Completion<> prepared) {
  // A transition that has gone ends the wait too, as its State could no longer reach Hide.
  co_await Until([transition] { return !transition || transition->State == MenuTransition::TransitionState::Hide; });
  try {
    co_await prepared;
    if (next) co_await next->InitializeCoroutine();
  } catch (const std::exception& e) {
    // The old menu stays: uncover it and accept requests again.
    Log::Error("Menu '{}' failed to initialise: {}", next ? next->gameObject().name() : "?", e.what());
    if (transition) transition->TransIn([this] { EndSwitch(); });
    co_return;
  }
  // Without a transition or a next menu there is nothing to swap: the old menu stays current and
  // requests are accepted again.
  if (!transition || !next) {
    EndSwitch();
    co_return;
  }
  if (current) current->Hide();
  if (background) background->SetBackground(next->Background());
  next->Initialize();
  next->Open();
  // Set before TransIn, which calls back at once when the transition's object is inactive; the
  // callback reads currentMenu_.
  currentMenu_ = next;
  // EndSwitch comes before OnActive, so that OnActive can itself request the next switch.
  transition->TransIn([this] {
    EndSwitch();
    if (Menu* menu = currentMenu_.get()) {
      Log::Info("Menu active: {}", menu->gameObject().name());
      menu->OnActive();
    }
  });
}

void MenuManager::EndSwitch() { isTransitioning = false; }

}  // namespace nk
