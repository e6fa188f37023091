// One account of the operator's server, as its row in the accounts table. Secrets are kept
// only as salted SHA-256 hashes. Features keep further state of an account in tables of
// their own, declared beside their stores.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace nk::localserver {

// The feature-open flags of the log-in reply, in the reply's order; also their columns.
inline constexpr std::array<const char*, 7> kFeatureFlagKeys = {
    "bath_flag", "sleep_flag", "weather_flag", "pedometer_flag", "divination_flag", "menu_proposal_flag", "shop_flag"};

struct Account {
  std::string userId;
  std::string passwordSalt;
  std::string passwordHash;
  std::string device;
  std::string os;
  // "yyyy-MM-dd HH:mm:ss", server time.
  std::string registered;
  // Raised when the account is taken over: tokens of an older generation no longer count.
  int generation = 0;
  bool locked = false;
  // The terms version the user accepted; 0 for none.
  int rulesAccepted = 0;
  int progress = 0;
  std::array<int, 7> featureFlags{};
  std::int64_t exp = 0;
  std::int64_t coin = 0;
  // The server time of the last user_status.php; empty before the first.
  std::string lastStatusGet;

  bool operator==(const Account&) const = default;
};

}  // namespace nk::localserver
