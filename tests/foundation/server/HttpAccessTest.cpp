/*
 * Drives HttpAccess against a local server that can be told to misbehave, and checks what one
 * request leads to: the callback and its code, the dialog, the log line, the busy indicator and
 * the requests the server saw. A fixture holds the engine, the server, the signed-in user and a
 * presenter that records dialogs instead of drawing them. Tests arrange a fault, send, then step
 * the engine in real time until the outcome arrives, since replies come from a real connection.
 * The HttpAccess tests cover the callback forms, the HttpAccessCall tests the awaited one.
 */
#include "foundation/server/HttpAccess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <type_traits>

#include "foundation/server/ApiResponseUserStatus.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "tests/support/HttpAccessFixture.h"
#include "tests/support/Stepping.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;
using testing::HttpAccessFixture;
using Json = HttpAccess::Json;
using Events = std::vector<std::string>;

// The retry dialog's message: what happened, the question, and the code of an error status.
std::string RetryText(std::string_view what, std::int64_t status = 0) {
  std::string text = std::string(what) + "\nリトライしますか？";
  // Zero stands for no status, so a network failure's message ends at the question, while 502 adds
  // a third line with "(502)".
  if (status) text += "\nエラーコード(" + std::to_string(status) + ")";
  return text;
}
std::string ServerErrorText(std::int64_t status) { return RetryText("サーバーでエラーが起きました", status); }
const std::string kNoServerText = RetryText("サーバーにつながりませんでした");
const std::string kUnreadableText = RetryText("サーバーからの返事を読めませんでした");

// Keeps order and repeats, so comparing the result with a list checks the sequence of requests as
// well as their number.
std::vector<std::string> Endpoints(const std::vector<localserver::RecordedRequest>& requests) {
  std::vector<std::string> names;
  for (const auto& r : requests) names.push_back(r.endpoint);
  return names;
}

// Gives an empty string for a body without a token. The body must be JSON, because parse throws on
// anything else, an empty body included.
std::string TokenSent(const localserver::RecordedRequest& request) {
  const auto body = nlohmann::json::parse(request.body);
  return body.contains("token") ? body["token"].get<std::string>() : std::string();
}

// The message for a result code taken from the reply's JSON. It differs from RetryText in wording
// and line break and asks no question, so a comparison also tells which of the two paths opened
// the dialog.
std::string TableRetryText(std::int64_t code) {
  return "通信に失敗しました。\r\n(エラーコード:" + std::to_string(code) + ")";
}

