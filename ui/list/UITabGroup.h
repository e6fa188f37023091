// A tab bar: selecting a tab shows its page alone, makes every other tab's button
// operable and its own not, colours the labels, and tells the pages: the page that was
// current hears OnContentDeactive first, then the selected one OnContentActive.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "ui/list/UITab.h"

namespace nk {

class UITabGroup final : public Component {
 public:
  std::vector<UITab> tabPair;
  // The labels of the tabs not selected, and of the selected one.
  Color enableButtonTextColor = Color::Black();
  Color disableButtonTextColor = Color::Black();

  int Count() const { return static_cast<int>(tabPair.size()); }
  // The first tab whose page object is itself active; null when none is.
  UITab* CurrentTab();
  // The first tab of that name, or null.
  UITab* operator[](std::string_view name);
  // The tab at that index; null, with an error line, when there is none.
  UITab* operator[](int index);

  // Selects the tab at index. An index of no tab hides every page and selects nothing.
  void SetTabIndex(int index);
  // Selects every tab of that name.
  void SetTabIndex(std::string_view name);
  // The current page's OnContentDeactive, then its OnContentActive. Without a current tab
  // it writes a warning and does nothing.
  void ReloadCurrentTab();

 private:
  template <class Selected>
  void Select(const Selected& selected);
};

}  // namespace nk
