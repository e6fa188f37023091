/*
 * Stores the accounts, their log-in tokens, the member accounts and the migration tickets in one
 * SQLite database, which the constructor opens, brings to the current schema and fills once from a
 * legacy file. Ids are text outside and integers in the tables; IdNumber and IdText convert
 * between them, and 0 or an empty id means no account. An Account is a detached copy: FindAccount
 * reads it, the caller changes it, and UpdateAccount writes it back whole. Tokens and tickets are
 * handed out in plain text once and kept only as hashes, so later calls hash what they receive and
 * search by that.
 */
#include "tools/local_server/ServerState.h"

#include <array>
#include <charconv>
#include <system_error>

#include <fmt/format.h>

#include "foundation/server/constants/ErrorCode.h"
#include "platform/crypto/Crypto.h"
#include "tools/local_server/LegacyState.h"
#include "tools/local_server/ServerFeatures.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

// Tokens kept per account: older ones are dropped when a new one is issued.
constexpr int kTokensPerAccount = 16;

// The account row's columns, in the order that ReadAccount and BindAccount use; the first
// is the key.
constexpr std::array<const char*, 20> kAccountColumns = {
    "user_id",        "password_salt",  "password_hash",  "device",          "os",
    "registered",     "generation",     "locked",         "rules_accepted",  "progress",
    "bath_flag",      "sleep_flag",     "weather_flag",   "pedometer_flag",  "divination_flag",
    "menu_proposal_flag", "shop_flag",  "exp",            "coin",            "last_status_get"};

// Each byte becomes two digits, high half first, so 16 bytes give 32 characters and 0xa7 is
// written as "a7".
std::string RandomHex(std::size_t bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (auto b : crypto::RandomBytes(bytes)) {
    text += kHex[b >> 4];
    text += kHex[b & 15];
  }
  return text;
}

// The same salt and secret give the same text every time. Password checks compare it with the
// stored one, and tokens and tickets are found by it, so changing this function would invalidate
// every stored hash.
std::string Hash(const std::string& salt, const std::string& secret) {
  return crypto::Sha256Hex(crypto::AsBytes(salt + secret));
}

// The number of an id in its canonical decimal form ("100001"); nothing for any other text.
std::optional<std::int64_t> IdNumber(const std::string& id) {
  std::int64_t number = 0;
  const char* end = id.data() + id.size();
  auto [ptr, error] = std::from_chars(id.data(), end, number);
  // Writing the number out again and comparing rejects forms that parse but are not canonical,
  // such as "0100001", so one account cannot be reached under two ids. A number too large for 64
  // bits ends in the error case.
  if (error != std::errc() || ptr != end || number <= 0 || fmt::format("{}", number) != id) return std::nullopt;
  return number;
}

// The counterpart of IdNumber: 0 becomes the empty text, which IdNumber in turn refuses.
std::string IdText(std::int64_t number) { return number ? fmt::format("{}", number) : std::string(); }

// The three statements of the account row, made once from the column list.
struct AccountSql {
  std::string select;
  std::string insert;
  std::string update;
};

// The static local is built on the first call and shared afterwards. Deriving all three statements
// from the one column list keeps their order the same as in ReadAccount and BindAccount.
const AccountSql& AccountStatements() {
  static const AccountSql sql = [] {
    std::string columns;
    std::string holes;
    std::string assignments;
    for (std::size_t i = 0; i < kAccountColumns.size(); ++i) {
      const char* separator = i ? ", " : "";
      columns += fmt::format("{}{}", separator, kAccountColumns[i]);
      // Numbered parameters start at 1, so the column at index i is always ?(i + 1), in the insert
      // as in the update.
      holes += fmt::format("{}?{}", separator, i + 1);
      // The key at index 0 is left out of the assignments: the list starts with "password_salt =
      // ?2", and ?1 serves the WHERE clause. This lets BindAccount fill both statements alike.
      if (i > 0) assignments += fmt::format("{}{} = ?{}", i > 1 ? ", " : "", kAccountColumns[i], i + 1);
    }
    return AccountSql{fmt::format("SELECT {} FROM accounts WHERE user_id = ?", columns),
                      fmt::format("INSERT INTO accounts ({}) VALUES ({})", columns, holes),
                      fmt::format("UPDATE accounts SET {} WHERE user_id = ?1", assignments)};
  }();
  return sql;
}

