// The account requests of the title flow and the take-over: the bodies of
// user_registration.php and login.php, and what a log-in reply leaves in the user record.
// Bodies keep their keys in the order the server reads them. They carry the password: never
// log them.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "foundation/persist/UserInformationRepository.h"
#include "foundation/server/HttpAccess.h"

namespace nk {

class Clock;
class RepositoryManager;

struct LoginOutcome {
  // The reply carried "rules": the terms must be accepted.
  bool rules = false;
  // The progress of the reply's "tutorial" object; none without one.
  std::optional<int> progress;
};

class AccountRequest {
 public:
  // The password's alphabet: digits, then lower and upper case letters.
  static constexpr std::string_view PWS_CHARS = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  static constexpr int kPasswordLength = 32;

  // {"device", "os", "password"[, "migration_token"]}: the take-over's token only when given.
  static HttpAccess::Json Registration(const std::string& password, const std::string& migrationToken = {});
  // {"id", "password"} of the saved account.
  static HttpAccess::Json Login(const UserInformationRepository& user);

  // Takes a registration's reply into the user record, the id and the password sent, and
  // saves it: the account counts only once it is saved. False (logged) for a reply without an
  // id. A failed save puts the record back as it was and throws FileWriteError, which the
  // server client turns into a message to the user.
  static bool SaveRegistration(const nlohmann::json& reply, const std::string& password,
                               RepositoryManager& repositories);

  // Writes a log-in reply into the record, in order: the token; the server time (parsed) and
  // the device's local time now; rules to 0 when the reply asks for the terms; then, when
  // "tutorial" is an object, the progress and the seven feature flags. A value that cannot
  // be read keeps the field as it was. Throws ReplyDecodeError when the token is missing.
  static LoginOutcome ApplyLogin(const nlohmann::json& reply, UserInformationRepository& user, const Clock& clock);
};

}  // namespace nk
