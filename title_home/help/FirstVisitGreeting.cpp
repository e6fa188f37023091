/*
 * Picks a greeting by comparing the menu's name with fixed strings and building a key or voice
 * name from the companion's id. It plays nothing itself: the caller gets a description, and an
 * unknown menu or a missing user record yields the default, Nothing.
 */
#include "title_home/help/FirstVisitGreeting.h"

#include <fmt/format.h>

#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace nk {
namespace {

// The bath top's greetings, drawn without repeats.
constexpr int kBathTopTalks = 4;

FirstVisitGreeting Talk(std::string key) { return {FirstVisitGreeting::Kind::Talk, std::move(key), false}; }
FirstVisitGreeting Voice(std::string name, bool lipSync) {
  return {FirstVisitGreeting::Kind::Voice, std::move(name), lipSync};
}

}  // namespace

FirstVisitGreeting FirstVisitGreeting::For(Engine& engine, std::string_view menuName) {
  UserInformationRepository* record = RepositoryManager::UserOf(engine);
  if (!record) {
    Log::Error("The first visit's greeting needs the user record");
    return {};
  }
  UserInformationRepository& user = *record;
  UserStatusManager& status = UserStatusManager::Of(engine);
  const int c = status.character_id;
  // Voice names use the padded id, so companion 3 becomes "03"; the talk keys below take the plain
  // number.
  const std::string cc = fmt::format("{:02}", c);
  Random& random = Random::Of(engine);

  if (menuName == "BathTop") {
    DataTableManager* tables = DataTableManager::InScene(engine);
    // Range leaves out its upper end, hence the + 1 for 1 to 4. This plain draw, used without
    // tables, can repeat itself.
    const int n = tables ? tables->HomeVoiceText().GetRandomListNum(kBathTopTalks, user.topVoiceNum)
                         : random.Range(1, kBathTopTalks + 1);
    return Talk(fmt::format("bath_top{}_{}", n, c));
  }
  if (menuName == "SleepTop") return Talk(fmt::format("sleep_top_{}", c));
  // The 0 is a fixed part of the key: draw 2 and companion 3 give "steps_top_2_03".
  if (menuName == "StepsMenu") return Talk(fmt::format("steps_top_{}_0{}", random.Range(1, 3), c));
  if (menuName == "DivinationMainMenu") return Talk(fmt::format("divination_top_1_0{}", c));
  if (menuName == "Weather") {
    if (status.weather_city_id != 0) return {};
    user.cityFirstSet = true;
    return {Kind::CityChoice, {}, false};
  }
  if (menuName == "MenuProposal") {
    // Tested first, so it wins if both flags are set.
    if (user.totalActive) {
      // Read before it is cleared, as the voice depends on the old value.
      const bool badge = user.badgeActive;
      user.badgeActive = false;
      return Voice(fmt::format("vo_{}_{}", cc, badge ? 2007 : 2006), false);
    }
    if (user.historyActive) return Voice(fmt::format("vo_{}_2009", cc), false);
    return {};
  }
  if (menuName == "ShopMenu") return Voice(fmt::format("vo_{}_{}", cc, random.Range(0, 2) == 0 ? 2013 : 2014), true);
  return {};
}

}  // namespace nk
