// "HelpMenu": the help topics of the options, under the title bar ("help", back to the
// options); the help button rests here.
#pragma once

#include "platform/core/Ref.h"
#include "title_home/help/HeplScroll.h"
#include "ui/menu/Menu.h"

namespace nk {

class HelpMenuManager final : public Menu {
 public:
  static constexpr const char* kTitleKey = "help";
  static constexpr const char* kBackMenu = "OptionMenu";

  Ref<HeplScroll> heplScroll;

  Task<void> InitializeAsync() override;
  void Initialize() override;
  void OnHide() override;
};

}  // namespace nk
