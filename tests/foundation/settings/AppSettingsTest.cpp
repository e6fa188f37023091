#include "foundation/settings/AppSettings.h"

#include <gtest/gtest.h>

namespace nk {
namespace {

TEST(AppSettings, NetworkSettingsReachTheTransport) {
  const AppSettings defaults;
  const HttpClientOptions plain = defaults.HttpOptions();
  EXPECT_EQ(plain.connectTimeoutSeconds, 10);
  EXPECT_EQ(plain.requestTimeoutSeconds, 30);
  EXPECT_EQ(plain.caFile, "") << "the system's authorities by default";

  const AppSettings local = AppSettings::FromJson(
      R"({"connect_timeout_seconds": 2.5, "request_timeout_seconds": 4, "ca_file": "/tmp/test-ca.pem"})");
  const HttpClientOptions options = local.HttpOptions();
  EXPECT_EQ(options.connectTimeoutSeconds, 2.5);
  EXPECT_EQ(options.requestTimeoutSeconds, 4);
  EXPECT_EQ(options.caFile, "/tmp/test-ca.pem");
}

TEST(AppSettings, TimeOutsMustBePositive) {
  for (const char* text : {R"({"connect_timeout_seconds": 0})", R"({"request_timeout_seconds": -1})",
                           R"({"request_timeout_seconds": 0})"})
    EXPECT_THROW(AppSettings::FromJson(text), std::runtime_error) << text;
}

}  // namespace
}  // namespace nk
