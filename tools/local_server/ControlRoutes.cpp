/*
 * Turns a POST under /__control/ into a call on the running LocalServer. The route handler parses
 * the body, Act() chooses the call by the action name in the path, and the helpers above it
 * convert JSON into faults, repeats and home orders. A missing required key or an unknown name
 * throws BadControl, which the handler's single catch answers with status 400. Optional keys get
 * their defaults where they are read.
 */
#include "tools/local_server/ControlRoutes.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "tools/local_server/JsonText.h"
#include "tools/local_server/LocalServer.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// The message given here is sent to the caller as the "error" text of the reply.
struct BadControl : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// For required keys: when TextField yields nothing, the throw ends the action before the server is
// called.
std::string Text(const Json& body, const char* key) {
  auto value = TextField(body, key);
  if (!value) throw BadControl(std::string("missing \"") + key + "\"");
  return *value;
}

FaultKind KindOf(const std::string& name) {
  if (name == "code") return FaultKind::ResultCode;
  if (name == "non_json") return FaultKind::NonJson;
  if (name == "empty") return FaultKind::Empty;
  if (name == "slow") return FaultKind::Slow;
  if (name == "hang") return FaultKind::Hang;
  if (name == "drop") return FaultKind::Drop;
  if (name == "endless") return FaultKind::Endless;
  if (name == "trickle") return FaultKind::Trickle;
  throw BadControl("unknown fault kind");
}

// Only "kind" is required; the other keys fall back to 0 or an empty text.
Fault FaultOf(const Json& body) {
  Fault fault;
  fault.kind = KindOf(Text(body, "kind"));
  fault.code = IntField(body, "code").value_or(0);
  fault.status = static_cast<int>(IntField(body, "status").value_or(0));
  fault.body = TextField(body, "body").value_or("");
  // value() uses the default only for an absent key. A "seconds" that is not a number throws a
  // JSON type error, which is answered with 400 too.
  fault.seconds = body.value("seconds", 0.0);
  return fault;
}

// Any text other than "always", a misspelt one included, means once.
FaultRepeat RepeatOf(const Json& body) {
  return body.value("repeat", "once") == "always" ? FaultRepeat::Always : FaultRepeat::Once;
}

// A key absent from the body leaves its member as HomeOrder initialises it, so an order can name
// just the parts it is about.
HomeOrder HomeOrderOf(const Json& body) {
  HomeOrder order;
  const auto number = [](const Json& object, const char* key) {
    return static_cast<int>(IntField(object, key).value_or(0));
  };
  // The four badges are set together: {"shop": 3} alone also sets memory, info and present to 0.
  if (const auto it = body.find("badges"); it != body.end() && it->is_object())
    order.badges = HomeStore::Badges{number(*it, "memory"), number(*it, "shop"), number(*it, "info"),
                                     number(*it, "present")};
  if (const auto city = IntField(body, "weather_city")) order.weatherCity = static_cast<int>(*city);
  // JSON object keys are text, so the character id goes through atoi: {"3": 50} becomes
  // intimacy[3] = 50, and a key that does not start with a number lands on id 0.
  if (const auto it = body.find("intimacy"); it != body.end() && it->is_object())
    for (const auto& [id, value] : it->items())
      if (const auto v = IntOf(value)) order.intimacy[std::atoi(id.c_str())] = static_cast<int>(*v);
  if (const auto it = body.find("counters"); it != body.end() && it->is_object())
    for (const auto& [name, value] : it->items())
      if (const auto v = IntOf(value)) order.counters[name] = *v;
  if (const auto it = body.find("dates"); it != body.end() && it->is_object())
    for (const auto& [name, value] : it->items())
      if (const auto v = TextOf(value)) order.dates[name] = *v;
  order.lastStatusGet = TextField(body, "last_status_get");
  // Entries that IntOf does not accept are dropped and the rest of the list is kept.
  const auto ids = [&](const char* key, std::vector<int>& into) {
    for (const auto& id : body.value(key, Json::array()))
      if (const auto v = IntOf(id)) into.push_back(static_cast<int>(*v));
  };
  ids("claimed_standard", order.claimedStandard);
  ids("claimed_daily", order.claimedDaily);
  return order;
}

