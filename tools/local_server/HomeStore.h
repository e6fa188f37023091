// What the server keeps for an account's home screen and missions, in tables of its own
// (Tables()), gone with the account: intimacy per character, the badge
// states, the weather area, the intimacy taps of each mission day, the mission record's
// counters and dates, and the missions claimed. Inside the request's transaction, under the
// server's lock. Every reader answers the initial state for what was never written.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class HomeStore {
 public:
  static constexpr int kCharacters = 5;

  struct Badges {
    int memory = 0, shop = 0, info = 0, present = 0;
    bool operator==(const Badges&) const = default;
  };

  // The "home" tables.
  static Schema::Part Tables();

  // Throws DatabaseError for an id that is not an account number.
  HomeStore(Database& db, const std::string& userId);

  // Intimacy of characters 1 to 5, at index id - 1.
  std::array<int, kCharacters> Intimacy();
  void SetIntimacy(int characterId, int intimacy);
  // Raises a character's intimacy (1 to 5; others are ignored).
  void AddIntimacy(int characterId, int amount);

  // A new account's badges: a welcome notice and a welcome present wait.
  Badges GetBadges();
  void SetBadges(const Badges& badges);
  // Whether badges were set (by a test's order); until then the notice and present badges
  // follow the notices read and the presents received.
  bool BadgesOrdered();

  // 0 while no area is chosen.
  int WeatherCity();
  void SetWeatherCity(int cityId);

  // Taps that raised intimacy on the mission day ("yyyy-MM-dd").
  int TapsOn(const std::string& day);
  void CountTap(const std::string& day);

  // The mission record's counters and dates by their reply keys; absent ones are 0 and
  // never.
  std::map<std::string, std::int64_t> Counters();
  void AddToCounter(const std::string& name, std::int64_t amount);
  std::map<std::string, std::string> Dates();
  void SetDate(const std::string& name, const std::string& when);

  // Standard missions claimed, and daily missions claimed on a mission day.
  std::set<int> ClaimedStandard();
  std::set<int> ClaimedDaily(const std::string& day);
  void Claim(bool daily, int missionId, const std::string& day);

 private:
  Database& db_;
  std::int64_t user_;
};

}  // namespace nk::localserver