// Result columns count from 0, and each read moves on by one, so these lines must stay in the
// order of kAccountColumns. A new column needs its place in the list, here and in BindAccount.
Account ReadAccount(const Statement& row) {
  Account a;
  int c = 0;
  a.userId = IdText(row.Int(c++));
  a.passwordSalt = row.Text(c++);
  a.passwordHash = row.Text(c++);
  a.device = row.Text(c++);
  a.os = row.Text(c++);
  a.registered = row.Text(c++);
  a.generation = static_cast<int>(row.Int(c++));
  a.locked = row.Int(c++) != 0;
  a.rulesAccepted = static_cast<int>(row.Int(c++));
  a.progress = static_cast<int>(row.Int(c++));
  // The flags take the seven columns from bath_flag to shop_flag, in that order. An array of
  // another length would shift exp, coin and the last text to wrong columns.
  for (int& flag : a.featureFlags) flag = static_cast<int>(row.Int(c++));
  a.exp = row.Int(c++);
  a.coin = row.Int(c++);
  a.lastStatusGet = row.Text(c++);
  return a;
}

// Parameters count from 1, hence the increment before each use. The counter can be shared along
// the chain because, since C++17, each call in it is finished before the arguments of the next are
// evaluated.
Statement& BindAccount(Statement& statement, std::int64_t number, const Account& a) {
  int c = 0;
  statement.Bind(++c, number)
      .Bind(++c, a.passwordSalt)
      .Bind(++c, a.passwordHash)
      .Bind(++c, a.device)
      .Bind(++c, a.os)
      .Bind(++c, a.registered)
      .Bind(++c, a.generation)
      .Bind(++c, a.locked)
      .Bind(++c, a.rulesAccepted)
      .Bind(++c, a.progress);
  for (int flag : a.featureFlags) statement.Bind(++c, flag);
  return statement.Bind(++c, a.exp).Bind(++c, a.coin).Bind(++c, a.lastStatusGet);
}

// For writes, where a malformed id is an error of the program; the lookups treat such an id as not
// found instead.
std::int64_t NumberOf(const Account& account) {
  const auto number = IdNumber(account.userId);
  if (!number) throw DatabaseError("local server: an account id is not an account number");
  return *number;
}

}  // namespace

// The server's own values, the accounts, their log-in tokens (hashes only), the member
// service's accounts and the one-time migration tickets.
Schema::Part ServerState::Tables() {
  // The inserted values make 100001 the first account number, 1 the first rules version and the
  // legacy file not yet taken in. Removing an account is declared to remove its tokens and tickets
  // too, while a member stays and only loses the link.
  return {"accounts",
          {
              R"sql(
CREATE TABLE server_values (key TEXT PRIMARY KEY, value INTEGER NOT NULL);
INSERT INTO server_values (key, value) VALUES ('next_user_id', 100001), ('rules_version', 1), ('legacy_imported', 0);
CREATE TABLE accounts (
  user_id INTEGER PRIMARY KEY,
  password_salt TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  device TEXT NOT NULL,
  os TEXT NOT NULL,
  registered TEXT NOT NULL,
  generation INTEGER NOT NULL DEFAULT 0,
  locked INTEGER NOT NULL DEFAULT 0,
  rules_accepted INTEGER NOT NULL DEFAULT 0,
  progress INTEGER NOT NULL DEFAULT 0,
  bath_flag INTEGER NOT NULL DEFAULT 0,
  sleep_flag INTEGER NOT NULL DEFAULT 0,
  weather_flag INTEGER NOT NULL DEFAULT 0,
  pedometer_flag INTEGER NOT NULL DEFAULT 0,
  divination_flag INTEGER NOT NULL DEFAULT 0,
  menu_proposal_flag INTEGER NOT NULL DEFAULT 0,
  shop_flag INTEGER NOT NULL DEFAULT 0,
  exp INTEGER NOT NULL DEFAULT 0,
  coin INTEGER NOT NULL DEFAULT 0,
  last_status_get TEXT NOT NULL DEFAULT ''
);
CREATE TABLE tokens (
  id INTEGER PRIMARY KEY,
  hash TEXT NOT NULL UNIQUE,
  user_id INTEGER NOT NULL REFERENCES accounts (user_id) ON DELETE CASCADE,
  generation INTEGER NOT NULL,
  issued INTEGER NOT NULL,
  expired INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX tokens_by_account ON tokens (user_id, id);
CREATE TABLE members (
  email TEXT PRIMARY KEY,
  password_salt TEXT NOT NULL,
  password_hash TEXT NOT NULL,
  user_id INTEGER REFERENCES accounts (user_id) ON DELETE SET NULL
);
CREATE TABLE migration_tickets (
  hash TEXT PRIMARY KEY,
  email TEXT NOT NULL,
  user_id INTEGER REFERENCES accounts (user_id) ON DELETE CASCADE
);
)sql",
          }};
}