// Every row of the outcome table, for a POST (untyped and typed) and for the GET twin: what
// onError or onSuccess gets and whether onError comes before the dialog, the dialog and its
// code, the error line in the log, and how the dialog's OK sends the request again (as it
// was, or with the current token in place of the old one).
TEST(HttpAccess, EveryOutcomeFollowsItsRowOfTheTableForPostAndGet) {
  enum class Form { Post, Typed, Get };
  // What OK on the dialog sends. In the table only a result code under an error status of a POST
  // leads to WithCurrentToken; network failures, pages and unreadable replies repeat the old body,
  // and a GET has no token in a body to replace.
  enum class Resent { No, AsItWas, WithCurrentToken };
  struct Row {
    Form form;
    const char* outcome;
    // The reply; none: a port where nobody listens.
    std::optional<Fault> fault;
    // "error <code>", or the start of the success event ("success " or "record").
    std::string event;
    // The message of the one dialog that opens; empty: none.
    std::string dialog;
    // Compared only when a dialog is expected; rows without one leave it false.
    bool errorFirst;
    // An error line the log holds; empty: none.
    std::string logged;
    Resent resent;
  };
  const std::string page = "<html><body>Bad gateway</body></html>";
  // The bytes FF and FE never occur in UTF-8. The rest is well-formed JSON, so the encoding alone
  // makes this reply unreadable.
  const std::string notUtf8 = "{\"name\":\"\xff\xfe\"}";
  // POST and GET read the same reply differently. A non-zero code under status 200 is a success
  // for POST but an error for GET. An error status with code 0 is a success for POST, while GET
  // reports the HTTP status and ignores the body. An unreadable reply gives POST its status, 200,
  // and gives GET -1.
  const Row rows[] = {
      {Form::Post, "no reply", std::nullopt, "error 0", kNoServerText, false, "Couldn't connect", Resent::AsItWas},
      {Form::Post, "error status with a code", Fault::Code(20010001), "error 20010001", TableRetryText(20010001), false,
       "", Resent::WithCurrentToken},
      {Form::Post, "error status read as a success", Fault::Code(0, 400), "success ", "", false, "", Resent::No},
      {Form::Post, "error status without a code", Fault::NonJson(page, 502), "error 502", ServerErrorText(502), false,
       "HTTP error 502", Resent::AsItWas},
      {Form::Post, "success status with a code", Fault::NonJson(R"({"code":20010001})", 200), "success ", "", false,
       "", Resent::No},
      {Form::Post, "success", std::nullopt, "success ", "", false, "", Resent::No},
      {Form::Post, "no JSON object", Fault::NonJson("[1,2]", 200), "error -1", kUnreadableText, false, "",
       Resent::AsItWas},
      {Form::Post, "undecodable", Fault::NonJson(notUtf8, 200), "error 200", kUnreadableText, false,
       "The reply is not UTF-8 text", Resent::AsItWas},
      {Form::Typed, "error status with a code", Fault::Code(20010001), "error 20010001", TableRetryText(20010001),
       false, "API error code 20010001", Resent::WithCurrentToken},
      {Form::Typed, "error status read as a success", Fault::NonJson(R"({"exp":7})", 400), "record", "", false, "",
       Resent::No},
      {Form::Typed, "error status without a code", Fault::NonJson(page, 502), "error 502", ServerErrorText(502), false,
       "HTTP error 502", Resent::AsItWas},
      {Form::Typed, "undecodable", Fault::NonJson(R"({"exp":"seven"})", 200), "error 200", kUnreadableText, false,
       R"(reply field "exp" is not an integer)", Resent::AsItWas},
      {Form::Get, "no reply", std::nullopt, "error -1", kNoServerText, true, "", Resent::AsItWas},
      {Form::Get, "error status with a code", Fault::NonJson(R"({"code":20050001})", 500), "error 500",
       ServerErrorText(500), true, "", Resent::AsItWas},
      {Form::Get, "error status read as a success", Fault::NonJson(R"({"code":0})", 500), "error 500",
       ServerErrorText(500), true, "", Resent::AsItWas},
      {Form::Get, "error status without a code", Fault::NonJson(page, 502), "error 502", ServerErrorText(502), true, "",
       Resent::AsItWas},
      {Form::Get, "success status with a code", Fault::NonJson(R"({"code":20050001})", 200), "error 20050001",
       TableRetryText(20050001), false, "", Resent::AsItWas},
      {Form::Get, "success", std::nullopt, "success ", "", false, "", Resent::No},
      {Form::Get, "no JSON object", Fault::NonJson("[1,2]", 200), "error -1", kUnreadableText, true, "",
       Resent::AsItWas},
      {Form::Get, "undecodable", Fault::NonJson(notUtf8, 200), "error -1", kUnreadableText, true, "",
       Resent::AsItWas},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.form == Form::Get ? "GET " : row.form == Form::Typed ? "typed POST " : "POST ") +
                 row.outcome);
    // A new fixture for each row, so that faults, dialogs and recorded requests do not carry over
    // to the next one.
    HttpAccessFixture f;
    f.SignIn();
    // An empty fault has two uses: with an error expected, the request goes to a port that nobody
    // listens on; with a success expected, the server gives its own answer.
    const bool unreachable = !row.fault && row.event.starts_with("error");
    const std::string path = row.form == Form::Get ? "content/notice.json" : "user_status.php";
    // The GET success row reads this file. In the other GET rows that reach the server, an
    // injected fault answers in its place.
    f.peer.WriteContent("notice.json", R"({"code":0,"notice":[]})");
    std::string url = row.form == Form::Get ? f.peer.server().Origin() + "/" + path : f.Url(path);
    if (unreachable) url = "http://127.0.0.1:1/api/user_status.php";
    if (row.fault && row.form == Form::Get) f.peer.server().InjectContentFault("notice.json", *row.fault);
    if (row.fault && row.form != Form::Get) f.peer.server().InjectFault(path, *row.fault);

    LogCapture log;
    std::vector<std::string> events;
    // How many dialogs were open when onError ran: 0 means that the callback came first, 1 that
    // the dialog did.
    std::size_t dialogsAtError = 0;
    auto onError = [&](std::int64_t code) {
      events.push_back("error " + std::to_string(code));
      dialogsAtError = f.presenter->shown.size();
    };
    // Copied now, because the user's token is replaced further down and the re-sent body is
    // compared with this one.
    const std::string oldToken = f.user().AccessToken;
    switch (row.form) {
      case Form::Post:
        f.access->Post(
            url, {{"token", oldToken}}, [&](const nlohmann::json& reply) { events.push_back("success " + reply.dump()); },
            onError);
        break;
      case Form::Typed:
        f.access->StartTask(f.access->PostCoroutine<ApiResponseUserStatus>(
            url, {{"token", oldToken}}, [&](const ApiResponseUserStatus&) { events.push_back("record"); }, onError));
        break;
      case Form::Get:
        f.access->Get(url, [&](const nlohmann::json& reply) { events.push_back("success " + reply.dump()); }, onError);
        break;
    }
    // Waiting for the event alone could stop too early: in the errorFirst rows the dialog opens
    // after onError. The indicator's count falling to zero marks the end of the request's
    // handling.
    ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return !events.empty() && f.indicator->showCount() == 0; }));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].starts_with(row.event)) << events[0];
    if (row.dialog.empty()) {
      EXPECT_TRUE(f.presenter->shown.empty());
    } else {
      // An assertion, not an expectation, because the next lines index shown[0].
      ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
      EXPECT_EQ(f.presenter->shown[0].message, row.dialog);
      EXPECT_EQ(dialogsAtError, row.errorFirst ? 0u : 1u) << "onError before the dialog: " << row.errorFirst;
    }
    const auto lines = log.Lines();
    const bool errorLine = std::any_of(lines.begin(), lines.end(), [](const auto& l) { return l.level == LogLevel::Error; });
    // An empty text is a strict demand: no line of error level at all, not merely no known
    // message.
    if (row.logged.empty()) {
      EXPECT_FALSE(errorLine) << log.Text();
    } else {
      EXPECT_TRUE(log.Contains(row.logged)) << log.Text();
    }
    // Both POST forms log a line with the address they call; the GET twin logs none.
    EXPECT_EQ(log.Contains("Access: "), row.form != Form::Get);

    if (row.resent == Resent::No) continue;
    // OK on the dialog: the request goes again, as it was or with the token of now.
    f.user().AccessToken = "token-of-now";
    // Taken before the press, so that the check below demands exactly one more request.
    const std::size_t sent = f.peer.server().Requests().size();
    f.presenter->PressRetry();
    // Any second event will do, since the made-up token may be refused where the old one would
    // have been accepted.
    ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return events.size() >= 2 && f.indicator->showCount() == 0; }));
    // Nothing reached the server in this row, so there is no recorded request to look at; the
    // second event already shows that OK tried again.
    if (unreachable) continue;
    const auto requests = f.peer.server().Requests();
    ASSERT_EQ(requests.size(), sent + 1);
    EXPECT_EQ(requests.back().endpoint, path);
    // A GET has an empty body, on which TokenSent would throw.
    if (row.form == Form::Get) continue;
    EXPECT_EQ(TokenSent(requests.back()), row.resent == Resent::WithCurrentToken ? "token-of-now" : oldToken);
  }
}

// The rows of the untyped outcome table that a reply decides, one request each.
TEST(HttpAccess, EachKindOfReplyEndsInItsRowOfTheOutcomeTable) {
  struct Row {
    const char* what;
    Fault fault;
    Events events;
    // The retry dialog's message, or empty when none opens.
    std::string retryMessage;
  };
  // Under an error status the code decides when it can be read as an integer, even from text:
  // "10020000" counts as 10020000. "abc" does not, so the HTTP status 400 is reported instead.
  // Under a success status the code is ignored, and what counts is whether the body is a JSON
  // object: -1 if it is not, but 200 if the text cannot be decoded.
  const Row rows[] = {
      {"error status with a code", Fault::Code(20010001), {"error 20010001"}, "通信に失敗しました。\r\n(エラーコード:20010001)"},
      {"error status with code 0", Fault::Code(0, 400), {R"(success {"code":0})"}, ""},
      {"error status with the code as text", Fault::NonJson(R"({"code":"10020000"})", 500), {"error 10020000"},
       "通信に失敗しました。\r\n(エラーコード:10020000)"},
      {"error status, an HTML page", Fault::NonJson("<html><body>Bad gateway</body></html>", 502), {"error 502"},
       ServerErrorText(502)},
      {"error status, JSON without a code", Fault::NonJson(R"({"message":"x"})", 500), {"error 500"},
       ServerErrorText(500)},
      {"error status, a code that is no integer", Fault::NonJson(R"({"code":"abc"})", 400), {"error 400"},
       ServerErrorText(400)},
      {"success status, an object with a non-zero code", Fault::NonJson(R"({"code":20010001,"coin":5})", 200),
       {R"(success {"code":20010001,"coin":5})"}, ""},
      {"success status, a JSON array", Fault::NonJson(R"([1,2])", 200), {"error -1"}, kUnreadableText},
      {"success status, an empty body", Fault::Empty(), {"error -1"}, kUnreadableText},
      {"success status, plain text", Fault::NonJson("OK", 200), {"error -1"}, kUnreadableText},
      {"success status, text that is not UTF-8", Fault::NonJson("{\"name\":\"\xff\xfe\"}", 200), {"error 200"},
       kUnreadableText},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HttpAccessFixture f;
    LogCapture log;
    // The fault replaces the server's own answer, so the made-up token "t" is never judged.
    f.peer.server().InjectFault("set_user_profile.php", row.fault);
    f.Post("set_user_profile.php", {{"token", "t"}, {"player_name", "ぬくりん"}});
    ASSERT_TRUE(f.WaitForEvents(1));
    EXPECT_EQ(f.events, row.events);
    EXPECT_TRUE(log.Contains("Access: " + f.Url("set_user_profile.php")));
    EXPECT_FALSE(f.indicator->isShown());
    if (row.retryMessage.empty()) {
      EXPECT_TRUE(f.presenter->shown.empty());
      // The remaining checks read the dialog, and this row has none.
      continue;
    }
    ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
    EXPECT_EQ(f.presenter->shown[0].title, "通信エラー");
    EXPECT_EQ(f.presenter->shown[0].message, row.retryMessage);
    EXPECT_TRUE(f.presenter->shown[0].retry);
  }
}

