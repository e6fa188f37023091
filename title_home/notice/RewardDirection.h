// The reward of a received present, counted up in the status header: each total the reply
// gives that is higher than the user status's is counted up by the difference (experience,
// coins, then the current companion's intimacy); totals that are not higher, and an
// intimacy the reply does not give, count up nothing.
#pragma once

namespace nk {

class Engine;
class SetHeaderState;
struct RewardTotals;

void CountUpReward(Engine& engine, SetHeaderState* header, const RewardTotals& totals);

}  // namespace nk