std::filesystem::path ServerState::DatabaseFile(const std::filesystem::path& folder) { return folder / "server.db"; }

std::filesystem::path ServerState::LegacyFile(const std::filesystem::path& folder) {
  return folder / "server_state.json";
}

ServerState::ServerState(const std::filesystem::path& folder)
    : db_(std::make_unique<Database>(DatabaseFile(folder))) {
  // Has to precede everything below, since Value and the import use the tables made here.
  ServerSchema().Apply(*db_);

  const std::filesystem::path legacy = LegacyFile(folder);
  // The overloads that take an error code do not throw, so a file that cannot be examined or
  // removed does not stop the server from starting.
  std::error_code error;
  if (!std::filesystem::exists(legacy, error)) return;
  if (Value("legacy_imported") == 0) {
    // The imported rows and the flag are committed together. If the import fails, the flag is
    // still 0 and the file is still there, so the next start tries again; once the flag is 1, a
    // file left behind is only removed.
    Transaction transaction(*db_);
    ImportLegacyState(*this, legacy);
    SetValue("legacy_imported", 1);
    transaction.Commit();
  }
  // Taken in (now or by an earlier start that ended before this step): the database holds it.
  std::filesystem::remove(legacy, error);
}

// A key without a row reads as 0, the same as a stored 0.
std::int64_t ServerState::Value(const char* key) {
  return db_->Prepare("SELECT value FROM server_values WHERE key = ?").With(key).IntValue().value_or(0);
}

void ServerState::SetValue(const char* key, std::int64_t value) {
  db_->Prepare("INSERT INTO server_values (key, value) VALUES (?, ?) ON CONFLICT (key) DO UPDATE SET value = "
               "excluded.value")
      .With(key, value)
      .Run();
}

Account ServerState::Register(const std::string& password, const std::string& device, const std::string& os,
                              const std::string& now) {
  // The number comes from a stored counter and not from the highest existing account, so deleting
  // an account does not by itself free its id. The first call takes 100001 and leaves 100002.
  const std::int64_t number = Value("next_user_id");
  SetValue("next_user_id", number + 1);
  Account account;
  account.userId = IdText(number);
  // Fills the copy in memory only; the row is written by InsertAccount once all fields are set.
  SetPassword(account, password);
  account.device = device;
  account.os = os;
  account.registered = now;
  InsertAccount(account);
  return account;
}

std::optional<Account> ServerState::FindAccount(const std::string& userId) {
  const auto number = IdNumber(userId);
  if (!number) return std::nullopt;
  Statement& row = db_->Prepare(AccountStatements().select).With(*number);
  if (!row.Step()) return std::nullopt;
  Account account = ReadAccount(row);
  // Ends the read once the row has been copied into the account, so that the statement does not
  // stay open on it.
  row.Reset();
  return account;
}

// Writes every column, not just the changed ones, so an account read earlier overwrites whatever
// was saved in between. An id without a row changes nothing and is not reported.
void ServerState::UpdateAccount(const Account& account) {
  BindAccount(db_->Prepare(AccountStatements().update), NumberOf(account), account).Run();
}

