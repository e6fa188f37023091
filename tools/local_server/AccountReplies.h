// The replies of the account endpoints, each written through its field list after "code"
// (ApiReply::Ok). user_status.php answers with the app's own reply record, so the server
// writes exactly the fields the app reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/fields/Fields.h"
#include "tools/local_server/Account.h"

namespace nk::localserver {

struct RegistrationReply {
  std::int64_t user_id = 0;

  NK_FIELDS(user_id)
};

// The log-in reply's tutorial progress and feature-open flags.
struct TutorialReply {
  int progress = 0;
  int bath_flag = 0, sleep_flag = 0, weather_flag = 0, pedometer_flag = 0, divination_flag = 0,
      menu_proposal_flag = 0, shop_flag = 0;

  NK_FIELDS(progress, bath_flag, sleep_flag, weather_flag, pedometer_flag, divination_flag, menu_proposal_flag,
            shop_flag)

  static TutorialReply Of(const Account& account) {
    const auto& f = account.featureFlags;
    return {account.progress, f[0], f[1], f[2], f[3], f[4], f[5], f[6]};
  }
};

// The log-in reply; "rules" (the terms version) only while the terms wait for acceptance.
struct LoginReply {
  std::string token;
  std::string server_time;
  std::optional<int> rules;
  TutorialReply tutorial;

  NK_FIELDS(token, server_time, rules, tutorial)
};

// A take-over log-in that was linked to the caller's account.
struct LinkedReply {
  int verified = 0;

  NK_FIELDS(verified)
};

// A take-over log-in that hands out a one-time migration token.
struct MigrationReply {
  int verified = 0;
  std::string migration_token;

  NK_FIELDS(verified, migration_token)
};

}  // namespace nk::localserver
