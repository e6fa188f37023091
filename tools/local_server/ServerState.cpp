#include "tools/local_server/ServerState.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/crypto/Crypto.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

// Tokens kept per account: older ones are dropped when a new one is issued.
constexpr std::size_t kTokensPerAccount = 16;

std::string RandomHex(std::size_t bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (auto b : crypto::RandomBytes(bytes)) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

std::string Hash(const std::string& salt, const std::string& secret) {
  return crypto::Sha256Hex(crypto::AsBytes(salt + secret));
}

Json AccountToJson(const Account& a) {
  Json flags = Json::object();
  for (std::size_t i = 0; i < kFeatureFlagKeys.size(); ++i) flags[kFeatureFlagKeys[i]] = a.featureFlags[i];
  return Json{{"user_id", a.userId},
              {"password_salt", a.passwordSalt},
              {"password_hash", a.passwordHash},
              {"device", a.device},
              {"os", a.os},
              {"registered", a.registered},
              {"generation", a.generation},
              {"locked", a.locked},
              {"rules_accepted", a.rulesAccepted},
              {"progress", a.progress},
              {"feature_flags", flags},
              {"exp", a.exp},
              {"coin", a.coin},
              {"last_status_get", a.lastStatusGet},
              {"data", a.data}};
}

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
  if (auto it = j.find("data"); it != j.end() && it->is_object()) a.data = *it;
  return a;
}

}  // namespace

ServerState ServerState::Load(const std::filesystem::path& file) {
  ServerState state;
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return state;
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(fmt::format("local server: cannot read {}", file.string()));
  std::stringstream text;
  text << in.rdbuf();
  try {
    const Json j = Json::parse(text.str());
    state.nextUserId_ = j.at("next_user_id").get<std::int64_t>();
    state.rulesVersion_ = j.value("rules_version", 1);
    for (const auto& a : j.at("accounts")) state.accounts_.push_back(AccountFromJson(a));
    for (const auto& t : j.at("tokens"))
      state.tokens_.push_back({t.at("hash").get<std::string>(), t.at("user_id").get<std::string>(),
                               t.value("generation", 0), t.value("issued", std::int64_t{0}), t.value("expired", false)});
    for (const auto& m : j.at("members"))
      state.members_.push_back({m.at("email").get<std::string>(), m.at("password_salt").get<std::string>(),
                                m.at("password_hash").get<std::string>(), m.value("user_id", "")});
    for (const auto& t : j.at("migration_tickets"))
      state.tickets_.push_back({t.at("hash").get<std::string>(), {t.at("email").get<std::string>(), t.value("user_id", "")}});
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(fmt::format("local server: the state file {} is damaged: {}", file.string(), e.what()));
  }
  return state;
}

std::string ServerState::ToJson() const {
  Json j;
  j["next_user_id"] = nextUserId_;
  j["rules_version"] = rulesVersion_;
  j["accounts"] = Json::array();
  for (const auto& a : accounts_) j["accounts"].push_back(AccountToJson(a));
  j["tokens"] = Json::array();
  for (const auto& t : tokens_)
    j["tokens"].push_back(
        {{"hash", t.hash}, {"user_id", t.userId}, {"generation", t.generation}, {"issued", t.issued}, {"expired", t.expired}});
  j["members"] = Json::array();
  for (const auto& m : members_)
    j["members"].push_back(
        {{"email", m.email}, {"password_salt", m.passwordSalt}, {"password_hash", m.passwordHash}, {"user_id", m.userId}});
  j["migration_tickets"] = Json::array();
  for (const auto& t : tickets_)
    j["migration_tickets"].push_back({{"hash", t.hash}, {"email", t.ticket.email}, {"user_id", t.ticket.userId}});
  return j.dump(2);
}

void ServerState::Save(const std::filesystem::path& file) const {
  const std::string text = ToJson();
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.flush();
    if (!out) throw std::runtime_error(fmt::format("local server: cannot write {}", temp.string()));
  }
  std::error_code error;
  std::filesystem::rename(temp, file, error);
  if (error) throw std::runtime_error(fmt::format("local server: cannot replace {}: {}", file.string(), error.message()));
}