void ServerState::InsertAccount(const Account& account) {
  BindAccount(db_->Prepare(AccountStatements().insert), NumberOf(account), account).Run();
}

bool ServerState::PasswordMatches(const Account& account, const std::string& password) {
  return Hash(account.passwordSalt, password) == account.passwordHash;
}

// Takes a new salt each time, so setting the same password again gives a different hash. The
// caller still has to save the account, and its generation stays as it was, so existing tokens are
// not ended by this.
void ServerState::SetPassword(Account& account, const std::string& password) {
  account.passwordSalt = RandomHex(16);
  account.passwordHash = Hash(account.passwordSalt, password);
}

std::string ServerState::IssueToken(const Account& account, std::int64_t now) {
  std::string token = RandomHex(32);
  // The token remembers the account's generation at this moment, which CheckToken compares later.
  // It is inserted before the clean-up so that it counts among those kept.
  InsertToken({Hash("", token), account.userId, account.generation, now, false});
  // The offset picks the 17th newest token, and that one and all older ones go. With ids 1 to 17
  // this deletes id 1. With 16 or fewer the inner query gives NULL, the comparison is not true,
  // and nothing is deleted.
  db_->Prepare("DELETE FROM tokens WHERE user_id = ?1 AND id <= (SELECT id FROM tokens WHERE user_id = ?1 "
               "ORDER BY id DESC LIMIT 1 OFFSET ?2)")
      .With(NumberOf(account), kTokensPerAccount)
      .Run();
  return token;
}

void ServerState::InsertToken(const TokenRecord& token) {
  const auto number = IdNumber(token.userId);
  if (!number) throw DatabaseError("local server: a token's account id is not an account number");
  db_->Prepare("INSERT INTO tokens (hash, user_id, generation, issued, expired) VALUES (?, ?, ?, ?, ?)")
      .With(token.hash, *number, token.generation, token.issued, token.expired)
      .Run();
}

// The order of the checks decides which error is reported: an unknown token first, then a missing
// account or an old generation, then a locked account, and expiry last. A locked account is thus
// reported as locked even if its token has expired as well.
ServerState::TokenCheck ServerState::CheckToken(const std::string& token, std::int64_t now,
                                                std::int64_t lifetimeSeconds) {
  if (token.empty()) return {ErrorCode::AUTHENTICATION_SESSION_INVALID, std::nullopt};
  Statement& row = db_->Prepare("SELECT user_id, generation, issued, expired FROM tokens WHERE hash = ?")
                       .With(Hash("", token));
  if (!row.Step()) return {ErrorCode::AUTHENTICATION_SESSION_INVALID, std::nullopt};
  const std::string userId = IdText(row.Int(0));
  const int generation = static_cast<int>(row.Int(1));
  const std::int64_t issued = row.Int(2);
  const bool expired = row.Int(3) != 0;
  // The values are copied out above, so the statement can be released before FindAccount runs its
  // own query.
  row.Reset();
  std::optional<Account> account = FindAccount(userId);
  // Raising an account's generation makes all its earlier tokens fail here without touching their
  // rows.
  if (!account || account->generation != generation) return {ErrorCode::AUTHENTICATION_ACCOUNT_INVALID, std::nullopt};
  if (account->locked) return {ErrorCode::AUTHENTICATION_ACCOUNT_LOCKED, std::nullopt};
  // A lifetime of 0 or less switches off expiry by age. With an issue time of 1000 and a lifetime
  // of 3600, a token passes at 4599 and has expired at 4600.
  if (expired || (lifetimeSeconds > 0 && now - issued >= lifetimeSeconds))
    return {ErrorCode::AUTHENTICATION_TOKEN_EXPIRED, std::nullopt};
  return {ErrorCode::SUCCESS, std::move(account)};
}

// Marks the row and keeps it, so that CheckToken can still answer "expired" and not "unknown
// session". False means that no token has this hash.
bool ServerState::ExpireToken(const std::string& token) {
  return db_->Prepare("UPDATE tokens SET expired = 1 WHERE hash = ?").With(Hash("", token)).Run() > 0;
}

