/*
 * Shows one present and receives it on request. OnInitialize takes the row and the present, and
 * SetPresentViewControls fills in the texts and picture, though a costume's name and picture come
 * later from the shop table. Such late answers carry the value opening_ had when they were asked
 * for, and are dropped if it has moved on. Receive posts the present's ID, and its reply updates
 * the row, counts up the reward and replaces this dialog with the receipt.
 */
#include "title_home/notice/PresentDialog.h"

#include <string>

#include "foundation/assets/CatalogSprite.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/Localize.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "title_home/notice/NoticeItemControl.h"
#include "title_home/notice/NoticeReplies.h"
#include "title_home/notice/PresentReceipt.h"
#include "ui/header/RewardCountUp.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

using Constants::PresentType;

void PresentDialog::OnInitialize(const Params& param) {
  const Args args = ReadArgs<Args>(param);
  // A null argument leaves the row or present of the previous opening in place.
  if (args.row) _noticeItemControl = args.row;
  if (args.present) present_ = args.present;
  // Live from here on, so that the item's picture can be fetched while the dialog opens.
  gameObject().SetActive(true);
  SetPresentViewControls();
}

void PresentDialog::SetPresentViewControls() {
  // Raised before the check for a present, so that late answers to an earlier opening are dropped
  // even when there is nothing new to show.
  ++opening_;
  if (!present_) return;
  _itemType = present_->ItemType;
  if (titleText) titleText->SetText(present_->Title);
  if (messageText) messageText->SetText(present_->Body);
  std::string body;
  std::string value;
  SpritePtr icon;
  switch (_itemType) {
    // For a costume ItemValue is the shop item's id, not an amount. A value of 300 looks up item
    // 300 and shows "x1", while a coin present with 300 shows the coin icon and "300".
    case PresentType::Costume:
      value = "x1";
      CallBackItemName();
      StartTask(LoadItemIcon(present_->ItemValue), "PresentDialog.LoadItemIcon");
      break;
    case PresentType::Exp:
      body = Localize::TextOf(engine(), "exp");
      icon = iconExp;
      break;
    case PresentType::Intimacy:
      body = Localize::TextOf(engine(), "intimacy");
      icon = iconIntimacy;
      break;
    case PresentType::IntimacyAll:
      body = Localize::TextOf(engine(), "intimacy_all");
      icon = iconIntimacyAll;
      break;
    case PresentType::Coin:
      body = Localize::TextOf(engine(), "coin");
      icon = iconCoin;
      break;
    case PresentType::ScenarioFlag:
      body = Localize::TextOf(engine(), "scenario");
      break;
    case PresentType::None:
      break;
  }
  const bool counted = _itemType == PresentType::Exp || _itemType == PresentType::Intimacy ||
                       _itemType == PresentType::IntimacyAll || _itemType == PresentType::Coin ||
                       _itemType == PresentType::ScenarioFlag;
  if (counted) value = std::to_string(present_->ItemValue);
  // A costume's text belongs to CallBackItemName. Writing the empty body here could wipe a name
  // that has already arrived.
  if (_itemType != PresentType::Costume && bodyText) bodyText->SetText(body);
  if (valueText) valueText->SetText(value);
  if (icon && itemImage) itemImage->SetSprite(icon);
  if (present_->ReceiveFlg && _noticeItemControl) _noticeItemControl->PresentCallBack();
  if (receiveButton) receiveButton->SetInteractable(true);
}

void PresentDialog::CallBackItemName() {
  if (bodyText) bodyText->SetText(std::string());
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables || !present_) return;
  // If present A is opened as number 1 and B as number 2 before A's name arrives, the callback
  // compares 1 with 2 and leaves B's text alone.
  const std::uint64_t opening = opening_;
  tables->ShopMaster().NameOf(present_->ItemValue, WhileAlive(this, [this, opening](const std::string& name) {
                                if (opening == opening_ && bodyText) bodyText->SetText(name);
                              }));
}

Task<void> PresentDialog::LoadItemIcon(int itemId) {
  DataTableManager* tables = DataTableManager::InScene(engine());
  if (!tables) co_return;
  const std::uint64_t opening = opening_;
  std::string address;
  // The callback writes to address by reference, which works because the coroutine's frame keeps
  // its locals while it waits. An item the table lacks throws; the catch leaves address empty and
  // the coroutine ends without a picture.
  co_await tables->ShopMaster().GetCoroutine([&](ShopMaster& table) {
    try {
      address = table.GetIconName(itemId);
    } catch (const MasterDataError&) {
      Log::Warning("PresentDialog: the shop has no item {}; no picture", itemId);
    }
  });
  if (address.empty()) co_return;
  SpritePtr sprite = co_await LoadCatalogSprite(engine(), address);
  // Compared after both waits, since another present may have been opened during either of them.
  if (sprite && opening == opening_ && itemImage) itemImage->SetSprite(std::move(sprite));
}

void PresentDialog::ReceivePresent() {
  if (IsClosing() || !present_) return;
  StartTask(Receive(), "PresentDialog.Receive");
}

Task<void> PresentDialog::Receive() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  HttpAccess::Json request = access->TokenBody();
  request["present_id"] = present_->ID;
  co_await access->PostCoroutine(
      Constants::Http::Of(engine()).API_SET_RECEIVE_PRESENT, std::move(request),
      WhileAlive(this, [this](const nlohmann::json& reply) {
        if (_noticeItemControl) _noticeItemControl->PresentCallBack();
        // Totals that cannot be read only skip the counting; the dialog still closes and the
        // receipt still opens.
        if (auto totals = NoticeReplies::ReadRewardTotals(reply, UserStatusManager::Of(engine()).character_id))
          CountUpReward(engine(), _setHeaderState.get(), *totals);
        // Close names no dialog, so it has to come before the receipt is opened; afterwards it
        // could close the receipt instead.
        if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
        OpenPresentReceipt(engine());
      }));
}

void PresentDialog::SetCloseBtnOn() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
