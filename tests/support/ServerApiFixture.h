// A test of the local server's endpoints through the app's HTTP client: a server over plain
// HTTP on a free port, and one account signed up on it whose token goes with every request.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/core/Engine.h"
#include "platform/net/HttpClient.h"
#include "tests/support/TestServer.h"
#include "tools/local_server/LocalServer.h"

namespace nk::testing {

class ServerApiFixture : public ::testing::Test {
 protected:
  using Json = nlohmann::ordered_json;

  explicit ServerApiFixture(localserver::LocalServerOptions options);

  // Posts request (with the token once signed up) and expects expectStatus; the reply as
  // JSON, discarded when it is none.
  Json Post(std::string_view endpoint, Json request = Json::object(), long expectStatus = 200);
  // Registers an account and logs it in (userId_, token_).
  void SignUp();

  Engine engine_;
  TestServer peer_;
  HttpClient client_{engine_, peer_.ClientOptions()};
  std::string userId_, token_;
};

}  // namespace nk::testing