// Arguments are read in full before the server call runs, so a missing required key changes
// nothing. Each matching branch returns, and a name that matches none reaches the throw at the
// end.
void Act(LocalServer& server, const std::string& action, const Json& body) {
  if (action == "expire_token") {
    // "token" wins when both keys are given; "user_id" is then not read.
    if (body.contains("token")) return server.ExpireToken(Text(body, "token"));
    return server.ExpireTokensOf(Text(body, "user_id"));
  }
  // Without "locked" the account is locked; unlocking needs an explicit false.
  if (action == "lock") return server.SetLocked(Text(body, "user_id"), body.value("locked", true));
  if (action == "progress")
    return server.SetProgress(Text(body, "user_id"), static_cast<int>(IntField(body, "progress").value_or(0)));
  if (action == "fault") return server.InjectFault(body.value("endpoint", "*"), FaultOf(body), RepeatOf(body));
  if (action == "content_fault") return server.InjectContentFault(body.value("file", "*"), FaultOf(body), RepeatOf(body));
  if (action == "clear_faults") return server.ClearFaults();
  if (action == "release") return server.ReleaseHangs();
  // An absent "versions" passes an empty list on, and entries that are not text are left out.
  if (action == "accepted_versions") {
    std::vector<std::string> versions;
    for (const auto& v : body.value("versions", Json::array()))
      if (auto text = TextOf(v)) versions.push_back(*text);
    return server.SetAcceptedVersions(std::move(versions));
  }
  if (action == "rules_version")
    return server.SetRulesVersion(static_cast<int>(IntField(body, "version").value_or(1)));
  if (action == "home") return server.OrderHome(Text(body, "user_id"), HomeOrderOf(body));
  if (action == "member") return server.AddMember(Text(body, "email"), Text(body, "password"));
  if (action == "present") {
    LocalServer::GivenPresent present;
    present.title = Text(body, "title");
    present.body = TextField(body, "body").value_or("");
    present.itemType = static_cast<int>(IntField(body, "item_type").value_or(5));
    present.targetCharacter = static_cast<int>(IntField(body, "target_character").value_or(0));
    present.itemValue = static_cast<int>(IntField(body, "item_value").value_or(0));
    // Handed over without a default, unlike the numbers above, so an absent "days" stays distinct
    // from 0.
    present.days = IntField(body, "days");
    server.GivePresent(Text(body, "user_id"), present);
    return;
  }
  if (action == "purchase") {
    return server.AddPurchase(Text(body, "user_id"), static_cast<int>(IntField(body, "item_id").value_or(0)),
                              static_cast<int>(IntField(body, "price").value_or(0)),
                              IntField(body, "days_ago").value_or(0));
  }
  throw BadControl("unknown action");
}

}  // namespace

// The handler keeps a reference to server, which must therefore outlive the routes registered on
// http.
void AddControlRoutes(httplib::Server& http, LocalServer& server) {
  http.Post(R"(/__control/([a-z_]+))", [&server](const httplib::Request& req, httplib::Response& res) {
    // An empty body counts as {}, so actions without keys, such as clear_faults, can be posted
    // bare. Exceptions are switched off because this runs outside the try; malformed text gives a
    // discarded value, tested below.
    const Json body = Json::parse(req.body.empty() ? std::string("{}") : req.body, nullptr, false);
    try {
      if (body.is_discarded() || !body.is_object()) throw BadControl("the body is not a JSON object");
      Act(server, req.matches[1], body);
      res.set_content(Json{{"ok", true}}.dump(), "application/json");
    } catch (const std::exception& e) {
      res.status = 400;
      res.set_content(Json{{"error", e.what()}}.dump(), "application/json");
    }
  });
}

}  // namespace nk::localserver