Account& ServerState::Register(const std::string& password, const std::string& device, const std::string& os,
                               const std::string& now) {
  Account account;
  account.userId = fmt::format("{}", nextUserId_++);
  SetPassword(account, password);
  account.device = device;
  account.os = os;
  account.registered = now;
  accounts_.push_back(std::move(account));
  return accounts_.back();
}

Account* ServerState::FindAccount(const std::string& userId) {
  auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const Account& a) { return a.userId == userId; });
  return it == accounts_.end() ? nullptr : &*it;
}

bool ServerState::PasswordMatches(const Account& account, const std::string& password) {
  return Hash(account.passwordSalt, password) == account.passwordHash;
}

void ServerState::SetPassword(Account& account, const std::string& password) {
  account.passwordSalt = RandomHex(16);
  account.passwordHash = Hash(account.passwordSalt, password);
}

std::string ServerState::IssueToken(const Account& account, std::int64_t now) {
  std::string token = RandomHex(32);
  tokens_.push_back({Hash("", token), account.userId, account.generation, now, false});
  // Keep the newest few of this account.
  std::size_t seen = 0;
  for (auto it = tokens_.rbegin(); it != tokens_.rend(); ++it)
    if (it->userId == account.userId && ++seen > kTokensPerAccount) it->userId.clear();
  std::erase_if(tokens_, [](const TokenRecord& t) { return t.userId.empty(); });
  return token;
}

ServerState::TokenCheck ServerState::CheckToken(const std::string& token, std::int64_t now,
                                                std::int64_t lifetimeSeconds) {
  if (token.empty()) return {ErrorCode::AUTHENTICATION_SESSION_INVALID, nullptr};
  const std::string hash = Hash("", token);
  auto it = std::find_if(tokens_.begin(), tokens_.end(), [&](const TokenRecord& t) { return t.hash == hash; });
  if (it == tokens_.end()) return {ErrorCode::AUTHENTICATION_SESSION_INVALID, nullptr};
  Account* account = FindAccount(it->userId);
  if (!account || account->generation != it->generation) return {ErrorCode::AUTHENTICATION_ACCOUNT_INVALID, nullptr};
  if (account->locked) return {ErrorCode::AUTHENTICATION_ACCOUNT_LOCKED, nullptr};
  if (it->expired || (lifetimeSeconds > 0 && now - it->issued >= lifetimeSeconds))
    return {ErrorCode::AUTHENTICATION_TOKEN_EXPIRED, nullptr};
  return {0, account};
}

bool ServerState::ExpireToken(const std::string& token) {
  const std::string hash = Hash("", token);
  bool found = false;
  for (auto& t : tokens_)
    if (t.hash == hash) t.expired = found = true;
  return found;
}

int ServerState::ExpireTokensOf(const std::string& userId) {
  int count = 0;
  for (auto& t : tokens_)
    if (t.userId == userId) {
      t.expired = true;
      ++count;
    }
  return count;
}

void ServerState::AddMember(const std::string& email, const std::string& password) {
  Member* member = FindMember(email);
  if (!member) {
    members_.push_back({email, {}, {}, {}});
    member = &members_.back();
  }
  member->passwordSalt = RandomHex(16);
  member->passwordHash = Hash(member->passwordSalt, password);
}

ServerState::Member* ServerState::FindMember(const std::string& email) {
  auto it = std::find_if(members_.begin(), members_.end(), [&](const Member& m) { return m.email == email; });
  return it == members_.end() ? nullptr : &*it;
}

bool ServerState::MemberPasswordMatches(const Member& member, const std::string& password) {
  return Hash(member.passwordSalt, password) == member.passwordHash;
}

std::string ServerState::IssueMigrationTicket(const std::string& email, const std::string& userId) {
  std::string token = RandomHex(32);
  tickets_.push_back({Hash("", token), {email, userId}});
  return token;
}

std::optional<ServerState::MigrationTicket> ServerState::TakeMigrationTicket(const std::string& token) {
  const std::string hash = Hash("", token);
  auto it = std::find_if(tickets_.begin(), tickets_.end(), [&](const TicketRecord& t) { return t.hash == hash; });
  if (it == tickets_.end()) return std::nullopt;
  MigrationTicket ticket = it->ticket;
  tickets_.erase(it);
  return ticket;
}

}  // namespace nk::localserver
