/*
 * Switches a tab bar in one pass over tabPair, which sets each tab's button, page and label colour
 * by a test that the SetTabIndex forms supply. No selected index is stored: the current tab is
 * read back from the page objects' active flags, so what Select switches on is what CurrentTab and
 * ReloadCurrentTab find later.
 */
#include "ui/list/UITabGroup.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

UITab* UITabGroup::CurrentTab() {
  for (UITab& tab : tabPair)
    if (tab.content && tab.content->gameObject().activeSelf()) return &tab;
  return nullptr;
}

UITab* UITabGroup::operator[](std::string_view name) {
  for (UITab& tab : tabPair)
    if (tab.name == name) return &tab;
  return nullptr;
}

UITab* UITabGroup::operator[](int index) {
  if (index < 0 || index >= Count()) {
    Log::Error("{}: no tab at index {} of {}", gameObject().Path(), index, Count());
    return nullptr;
  }
  return &tabPair[static_cast<std::size_t>(index)];
}

template <class Selected>
void UITabGroup::Select(const Selected& selected) {
  // Must come before the loop, which changes the active flags that CurrentTab searches. Selecting
  // the current tab again thus gives its page OnContentDeactive and then OnContentActive.
  if (UITab* current = CurrentTab()) current->content->OnDeactive();
  bool any = false;
  for (std::size_t i = 0; i < tabPair.size(); ++i) {
    const UITab& tab = tabPair[i];
    const bool chosen = selected(i, tab);
    any = any || chosen;
    if (tab.button) tab.button->SetInteractable(!chosen);
    if (tab.content) tab.content->gameObject().SetActive(chosen);
    // The "disable" colour belongs to the chosen tab, since its button is the one made inoperable.
    tab.SetButtonTextColor(chosen ? disableButtonTextColor : enableButtonTextColor);
    // A page hears of its selection before the later tabs are set.
    if (chosen && tab.content) tab.content->Initialize();
  }
  if (!any) Log::Warning("{}: no tab matches the selection; every page is hidden", gameObject().Path());
}

void UITabGroup::SetTabIndex(int index) {
  Select([index](std::size_t i, const UITab&) { return index >= 0 && i == static_cast<std::size_t>(index); });
}

void UITabGroup::SetTabIndex(std::string_view name) {
  Select([name](std::size_t, const UITab& tab) { return tab.name == name; });
}

void UITabGroup::ReloadCurrentTab() {
  UITab* current = CurrentTab();
  if (!current) {
    Log::Warning("{}: no current tab to reload", gameObject().Path());
    return;
  }
  // CurrentTab returns only a tab whose content is set, so content needs no null test here.
  current->content->OnDeactive();
  current->content->Initialize();
}

}  // namespace nk
