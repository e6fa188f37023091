// "HelpMenu": the help topics of the options, under the title bar ("help", back to the
// options); the help button rests here.
#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "title_home/help/HeplScroll.h"
#include "ui/navigation/FeatureMenu.h"

namespace nk {

class HelpMenuManager final : public FeatureMenu {
 public:
  static constexpr std::string_view kMenuName = "HelpMenu";
  static constexpr const char* kTitleKey = "help";

  Ref<HeplScroll> heplScroll;

  HelpMenuManager();

  void OnHide() override;

 protected:
  void InitializeScreen() override;
};

}  // namespace nk
