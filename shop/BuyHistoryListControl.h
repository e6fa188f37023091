// One row of the buy history, on each copy of its template: the item's name from the shop
// table (empty until the table is at hand, and for an item it lacks), the price paid and
// the date of the purchase.
#pragma once

#include "platform/canvas/Text.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "shop/BuyHistoryMenuManager.h"
#include "ui/list/RowView.h"

namespace nk {

class BuyHistoryListControl final
    : public Cloneable<BuyHistoryListControl, RowView<BuyHistoryMenuManager::BuyItems>> {
 public:
  Ref<Text> _buyItemName;
  Ref<Text> _buyItemCost;
  Ref<Text> _buyHistoryDate;
  int _itemId = 0;

  void Init(const BuyHistoryMenuManager::BuyItems& item);
  void Bind(const BuyHistoryMenuManager::BuyItems& item) override { Init(item); }
  void SetBuyItemName();
  // The shop table's price now, in place of the price paid; nothing calls it.
  void SetBuyItemCost();

  void RemapReferences(const CloneMap& map) override;
};

}  // namespace nk
