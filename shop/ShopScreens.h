// The look of the shop's screens and dialogs, built into the home scene.
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

class CharaChange;

// "ShopMenu", the dress-up shop, with its dialogs.
void AddShopScreen(const HomeScreenParts& home);
// "BuyHistoryMenu" with its rows "BuyHistoryRow".
void AddBuyHistoryScreen(const HomeScreenParts& home);
// "CharaSelectDialog", the selector's dialog: the five companions by face
// ("CharaSelect1" ...) with their levels and story badges, "CharaSelectDecide" and
// "CharaSelectClose".
void AddCharaSelectDialog(UIDialogManager& dialogs, CharaChange& selector);

}  // namespace nk
