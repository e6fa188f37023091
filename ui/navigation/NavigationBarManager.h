// The title bar across the top of every feature screen of the home scene: a title from a
// text key, a back button and a help button. It keeps no history: each screen sets it up
// when it opens, telling the back button where to go or what to run. The bar is the first
// child of the manager's object, which itself stays active.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/master/Localize.h"
#include "foundation/scene/Singleton.h"
#include "platform/canvas/Button.h"
#include "platform/core/Ref.h"
#include "ui/menu/Menu.h"
#include "ui/menu/MenuTransition.h"

namespace nk {

class NavigationBarManager final : public Singleton<NavigationBarManager> {
 public:
  // The title keys the screens pass.
  static constexpr std::array<std::string_view, 26> kTitleKeys = {
      "alarm",        "barh_boil",      "bath_check",       "bath_mode",    "bath_private",
      "bath_report",  "bath_support",   "bath_trivia",      "buy_history",  "calmora_program",
      "divination",   "dress_up_and_shop", "environmental_setting", "extension", "help",
      "notice",       "option",         "pedometer",        "profile",      "record",
      "related_links", "sleep_support", "story_still",      "support",      "todo",
      "weather"};

  Ref<Localize> titleText;
  Ref<Button> backButton;
  Ref<Button> helpButton;
  // The sound effect of both buttons.
  std::string soundName = "SE_007";

  void Open();
  void Open(std::string key);
  void Hide();
  void ChangeTitle(std::string key);
  // Each call replaces what earlier calls set on the same button. The back button leads to
  // the menu of type M (with the transition of type T, or the default one); the forms that
  // take a name serve names read as text.
  template <NamedMenu M>
  void BackButton() {
    BackButton(std::string(M::kMenuName), std::string());
  }
  template <NamedMenu M, NamedTransition T>
  void BackButton() {
    BackButton(std::string(M::kMenuName), std::string(T::kTransitionName));
  }
  void BackButton(std::string menuName, std::string transitionName);
  void BackButton(std::function<void()> action);
  void HelpButton(std::string key, int num);
  void InvalidBackButton();
  void InvalidHelpButton();

  bool isOpen() const;
  std::string Describe() const override;

 private:
  void SetTap(const Ref<Button>& button, std::function<void()> action);
};

}  // namespace nk
