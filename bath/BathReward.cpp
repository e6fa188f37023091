/*
 * Turns the totals in a bath reply into differences from the user's status and hands the nonzero
 * ones to the status header. Both public Pass functions run through the same private one and
 * differ only in the rule they give it. Each total is read by itself, so one that is absent or
 * unreadable leaves the other two in use.
 */
#include "bath/BathReward.h"

#include "foundation/server/ReplyFields.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Log.h"
#include "ui/header/SetHeaderState.h"

namespace nk {
namespace {

std::optional<int> Total(const nlohmann::json& reply, std::string_view key) {
  // A reply that is no object is treated like one without the key.
  if (!reply.is_object() || !ReplyValue(reply, key)) {
    Log::Warning("The bath reward names no \"{}\"; none is counted up", key);
    return std::nullopt;
  }
  int value = 0;
  try {
    ReadReplyField(reply, key, value);
  } catch (const ReplyDecodeError& e) {
    Log::Warning("The bath reward's {}", e.what());
    return std::nullopt;
  }
  return value;
}

}  // namespace

BathTotals ReadBathTotals(const nlohmann::json& reply) {
  return {Total(reply, "intimacy"), Total(reply, "exp"), Total(reply, "coin")};
}

BathGains RewardGains(const BathTotals& totals, int intimacy, int exp, int coin) {
  BathGains gains;
  // With 120 held, a total of 150 gains 30, while 120 or 100 gains 0.
  if (totals.intimacy && *totals.intimacy > intimacy) gains.intimacy = *totals.intimacy - intimacy;
  if (totals.exp && *totals.exp > exp) gains.exp = *totals.exp - exp;
  if (totals.coin && *totals.coin > coin) gains.coin = *totals.coin - coin;
  return gains;
}

BathGains TriviaGains(const BathTotals& totals, int intimacy, int exp, int coin) {
  BathGains gains;
  // Without the comparison a loss comes through: 100 against 120 held gives -20. Equal totals give
  // 0, which Pass leaves out.
  if (totals.intimacy) gains.intimacy = *totals.intimacy - intimacy;
  if (totals.exp) gains.exp = *totals.exp - exp;
  if (totals.coin && *totals.coin > coin) gains.coin = *totals.coin - coin;
  return gains;
}

namespace {

void Pass(Engine& engine, SetHeaderState* header, const nlohmann::json& reply,
          BathGains (*rule)(const BathTotals&, int, int, int)) {
  // Read before the header is checked, so bad fields are logged even when nothing can be counted
  // up.
  const BathTotals totals = ReadBathTotals(reply);
  if (!header) {
    Log::Warning("The bath reward is not counted up: no status header");
    return;
  }
  const UserStatusManager& status = UserStatusManager::Of(engine);
  // All three gains are worked out before the first header call, so they rest on the same state of
  // the status.
  const BathGains gains = rule(totals, status.character_intimacy, status.exp, status.coin);
  if (gains.intimacy != 0) header->IntimacyExpUpdate(gains.intimacy);
  if (gains.exp != 0) header->UserExpUpdate(gains.exp);
  if (gains.coin != 0) header->GetCoin(gains.coin);
}

}  // namespace

void PassBathGains(Engine& engine, SetHeaderState* header, const nlohmann::json& reply) {
  Pass(engine, header, reply, RewardGains);
}

void PassTriviaGains(Engine& engine, SetHeaderState* header, const nlohmann::json& reply) {
  Pass(engine, header, reply, TriviaGains);
}

}  // namespace nk
