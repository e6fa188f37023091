#include <optional>
#include <string>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/fields/Fields.h"
#include "tools/local_server/FortuneStore.h"
#include "tools/local_server/HomeStore.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

// The day's first look at the fortune's result gives these; the coins grow with the rank.
constexpr int kRewardExp = 20;
constexpr int kRewardIntimacy = 5;
constexpr int kRewardCoinsBase = 10;
constexpr int kRewardCoinsPerStar = 4;

struct DrawnReply {
  int divination = 0;

  NK_FIELDS(divination)
};

struct FortuneRow {
  int divination_star = 0;
  int divination_text = 0;
  int divination_food = 0;
  int divination_item = 0;

  NK_FIELDS(divination_star, divination_text, divination_food, divination_item)
};

struct FortuneReply {
  FortuneRow divination;

  NK_FIELDS(divination)
};

struct RewardReply {
  int intimacy = 0;
  std::int64_t exp = 0;
  std::int64_t coin = 0;

  NK_FIELDS(intimacy, exp, coin)
};

FortuneStore StoreOf(ApiCall& call) { return FortuneStore(call.state.database(), call.account->userId); }

ApiReply GetIsDivination(ApiCall& call) {
  return ApiReply::Ok(DrawnReply{StoreOf(call).On(MissionDayOf(call.now)) ? 1 : 0});
}

// The mission day's fortune, drawn at its first asking, which counts for the missions.
FortuneStore::Fortune DrawToday(ApiCall& call, FortuneStore& store, const std::string& day) {
  if (std::optional<FortuneStore::Fortune> drawn = store.On(day)) return *drawn;
  HomeStore home(call.state.database(), call.account->userId);
  home.AddToCounter("divination", 1);
  home.SetDate("divination_up_date", call.nowText);
  return store.Draw(day);
}

ApiReply GetDivination(ApiCall& call) {
  FortuneStore store = StoreOf(call);
  const FortuneStore::Fortune fortune = DrawToday(call, store, MissionDayOf(call.now));
  return ApiReply::Ok(FortuneReply{{fortune.star, fortune.text, fortune.food, fortune.item}});
}

// The reward of the day's fortune, once; every call answers the totals (the companion's
// intimacy), so that the app counts up only what grew. The result screen asks for the
// fortune and its reward at once, so the reward may come first: it draws the fortune too.
ApiReply SetDivination(ApiCall& call) {
  FortuneStore store = StoreOf(call);
  const std::string day = MissionDayOf(call.now);
  const std::optional<FortuneStore::Fortune> fortune = DrawToday(call, store, day);
  HomeStore home(call.state.database(), call.account->userId);
  int companion = ProfileStore(call.state.database()).Find(call.account->userId).homeCharacter;
  if (companion < 1 || companion > HomeStore::kCharacters) companion = 1;
  if (fortune && !fortune->rewarded) {
    store.MarkRewarded(day);
    call.account->exp += kRewardExp;
    call.account->coin += kRewardCoinsBase + kRewardCoinsPerStar * fortune->star;
    home.AddIntimacy(companion, kRewardIntimacy);
  }
  const int intimacy = home.Intimacy()[static_cast<std::size_t>(companion - 1)];
  return ApiReply::Ok(RewardReply{intimacy, call.account->exp, call.account->coin});
}

void AddEndpoints(EndpointTable& table) {
  table.Add("get_is_divination.php", TokenRule::Required, GetIsDivination);
  table.Add("get_divination.php", TokenRule::Required, GetDivination);
  table.Add("set_divination.php", TokenRule::Required, SetDivination);
}

}  // namespace

ServerFeature FortuneFeature() { return {FortuneStore::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
