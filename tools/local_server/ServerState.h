// Everything the server remembers, in its SQLite database: accounts, log-in tokens, the
// member service's accounts that take-overs log in with, and one-time migration tokens.
// Every lookup goes through an index, so a request costs the same with ten accounts or ten
// thousand. The caller wraps each request in one Transaction. Not thread-safe: the server
// holds one lock around it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "tools/local_server/Account.h"
#include "tools/local_server/Database.h"
#include "tools/local_server/Schema.h"

namespace nk::localserver {

class ServerState {
 public:
  struct TokenCheck {
    // 0 when the token is good; else the result code to answer.
    std::int64_t code = 0;
    std::optional<Account> account;
  };
  struct MigrationTicket {
    std::string email;
    // The account the ticket takes over; empty: a new account for the member.
    std::string userId;
  };
  struct Member {
    std::string email;
    std::string passwordSalt;
    std::string passwordHash;
    // The account linked to the member; empty while none is.
    std::string userId;
  };
  // A log-in token as stored: only its hash.
  struct TokenRecord {
    std::string hash;
    std::string userId;
    int generation = 0;
    std::int64_t issued = 0;
    bool expired = false;
  };

  // The "accounts" tables: the server's own values, accounts, tokens, members and migration
  // tickets.
  static Schema::Part Tables();

  // The database file in a data folder.
  static std::filesystem::path DatabaseFile(const std::filesystem::path& folder);
  // The state file of older servers, taken in once (see ImportLegacyState).
  static std::filesystem::path LegacyFile(const std::filesystem::path& folder);

  // Opens the folder's database (made when missing, mode 0600) and brings the tables of every
  // feature up to date (ServerSchema()); a state file of an older server beside it is taken in and removed. Throws
  // DatabaseError (or std::runtime_error for a damaged state file, which is kept).
  explicit ServerState(const std::filesystem::path& folder);

  // For features with tables of their own.
  Database& database() { return *db_; }

  Account Register(const std::string& password, const std::string& device, const std::string& os,
                   const std::string& now);
  // Ids are the decimal text of the account number, nothing else.
  std::optional<Account> FindAccount(const std::string& userId);
  // Writes every field of the account's row.
  void UpdateAccount(const Account& account);
  static bool PasswordMatches(const Account& account, const std::string& password);
  static void SetPassword(Account& account, const std::string& password);

  // A new random token for the account; only its hash is kept, with the newest few of the
  // account.
  std::string IssueToken(const Account& account, std::int64_t now);
  // lifetimeSeconds 0: tokens do not expire by age.
  TokenCheck CheckToken(const std::string& token, std::int64_t now, std::int64_t lifetimeSeconds);
  // Whether a token was found.
  bool ExpireToken(const std::string& token);
  // How many tokens were found.
  int ExpireTokensOf(const std::string& userId);

  void AddMember(const std::string& email, const std::string& password);
  std::optional<Member> FindMember(const std::string& email);
  void LinkMember(const std::string& email, const std::string& userId);
  static bool MemberPasswordMatches(const Member& member, const std::string& password);

  std::string IssueMigrationTicket(const std::string& email, const std::string& userId);
  // Consumes the ticket: each works once.
  std::optional<MigrationTicket> TakeMigrationTicket(const std::string& token);

  // The terms version that logging-in users must have accepted.
  int RulesVersion();
  void SetRulesVersion(int version);

  // Rows as they stand, for taking in an older server's state.
  void InsertAccount(const Account& account);
  void InsertToken(const TokenRecord& token);
  void InsertMember(const Member& member);
  void InsertTicket(const std::string& hash, const MigrationTicket& ticket);
  void SetNextUserId(std::int64_t id);

 private:
  std::int64_t Value(const char* key);
  void SetValue(const char* key, std::int64_t value);

  std::unique_ptr<Database> db_;
};

}  // namespace nk::localserver
