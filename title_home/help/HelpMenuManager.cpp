#include "title_home/help/HelpMenuManager.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/TableText.h"
#include "foundation/master/TableTextComponent.h"
#include "ui/navigation/NavigationBarManager.h"

namespace nk {

Task<void> HelpMenuManager::InitializeAsync() {
  bool hasTitle = false;
  if (DataTableManager* tables = DataTableManager::Of(engine()))
    co_await tables->TableText().GetCoroutine([&hasTitle](TableText& texts) { hasTitle = texts.ContainsKey(kTitleKey); });
  NavigationBarManager* bar = NavigationBarManager::Of(engine());
  if (!hasTitle || !bar) co_return;
  bar->BackButton(kBackMenu, "");
  bar->InvalidHelpButton();
}

void HelpMenuManager::Initialize() {
  if (NavigationBarManager* bar = NavigationBarManager::Of(engine())) bar->Open(kTitleKey);
  if (heplScroll) heplScroll->Init();
}

void HelpMenuManager::OnHide() {
  if (heplScroll) heplScroll->OnClose();
}

}  // namespace nk
