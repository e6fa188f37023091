/*
 * Answers the requests that create, log in, take over and update an account. Migration checks a
 * member's log-in and may issue a ticket, which a later Registration takes: a ticket naming an
 * account moves that account to the calling device, one without a name registers a new account and
 * links it to the member. The handlers behind a required token work on call.account and change it
 * in place, without storing it themselves. AddEndpoints ties each handler to its path and token
 * rule.
 */
#include <optional>
#include <string>

#include "foundation/server/ApiResponseUserStatus.h"
#include "foundation/server/constants/ErrorCode.h"
#include "tools/local_server/AccountReplies.h"
#include "tools/local_server/Endpoints.h"
#include "tools/local_server/HomeStatus.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/ShopStatus.h"
#include "tools/local_server/ServerFeature.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

// Device and OS names are stored, not trusted: keep them short.
constexpr std::size_t kMaxNameLength = 128;

// A missing field gives an empty text, so leaving out the device or OS name does not refuse a
// request. The limit counts bytes, not characters.
std::string ShortText(const Json& request, std::string_view key) {
  std::string text = TextField(request, key).value_or("");
  if (text.size() > kMaxNameLength) text.resize(kMaxNameLength);
  return text;
}

// The reply carries the id as a number, "100001" as 100001; std::stoll throws on an id that does
// not start with one.
RegistrationReply Registered(const Account& account) { return {std::stoll(account.userId)}; }

// Three outcomes: no migration token registers a fresh account, a ticket with a user id moves that
// account here, and a ticket without one registers an account for the ticket's member. The
// password is checked first, so a request lacking it never reaches the ticket.
ApiReply Registration(ApiCall& call) {
  const auto password = TextField(call.request, "password");
  if (!password || password->empty()) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const std::string device = ShortText(call.request, "device");
  const std::string os = ShortText(call.request, "os");
  const auto migrationToken = TextField(call.request, "migration_token");
  if (!migrationToken || migrationToken->empty()) {
    return ApiReply::Ok(Registered(call.state.Register(*password, device, os, call.nowText)));
  }
  const auto ticket = call.state.TakeMigrationTicket(*migrationToken);
  if (!ticket) return ApiReply::Error(ErrorCode::PARAMETER_INVALID);
  if (!ticket->userId.empty()) {
    // The account moves to this device: its password becomes the one sent, and the old
    // device's tokens stop counting.
    std::optional<Account> account = call.state.FindAccount(ticket->userId);
    // The ticket holds only the id, so the account is looked up again and may no longer be found.
    if (!account) return ApiReply::Error(ErrorCode::AUTHENTICATION_ACCOUNT_INVALID);
    ServerState::SetPassword(*account, *password);
    account->generation += 1;
    account->device = device;
    account->os = os;
    // FindAccount gave a local copy here, so the new password, generation and device names must be
    // written back.
    call.state.UpdateAccount(*account);
    return ApiReply::Ok(Registered(*account));
  }
  const Account account = call.state.Register(*password, device, os, call.nowText);
  // The link needs the new account's id, so it can only follow Register.
  call.state.LinkMember(ticket->email, account.userId);
  return ApiReply::Ok(Registered(account));
}

ApiReply Login(ApiCall& call) {
  const auto id = TextField(call.request, "id");
  const auto password = TextField(call.request, "password");
  if (!id || !password) return ApiReply::Error(ErrorCode::PARAMETER_INVALID);
  const std::optional<Account> account = call.state.FindAccount(*id);
  // An unknown id and a wrong password give the same error, so the reply does not tell which ids
  // exist. The lock is reported only after the password has matched.
  if (!account || !ServerState::PasswordMatches(*account, *password))
    return ApiReply::Error(ErrorCode::AUTHENTICATION_LOGIN_FAILED);
  if (account->locked) return ApiReply::Error(ErrorCode::AUTHENTICATION_ACCOUNT_LOCKED);
  LoginReply reply{call.state.IssueToken(*account, call.now), call.nowText, std::nullopt, TutorialReply::Of(*account)};
  // With terms version 3, an account that accepted 2 gets rules 3; one that accepted 3 gets no
  // rules value.
  if (const int rules = call.state.RulesVersion(); account->rulesAccepted < rules) reply.rules = rules;
  return ApiReply::Ok(reply);
}

