// The option screen ("OptionMenu" of the home scene): the hub of the settings, the profile,
// the help, the support and the related links (menu transitions bound in the scene), and of
// the review, the cache clear and the take-over of an account onto this device. Its back
// button returns to "HomeMenu"; the companion stays out of sight while it shows.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class MenuModelController;

class OptionMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "OptionMenu";
  static constexpr std::string_view kTitleKey = "option";

  Ref<MenuModelController> modelController;

  OptionMenuManager();

  void OnReview();
  void OnCashClear();
  void OnTakeOver();
};

}  // namespace nk
