// The server client of one test against the local server: an engine with HttpAccess, the
// loading indicator, the repositories (in a temporary data folder), a small text table and a
// recording presenter, its settings pointed at a TestServer over HTTPS with the test
// authority trusted. Requests posted through it record their callbacks as events.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/LoadIndicator.h"
#include "foundation/persist/UserInformationRepository.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/settings/AppSettings.h"
#include "platform/core/Engine.h"
#include "tests/support/RecordingHttpPresenter.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestServer.h"

namespace nk::testing {

class HttpAccessFixture {
 public:
  // The texts of the two keys the client looks up.
  static constexpr const char* kLockText = "このアカウントはロックされています";
  static constexpr const char* kRetryText = "通信に失敗しました。\r\n(エラーコード:{0})";

  struct Options {
    double requestTimeoutSeconds = 10;
    std::int64_t maxReplyBytes = AppSettings{}.maxReplyBytes;
    std::string appVersion = "1.0.0";
    // Trust another authority than the server's.
    bool trustServer = true;
    // More rows of the text table ("key,value" lines, CSV-quoted where needed).
    std::string texts;
  };
  HttpAccessFixture();
  explicit HttpAccessFixture(Options options);
  ~HttpAccessFixture();

  TempFolder folder;
  TestServer peer;
  std::unique_ptr<Engine> engine;
  RecordingHttpPresenter* presenter = nullptr;
  HttpAccess* access = nullptr;
  LoadIndicator* indicator = nullptr;
  // "success <reply JSON>" or "error <code>", in the order the callbacks ran.
  std::vector<std::string> events;

  UserInformationRepository& user();
  std::string Url(std::string_view endpoint) const { return peer.Url(endpoint); }

  // Posts through HttpAccess::Post with callbacks that record events.
  void Post(std::string_view endpoint, HttpAccess::Json json, HttpAccess::ApiErrorHandling filter = {});
  // Steps until count events have come and the indicator is down again (at most
  // timeoutSeconds of real time).
  bool WaitForEvents(std::size_t count, double timeoutSeconds = 10);
  // Steps frames for a while (real time), so that anything that would still follow shows.
  void Linger(double seconds = 0.3);
  // Registers a new account and logs it in through the client; the user record then holds
  // the id, the password and the token, as after the title's sign-in.
  void SignIn(const std::string& password = "pw-7c1e9a41-secret");
};

}  // namespace nk::testing
