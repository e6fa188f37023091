/*
 * Waits for the text table to confirm the key before touching the navigation bar, so an unknown
 * key changes nothing.
 */
#include "title_home/options/SubMenuTitle.h"

#include <string>

#include "foundation/master/TableTextComponent.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

// The key is a view used after the wait, so its characters, like the engine, must outlive the
// task.
Task<void> SetUpSubMenuBar(Engine& engine, std::string_view key) {
  if (!co_await TextTableHasKey(engine, key)) co_return;
  NavigationBarManager* bar = NavigationBarManager::Of(engine);
  if (!bar) co_return;
  bar->ChangeTitle(std::string(key));
  bar->BackButton("OptionMenu", "SlideOut");
  bar->InvalidHelpButton();
}

}  // namespace nk