// Some codes end in a dialog of their own that offers no retry; others, such as 20060000, fall
// through to the generic dialog with the code in its text. 10000004 lies among the authentication
// codes yet takes the generic way, so the choice cannot be a simple range check.
TEST(HttpAccess, ResultCodesOpenTheirDialogs) {
  struct Row {
    std::int64_t code;
    std::string dialog;
    std::string message;
    bool retry;
  };
  const Row rows[] = {
      {10000000, "AuthenticationErrorDialog", "", false},
      {10000002, "AuthenticationErrorDialog", "", false},
      {10000003, "AuthenticationErrorDialog", "", false},
      // Not an authentication failure for the client: the generic retry.
      {10000004, "NetworkErrorDialog", "通信に失敗しました。\r\n(エラーコード:10000004)", true},
      {10000005, "OKDialog", HttpAccessFixture::kLockText, false},
      {10030000, "MaintenanceDialog", "", false},
      {11000000, "AppVersionCheckDialog", "", false},
      {20060000, "NetworkErrorDialog", "通信に失敗しました。\r\n(エラーコード:20060000)", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    HttpAccessFixture f;
    f.peer.server().InjectFault("get_weather_today.php", Fault::Code(row.code));
    f.Post("get_weather_today.php", {{"token", "t"}});
    ASSERT_TRUE(f.WaitForEvents(1));
    EXPECT_EQ(f.events, Events{"error " + std::to_string(row.code)});
    ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{row.dialog});
    EXPECT_EQ(f.presenter->shown[0].message, row.message);
    // The presenter keeps the retry as a callable; the cast asks only whether one was given.
    EXPECT_EQ(static_cast<bool>(f.presenter->shown[0].retry), row.retry);
    // Steps on for a while, so that a request sent again without being asked for would have time
    // to reach the server and raise the count.
    f.Linger(0.1);
    EXPECT_EQ(f.peer.server().Requests().size(), 1u) << "nothing is sent again without the user's OK";
  }
}

TEST(HttpAccess, ACallersFilterClaimsItsCodesAndLeavesTheRestToTheCentralHandling) {
  HttpAccessFixture f;
  std::vector<std::int64_t> asked;
  auto filter = [&](std::int64_t code) {
    asked.push_back(code);
    // False claims the code: the central handling then opens no dialog. True leaves it to that
    // handling, so 10030000 still opens the maintenance dialog. onError runs in both cases.
    return code != 20060000;
  };
  f.peer.server().InjectFault("get_weather_today.php", Fault::Code(20060000));
  f.Post("get_weather_today.php", {{"token", "t"}}, filter);
  ASSERT_TRUE(f.WaitForEvents(1));
  EXPECT_EQ(f.events, Events{"error 20060000"});
  EXPECT_TRUE(f.presenter->shown.empty());

  f.peer.server().InjectFault("get_weather_today.php", Fault::Code(10030000));
  f.Post("get_weather_today.php", {{"token", "t"}}, filter);
  ASSERT_TRUE(f.WaitForEvents(2));
  EXPECT_EQ(f.events, (Events{"error 20060000", "error 10030000"}));
  EXPECT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"MaintenanceDialog"});
  // The filter is asked once for each failed request, with the code from the reply.
  EXPECT_EQ(asked, (std::vector<std::int64_t>{20060000, 10030000}));
}

TEST(HttpAccess, TheErrorCallbackRunsBeforeTheRetryAndTheRetrySucceedsLater) {
  HttpAccessFixture f;
  f.SignIn();
  const std::string token = f.user().AccessToken;
  // Injected for one request only, so the re-send gets the server's real answer.
  f.peer.server().InjectFault("user_status.php", Fault::Code(10020001));
  f.Post("user_status.php", {{"token", token}});
  ASSERT_TRUE(f.WaitForEvents(1));
  EXPECT_EQ(f.events, Events{"error 10020001"});
  ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
  f.presenter->PressRetry();
  // The re-send waits one frame.
  EXPECT_EQ(f.peer.server().Requests().size(), 1u);
  ASSERT_TRUE(f.WaitForEvents(2));
  EXPECT_EQ(f.events[0], "error 10020001");
  EXPECT_TRUE(f.events[1].starts_with(R"(success {"badges")")) << f.events[1];
  const auto requests = f.peer.server().Requests();
  ASSERT_EQ(requests.size(), 2u);
  // This kind of retry puts the current token into the body. The token has not changed since the
  // first attempt, so the two bodies are equal byte for byte.
  EXPECT_EQ(requests[0].body, requests[1].body);
}

TEST(HttpAccess, AnExpiredTokenIsRenewedWithTheSavedAccountAndTheRequestSentAgainOnce) {
  HttpAccessFixture f;
  f.SignIn();
  const std::string oldToken = f.user().AccessToken;
  // The server now answers this token with 10000001. That code opens no dialog at first:
  // HttpAccess logs in with the saved id and password, stores the new token in the user record and
  // sends the request again. The login itself adds no event, hence two events for three requests.
  f.peer.server().ExpireToken(oldToken);
  f.Post("user_status.php", {{"token", oldToken}, {"note", "お風呂"}});
  ASSERT_TRUE(f.WaitForEvents(2));
  EXPECT_EQ(f.events[0], "error 10000001");
  EXPECT_TRUE(f.events[1].starts_with("success ")) << f.events[1];
  EXPECT_TRUE(f.presenter->shown.empty());

  const auto requests = f.peer.server().Requests();
  ASSERT_EQ(Endpoints(requests), (std::vector<std::string>{"user_status.php", "login.php", "user_status.php"}));
  const auto login = nlohmann::json::parse(requests[1].body);
  // Compared as parsed JSON, so the order of the login's keys is left open, unlike the re-sent
  // body below, which is compared as text.
  EXPECT_EQ(login, (nlohmann::json{{"id", f.user().UserId}, {"password", "pw-7c1e9a41-secret"}}));
  const std::string newToken = f.user().AccessToken;
  EXPECT_NE(newToken, oldToken);
  EXPECT_EQ(TokenSent(requests[2]), newToken);
  // Only the token changed; the keys keep their order.
  EXPECT_EQ(requests[2].body, R"({"token":")" + newToken + R"(","note":"お風呂"})");
}

