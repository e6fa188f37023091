/*
 * Lists the items of the edited set that the user does not own yet, and buys them after a
 * confirmed close. OnInitialize takes the total and the coins once and fills the rows through
 * SetItemList. OnButtonOK only marks the choice; OnCloseComplete starts the purchase and, from its
 * callback, opens the result dialog with the figures taken at opening.
 */
#include "shop/PurchaseConfirmationDialog.h"

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "shop/PurchaseCompleteDialog.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopItem.h"
#include "shop/ShopDialogSupport.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void PurchaseConfirmationDialog::OnInitialize(const Params& param) {
  onButtonOK = ReadArgs<Args>(param).YesButton;
  onClickOk = false;
  idList.clear();
  totalPrice = selectShopItem ? selectShopItem->TotalPrice() : 0;
  coin = UserStatusManager::Of(engine()).coin;
  const std::array<int, SelectShopItem::kSlots> set =
      selectShopItem ? selectShopItem->EditedSet() : std::array<int, SelectShopItem::kSlots>{};
  // In the slot order of EditedSet, because the loop below pairs row i with set[i].
  const std::array<Text*, SelectShopItem::kSlots> rows = {
      clothesText.get(),      headAccessaryText.get(), face1AccessaryText.get(), face2AccessaryText.get(),
      earAccessaryText.get(), neckAccessaryText.get(), backgroundText.get()};
  for (std::size_t i = 0; i < rows.size(); ++i) SetItemList(set[i], rows[i]);
  // The rows shown stand one under the other from the first row's place (the rows' own
  // places, top to bottom, are kept from the first opening).
  if (rowPlaces_.empty())
    for (Text* row : rows) rowPlaces_.push_back(row ? row->rectTransform().anchoredPosition : Vec2{});
  // Counts the shown rows only: if just the head (row 1) and the ear (row 4) are to be bought,
  // they take places 0 and 1, leaving no gaps.
  std::size_t next = 0;
  for (Text* row : rows)
    if (row && row->gameObject().activeSelf()) row->rectTransform().anchoredPosition = rowPlaces_[next++];
  if (totalPriceText) totalPriceText->SetText(fmt::format("合計金額\u3000{}G", totalPrice));
  if (itemCountText) itemCountText->SetText(fmt::format("購入数\u3000{}個", idList.size()));
}

void PurchaseConfirmationDialog::SetItemList(int id, Text* row) {
  // Id 0 is an empty slot, so it is hidden like an owned item and never reaches idList.
  const bool owned = id == 0 || (setShopItem && setShopItem->GetBuyItem(id) != 0);
  if (row) row->gameObject().SetActive(!owned);
  if (owned) return;
  std::string name;
  if (DataTableManager* tables = DataTableManager::InScene(engine())) {
    try {
      name = tables->ShopMaster().GetName(id);
    } catch (const MasterDataError& e) {
      // A failed name lookup leaves the row blank, but the item is still listed and counted in the
      // number of purchases.
      Log::Warning("PurchaseConfirmationDialog: item {}: {}", id, e.what());
    }
  }
  if (row) row->SetText(name);
  idList.push_back(id);
}

void PurchaseConfirmationDialog::OnButtonOK() {
  if (IsClosing()) return;
  if (onButtonOK) onButtonOK();
  onClickOk = true;
}

void PurchaseConfirmationDialog::OnButtonClose() {
  if (IsClosing()) return;
  CloseTopDialog(engine());
}

void PurchaseConfirmationDialog::OnCloseComplete() {
  // After the close button onClickOk is still false, so nothing is bought.
  if (!onClickOk || !selectShopItem) return;
  onClickOk = false;
  selectShopItem->UserByItem(WhileAlive(this, [this] {
    // Worked out from the coins held at opening: 500 coins and a total of 120 show 380 left.
    coin -= totalPrice;
    UIDialogManager::OpenInScene<PurchaseCompleteDialog>(
        engine(), {.consumptionPriceText = fmt::format("消費G\u3000{}G", totalPrice),
                   .remainingPriceText = fmt::format("最終所持G\u3000{}G", coin)});
  }));
}

}  // namespace nk
