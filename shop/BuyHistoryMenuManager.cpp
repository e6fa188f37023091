/*
 * Fetches the user's purchases and shows them as stacked rows. Opening the screen starts a task
 * that posts the request; its reply is decoded into sorted purchases, which are kept in _buyItems
 * and then bound to copies of the row template. Hiding the screen removes the rows, so the next
 * opening starts from an empty list.
 */
#include "shop/BuyHistoryMenuManager.h"

#include <algorithm>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/ShopMasterComponent.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "platform/fields/Fields.h"
#include "platform/text/DateTimeFormat.h"
#include "shop/BuyHistoryListControl.h"
#include "title_home/options/SupportMenuManager.h"
#include "ui/list/RowBinder.h"
#include "ui/menu/MenuTransitionSlideOut.h"

namespace nk {
namespace {

// The member names are also the keys read from each entry of the reply, so renaming one changes
// what is decoded.
struct ItemRow {
  int id = 0;
  int price = 0;
  std::string buy_date;
  NK_FIELDS(id, price, buy_date)
};

}  // namespace

std::string BuyHistoryMenuManager::BuyItems::GetBuyDate() const {
  return FormatDateTime(_buy_date, "yyyy/MM/dd HH:mm:ss");
}

std::vector<BuyHistoryMenuManager::BuyItems> BuyHistoryMenuManager::ReadBuyItems(const nlohmann::json& reply) {
  std::vector<BuyItems> items;
  ReadReplyRows<ItemRow>(reply, "item", "get_user_buy_item_list.php", [&items](const ItemRow& row) {
    const std::optional<DateTime> date = ParseDateTime(row.buy_date);
    // Throwing is how this callback rejects a row: it happens before emplace_back, so no half-read
    // purchase enters the list.
    if (!date) throw ReplyDecodeError("\"buy_date\" is no date");
    items.emplace_back(row.id, row.price, *date);
  });
  // The greater-than comparison puts later dates first, and the stable sort is what keeps
  // purchases of the same second in the reply's order.
  std::stable_sort(items.begin(), items.end(),
                   [](const BuyItems& a, const BuyItems& b) { return a.buyDate() > b.buyDate(); });
  return items;
}

BuyHistoryMenuManager::BuyHistoryMenuManager()
    : FeatureMenu({.titleKey = kTitleKey,
                   .back = BackTo<SupportMenuManager, MenuTransitionSlideOut>(),
                   .companion = MovePoint::MenuOutLeft}) {}

void BuyHistoryMenuManager::InitializeScreen() {
  if (DataTableManager* tables = DataTableManager::InScene(engine())) tables->ShopMaster().Get(nullptr);
}

// The screen's object is live from here on, so its tasks can start.
void BuyHistoryMenuManager::OnOpen() { StartTask(GetHistoryListFromAPI(), "BuyHistoryMenuManager.GetHistoryList"); }

Task<void> BuyHistoryMenuManager::GetHistoryListFromAPI() {
  // Cleared before the request, so a failed one leaves no purchases of an earlier opening behind.
  _buyItems.clear();
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  co_await access->PostCoroutine(Constants::Http::Of(engine()).API_GET_BUY_HISRTORY_LIST, access->TokenBody(),
                                 WhileAlive(this,
                                            [this](const nlohmann::json& reply) {
                                              _buyItems = ReadBuyItems(reply);
                                              SetHistoryList();
                                            }),
                                 [](std::int64_t code) { Log::Info("error code:{}", code); });
}

void BuyHistoryMenuManager::SetHistoryList() {
  // Set before the template check, so the note is right even when no rows can be built.
  if (_emptyNote) _emptyNote->SetActive(_buyItems.empty());
  if (!_buyItemBox || !_contect) return;
  _buyItemBoxList.clear();
  BindStackedRows<BuyHistoryListControl>(*_buyItemBox, *_contect, _buyItems, _buyItemBoxList);
}

void BuyHistoryMenuManager::OnHide() {
  ClearStackedRows(_buyItemBoxList, _contect.get());
  // Hidden here so that the next opening does not show the note before its own reply has come.
  if (_emptyNote) _emptyNote->SetActive(false);
}

}  // namespace nk