// With a token, the member's log-in is linked to the caller's account (verified 0), unless
// the member already belongs to another account, which the caller may then take over
// (verified 1). Without a token the answer always carries a migration token: verified 1
// takes over the member's account, verified 0 registers a new one for the member.
ApiReply Migration(ApiCall& call) {
  const auto email = TextField(call.request, "email");
  const auto password = TextField(call.request, "veltra_password");
  if (!email || email->find('@') == std::string::npos || !password || password->empty())
    return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  const std::optional<ServerState::Member> member = call.state.FindMember(*email);
  if (!member || !ServerState::MemberPasswordMatches(*member, *password))
    return ApiReply::Error(ErrorCode::AUTHENTICATION_VELTRALOGIN_FAILED);
  // A member whose stored account cannot be found counts as not linked, and so can be linked
  // afresh.
  const bool linked = !member->userId.empty() && call.state.FindAccount(member->userId);
  if (call.account) {
    // For caller 100001, a member with no account or already on 100001 is linked and answered with
    // 0. A member on 100002 keeps that link, and the caller gets a ticket for 100002 instead.
    if (!linked || member->userId == call.account->userId) {
      call.state.LinkMember(*email, call.account->userId);
      return ApiReply::Ok(LinkedReply{0});
    }
    return ApiReply::Ok(MigrationReply{1, call.state.IssueMigrationTicket(*email, member->userId)});
  }
  if (linked) return ApiReply::Ok(MigrationReply{1, call.state.IssueMigrationTicket(*email, member->userId)});
  // The empty user id is what makes Registration create an account rather than move one.
  return ApiReply::Ok(MigrationReply{0, call.state.IssueMigrationTicket(*email, "")});
}

// Both consents must be 1; a missing or unreadable field compares unequal to 1 and is refused too.
// The version stored is the server's current one, which stops Login from sending rules until that
// version rises.
ApiReply AcceptRules(ApiCall& call) {
  if (IntField(call.request, "rules") != 1 || IntField(call.request, "privacy_policy") != 1)
    return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  call.account->rulesAccepted = call.state.RulesVersion();
  return ApiReply::Ok();
}

// Sets the progress and any of the feature flags the request names; a bad value changes
// nothing.
ApiReply SetTutorial(ApiCall& call) {
  std::optional<std::int64_t> progress;
  if (call.request.contains("progress")) {
    progress = IntField(call.request, "progress");
    if (!progress || *progress < 0 || *progress > 5) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  }
  // Values are collected here and applied only after the last check, so a bad flag also leaves a
  // valid progress unapplied.
  std::array<std::optional<std::int64_t>, kFeatureFlagKeys.size()> flags;
  bool any = progress.has_value();
  for (std::size_t i = 0; i < kFeatureFlagKeys.size(); ++i) {
    if (!call.request.contains(kFeatureFlagKeys[i])) continue;
    flags[i] = IntField(call.request, kFeatureFlagKeys[i]);
    // An empty optional differs from both 0 and 1, so a flag that is present but not readable as
    // an integer is refused here.
    if (flags[i] != 0 && flags[i] != 1) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
    any = true;
  }
  // A request that names neither progress nor a flag is an error, not an empty success.
  if (!any) return ApiReply::Error(ErrorCode::PARAMETER_VALIDATION_FAILED);
  if (progress) call.account->progress = static_cast<int>(*progress);
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) call.account->featureFlags[i] = static_cast<int>(*flags[i]);
  return ApiReply::Ok();
}

// The app's reply record; the fields other features own stay at their initial values until
// their features answer them from their own tables.
ApiReply UserStatus(ApiCall& call) {
  Account& account = *call.account;
  ApiResponseUserStatus status;
  status.exp = static_cast<int>(account.exp);
  status.coin = static_cast<int>(account.coin);
  // Reports the previous call's time; on the first call the registration time stands in.
  status.last_status_get = account.lastStatusGet.empty() ? account.registered : account.lastStatusGet;
  status.user_registrated = account.registered;
  ReadReviewFlags(call, status.review);
  const Profile profile = ProfileStore(call.state.database()).Find(account.userId);
  status.birthday_month = profile.birthdayMonth;
  status.birthday_day = profile.birthdayDay;
  status.home_character.id = profile.homeCharacter;
  status.home_character.clothes = profile.homeClothes;
  FillCostumeStatus(call, status);
  FillHomeStatus(call, status);
  // Must follow the filling of last_status_get, or the reply would report this very call as the
  // previous one.
  account.lastStatusGet = call.nowText;
  return ApiReply::Ok(status);
}

// Handlers that use call.account unchecked need TokenRule::Required. Migration is Optional and
// tests it, since a new device has no account yet.
void AddEndpoints(EndpointTable& table) {
  table.Add("user_registration.php", TokenRule::None, Registration);
  table.Add("login.php", TokenRule::None, Login);
  table.Add("user_migration.php", TokenRule::Optional, Migration);
  table.Add("set_accept_rules.php", TokenRule::Required, AcceptRules);
  table.Add("set_tutorial.php", TokenRule::Required, SetTutorial);
  table.Add("user_status.php", TokenRule::Required, UserStatus);
}

}  // namespace

ServerFeature AccountFeature() { return {ServerState::Tables(), AddEndpoints}; }

}  // namespace nk::localserver
