// The operator's server for tests and the demo: a real HTTP(S) server on 127.0.0.1 that
// answers the API under /api/<name>.php, serves files under /content/ (the packed content
// and its catalog.json for the download flow, with ranges), and keeps its state in the
// SQLite database <dataFolder>/server.db (see ServerState). Tests start it in-process on a free port and steer it
// through the control methods below (or, from outside, through POSTs to /__control/...).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/local_server/Account.h"
#include "tools/local_server/BathStore.h"
#include "tools/local_server/Fault.h"
#include "tools/local_server/Profile.h"
#include "tools/local_server/HomeOrder.h"
#include "tools/local_server/RecordedRequest.h"

namespace nk::localserver {

enum class ControlPath { Enabled, Disabled };

struct LocalServerOptions {
  // Made when missing.
  std::filesystem::path dataFolder;
  // Served under /content/; empty: <dataFolder>/content.
  std::filesystem::path contentFolder;
  // 0: a free port, chosen at Start.
  int port = 0;
  // Both set: HTTPS with this certificate chain and key (PEM). Both empty: plain HTTP.
  std::filesystem::path certFile;
  std::filesystem::path keyFile;
  // The "app-version" values answered; others get 11000000. Empty: any version.
  std::vector<std::string> acceptedVersions;
  // Tokens older than this answer 10000001; 0: they never expire by age.
  std::int64_t tokenLifetimeSeconds = 24 * 3600;
  // Unix seconds; empty: the system clock.
  std::function<std::int64_t()> now;
  ControlPath control = ControlPath::Enabled;
};

class LocalServer {
 public:
  // Throws std::runtime_error without a data folder.
  explicit LocalServer(LocalServerOptions options);
  // Stops the server.
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Opens the state (once per server object) and starts listening; returns once requests are
  // answered. Throws std::runtime_error for a damaged database or state file, a bad
  // certificate or a port in use.
  void Start();
  // Releases every held answer, stops listening and waits for the server's threads.
  void Stop();

  int port() const;
  // "https://127.0.0.1:<port>" (or http://).
  std::string Origin() const;
  // The app's API root: Origin() + "/api".
  std::string ApiRoot() const;

  // Control.
  void ExpireToken(const std::string& token);
  void ExpireTokensOf(const std::string& userId);
  // endpoint: "login.php", ..., or "*" for every endpoint.
  void InjectFault(std::string endpoint, Fault fault, FaultRepeat repeat = FaultRepeat::Once);
  // For the files under /content/: file is the path below it ("master/CharMaster.bytes"),
  // or "*" for every file. A Drop sends the head with the whole length and part of the
  // asked bytes; a code or non-JSON fault answers its status (500 when none) and body; an
  // empty one its status (200 when none) without a body.
  void InjectContentFault(std::string file, Fault fault, FaultRepeat repeat = FaultRepeat::Once);
  // Both kinds.
  void ClearFaults();
  // Lets every answer held by a Hang fault go on.
  void ReleaseHangs();
  void SetAcceptedVersions(std::vector<std::string> versions);
  // A new terms version: every log-in asks for acceptance again until it is accepted.
  void SetRulesVersion(int version);
  void SetLocked(const std::string& userId, bool locked);
  // The account's tutorial progress as the next log-in reports it; any value, so that a test
  // can also order one the app does not know.
  void SetProgress(const std::string& userId, int progress);
  // An account of the member service that take-overs log in with.
  void AddMember(const std::string& email, const std::string& password);
  // Sets what the order names of the account's home state; nothing without the account.
  void OrderHome(const std::string& userId, const HomeOrder& order);
  // A present of the operator's into the account's present box, receivable for `days` days
  // (none: without an end); its id, or 0 without the account.
  struct GivenPresent {
    std::string title;
    std::string body;
    int itemType = 5;
    int targetCharacter = 0;
    int itemValue = 0;
    std::optional<std::int64_t> days;
  };
  int GivePresent(const std::string& userId, const GivenPresent& present);
  // A purchase of the shop, made daysAgo days before now: the item is the account's and the
  // purchase is in its history. Nothing without the account.
  void AddPurchase(const std::string& userId, int itemId, int price, std::int64_t daysAgo = 0);
  // A copy of the account, for tests to look at.
  std::optional<Account> FindAccount(const std::string& userId) const;
  // A copy of the account's profile and home character; none without the account.
  std::optional<Profile> FindProfile(const std::string& userId) const;
  // The account's bath records, oldest first (year 0: all, else those of the month); none
  // without the account.
  std::vector<BathStore::Record> BathRecords(const std::string& userId, int year = 0, int month = 0) const;

  std::vector<RecordedRequest> Requests() const;
  void ClearRequests();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace nk::localserver
