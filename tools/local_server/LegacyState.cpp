/*
 * Reads a JSON state file whole, parses it and inserts its accounts, tokens, members and tickets
 * into a ServerState. Failures come out as std::runtime_error with a message built here. Rows
 * inserted before a failure are not taken back, so the caller must not commit its transaction
 * after a throw.
 */
#include "tools/local_server/LegacyState.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/local_server/ServerState.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::json;

// Keys read with at() are required and throw when absent; those read with value() fall back to a
// default. A key that is present with the wrong type throws in both cases.
Account AccountFromJson(const Json& j) {
  Account a;
  a.userId = j.at("user_id").get<std::string>();
  a.passwordSalt = j.at("password_salt").get<std::string>();
  a.passwordHash = j.at("password_hash").get<std::string>();
  a.device = j.value("device", "");
  a.os = j.value("os", "");
  a.registered = j.value("registered", "");
  a.generation = j.value("generation", 0);
  a.locked = j.value("locked", false);
  a.rulesAccepted = j.value("rules_accepted", 0);
  a.progress = j.value("progress", 0);
  if (auto it = j.find("feature_flags"); it != j.end())
    for (std::size_t i = 0; i < kFeatureFlagKeys.size(); ++i) a.featureFlags[i] = it->value(kFeatureFlagKeys[i], 0);
  a.exp = j.value("exp", std::int64_t{0});
  a.coin = j.value("coin", std::int64_t{0});
  a.lastStatusGet = j.value("last_status_get", "");
  return a;
}

void Insert(ServerState& state, const Json& j) {
  // Accounts go in ahead of the tokens, members and tickets, which refer to them by user_id. The
  // four lists must be there, though each may be empty.
  state.SetNextUserId(j.at("next_user_id").get<std::int64_t>());
  state.SetRulesVersion(j.value("rules_version", 1));
  for (const auto& a : j.at("accounts")) state.InsertAccount(AccountFromJson(a));
  for (const auto& t : j.at("tokens"))
    state.InsertToken({t.at("hash").get<std::string>(), t.at("user_id").get<std::string>(), t.value("generation", 0),
                       t.value("issued", std::int64_t{0}), t.value("expired", false)});
  for (const auto& m : j.at("members"))
    state.InsertMember({m.at("email").get<std::string>(), m.at("password_salt").get<std::string>(),
                        m.at("password_hash").get<std::string>(), m.value("user_id", "")});
  for (const auto& t : j.at("migration_tickets"))
    state.InsertTicket(t.at("hash").get<std::string>(), {t.at("email").get<std::string>(), t.value("user_id", "")});
}

}  // namespace

void ImportLegacyState(ServerState& state, const std::filesystem::path& file) {
  // Binary mode keeps the bytes as they are on disk, so the offset reported for a parse error
  // points at the right place in the file.
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("local server: cannot read the state file {}", file.string()));
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  try {
    // parse_error derives from Json::exception, so its handler has to stand first; otherwise the
    // byte offset would never be reported.
    Insert(state, Json::parse(text));
  } catch (const Json::parse_error& e) {
    throw std::runtime_error(fmt::format("local server: the state file {} is damaged (not JSON at byte {}); it is "
                                         "kept as it is",
                                         file.string(), e.byte));
  } catch (const Json::exception& e) {
    // The library's own text can quote the file's values: only its kind is told.
    throw std::runtime_error(fmt::format("local server: the state file {} is damaged (JSON error {}); it is kept "
                                         "as it is",
                                         file.string(), e.id));
  } catch (const DatabaseError&) {
    // Reached when the JSON is well formed but the database refuses one of its rows.
    throw std::runtime_error(fmt::format("local server: the state file {} is damaged (its rows do not fit "
                                         "together); it is kept as it is",
                                         file.string()));
  }
}

}  // namespace nk::localserver
