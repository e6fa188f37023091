// What a test or the demo orders of an account's home state, through LocalServer::OrderHome
// or the control path "home": what is left empty stays as it is.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/local_server/HomeStore.h"

namespace nk::localserver {

struct HomeOrder {
  std::optional<HomeStore::Badges> badges;
  // 0 clears the area, so today's weather answers 20060000.
  std::optional<int> weatherCity;
  // Intimacy by character id.
  std::map<int, int> intimacy;
  // Added to the mission record's counters.
  std::map<std::string, std::int64_t> counters;
  std::map<std::string, std::string> dates;
  // The time the next user_status.php reports as the last status fetch.
  std::optional<std::string> lastStatusGet;
  // Missions marked claimed: standard ones, and daily ones of the current mission day.
  std::vector<int> claimedStandard;
  std::vector<int> claimedDaily;
};

}  // namespace nk::localserver
