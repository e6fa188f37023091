/*
 * Fills in the two price texts, each only when its parameter was given, and passes on to the
 * dress-up message.
 */
#include "shop/PurchaseCompleteDialog.h"

#include "shop/ClothesChangeDialog.h"
#include "shop/ShopDialogSupport.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void PurchaseCompleteDialog::OnInitialize(const Params& param) {
  const Args args = ReadArgs<Args>(param);
  if (consumptionPriceText && HasParam<std::string>(param, "consumptionPriceText"))
    consumptionPriceText->SetText(args.consumptionPriceText);
  if (remainingPriceText && HasParam<std::string>(param, "remainingPriceText"))
    remainingPriceText->SetText(args.remainingPriceText);
}

void PurchaseCompleteDialog::OnButtonClose() {
  if (IsClosing()) return;
  CloseTopDialog(engine());
}

// Opening the next dialog here rather than in OnButtonClose keeps it from appearing while this one
// is still on its way out.
void PurchaseCompleteDialog::OnCloseComplete() {
  UIDialogManager::OpenInScene<ClothesChangeDialog>(engine(), {.messageText = "着せ替えが完了しました"});
}

}  // namespace nk