TEST(HttpAccess, ASecondExpiryOfTheSameRequestOpensTheAuthenticationErrorInsteadOfLooping) {
  HttpAccessFixture f;
  f.SignIn();
  // The fault persists, so even the renewed token is refused. Without a limit of one renewal for
  // each request, login and re-send would alternate for ever.
  f.peer.server().InjectFault("user_status.php", Fault::Code(10000001), FaultRepeat::Always);
  f.Post("user_status.php", {{"token", f.user().AccessToken}});
  ASSERT_TRUE(f.WaitForEvents(2));
  // Gives a third attempt time to appear before the lists are compared.
  f.Linger();
  EXPECT_EQ(f.events, (Events{"error 10000001", "error 10000001"}));
  EXPECT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"AuthenticationErrorDialog"});
  EXPECT_EQ(Endpoints(f.peer.server().Requests()),
            (std::vector<std::string>{"user_status.php", "login.php", "user_status.php"}));

  // Another request gets its own renewal.
  f.peer.server().ClearRequests();
  f.Post("user_status.php", {{"token", f.user().AccessToken}});
  // The fault is still in place, so this request adds two more errors to the two already there.
  ASSERT_TRUE(f.WaitForEvents(4));
  f.Linger();
  EXPECT_EQ(Endpoints(f.peer.server().Requests()),
            (std::vector<std::string>{"user_status.php", "login.php", "user_status.php"}));
}

TEST(HttpAccess, AFailedRenewalOpensItsOwnDialog) {
  HttpAccessFixture f;
  f.SignIn();
  f.peer.server().ExpireToken(f.user().AccessToken);
  // Changed on the client only and after signing in, so the server refuses the renewal's login.
  // The request is then not sent again, and onError is not called a second time for the login's
  // failure.
  f.user().Password = "not-the-password";
  f.Post("user_status.php", {{"token", f.user().AccessToken}});
  ASSERT_TRUE(f.WaitForEvents(1));
  f.Linger();
  EXPECT_EQ(f.events, Events{"error 10000001"});
  EXPECT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"AuthenticationErrorDialog"});
  EXPECT_EQ(Endpoints(f.peer.server().Requests()), (std::vector<std::string>{"user_status.php", "login.php"}));
}

TEST(HttpAccess, ARequestWithoutATokenIsSentAgainUnchanged) {
  HttpAccessFixture f;
  // The client does hold a token. If the retry added it to a body that never had one, the
  // comparison of the raw body below would fail.
  f.user().AccessToken = "current";
  f.peer.server().InjectFault("user_registration.php", Fault::Code(10020000));
  f.Post("user_registration.php", {{"password", "pw-0d5e"}, {"device", "d"}, {"os", "o"}});
  ASSERT_TRUE(f.WaitForEvents(1));
  f.presenter->PressRetry();
  ASSERT_TRUE(f.WaitForEvents(2));
  const auto requests = f.peer.server().Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[1].body, R"({"password":"pw-0d5e","device":"d","os":"o"})");
}

TEST(HttpAccess, SendsTheRawUtf8BodyWithTheAppVersionHeaderAsTheServerSeesThem) {
  HttpAccessFixture::Options options;
  options.appVersion = "2.3.4";
  HttpAccessFixture f(options);
  // The server checks the version header; without this line it could answer 11000000 instead of
  // taking the request.
  f.peer.server().SetAcceptedVersions({"2.3.4"});
  f.SignIn();
  const std::string token = f.user().AccessToken;
  // The expected body lists the keys in the order they are set here. This type must keep that
  // order; a plain nlohmann::json would sort them and begin with birthday_month.
  Json json;
  json["token"] = token;
  json["player_name"] = "ぬくりん";
  json["profile_comment"] = "湯船🛁\n\"引用\"";
  json["birthday_month"] = 4;
  json["favor"] = 1.5;
  json["flag"] = true;
  f.Post("set_user_profile.php", json);
  ASSERT_TRUE(f.WaitForEvents(1));
  const auto requests = f.peer.server().Requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& seen = requests[0];
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.path, "/api/set_user_profile.php");
  EXPECT_EQ(seen.body, R"({"token":")" + token +
                           R"(","player_name":"ぬくりん","profile_comment":"湯船🛁\n\"引用\"","birthday_month":4,"favor":1.5,"flag":true})");
  // Header gives a null pointer for a header that was not sent, so this must hold before the next
  // line dereferences it.
  ASSERT_NE(seen.Header("app-version"), nullptr);
  EXPECT_EQ(*seen.Header("app-version"), "2.3.4");
  // The request has no Content-Type at all. An HTTP library that adds one by default has to be
  // told not to.
  EXPECT_EQ(seen.Header("Content-Type"), nullptr);
}

TEST(HttpAccess, AnAppVersionTheServerNoLongerTakesOpensTheVersionDialog) {
  HttpAccessFixture f;
  f.peer.server().SetAcceptedVersions({"9.9.9"});
  // The id and password are made up too, yet the answer concerns the version, so the server checks
  // that first. With an accepted version the same login gives 10000000.
  f.Post("login.php", {{"id", "1"}, {"password", "p"}});
  ASSERT_TRUE(f.WaitForEvents(1));
  EXPECT_EQ(f.events, Events{"error 11000000"});
  EXPECT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"AppVersionCheckDialog"});
}

