#include <string>
#include <vector>

#include "platform/fields/Fields.h"
#include "tools/local_server/NoticeStore.h"
#include "tools/local_server/ServerFeature.h"
#include "tools/local_server/ServerTime.h"

namespace nk::localserver {
namespace {

struct BuyHistoryRow {
  int id = 0;
  int price = 0;
  std::string buy_date;

  NK_FIELDS(id, price, buy_date)
};

struct BuyHistoryReply {
  std::vector<BuyHistoryRow> item;

  NK_FIELDS(item)
};

// Every purchase of the account, in the order they were made: the app orders them.
ApiReply GetBuyItemList(ApiCall& call) {
  BuyHistoryReply reply;
  for (const NoticeStore::Purchase& p : NoticeStore(call.state.database(), call.account->userId).Purchases())
    reply.item.push_back({p.itemId, p.price, FormatServerTime(p.boughtAt)});
  return ApiReply::Ok(reply);
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_user_buy_item_list.php", TokenRule::Required, GetBuyItemList);
}

}  // namespace

// The purchases of the shop, listed; they are kept in the notices' tables with the items.
ServerFeature BuyHistoryFeature() { return {{}, AddEndpoints}; }

}  // namespace nk::localserver
