// The control path for a server run as its own program: POST /__control/<action> with a
// JSON object, answered {"ok": true} or 400 {"error": "..."}. Actions and their keys:
//   expire_token {"token"} or {"user_id"}; lock {"user_id", "locked"}; progress {"user_id", "progress"};
//   fault {"endpoint" ("*" for all), "kind": "code" | "non_json" | "empty" | "slow" | "hang" | "drop" | "endless" | "trickle",
//          "code", "status", "body", "seconds", "repeat": "once" | "always"};
//   content_fault {"file" (below /content/, "*" for all), and the keys of fault};
//   clear_faults {}; release {}; accepted_versions {"versions": [...]};
//   rules_version {"version"}; member {"email", "password"};
//   home {"user_id", "badges": {"memory", "shop", "info", "present"}, "weather_city", "intimacy": {id: value},
//         "counters": {name: amount}, "dates": {name: text}, "last_status_get", "claimed_standard": [ids],
//         "claimed_daily": [ids]};
//   present {"user_id", "title", "body", "item_type", "target_character", "item_value", "days"};
//   purchase {"user_id", "item_id", "price", "days_ago"}.
#pragma once

#include <httplib.h>

namespace nk::localserver {

class LocalServer;

void AddControlRoutes(httplib::Server& http, LocalServer& server);

}  // namespace nk::localserver
