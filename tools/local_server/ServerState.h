// Everything the server remembers: accounts, log-in tokens, the member service's accounts
// that take-overs log in with, and one-time migration tokens. It is saved whole as one JSON
// file, so a restart keeps it. Not thread-safe: the server holds one lock around it.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/local_server/Account.h"

namespace nk::localserver {

class ServerState {
 public:
  struct TokenCheck {
    // 0 when the token is good; else the result code to answer.
    std::int64_t code = 0;
    Account* account = nullptr;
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

  // A missing file is an empty state. A file that cannot be read or parsed is an error
  // (std::runtime_error) and is left as it is.
  static ServerState Load(const std::filesystem::path& file);
  // Writes a temporary file beside the target and renames it into place.
  void Save(const std::filesystem::path& file) const;
  std::string ToJson() const;

  Account& Register(const std::string& password, const std::string& device, const std::string& os,
                    const std::string& now);
  Account* FindAccount(const std::string& userId);
  static bool PasswordMatches(const Account& account, const std::string& password);
  static void SetPassword(Account& account, const std::string& password);

  // A new random token for the account; only its hash is kept.
  std::string IssueToken(const Account& account, std::int64_t now);
  // lifetimeSeconds 0: tokens do not expire by age.
  TokenCheck CheckToken(const std::string& token, std::int64_t now, std::int64_t lifetimeSeconds);
  // Whether a token was found.
  bool ExpireToken(const std::string& token);
  // How many tokens were found.
  int ExpireTokensOf(const std::string& userId);

  void AddMember(const std::string& email, const std::string& password);
  Member* FindMember(const std::string& email);
  static bool MemberPasswordMatches(const Member& member, const std::string& password);

  std::string IssueMigrationTicket(const std::string& email, const std::string& userId);
  // Consumes the ticket: each works once.
  std::optional<MigrationTicket> TakeMigrationTicket(const std::string& token);

  // The terms version that logging-in users must have accepted.
  int rulesVersion() const { return rulesVersion_; }
  void SetRulesVersion(int version) { rulesVersion_ = version; }

 private:
  struct TokenRecord {
    std::string hash;
    std::string userId;
    int generation = 0;
    std::int64_t issued = 0;
    bool expired = false;
  };
  struct TicketRecord {
    std::string hash;
    MigrationTicket ticket;
  };

  std::int64_t nextUserId_ = 100001;
  int rulesVersion_ = 1;
  // Deques: pointers handed out stay valid while more are added.
  std::deque<Account> accounts_;
  std::vector<TokenRecord> tokens_;
  std::deque<Member> members_;
  std::vector<TicketRecord> tickets_;
};

}  // namespace nk::localserver
