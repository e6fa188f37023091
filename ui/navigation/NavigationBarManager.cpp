/*
 * Drives the bar's title, its visibility and its two buttons. Both buttons go through SetTap,
 * which installs a single listener that plays the sound and then runs the action. The sound, menu
 * and dialog managers are looked up at the tap, and a missing one only skips its own part.
 */
#include "ui/navigation/NavigationBarManager.h"

#include <fmt/format.h>

#include "foundation/sound/SoundManager.h"
#include "platform/core/GameObject.h"
#include "ui/ParamDict.h"
#include "ui/ParamArgs.h"
#include "ui/dialog/HelpDialog.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/menu/MenuManager.h"

namespace nk {
namespace {

// A manager without children gives null, which makes Open and Hide do nothing and isOpen false.
GameObject* Bar(const GameObject& manager) { return manager.childCount() > 0 ? &manager.GetChild(0) : nullptr; }

}  // namespace

void NavigationBarManager::Open() {
  if (GameObject* bar = Bar(gameObject())) bar->SetActive(true);
}

void NavigationBarManager::Open(std::string key) {
  // The title first, so the label never shows the previous key as it turns on.
  ChangeTitle(std::move(key));
  Open();
}

void NavigationBarManager::Hide() {
  if (GameObject* bar = Bar(gameObject())) bar->SetActive(false);
}

bool NavigationBarManager::isOpen() const {
  const GameObject* bar = Bar(gameObject());
  return bar && bar->activeSelf();
}

void NavigationBarManager::ChangeTitle(std::string key) {
  if (titleText) titleText->UpdateKey(std::move(key));
}

// Also turns the button on, which undoes an earlier InvalidBackButton or InvalidHelpButton.
void NavigationBarManager::SetTap(const Ref<Button>& button, std::function<void()> action) {
  if (!button) return;
  button->gameObject().SetActive(true);
  // Without this, a tap would also run the actions that earlier screens set.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener(WhileAlive(this, [this, action = std::move(action)] {
    // The sound name is read at the tap, so a change to it reaches buttons already set up.
    if (SoundManager* sound = SoundManager::InScene(engine())) sound->PlaySe(soundName);
    if (action) action();
  }));
}

void NavigationBarManager::BackButton(std::string menuName, std::string transitionName) {
  SetTap(backButton, [this, menuName = std::move(menuName), transitionName = std::move(transitionName)] {
    if (MenuManager* menus = MenuManager::InScene(engine())) menus->Transition(menuName, transitionName, nullptr, ForceLoad::No);
  });
}

void NavigationBarManager::BackButton(std::function<void()> action) { SetTap(backButton, std::move(action)); }

void NavigationBarManager::HelpButton(std::string key, int num) {
  // One dictionary, built now from the typed arguments, for every opening.
  Params params = ToParams(HelpDialog::Args{.key = std::move(key), .num = num});
  SetTap(helpButton, [this, params] {
    if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Open(HelpDialog::kDialogName, params);
  });
}

void NavigationBarManager::InvalidBackButton() {
  if (backButton) backButton->gameObject().SetActive(false);
}

void NavigationBarManager::InvalidHelpButton() {
  if (helpButton) helpButton->gameObject().SetActive(false);
}

// An active bar with the key alarm and both buttons on gives: open "alarm" back help. The buttons
// are judged by their own active flag, so they can be listed while the bar is hidden.
std::string NavigationBarManager::Describe() const {
  auto shown = [](const Ref<Button>& b) { return b && b->gameObject().activeSelf(); };
  return fmt::format("{} \"{}\"{}{}", isOpen() ? "open" : "hidden", titleText ? titleText->key : "",
                     shown(backButton) ? " back" : "", shown(helpButton) ? " help" : "");
}

}  // namespace nk
