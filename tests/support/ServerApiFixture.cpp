/*
 * Sends JSON requests to a test server over HTTP and steps the engine until each reply comes.
 * SignUp stores the token that Post then adds to later requests, so it must run before a test
 * needs an account.
 */
#include "tests/support/ServerApiFixture.h"

#include <cstdint>
#include <utility>

namespace nk::testing {

ServerApiFixture::ServerApiFixture(localserver::LocalServerOptions options)
    : peer_(TestServer::Transport::Http, std::move(options)) {}

ServerApiFixture::Json ServerApiFixture::Post(std::string_view endpoint, Json request, long expectStatus) {
  if (!token_.empty()) request["token"] = token_;
  HttpRequest http{peer_.Url(endpoint), request.dump(), {{"app-version", "1.0.0"}}};
  const HttpResult result = PostAndWait(engine_, client_, std::move(http));
  EXPECT_EQ(result.status, expectStatus) << endpoint << ": " << result.body;
  // Parsing without exceptions turns a body that is not JSON into a discarded value.
  return Json::parse(result.body, nullptr, false);
}

void ServerApiFixture::SignUp() {
  const Json registered =
      Post("user_registration.php", {{"device", "Pixel 8"}, {"os", "Android OS 14"}, {"password", "pw"}});
  // The reply holds the id as a number, while the log-in request sends it as text.
  userId_ = std::to_string(registered.value("user_id", std::int64_t{0}));
  token_ = Post("login.php", {{"id", userId_}, {"password", "pw"}}).value("token", "");
  ASSERT_FALSE(token_.empty());
}

}  // namespace nk::testing
