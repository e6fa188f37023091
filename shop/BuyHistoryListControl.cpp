/*
 * Fills one history row from a purchase. Price and date come straight from the purchase and are
 * written at once, while the name is asked of the shop table by item id and may be written later
 * through a callback.
 */
#include "shop/BuyHistoryListControl.h"

#include "foundation/master/DataTableManager.h"
#include "foundation/master/ShopMasterComponent.h"

namespace nk {

void BuyHistoryListControl::Init(const BuyHistoryMenuManager::BuyItems& item) {
  _itemId = item.GetID();
  SetBuyItemName();
  if (_buyItemCost) _buyItemCost->SetText(std::to_string(item.GetPrice()));
  if (_buyHistoryDate) _buyHistoryDate->SetText(item.GetBuyDate());
}

void BuyHistoryListControl::SetBuyItemName() {
  // Emptied first, so the row shows no stale name while the table has not answered.
  if (_buyItemName) _buyItemName->SetText(std::string());
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) return;
  tables->ShopMaster().NameOf(_itemId, WhileAlive(this, [this](const std::string& name) {
                                if (_buyItemName) _buyItemName->SetText(name);
                              }));
}

void BuyHistoryListControl::SetBuyItemCost() {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables || !_buyItemCost) return;
  const int cost = tables->ShopMaster().GetCost(_itemId);
  _buyItemCost->SetText(std::to_string(cost));
}

// Each text reference goes through the clone map, so that a copied row writes to its own texts and
// not to the template's.
void BuyHistoryListControl::RemapReferences(const CloneMap& map) {
  map.Remap(_buyItemName);
  map.Remap(_buyItemCost);
  map.Remap(_buyHistoryDate);
}

}  // namespace nk