TEST(HttpAccess, APeerThatNeverAnswersEndsInTheNetworkFailureRowAfterTheTimeOut) {
  HttpAccessFixture::Options options;
  options.requestTimeoutSeconds = 1;
  HttpAccessFixture f(options);
  LogCapture log;
  f.peer.server().InjectFault("user_status.php", Fault::Hang());
  f.Post("user_status.php", {{"token", "t"}});
  // Half of the one-second limit: the request must still be pending here, with the indicator up
  // and no callback run.
  f.Linger(0.5);
  EXPECT_TRUE(f.events.empty());
  EXPECT_TRUE(f.indicator->isShown());
  ASSERT_TRUE(f.WaitForEvents(1, 10));
  EXPECT_EQ(f.events, Events{"error 0"});
  EXPECT_FALSE(f.indicator->isShown());
  ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
  // Error 0 is shared by the network failures; only the dialog's text tells a time-out from a
  // refused or broken connection.
  EXPECT_EQ(f.presenter->shown[0].message, RetryText("通信がタイムアウトしました"));
  // One copy of the lines: begin and end of two copies would not make a range.
  const std::vector<LogCapture::Line> lines = log.Lines();
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) { return line.level == LogLevel::Error; }));

  // OK re-sends; the server answers this time.
  f.peer.server().ReleaseHangs();
  f.presenter->PressRetry();
  ASSERT_TRUE(f.WaitForEvents(2));
  EXPECT_EQ(f.events[1], "error 10000002") << "the made-up token is refused, as it should be";
}

// A reply that never ends and one trickled out a byte at a time: each ends in the network
// failure row, and the indicator is never up longer than the request's deadline.
TEST(HttpAccess, HostileRepliesEndInTheNetworkFailureRowWithinTheDeadline) {
  struct Row {
    const char* what;
    Fault fault;
  };
  const Row rows[] = {
      {"a body without end", Fault::Endless()},
      {"a trickle", Fault::Trickle(0.2)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HttpAccessFixture::Options options;
    options.requestTimeoutSeconds = 1;
    // The cap can stop the endless body before the deadline does. The trickle, a byte at a time,
    // comes nowhere near it within a second, so only the deadline can end that one. A limit on
    // idle time would not do, as bytes keep arriving.
    options.maxReplyBytes = 64 * 1024;
    HttpAccessFixture f(options);
    f.peer.server().InjectFault("user_status.php", row.fault);
    // Started before the Post, so the measured time covers the whole period in which the indicator
    // is up.
    const auto start = std::chrono::steady_clock::now();
    f.Post("user_status.php", {{"token", "t"}});
    EXPECT_TRUE(f.indicator->isShown());
    ASSERT_TRUE(f.WaitForEvents(1, 10));
    const double shown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(shown, 1.0 + 2.0) << "the deadline and a margin for a loaded machine";
    EXPECT_FALSE(f.indicator->isShown());
    EXPECT_EQ(f.events, Events{"error 0"});
    ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
  }
}

// The success callback throws, as a caller does when it cannot store what it received. HttpAccess
// must catch the FileWriteError while the engine steps and turn its error code into a reason for
// the user, instead of letting it escape or offering a retry.
TEST(HttpAccess, AReplyWhoseHandlingCannotSaveTellsTheUserWhy) {
  HttpAccessFixture f;
  struct Case {
    std::errc error;
    const char* reason;
  };
  // The reasons are searched for within the message, not compared whole. The last one ends at an
  // open bracket because the text after it is not pinned here.
  const Case cases[] = {
      {std::errc::no_space_on_device, "端末の空き容量が足りません。"},
      {std::errc::read_only_file_system, "保存先に書き込む許可がありません。"},
      {std::errc::io_error, "保存先に書き込めませんでした（"},
  };
  for (const Case& c : cases) {
    // The cases share one fixture. Without this, the wait below would be satisfied at once by the
    // previous case's dialog.
    f.presenter->shown.clear();
    // A success (code 0) whose handling stops at its save.
    f.peer.server().InjectFault("get_notice.php", Fault::Code(0, 400));
    f.access->Post(f.Url("get_notice.php"), {{"token", "t"}}, [&](const nlohmann::json&) {
      throw FileWriteError(std::make_error_code(c.error), "cannot write the user record");
    });
    ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return !f.presenter->shown.empty(); }));
    ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"OKDialog"});
    EXPECT_EQ(f.presenter->shown[0].title, "保存エラー");
    EXPECT_NE(f.presenter->shown[0].message.find("データを保存できませんでした。"), std::string::npos);
    EXPECT_NE(f.presenter->shown[0].message.find(c.reason), std::string::npos) << f.presenter->shown[0].message;
    // The indicator has to come down even though the callback threw; a count left at one would
    // keep it on the screen for good.
    f.Linger();
    EXPECT_FALSE(f.indicator->isShown());
  }
}

TEST(HttpAccess, AServerWhoseCertificateIsNotTrustedIsRefused) {
  HttpAccessFixture::Options options;
  // The client then refuses the connection during the TLS handshake, before any HTTP is exchanged.
  // There is no status to report, so this ends like other network failures, with code 0.
  options.trustServer = false;
  HttpAccessFixture f(options);
  f.Post("login.php", {{"id", "1"}, {"password", "p"}});
  ASSERT_TRUE(f.WaitForEvents(1));
  EXPECT_EQ(f.events, Events{"error 0"});
  EXPECT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
  EXPECT_TRUE(f.peer.server().Requests().empty()) << "nothing reached the server";
}

TEST(HttpAccess, AConnectionDroppedDuringTheReplySaysSoAndShowsNoSuccessStatusAsItsCode) {
  HttpAccessFixture f;
  f.peer.server().InjectFault("user_status.php", Fault::Drop());
  f.Post("user_status.php", {{"token", "t"}});
  ASSERT_TRUE(f.WaitForEvents(1));
  EXPECT_EQ(f.events, Events{"error 0"});
  ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
  // The text has no code line and onError got 0, so a success status that arrived before the break
  // is not passed on as an error code.
  EXPECT_EQ(f.presenter->shown[0].message, RetryText("通信が途中で切れました"));
}

TEST(HttpAccess, AConnectionThatCannotBeMadeEndsInTheNetworkFailureRowAndOkSendsAgain) {
  HttpAccessFixture f;
  f.peer.server().Stop();
  f.Post("login.php", {{"id", "1"}, {"password", "p"}});
  ASSERT_TRUE(f.WaitForEvents(1));
  EXPECT_EQ(f.events, Events{"error 0"});
  ASSERT_EQ(f.presenter->Dialogs(), std::vector<std::string>{"NetworkErrorDialog"});
  EXPECT_EQ(f.presenter->shown[0].message, kNoServerText);
  // The retry repeats the same address, so the server has to come back on the port it had.
  f.peer.Restart();  // on the same port
  f.presenter->PressRetry();
  ASSERT_TRUE(f.WaitForEvents(2));
  // The made-up login is now refused by the server itself, which proves that the second attempt
  // got through.
  EXPECT_EQ(f.events[1], "error 10000000");
}

TEST(HttpAccess, OverlappingRequestsKeepTheIndicatorUpUntilTheLastEnds) {
  HttpAccessFixture f;
  // The first request is the slow one, so the second ends while it is still pending. An indicator
  // that was merely switched off at the end of a request would vanish here; it has to count them.
  f.peer.server().InjectFault("get_notice.php", Fault::Slow(0.5));
  f.Post("get_notice.php", {{"token", "t"}});
  f.Post("get_memory.php", {{"token", "t"}});
  ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return f.events.size() == 1; }));
  EXPECT_TRUE(f.indicator->isShown());
  ASSERT_TRUE(f.WaitForEvents(2));
  EXPECT_FALSE(f.indicator->isShown());
}

