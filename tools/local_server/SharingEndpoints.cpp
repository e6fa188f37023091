// The review reward and the share report. The review reward is given once per account;
// asked again, the server answers REVIEW_ALREADY_RECEIVED and gives nothing. A share is
// always taken (the app hands the picture on only after it was): the first share of each
// server day earns the share reward, and every share is counted.
#include <charconv>
#include <cstdint>
#include <string>

#include "foundation/server/constants/ErrorCode.h"
#include "tools/local_server/Endpoints.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

std::int64_t AccountNumber(const Account& account) {
  std::int64_t number = 0;
  const std::string& id = account.userId;
  const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
  if (error != std::errc() || end != id.data() + id.size())
    throw DatabaseError("local server: an account id is not an account number");
  return number;
}

ApiReply ReceiveReviewPresent(ApiCall& call) {
  Database& db = call.state.database();
  const std::int64_t user = AccountNumber(*call.account);
  Statement& given = db.Prepare("SELECT review_received FROM rewards WHERE user_id = ?").With(user);
  const std::optional<std::string> receivedAt = given.TextValue();
  if (receivedAt && !receivedAt->empty()) return ApiReply::Error(ErrorCode::REVIEW_ALREADY_RECEIVED);
  db.Prepare(
        "INSERT INTO rewards (user_id, review_received) VALUES (?, ?) ON CONFLICT (user_id) DO UPDATE SET "
        "review_received = excluded.review_received")
      .With(user, call.nowText)
      .Run();
  call.account->coin += kReviewRewardCoins;
  return ApiReply::Ok();
}

ApiReply SetUserSns(ApiCall& call) {
  Database& db = call.state.database();
  const std::int64_t user = AccountNumber(*call.account);
  const std::string today = call.nowText.substr(0, 10);
  Statement& last = db.Prepare("SELECT sns_rewarded_on FROM rewards WHERE user_id = ?").With(user);
  const std::optional<std::string> rewardedOn = last.TextValue();
  const bool reward = !rewardedOn || *rewardedOn != today;
  db.Prepare(
        "INSERT INTO rewards (user_id, shares, sns_rewarded_on) VALUES (?, 1, ?) ON CONFLICT (user_id) DO UPDATE SET "
        "shares = shares + 1, sns_rewarded_on = excluded.sns_rewarded_on")
      .With(user, reward ? today : *rewardedOn)
      .Run();
  if (reward) call.account->coin += kShareRewardCoins;
  return ApiReply::Ok({{"coin", call.account->coin}});
}

}  // namespace

void ReadReviewFlags(ApiCall& call, ApiResponseUserStatus::ReviewFlag& flags) {
  Statement& row =
      call.state.database().Prepare("SELECT review_received, shares FROM rewards WHERE user_id = ?").With(AccountNumber(*call.account));
  if (!row.Step()) return;
  flags.app_review_flg = row.Text(0).empty() ? 0 : 1;
  flags.sns_review_flg = row.Int(1) > 0 ? 1 : 0;
  row.Reset();
}

void RegisterSharingEndpoints(EndpointTable& table) {
  table.Add("set_receive_review_present.php", TokenRule::Required, ReceiveReviewPresent);
  table.Add("set_user_sns.php", TokenRule::Required, SetUserSns);
}

}  // namespace nk::localserver
