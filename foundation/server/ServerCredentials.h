// What the server client needs of the user's account: the saved id and password for a token
// renewal, and the log-in token, read for every re-sent request and written by a renewal.
// The account lives above the client (in the repositories); the app installs the port.
#pragma once

#include <optional>
#include <string>

namespace nk {

class ServerCredentials {
 public:
  struct Account {
    std::string userId;
    std::string password;
  };

  virtual ~ServerCredentials() = default;
  // Empty when there is no account record to read.
  virtual std::optional<Account> SavedAccount() = 0;
  // Empty when there is no account record; a record without a token gives the empty text.
  virtual std::optional<std::string> AccessToken() = 0;
  // Dropped when there is no account record.
  virtual void StoreAccessToken(std::string token) = 0;
};

}  // namespace nk
