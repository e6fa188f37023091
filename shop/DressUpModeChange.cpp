/*
 * Switches the edited costume set in one pass: buttons and item cells first, then the set's total,
 * then the model. Both click handlers end in Change, which needs selectShopItem for everything
 * after the buttons and cells.
 */
#include "shop/DressUpModeChange.h"

#include <array>

#include "characters/MenuModelController.h"
#include "foundation/status/UserStatusManager.h"
#include "shop/CharaChange.h"
#include "shop/SelectShopItem.h"
#include "shop/SetShopItem.h"

namespace nk {

void DressUpModeChange::Init() {
  dressUpState = DressUpMode::main;
  if (mainDressUpButton) mainDressUpButton->SetInteractable(false);
  if (statusDressUpButton) statusDressUpButton->SetInteractable(true);
}

void DressUpModeChange::OnClickMain() { Change(DressUpMode::main); }
void DressUpModeChange::OnClickStatus() { Change(DressUpMode::status); }

void DressUpModeChange::Change(DressUpMode mode) {
  dressUpState = mode;
  if (mainDressUpButton) mainDressUpButton->SetInteractable(mode != DressUpMode::main);
  if (statusDressUpButton) statusDressUpButton->SetInteractable(mode != DressUpMode::status);
  if (setShopItem) setShopItem->SetItemButtonInteractable();
  if (!selectShopItem) return;
  mode == DressUpMode::main ? selectShopItem->SetMainClothesTotalPrice() : selectShopItem->SetStatusClothesTotalPrice();
  const std::array<int, SelectShopItem::kSlots> set = selectShopItem->EditedSet();
  // The set is captured by value because this may run after Change has returned, once the new
  // model is ready.
  auto wearAccessories = [this, set] {
    if (!modelController) return;
    // Types count from 1 and slots from 0: type 2 reads set[1], the head, and type 6 reads set[5],
    // the neck. The outfit in slot 0 and the background in slot 6 are left out.
    for (int type = 2; type <= 6; ++type) modelController->AccesarySelect(type, set[static_cast<std::size_t>(type - 1)]);
  };
  UserStatusManager& status = UserStatusManager::Of(engine());
  if (set[0] == status.character_clothes) {
    wearAccessories();
  } else if (modelController) {
    // Recorded before the rebuild starts, so a further switch compares against the outfit already
    // asked for.
    status.character_clothes = set[0];
    const int character = charaChange ? charaChange->OldSelectCharaID() : 0;
    StartTask(modelController->ChangeModel(MenuModelController::GetModelName(engine(), character, set[0]),
                                           WhileAlive(this, wearAccessories)),
              "dress-up set");
  }
  selectShopItem->SetNotPurchased(selectShopItem->TotalPrice() != 0);
}

}  // namespace nk