int ServerState::ExpireTokensOf(const std::string& userId) {
  const auto number = IdNumber(userId);
  if (!number) return 0;
  return db_->Prepare("UPDATE tokens SET expired = 1 WHERE user_id = ?").With(*number).Run();
}

void ServerState::AddMember(const std::string& email, const std::string& password) {
  // An existing member keeps its linked account and only gets a new password. The link has to be
  // read first, because InsertMember overwrites it along with the rest.
  Member member = FindMember(email).value_or(Member{email, {}, {}, {}});
  member.passwordSalt = RandomHex(16);
  member.passwordHash = Hash(member.passwordSalt, password);
  InsertMember(member);
}

void ServerState::InsertMember(const Member& member) {
  // NULLIF turns the 0 of a member without an account into NULL, which the foreign key allows; a
  // stored 0 would refer to an account that does not exist.
  Statement& statement = db_->Prepare(
      "INSERT INTO members (email, password_salt, password_hash, user_id) VALUES (?, ?, ?, NULLIF(?, 0)) "
      "ON CONFLICT (email) DO UPDATE SET password_salt = excluded.password_salt, "
      "password_hash = excluded.password_hash, user_id = excluded.user_id");
  statement.With(member.email, member.passwordSalt, member.passwordHash, IdNumber(member.userId).value_or(0)).Run();
}

std::optional<ServerState::Member> ServerState::FindMember(const std::string& email) {
  // The reverse of the insert: a NULL link is read as 0 and becomes an empty userId.
  Statement& row = db_->Prepare("SELECT password_salt, password_hash, IFNULL(user_id, 0) FROM members WHERE email = ?")
                       .With(email);
  if (!row.Step()) return std::nullopt;
  Member member{email, row.Text(0), row.Text(1), IdText(row.Int(2))};
  row.Reset();
  return member;
}

// A userId that is not an account number removes the link, since it is bound as 0 and stored as
// NULL. An unknown email changes nothing.
void ServerState::LinkMember(const std::string& email, const std::string& userId) {
  db_->Prepare("UPDATE members SET user_id = NULLIF(?, 0) WHERE email = ?")
      .With(IdNumber(userId).value_or(0), email)
      .Run();
}

bool ServerState::MemberPasswordMatches(const Member& member, const std::string& password) {
  return Hash(member.passwordSalt, password) == member.passwordHash;
}

// The returned text is the only copy of the ticket, so it cannot be shown again later.
std::string ServerState::IssueMigrationTicket(const std::string& email, const std::string& userId) {
  std::string token = RandomHex(32);
  InsertTicket(Hash("", token), {email, userId});
  return token;
}

void ServerState::InsertTicket(const std::string& hash, const MigrationTicket& ticket) {
  db_->Prepare("INSERT INTO migration_tickets (hash, email, user_id) VALUES (?, ?, NULLIF(?, 0))")
      .With(hash, ticket.email, IdNumber(ticket.userId).value_or(0))
      .Run();
}

// Reading a ticket also deletes it, so a second call with the same text finds nothing. A caller
// that fails afterwards needs a new ticket, unless a transaction around the call is rolled back.
std::optional<ServerState::MigrationTicket> ServerState::TakeMigrationTicket(const std::string& token) {
  const std::string hash = Hash("", token);
  Statement& row =
      db_->Prepare("SELECT email, IFNULL(user_id, 0) FROM migration_tickets WHERE hash = ?").With(hash);
  if (!row.Step()) return std::nullopt;
  MigrationTicket ticket{row.Text(0), IdText(row.Int(1))};
  // The read is ended before the delete works on the same row.
  row.Reset();
  db_->Prepare("DELETE FROM migration_tickets WHERE hash = ?").With(hash).Run();
  return ticket;
}

int ServerState::RulesVersion() { return static_cast<int>(Value("rules_version")); }

void ServerState::SetRulesVersion(int version) { SetValue("rules_version", version); }

// The next Register uses exactly this number, so it must lie above every existing account id, or
// that insert meets a key already taken.
void ServerState::SetNextUserId(std::int64_t id) { SetValue("next_user_id", id); }

}  // namespace nk::localserver
