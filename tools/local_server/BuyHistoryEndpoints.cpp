#include "tools/local_server/Endpoints.h"
#include "tools/local_server/NoticeStore.h"
#include "tools/local_server/ServerTime.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// Every purchase of the account, in the order they were made: the app orders them.
ApiReply GetBuyItemList(ApiCall& call) {
  Json items = Json::array();
  for (const NoticeStore::Purchase& p : NoticeStore(call.state.database(), call.account->userId).Purchases())
    items.push_back({{"id", p.itemId}, {"price", p.price}, {"buy_date", FormatServerTime(p.boughtAt)}});
  return ApiReply::Ok({{"item", items}});
}

}  // namespace

void RegisterBuyHistoryEndpoints(EndpointTable& table) {
  table.Add("get_user_buy_item_list.php", TokenRule::Required, GetBuyItemList);
}

}  // namespace nk::localserver
