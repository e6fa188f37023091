// The new totals a bath endpoint answers ("intimacy" of the companion, "exp", "coin"), read
// one by one through their text form, and the gains they give to the status header. A total
// the reply lacks, or that does not read as a number, gives no gain (logged); the flow that
// asked goes on all the same.
#pragma once

#include <optional>

#include <nlohmann/json.hpp>

namespace nk {

class Engine;
class SetHeaderState;
class UserStatusManager;

struct BathTotals {
  std::optional<int> intimacy;
  std::optional<int> exp;
  std::optional<int> coin;
};

// What the header counts up (0: nothing of that kind).
struct BathGains {
  int intimacy = 0;
  int exp = 0;
  int coin = 0;
  bool operator==(const BathGains&) const = default;
};

BathTotals ReadBathTotals(const nlohmann::json& reply);
// The totals against the user status's: the rewards' rule (only what is greater) and the
// bath top's trivia rule (intimacy and experience whenever they differ, coins when greater).
BathGains RewardGains(const BathTotals& totals, int intimacy, int exp, int coin);
BathGains TriviaGains(const BathTotals& totals, int intimacy, int exp, int coin);
// The rewards of the bath record, the plan and the tub filling: each total that is greater
// than the user status's counts up by the difference.
void PassBathGains(Engine& engine, SetHeaderState* header, const nlohmann::json& reply);
// The bath top's trivia request: intimacy and experience by their differences whenever the
// totals differ (a loss included), coins only when greater.
void PassTriviaGains(Engine& engine, SetHeaderState* header, const nlohmann::json& reply);

}  // namespace nk