// The typed form: the reply read into a record by field name.
TEST(HttpAccess, TypedRepliesFollowTheirOwnRows) {
  struct Row {
    const char* what;
    std::optional<Fault> fault;
    // "record exp=<n>" for a success, else "error <code>".
    std::string outcome;
    std::string dialog;
    std::string logged;
  };
  // A typed reply is judged by whether it fills the record. Without a code, {"exp":7} under status
  // 400 is a success, whereas the untyped form reports such a reply as an error. A page under
  // status 200 gives 200 here but -1 there. A non-zero code under a success status is ignored in
  // both.
  const Row rows[] = {
      {"a real status", std::nullopt, "record exp=0", "", ""},
      {"an error status without a code", Fault::NonJson(R"({"exp":7})", 400), "record exp=7", "", ""},
      {"an error status with code 0", Fault::NonJson(R"({"code":0,"exp":3})", 500), "record exp=3", "", ""},
      {"an error status with a code", Fault::Code(10000004), "error 10000004", "NetworkErrorDialog",
       "API error code 10000004"},
      {"an error status with a page", Fault::NonJson("<html></html>", 500), "error 500", "NetworkErrorDialog",
       "HTTP error 500"},
      {"a success status with a page", Fault::NonJson("<html></html>", 200), "error 200", "NetworkErrorDialog",
       "the reply is not JSON"},
      {"a field of the wrong type", Fault::NonJson(R"({"exp":"seven"})", 200), "error 200", "NetworkErrorDialog",
       R"(reply field "exp" is not an integer)"},
      {"a non-zero code in a success reply", Fault::NonJson(R"({"code":10000004,"exp":9})", 200), "record exp=9", "", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HttpAccessFixture f;
    f.SignIn();
    LogCapture log;
    // Without a fault the server answers for the signed-in user, which is why each row signs in
    // first.
    if (row.fault) f.peer.server().InjectFault("user_status.php", *row.fault);
    std::vector<std::string> outcomes;
    f.access->StartTask(f.access->PostCoroutine<ApiResponseUserStatus>(
        f.Url("user_status.php"), {{"token", f.user().AccessToken}},
        [&](const ApiResponseUserStatus& status) { outcomes.push_back("record exp=" + std::to_string(status.exp)); },
        [&](std::int64_t code) { outcomes.push_back("error " + std::to_string(code)); }));
    ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return !outcomes.empty(); }));
    EXPECT_EQ(outcomes, std::vector<std::string>{row.outcome});
    EXPECT_EQ(f.presenter->Dialogs(), row.dialog.empty() ? std::vector<std::string>{} : std::vector{row.dialog});
    if (!row.logged.empty()) EXPECT_TRUE(log.Contains(row.logged)) << log.Text();
  }
}

TEST(HttpAccess, ATypedRequestIsRenewedAndSentAgainTyped) {
  HttpAccessFixture f;
  f.SignIn();
  f.peer.server().ExpireToken(f.user().AccessToken);
  std::vector<std::string> outcomes;
  bool ended = false;
  // The coroutine reaches its captures through the lambda object, so the lambda has to be a named
  // variable that outlives the run. Calling a temporary lambda here would leave the task with
  // dangling references after its first suspension.
  auto task = [&]() -> Task<void> {
    co_await f.access->PostCoroutine<ApiResponseUserStatus>(
        f.Url("user_status.php"), {{"token", f.user().AccessToken}},
        [&](const ApiResponseUserStatus& status) { outcomes.push_back("record " + status.user_registrated); },
        [&](std::int64_t code) { outcomes.push_back("error " + std::to_string(code)); });
    ended = true;
  };
  f.access->StartTask(task());
  // The second outcome comes from the re-send after the login, which does not belong to the
  // awaited task: PostCoroutine ends with its first attempt, unlike Call, which waits for the
  // eventual outcome.
  ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return outcomes.size() == 2; }));
  EXPECT_TRUE(ended) << "the awaited task ends with its first attempt";
  EXPECT_EQ(outcomes[0], "error 10000001");
  EXPECT_TRUE(outcomes[1].starts_with("record 20")) << outcomes[1];
}

TEST(HttpAccess, TheLogNeverHoldsATokenAPasswordOrTheUserId) {
  HttpAccessFixture f;
  // Opened before signing in, so that whatever the login writes is captured too.
  LogCapture log;  // every level: nothing is filtered by default
  const std::string password = "pw-91f3d0c2-secret";
  f.SignIn(password);
  const std::string firstToken = f.user().AccessToken;
  // A renewal (id and password out, a token back), replies that echo the token in bodies that
  // cannot be read, and a typed reply that cannot be read.
  f.peer.server().ExpireToken(firstToken);
  f.Post("user_status.php", {{"token", firstToken}});
  ASSERT_TRUE(f.WaitForEvents(2));
  // Read after the second event: by then the renewal has stored the new token, which the faults
  // below echo back.
  const std::string renewed = f.user().AccessToken;
  f.peer.server().InjectFault("get_notice.php", Fault::NonJson("<p>" + renewed + "</p>", 500));
  f.Post("get_notice.php", {{"token", renewed}});
  // The closing brace is left out, so the body cannot be parsed, although it holds the token in
  // full.
  f.peer.server().InjectFault("get_memory.php", Fault::NonJson(R"({"token":")" + renewed + "\"", 200));
  f.Post("get_memory.php", {{"token", renewed}});
  // Two events from the expired request and one from each of the two unreadable replies.
  ASSERT_TRUE(f.WaitForEvents(4));
  // The token stands where an integer belongs. The reader's error may name the field "exp" but
  // must not quote its value.
  f.peer.server().InjectFault("user_status.php", Fault::NonJson(R"({"exp":")" + renewed + "\"}", 200));
  bool done = false;
  f.access->StartTask(f.access->PostCoroutine<ApiResponseUserStatus>(
      f.Url("user_status.php"), {{"token", renewed}}, [&](const ApiResponseUserStatus&) { done = true; },
      [&](std::int64_t) { done = true; }));
  ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return done; }));

  const std::string text = log.Text();
  // Shows that the capture worked. On an empty log the searches below would succeed without
  // proving anything.
  EXPECT_NE(text.find("Access: "), std::string::npos);
  for (const std::string& secret : {firstToken, renewed, password, f.user().UserId}) {
    // An empty string is found in every text, so a secret that was never set would be reported as
    // a leak below. This stops with the real cause instead.
    ASSERT_FALSE(secret.empty());
    EXPECT_EQ(text.find(secret), std::string::npos) << "the log holds \"" << secret << "\":\n" << text;
  }
}

