// A reward counted up in the status header: each total of the reply that is higher than the
// user status's is counted up by the difference (experience, coins, then the current
// companion's intimacy, in that order, which staggers them); totals that are not higher,
// and an intimacy the reply does not give, count up nothing.
#pragma once

namespace nk {

class Engine;
class SetHeaderState;
struct RewardTotals;

// Without a header nothing is counted (logged); the totals stay for the next status fetch.
void CountUpReward(Engine& engine, SetHeaderState* header, const RewardTotals& totals);

}  // namespace nk
