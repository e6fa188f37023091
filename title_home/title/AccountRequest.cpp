/*
 * Builds the bodies of the account requests and moves their replies into the user record. The two
 * replies are handled differently: SaveRegistration writes the record to storage and undoes its
 * change on failure, while ApplyLogin changes only the record in memory and reports what the
 * caller must act on through LoginOutcome.
 */
#include "title_home/title/AccountRequest.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/tutorial/FeatureFlags.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Now.h"
#include "platform/device/DeviceInfo.h"
#include "platform/text/DateTimeFormat.h"

namespace nk {
namespace {

// A value of the reply read as an integer through its text form; none when it cannot be.
template <class T>
std::optional<T> ReadOptional(const nlohmann::json& object, std::string_view key) {
  // An absent value is normal and gives none without a log; only one that is present but
  // unreadable is warned about.
  if (!ReplyValue(object, key)) return std::nullopt;
  try {
    T value{};
    ReadReplyField(object, key, value);
    return value;
  } catch (const ReplyDecodeError& e) {
    Log::Warning("login.php: {}", e.what());
    return std::nullopt;
  }
}

}  // namespace

HttpAccess::Json AccountRequest::Registration(const std::string& password, const std::string& migrationToken) {
  HttpAccess::Json json;
  json["device"] = DeviceInfo::Model();
  json["os"] = DeviceInfo::OperatingSystem();
  json["password"] = password;
  // The key is left out altogether for an empty token, rather than sent as an empty string.
  if (!migrationToken.empty()) json["migration_token"] = migrationToken;
  return json;
}

HttpAccess::Json AccountRequest::Login(const UserInformationRepository& user) {
  HttpAccess::Json json;
  json["id"] = user.UserId;
  json["password"] = user.Password;
  return json;
}

bool AccountRequest::SaveRegistration(const nlohmann::json& reply, const std::string& password,
                                      RepositoryManager& repositories) {
  std::string id;
  try {
    ReadReplyField(reply, "user_id", id);
  } catch (const ReplyDecodeError& e) {
    // A decoding failure does not return here; it goes on to the empty check, which gives the
    // caller its false.
    Log::Error("user_registration.php: {}", e.what());
  }
  if (id.empty()) {
    Log::Error("user_registration.php: the reply carries no user id");
    return false;
  }
  UserInformationRepository& user = repositories.userInformationRepository;
  // A copy of the whole record, taken before the first change, so that the catch below can restore
  // the id and the password together.
  const UserInformationRepository before = user;
  user.UserId = std::move(id);
  user.Password = password;
  try {
    repositories.SaveUserRepository();
  } catch (const FileWriteError&) {
    user = before;
    throw;
  }
  return true;
}

LoginOutcome AccountRequest::ApplyLogin(const nlohmann::json& reply, UserInformationRepository& user,
                                      const Clock& clock) {
  std::string token;
  ReadReplyField(reply, "token", token);
  // The token comes first because it is the one required value: throwing here leaves the record
  // untouched.
  if (token.empty()) throw ReplyDecodeError("login.php: the reply carries no token");
  user.AccessToken = std::move(token);

  if (const auto serverTime = ReadOptional<std::string>(reply, "server_time")) {
    if (const auto parsed = ParseDateTime(*serverTime)) {
      user.serverLoginTime = *parsed;
    } else {
      Log::Warning("login.php: the server time cannot be read");
    }
  }
  // Set even when the server time was missing or unreadable; serverLoginTime then still holds its
  // earlier value.
  user.localLoginTime = LocalNow(clock);

  LoginOutcome outcome;
  // The presence of the key decides, whatever its value. The 0 marks the answer as pending.
  if (reply.contains("rules")) {
    user.rules = 0;
    outcome.rules = true;
  }
  const auto tutorial = reply.find("tutorial");
  if (tutorial == reply.end() || !tutorial->is_object()) return outcome;
  if (const auto progress = ReadOptional<int>(*tutorial, "progress")) {
    user.progress = static_cast<TutorialProgress>(*progress);
    outcome.progress = *progress;
  }
  // Each flag pairs a reply key with a member pointer into the record, so a new table entry is
  // read here without further code. A flag the reply omits keeps its value.
  for (const FeatureFlag& flag : kFeatureFlags)
    if (const auto value = ReadOptional<int>(*tutorial, flag.key)) user.*(flag.field) = *value;
  return outcome;
}

}  // namespace nk
