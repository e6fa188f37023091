/*
 * Shows the opener's message, or leaves the label as it stands when none came, and on closing
 * plays the thanks of the character selected in charaChange; without charaChange it just closes.
 */
#include "shop/ClothesChangeDialog.h"

#include "characters/MenuModelController.h"
#include "shop/CharaChange.h"
#include "shop/ShopDialogSupport.h"

namespace nk {

void ClothesChangeDialog::OnInitialize(const Params& param) {
  if (HasParam<std::string>(param, "messageText") && messageText) messageText->SetText(ReadArgs<Args>(param).messageText);
}

void ClothesChangeDialog::OnButtonClose() {
  if (IsClosing()) return;
  CloseTopDialog(engine());
  if (charaChange) PlayCharacterVoice(engine(), modelController.get(), charaChange->SelectCharaID(), kThanksVoice);
}

}  // namespace nk