TEST(HttpAccess, TheGetTwinCallsBackBeforeItsDialogAndLogsNothing) {
  HttpAccessFixture f;
  const std::filesystem::path content = f.peer.dataFolder() / "content";
  std::filesystem::create_directories(content);
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // request asks for the file.
  auto write = [&](const char* name, const char* text) { std::ofstream(content / name) << text; };
  write("ok.json", R"({"code":0,"a":1})");
  write("code.json", R"({"code":20050001})");
  write("page.html", "<html></html>");
  const std::string origin = f.peer.server().Origin();
  struct Row {
    std::string url;
    std::string event;
    // The dialog's message, or empty for none; it must open only after the callback.
    std::string message;
  };
  // nlohmann::json sorts its keys, so ok.json comes back with "a" before "code". A file the server
  // does not have gives its 404, and login.php, which takes no GET, gives 405. With no reply at
  // all the code is -1, where a POST reports 0.
  const Row rows[] = {
      {origin + "/content/ok.json", R"(success {"a":1,"code":0})", ""},
      {origin + "/content/code.json", "error 20050001", "通信に失敗しました。\r\n(エラーコード:20050001)"},
      {origin + "/content/page.html", "error -1", kUnreadableText},
      {origin + "/content/missing.json", "error 404", ServerErrorText(404)},
      {f.Url("login.php"), "error 405", ServerErrorText(405)},
      {"http://127.0.0.1:1/nothing", "error -1", kNoServerText},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.url);
    // All rows share one fixture, so the previous row's dialog must not be counted in this one.
    f.presenter->shown.clear();
    LogCapture log;
    std::vector<std::string> events;
    // No real count here comes near 99, so a callback that never ran cannot pass for 0 or 1.
    std::size_t dialogsAtCallback = 99;
    f.access->Get(
        row.url, [&](const nlohmann::json& reply) { events.push_back("success " + reply.dump()); },
        [&](std::int64_t code) {
          events.push_back("error " + std::to_string(code));
          dialogsAtCallback = f.presenter->shown.size();
        });
    ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return !events.empty() && f.indicator->showCount() == 0; }));
    EXPECT_EQ(events, std::vector<std::string>{row.event});
    EXPECT_FALSE(log.Contains("Access: "));
    if (row.message.empty()) {
      EXPECT_TRUE(f.presenter->shown.empty());
      continue;
    }
    // The central handling opens its dialog first; the other failures call back first.
    EXPECT_EQ(dialogsAtCallback, row.event == "error 20050001" ? 1u : 0u);
    ASSERT_EQ(f.presenter->shown.size(), 1u);
    EXPECT_EQ(f.presenter->shown[0].message, row.message);
  }
  const auto seen = f.peer.server().Requests();
  // Picks the request that got the 405, to show that it really went out as a GET without a body
  // and still carried the version header.
  const auto api = std::find_if(seen.begin(), seen.end(), [](const auto& r) { return r.endpoint == "login.php"; });
  ASSERT_NE(api, seen.end());
  EXPECT_EQ(api->method, "GET");
  EXPECT_TRUE(api->body.empty());
  ASSERT_NE(api->Header("app-version"), nullptr);
}


// What one awaited call came to: "reply ..." or "ended <code>", with the frames it began and
// went on in; "error <code>" lines for onError before it.
struct CallTrace {
  std::vector<std::string> events;
  std::int64_t begun = -1;
  // Stays at -1 until the call goes on, which is how ended() tells a waiting call from a finished
  // one; frame numbers are not negative.
  std::int64_t resumed = -1;
  bool ended() const { return resumed >= 0; }
};

// Adds nothing to Component. It only gives a task an owner whose object can be destroyed while the
// task waits.
class CallOwner : public Component {};

// A coroutine tied to its owner, as a screen's are.
template <class T>
Task<void> AwaitCall(CallOwner& owner, HttpAccess& access, std::string url, Json body, std::vector<std::int64_t> claimed,
                     CallTrace& trace) {
  // The address, the body and the claimed codes are taken by value, so they live in the
  // coroutine's frame across the suspension. The owner, the access object and the trace are
  // references and have to outlive the run.
  trace.begun = owner.engine().time().frameCount;
  const ServerReply<T> reply = co_await access.Call<T>(
      std::move(url), std::move(body),
      {.claimedCodes = std::move(claimed),
       .onError = [&trace](std::int64_t code) { trace.events.push_back("error " + std::to_string(code)); }});
  trace.resumed = owner.engine().time().frameCount;
  // An empty reply means that the call ended without a result; code() then tells how.
  if (!reply) {
    trace.events.push_back("ended " + std::to_string(reply.code()));
    co_return;
  }
  // Decided at compile time, because only JSON has dump() and only the record has
  // user_registrated; an ordinary if would not compile for either type.
  if constexpr (std::is_same_v<T, nlohmann::json>) {
    trace.events.push_back("reply " + reply->dump());
  } else {
    trace.events.push_back("reply registered " + reply->user_registrated);
  }
}

