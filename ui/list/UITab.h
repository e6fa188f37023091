// One tab of a tab bar: its name, its button and its page.
#pragma once

#include <string>

#include "platform/canvas/Button.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "ui/list/UITabContent.h"

namespace nk {

struct UITab {
  std::string name = "tab";
  Ref<Button> button;
  Ref<UITabContent> content;

  // Colours every text under the button (the button's own object included) whose object is
  // itself switched on, also while the tab bar's screen is still hidden.
  void SetButtonTextColor(Color color) const;
};

}  // namespace nk
