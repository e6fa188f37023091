/*
 * Shows the drawn fortune and asks for its reward in two separate server calls. OnOpen starts
 * GetDivination, whose reply goes through ShowFortune to the rank, the message and the two lucky
 * texts. OnActive starts SetDivination, whose totals GainsOf turns into the amounts the header
 * counts up. The two tasks do not wait for each other, so neither may rely on the other's result.
 */
#include "life_tools/fortune/DivinationResultMenuManager.h"

#include <array>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/DivinationMasterComponents.h"
#include "foundation/master/Localize.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/status/UserStatusManager.h"
#include "life_tools/fortune/DivinationMainMenuManager.h"
#include "platform/core/Log.h"
#include "platform/text/IntParse.h"
#include "title_home/home/HomeMenuManager.h"
#include "ui/header/SetHeaderState.h"

namespace nk {
namespace {

// Indexed by star - 1, so star 1 reads "one"; the range check in ResultKeys keeps the index within
// 0 to 4.
constexpr std::array<std::string_view, 5> kRankWords = {"one", "two", "three", "four", "five"};

// The text form of a reply value: a text as it is, a number as its decimal text.
std::string TextOf(const nlohmann::json& object, std::string_view key) {
  const nlohmann::json* value = ReplyValue(object, key);
  if (!value) return {};
  // The number 3 and the text "3" both come out as a bare 3. Calling dump() on a text would keep
  // its JSON quotes, which would end up in the message key.
  return value->is_string() ? value->get<std::string>() : value->dump();
}

}  // namespace

DivinationResultMenuManager::DivinationResultMenuManager()
    : FeatureMenu({.titleKey = DivinationMainMenuManager::kTitleKey, .back = BackTo<HomeMenuManager>()}) {}

std::optional<std::pair<std::string, std::string>> DivinationResultMenuManager::ResultKeys(int star,
                                                                                          const std::string& textId) {
  // This also catches a star that could not be read, which ShowFortune passes as 0; the two labels
  // then keep what they showed.
  if (star < 1 || star > 5) return std::nullopt;
  const std::string rank = "divination_result_level_" + std::string(kRankWords[static_cast<std::size_t>(star - 1)]);
  return std::pair{rank, rank + "_message_" + textId};
}

DivinationResultMenuManager::Gains DivinationResultMenuManager::GainsOf(const nlohmann::json& reply, int intimacy,
                                                                        int exp, int coin) {
  const auto gain = [&reply](std::string_view key, int now) {
    const int total = ReplyNumber<int>(reply, key, "set_divination.php");
    // With 100 now, a total of 120 gives 20, while 100 or 80 gives 0, so the header is never asked
    // to count down.
    return total > now ? total - now : 0;
  };
  // The order must follow the fields of Gains: all three are int, so a swap would still compile.
  return {gain("intimacy", intimacy), gain("exp", exp), gain("coin", coin)};
}

void DivinationResultMenuManager::OnOpen() {
  // Drops the data of an earlier opening, so a failed call leaves an empty object here and not the
  // old fortune.
  _divinationData = nlohmann::json::object();
  StartTask(GetDivination(), "DivinationResultMenuManager.GetDivination");
}

void DivinationResultMenuManager::OnActive() {
  if (UserInformationRepository* user = RepositoryManager::UserOf(engine())) user->isPushButton.Arm();
  // Sent on each activation; a reply whose totals equal the user status gives gains of 0 and
  // changes nothing in the header.
  StartTask(SetDivination(), "DivinationResultMenuManager.SetDivination");
}

Task<void> DivinationResultMenuManager::GetDivination() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine()).API_GET_DIVINATION, access->TokenBody(),
                            {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  if (!reply) co_return;
  const nlohmann::json* fortune = ReplyValue(*reply, "divination");
  if (!fortune || !fortune->is_object()) {
    Log::Error("get_divination.php: \"divination\" is no object; nothing shown");
    co_return;
  }
  _divinationData = *fortune;
  ShowFortune();
}

void DivinationResultMenuManager::ShowFortune() {
  const std::optional<int> star = ParseInt32(TextOf(_divinationData, "divination_star"));
  if (const auto keys = ResultKeys(star.value_or(0), TextOf(_divinationData, "divination_text"))) {
    if (_divinationStar) _divinationStar->UpdateKey(keys->first);
    if (_divinationResult) _divinationResult->UpdateKey(keys->second);
  }
  _divinationFoodStr = TextOf(_divinationData, "divination_food");
  _divinationItemStr = TextOf(_divinationData, "divination_item");
  ShowLucky(_divinationFoodStr, true);
  ShowLucky(_divinationItemStr, false);
}

void DivinationResultMenuManager::ShowLucky(const std::string& number, bool food) {
  Ref<Text> target = food ? _divinationFood : _divinationItem;
  // Emptied before anything can fail, so an unreadable number or a missing table manager leaves no
  // text from an earlier fortune.
  if (target) target->SetText({});
  DataTableManager* tables = DataTableManager::InScene(engine());
  const std::optional<int> n = ParseInt32(number);
  if (!tables || !n) return;
  const int row = *n;
  // The table arrives through a callback, so the target is held as a Ref and checked again inside,
  // in case the text is gone by then.
  tables->DivinationMaster().Get(WhileAlive(this, [target, row, food](DivinationMaster& table) {
    if (!target) return;
    // Rows count from 1: in a table of 20 entries, row 1 reads index 0 and row 20 index 19, while
    // 0 and 21 give an empty text.
    if (row < 1 || row > static_cast<int>(table.table.size())) return target->SetText({});
    const auto& entry = table.table[static_cast<std::size_t>(row - 1)];
    target->SetText(food ? entry.luk_food : entry.luk_item);
  }));
}

Task<void> DivinationResultMenuManager::SetDivination() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  ServerReply<nlohmann::json> reply =
      co_await access->Call(Constants::Http::Of(engine()).API_SET_DIVINATION, access->TokenBody(),
                            {.onError = [](std::int64_t code) { Log::Info("error code:{}", code); }});
  if (!reply) co_return;
  // Read after the await, so the gains are measured against the status as it stands when the reply
  // is in, not when the request was sent.
  const UserStatusManager& status = UserStatusManager::Of(engine());
  const Gains gains = GainsOf(*reply, status.character_intimacy, status.exp, status.coin);
  if (!headerState) co_return;
  if (gains.intimacy > 0) headerState->IntimacyExpUpdate(gains.intimacy);
  if (gains.exp > 0) headerState->UserExpUpdate(gains.exp);
  if (gains.coin > 0) headerState->GetCoin(gains.coin);
}

}  // namespace nk
