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

namespace nk {

class NavigationBarManager final : public Singleton<NavigationBarManager> {
 public:
  // The dialog the help button opens, with "key" (the help topic) and "num" (its pages).
  static constexpr std::string_view kHelpDialog = "MenuHelpDialog";
  // The title keys the screens pass.
  static constexpr std::array<std::string_view, 26> kTitleKeys = {
      "alarm",        "barh_boil",      "bath_check",       "bath_mode",    "bath_private",
      "bath_report",  "bath_support",   "bath_trivia",      "buy_history",  "calmora_program",
      "divination",   "dress_up_and_shop", "environmental_setting", "extension", "help",
      "notice",       "option",         "pedometer",        "profile",      "record",
      "related_links", "sleep_support", "story_still",      "support",      "todo",
      "weather"};
  // The menus back buttons return to by name, with their transition (empty: the default).
  struct BackTarget {
    std::string_view menu;
    std::string_view transition;
  };
  static constexpr std::array<BackTarget, 8> kBackTargets = {{{"HomeMenu", ""},
                                                              {"OptionMenu", "SlideOut"},
                                                              {"SupportMenu", "SlideOut"},
                                                              {"BathTop", "SlideOut"},
                                                              {"BathStyle", "SlideOut"},
                                                              {"BathPrivateInputInfo", "SlideOut"},
                                                              {"BathPrivateResult", "SlideOut"},
                                                              {"CalendarMenu", ""}}};

  Ref<Localize> titleText;
  Ref<Button> backButton;
  Ref<Button> helpButton;
  // The sound effect of both buttons.
  std::string soundName = "SE_007";

  void Open();
  void Open(std::string key);
  void Hide();
  void ChangeTitle(std::string key);
  // Each call replaces what earlier calls set on the same button.
  void BackButton(std::string menuName, std::string transitionName);
  // To a menu of kBackTargets with its transition.
  void BackButton(std::string_view menuName);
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
