// The review reward and the share report of the local server.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "tests/support/TestServer.h"
#include "tools/local_server/Endpoints.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;

// The client is built from the engine and the peer's options, so both stand before it; members are
// made in this order and destroyed in the reverse.
struct Sharing : ::testing::Test {
  testing::TestServer peer;
  Engine engine;
  HttpClient client{engine, peer.ClientOptions()};
  std::string userId, token;

  // The account is made over the same endpoints the app would call. The id arrives as a number and
  // goes back as text in the login. A fatal failure here keeps the test body from running, so the
  // tests can rely on a token.
  void SetUp() override {
    const Json reg = Post("user_registration.php", {{"device", "Pixel 8"}, {"os", "Android OS 14"}, {"password", "pw-1"}});
    userId = std::to_string(reg.value("user_id", std::int64_t{0}));
    token = Post("login.php", {{"id", userId}, {"password", "pw-1"}}).value("token", "");
    ASSERT_FALSE(token.empty());
  }
  Json Post(std::string_view endpoint, const Json& request) {
    const HttpResult result = testing::PostAndWait(
        engine, client, HttpRequest{peer.Url(endpoint), request.dump(), {{"app-version", "1.0.0"}}});
    // The false turns parse exceptions off: a body that is no JSON comes back as a discarded
    // value.
    return Json::parse(result.body, nullptr, false);
  }
  // Read from the server's own account, not from a reply, and looked up again on each call, so it
  // also follows a change made since the last one.
  std::int64_t Coins() { return peer.server().FindAccount(userId)->coin; }
  Json Review() { return Post("user_status.php", {{"token", token}})["review"]; }
};

TEST_F(Sharing, TheReviewRewardIsGivenOncePerAccount) {
  EXPECT_EQ(Review()["app_review_flg"], 0);
  EXPECT_EQ(Post("set_receive_review_present.php", {{"token", token}})["code"], 0);
  EXPECT_EQ(Coins(), kReviewRewardCoins);
  EXPECT_EQ(Post("set_receive_review_present.php", {{"token", token}})["code"], 20020001);
  // The unchanged balance shows that the refusal also paid nothing.
  EXPECT_EQ(Coins(), kReviewRewardCoins);
  EXPECT_EQ(Review()["app_review_flg"], 1);
  peer.Restart();
  EXPECT_EQ(Post("set_receive_review_present.php", {{"token", token}})["code"], 20020001) << "kept across a restart";
  EXPECT_NE(Post("set_receive_review_present.php", {{"token", "not-a-token"}})["code"], 0);
}

TEST_F(Sharing, EveryShareIsTakenAndTheFirstOfADayEarnsTheReward) {
  EXPECT_EQ(Review()["sns_review_flg"], 0);
  const Json first = Post("set_user_sns.php", {{"token", token}});
  EXPECT_EQ(first["code"], 0);
  EXPECT_EQ(first["coin"], kShareRewardCoins);
  const Json second = Post("set_user_sns.php", {{"token", token}});
  EXPECT_EQ(second["code"], 0) << "a share is never refused";
  EXPECT_EQ(second["coin"], kShareRewardCoins) << "one reward a day";
  EXPECT_EQ(Review()["sns_review_flg"], 1);
}

}  // namespace
}  // namespace nk::localserver