// An awaited call ends once, on the request's eventual outcome: after the user's retry and
// after a token renewal with the reply, else with the code of the end it came to.
TEST(HttpAccessCall, EndsOnTheEventualOutcomeWithTheReplyOrTheCodeOfItsEnd) {
  enum class Form { Typed, Untyped };
  struct Row {
    const char* what;
    Form form;
    std::string endpoint;
    // Runs after signing in and before the call, so it can work with the token in use. An empty
    // function leaves the server to answer normally.
    std::function<void(HttpAccessFixture&)> arrange;
    std::vector<std::int64_t> claimed;
    // The retry dialog waits for the user; the call goes on after OK.
    bool pressRetry;
    std::vector<std::string> events;  // the last one: its start
    std::vector<std::string> dialogs;
    std::vector<std::string> endpoints;
  };
  // Captures by copy, because the returned function runs long after this call's parameters are
  // gone. The endpoint is copied as a pointer, which is enough for the string literals passed
  // here.
  auto fault = [](const char* endpoint, Fault fault, FaultRepeat repeat = FaultRepeat::Once) {
    return [=](HttpAccessFixture& f) { f.peer.server().InjectFault(endpoint, fault, repeat); };
  };
  // Each attempt that fails adds an "error" line, while the "reply" or "ended" line comes once, at
  // the end. When the renewal is refused the two codes differ: onError gets the request's
  // 10000001, but the call ends with the login's 10000000.
  const Row rows[] = {
      {"a success", Form::Typed, "user_status.php", {}, {}, false, {"reply registered 20"}, {}, {"user_status.php"}},
      {"an untyped success", Form::Untyped, "user_status.php", {}, {}, false, {R"(reply {"badges")"}, {},
       {"user_status.php"}},
      {"a retry the user confirms", Form::Typed, "user_status.php", fault("user_status.php", Fault::Code(10020001)),
       {}, true, {"error 10020001", "reply registered 20"}, {"NetworkErrorDialog"},
       {"user_status.php", "user_status.php"}},
      {"a reply that is no JSON, then a retry", Form::Untyped, "user_status.php",
       fault("user_status.php", Fault::NonJson("<html></html>", 502)), {}, true, {"error 502", "reply {"},
       {"NetworkErrorDialog"}, {"user_status.php", "user_status.php"}},
      {"an expired token", Form::Typed, "user_status.php",
       [](HttpAccessFixture& f) { f.peer.server().ExpireToken(f.user().AccessToken); }, {}, false,
       {"error 10000001", "reply registered 20"}, {}, {"user_status.php", "login.php", "user_status.php"}},
      {"a code the caller claims", Form::Untyped, "get_weather_today.php",
       fault("get_weather_today.php", Fault::Code(20060000)), {20060000}, false, {"error 20060000", "ended 20060000"},
       {}, {"get_weather_today.php"}},
      {"a code another caller claims", Form::Untyped, "get_weather_today.php",
       fault("get_weather_today.php", Fault::Code(10030000)), {20060000}, false,
       {"error 10030000", "ended 10030000"}, {"MaintenanceDialog"}, {"get_weather_today.php"}},
      {"a refused session", Form::Typed, "user_status.php", fault("user_status.php", Fault::Code(10000003)), {}, false,
       {"error 10000003", "ended 10000003"}, {"AuthenticationErrorDialog"}, {"user_status.php"}},
      {"a locked account", Form::Typed, "user_status.php", fault("user_status.php", Fault::Code(10000005)), {}, false,
       {"error 10000005", "ended 10000005"}, {"OKDialog"}, {"user_status.php"}},
      {"a token that expires again", Form::Typed, "user_status.php",
       fault("user_status.php", Fault::Code(10000001), FaultRepeat::Always), {}, false,
       {"error 10000001", "error 10000001", "ended 10000001"}, {"AuthenticationErrorDialog"},
       {"user_status.php", "login.php", "user_status.php"}},
      {"a renewal the server refuses", Form::Typed, "user_status.php",
       [](HttpAccessFixture& f) {
         f.peer.server().ExpireToken(f.user().AccessToken);
         f.user().Password = "not-the-password";
       },
       {}, false, {"error 10000001", "ended 10000000"}, {"AuthenticationErrorDialog"},
       {"user_status.php", "login.php"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HttpAccessFixture f;
    f.SignIn();
    if (row.arrange) row.arrange(f);
    CallOwner& owner = f.engine->scenes().active().CreateObject("caller").AddComponent<CallOwner>();
    CallTrace trace;
    const std::string url = f.Url(row.endpoint);
    const Json body = {{"token", f.user().AccessToken}};
    if (row.form == Form::Typed) {
      owner.StartTask(AwaitCall<ApiResponseUserStatus>(owner, *f.access, url, body, row.claimed, trace));
    } else {
      owner.StartTask(AwaitCall<nlohmann::json>(owner, *f.access, url, body, row.claimed, trace));
    }
    if (row.pressRetry) {
      ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return !f.presenter->shown.empty(); }));
      // Steps on with the dialog open, so that a call which went on too early, after the first
      // failure, would be caught by the next line.
      f.Linger();
      EXPECT_FALSE(trace.ended()) << "the call waits while the retry dialog is up";
      f.presenter->PressRetry();
    }
    ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return trace.ended() && f.indicator->showCount() == 0; }));
    f.Linger();
    // Must hold before the loop, which indexes both lists by the expected size.
    ASSERT_EQ(trace.events.size(), row.events.size()) << ::testing::PrintToString(trace.events);
    for (std::size_t i = 0; i < row.events.size(); ++i)
      EXPECT_TRUE(trace.events[i].starts_with(row.events[i])) << trace.events[i];
    // The caller goes on in a later frame even when the reply is quick, so code after co_await
    // never runs within the frame that made the call.
    EXPECT_GT(trace.resumed, trace.begun) << "never inside the frame that began the call";
    EXPECT_EQ(f.presenter->Dialogs(), row.dialogs);
    EXPECT_EQ(Endpoints(f.peer.server().Requests()), row.endpoints);
  }
}

// A screen closed while its call is pending is never resumed: neither by the first attempt's
// reply nor by the reply of a re-send the user confirms after it closed.
TEST(HttpAccessCall, ACallerWhoseObjectIsGoneIsNeverResumed) {
  enum class Closed { DuringTheFirstAttempt, WhileTheRetryDialogWaits };
  for (Closed closed : {Closed::DuringTheFirstAttempt, Closed::WhileTheRetryDialogWaits}) {
    SCOPED_TRACE(closed == Closed::DuringTheFirstAttempt ? "during the first attempt" : "while the dialog waits");
    HttpAccessFixture f;
    f.SignIn();
    if (closed == Closed::DuringTheFirstAttempt) {
      // Delays the reply, so that the screen is gone before it arrives.
      f.peer.server().InjectFault("user_status.php", Fault::Slow(0.3));
    } else {
      f.peer.server().InjectFault("user_status.php", Fault::Code(10020001));
    }
    GameObject& screen = f.engine->scenes().active().CreateObject("screen");
    CallOwner& owner = screen.AddComponent<CallOwner>();
    CallTrace trace;
    owner.StartTask(AwaitCall<ApiResponseUserStatus>(owner, *f.access, f.Url("user_status.php"),
                                                     {{"token", f.user().AccessToken}}, {}, trace));
    if (closed == Closed::DuringTheFirstAttempt) {
      // Waits until the server has the request. Destroying the screen sooner could end the caller
      // before anything was sent, and no late reply would be tested.
      ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return !f.peer.server().Requests().empty(); }));
      screen.Destroy();
    } else {
      ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return !f.presenter->shown.empty(); }));
      screen.Destroy();
      // Lets a frame pass between closing the screen and OK, so that the press finds the caller
      // already gone.
      f.engine->Step(testing::kFrame);
      f.presenter->PressRetry();
      // The request is sent again although nobody awaits it any more; only the resumption must not
      // happen.
      ASSERT_TRUE(testing::StepUntilReal(*f.engine, [&] { return f.peer.server().Requests().size() == 2; }));
    }
    // Twice the 0.3 of the slow reply, so that the reply arrives within this wait and would resume
    // the caller if it still could.
    f.Linger(0.6);
    EXPECT_FALSE(trace.ended());
    // The request still counts itself out when its caller is gone, so the indicator does not stay
    // up.
    EXPECT_FALSE(f.indicator->isShown());
  }
}

}  // namespace
}  // namespace nk
