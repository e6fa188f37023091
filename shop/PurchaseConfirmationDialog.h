// The purchase's confirmation: a row per item of the set being edited that is to be bought
// (its name), the total and the count. OK runs the opener's "YesButton" action (which closes
// the dialog); once the close has completed after OK, the purchase starts. The close button
// buys nothing.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/canvas/Text.h"
#include "platform/core/Ref.h"
#include "ui/dialog/UIDialog.h"

namespace nk {

class DressUpModeChange;
class GetCharacterData;
class SelectShopItem;
class SetShopItem;

class PurchaseConfirmationDialog final : public UIDialog {
 public:
  static constexpr std::string_view kDialogName = "PurchaseConfirmationDialog";

  struct Args {
    DialogCallback YesButton;

    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v.Field("YesButton", self.YesButton);
    }
  };

  // The rows in slot order: outfit, head, face 1, face 2, ear, neck, background.
  Ref<Text> clothesText, headAccessaryText, face1AccessaryText, face2AccessaryText, earAccessaryText,
      neckAccessaryText, backgroundText;
  Ref<Text> totalPriceText;
  Ref<Text> itemCountText;
  Ref<SetShopItem> setShopItem;
  Ref<GetCharacterData> characterData;
  Ref<SelectShopItem> selectShopItem;
  Ref<DressUpModeChange> dressUpMode;
  std::vector<int> idList;
  DialogCallback onButtonOK;
  bool onClickOk = false;
  int totalPrice = 0;
  int coin = 0;

  // One row: hidden for an empty slot or an owned item, else the item's name (and the id
  // counted).
  void SetItemList(int id, Text* row);
  void OnButtonOK();
  void OnButtonClose();

 protected:
  void OnInitialize(const Params& param) override;
  void OnCloseComplete() override;

 private:
  std::vector<Vec2> rowPlaces_;
};

}  // namespace nk
