/*
 * Runs the HTTP client against a server started inside the test, over TLS unless a test asks for
 * plain HTTP, and checks the rules for which addresses may be used. A transport test makes the
 * server, the engine and then the client, injects a fault if it needs one, posts, and steps the
 * engine until the result arrives. The client is declared after the engine it uses and so is
 * destroyed first. Results keep two things apart: the transport error says whether a reply came at
 * all, and the status and body are what the peer answered, even if that is an error page.
 */
#include "platform/net/HttpClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <set>
#include <thread>

#include "platform/net/UrlPolicy.h"
#include "tests/support/Stepping.h"
#include "tests/support/TestServer.h"

namespace nk {
namespace {

using localserver::Fault;
using localserver::FaultRepeat;
using testing::PostAndWait;
using testing::TestServer;

// The app-version header is the first and only one; the header injection test below relies on it
// being headers[0].
HttpRequest Request(std::string url, std::string body = "{}") {
  return HttpRequest{std::move(url), std::move(body), {{"app-version", "1.0.0"}}};
}

// Header names do not depend on letter case, so they are compared in lower case. The lambda takes
// unsigned char because std::tolower is undefined for negative values, which bytes above 127 are
// where char is signed.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

TEST(HttpClient, SendsTheRawUtf8BodyWithOnlyTheAppVersionHeader) {
  TestServer peer;
  Engine engine;
  HttpClient client(engine, peer.ClientOptions());
  // size() counts bytes: the sentence has 9 characters but 27 bytes in UTF-8, so the text ends at
  // most 26 bytes beyond 1 MiB + 100.
  std::string longText;
  while (longText.size() < (1u << 20) + 100) longText += "お風呂の時間です。";
  // A short body, and one long enough that libcurl would otherwise ask "Expect: 100-continue".
  for (const std::string& body : {std::string(R"({"token":"t","player_name":"ぬくりん","comment":"湯船🛁"})"),
                                  R"({"token":"t","text":")" + longText + R"("})"}) {
    // The server keeps a log of requests; emptied here so that exactly one is expected for each
    // body.
    peer.server().ClearRequests();
    const HttpResult result = PostAndWait(engine, client, Request(peer.Url("set_user_profile.php"), body));
    ASSERT_EQ(result.error, TransportError::None) << result.errorText;
    // An error status is a reply like any other for the transport.
    EXPECT_EQ(result.status, 401);
    EXPECT_EQ(result.body, R"({"code":10000002})");

    const auto seen = peer.server().Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].path, "/api/set_user_profile.php");
    EXPECT_EQ(seen[0].body, body) << "the body must arrive byte for byte";
    // Comparing the whole set also catches headers nobody asked for, such as the Content-Type that
    // libcurl adds to a post by default, or Expect for the long body.
    std::set<std::string> names;
    for (const auto& header : seen[0].headers) names.insert(Lower(header.first));
    EXPECT_EQ(names, (std::set<std::string>{"host", "accept", "content-length", "app-version"}));
    // Header returns a pointer, null if the header is absent, so this stops the test before the
    // next line reads through it.
    ASSERT_NE(seen[0].Header("app-version"), nullptr);
    EXPECT_EQ(*seen[0].Header("app-version"), "1.0.0");
    // The length is in bytes, which for the Japanese text is more than its number of characters.
    EXPECT_EQ(*seen[0].Header("content-length"), std::to_string(body.size()));
  }
}

TEST(HttpClient, DeliversOnTheMainThreadAsCallbackOrCompletion) {
  TestServer peer;
  Engine engine;
  HttpClient client(engine, peer.ClientOptions());
  const auto mainThread = std::this_thread::get_id();

  std::optional<std::thread::id> callbackThread;
  // The callback writes to a local by reference, which is fine as the test steps the engine until
  // it has run.
  client.Post(Request(peer.Url("login.php"), R"({"id":"1","password":"x"})"),
              [&](HttpResult) { callbackThread = std::this_thread::get_id(); });
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return callbackThread.has_value(); }));
  EXPECT_EQ(*callbackThread, mainThread);

  std::optional<HttpResult> awaited;
  // The coroutine lambda captures nothing and gets all it needs as arguments. Captures live in the
  // lambda object, which is gone at the end of this statement, while the parameters are kept in
  // the coroutine's frame across the co_await. The client and the result are references to locals
  // that outlive the task.
  engine.tasks().Start(
      [](HttpClient& c, std::string url, std::optional<HttpResult>& out) -> Task<> {
        out = co_await c.Post(Request(std::move(url), R"({"id":"1","password":"x"})"));
      }(client, peer.Url("login.php"), awaited),
      "test post");
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return awaited.has_value(); }));
  EXPECT_EQ(awaited->error, TransportError::None);
  EXPECT_EQ(awaited->status, 401);
  EXPECT_EQ(awaited->body, R"({"code":10000000})");

  // A result that is there before the task awaits it (a refused request's is) still comes
  // in a later frame, never inside the call that started the task.
  std::optional<HttpResult> refused;
  engine.tasks().Start(
      [](HttpClient& c, std::optional<HttpResult>& out) -> Task<> {
        out = co_await c.Post(Request("http://example.com/login.php"));
      }(client, refused),
      "refused post");
  // Empty right after Start, though the refusal needed no network: the code after co_await must
  // not run inside the caller.
  EXPECT_FALSE(refused.has_value());
  // One frame is enough to deliver it.
  engine.Step(testing::kFrame);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->error, TransportError::Refused);
}

TEST(HttpClient, AllowsHttpsAnywhereAndPlainHttpOnlyOnLoopback) {
  struct Case {
    // A std::string and not a C string, because one case has a zero byte in the middle. Read as a
    // C string that address would end after the loopback host and look allowed.
    std::string url;
    UrlVerdict verdict;
  };
  // The host is compared as a whole, not by its beginning: a loopback address followed by more
  // labels is another host, and a loopback name in front of an @ is only a user name. Loopback
  // means the two spellings shown, in any letter case; other loopback addresses are refused too.
  const Case cases[] = {
      {"https://api.example.com/api/login.php", UrlVerdict::Allowed},
      {"http://127.0.0.1:8631/api/login.php", UrlVerdict::Allowed},
      {"http://localhost:8631/api/login.php", UrlVerdict::Allowed},
      {"HTTP://LOCALHOST/api", UrlVerdict::Allowed},
      {"http://api.example.com/api/login.php", UrlVerdict::Refused},
      {"http://127.0.0.1.example.com/api", UrlVerdict::Refused},
      {"http://localhost@example.com/api", UrlVerdict::Refused},
      {"http://127.0.0.2/api", UrlVerdict::Refused},
      {"http://[::1]/api", UrlVerdict::Refused},
      {"ftp://127.0.0.1/api", UrlVerdict::Refused},
      {"file:///etc/passwd", UrlVerdict::Refused},
      {"127.0.0.1/api/login.php", UrlVerdict::Refused},
      {"https://", UrlVerdict::Refused},
      {"", UrlVerdict::Refused},
      {std::string("http://127.0.0.1") + '\0' + ".example.com/", UrlVerdict::Refused},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckUrl(c.url), c.verdict) << c.url;
}

TEST(UrlPolicy, ResolvesWhatPagesLinkToAgainstThePage) {
  // The page has a query and a fragment, so the cases show what a reference keeps of them: a bare
  // fragment keeps the query, a new query replaces both, and a new path drops both.
  const std::string page = "https://help.example.com/help/bath/index.html?k=1#top";
  // A reference that leads to a scheme other than the web's has no result. Characters outside
  // ASCII become their UTF-8 bytes as lower case percent codes, three codes for each of the
  // Japanese characters here.
  const struct {
    const char* reference;
    std::optional<std::string> resolved;
  } cases[] = {
      {"next.html", "https://help.example.com/help/bath/next.html"},
      {"../alarm.html#a", "https://help.example.com/help/alarm.html#a"},
      {"/rule.html", "https://help.example.com/rule.html"},
      {"#part2", "https://help.example.com/help/bath/index.html?k=1#part2"},
      {"?page=2", "https://help.example.com/help/bath/index.html?page=2"},
      {"//cdn.example.net/a.png", "https://cdn.example.net/a.png"},
      {"HTTPS://Other.Example.org/x", "https://other.example.org/x"},
      {"  spaced.html ", "https://help.example.com/help/bath/spaced.html"},
      {"お知らせ.html", "https://help.example.com/help/bath/%e3%81%8a%e7%9f%a5%e3%82%89%e3%81%9b.html"},
      {"mailto:support@example.com", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolveUrl(page, c.reference), c.resolved) << c.reference;
  EXPECT_EQ(ResolveUrl("not an address", "next.html"), std::nullopt);
  // The host alone: user name and port are dropped and the letters made lower case.
  EXPECT_EQ(UrlHost("https://User@Help.Example.com:8443/x"), "help.example.com");
  EXPECT_EQ(UrlHost("mailto:a@b"), "");
  // The form meant for logs keeps scheme, host and path. User name, password, query and fragment
  // go, so the token in the query is not written out.
  EXPECT_EQ(UrlForLog("https://u:p@example.com/notice.php?id=7&token=secret#x"), "https://example.com/notice.php");
}

TEST(HttpClient, RefusedRequestsNeverReachTheNetwork) {
  TestServer peer(TestServer::Transport::Http);
  Engine engine;
  HttpClient client(engine, peer.ClientOptions());

  // The same server, under its loopback address and under a name that is not loopback.
  const std::string path = "/api/login.php";
  // The control case: a plain HTTP request to the loopback address does arrive, and the server
  // answers it with 400. Without it, the count at the end would also hold if nothing could reach
  // the server.
  HttpResult ok = PostAndWait(engine, client, Request(peer.server().Origin() + path));
  EXPECT_EQ(ok.error, TransportError::None) << ok.errorText;
  EXPECT_EQ(ok.status, 400);

  const std::string port = std::to_string(peer.server().port());
  // The nip.io service resolves such a name to the address written in it, here the loopback one. A
  // client that judged by the resolved address would reach this very server; the verdict has to
  // come from the name.
  HttpResult refused = PostAndWait(engine, client, Request("http://127.0.0.1.nip.io:" + port + path));
  EXPECT_EQ(refused.error, TransportError::Refused);
  // Status 0 stands for no reply at all.
  EXPECT_EQ(refused.status, 0);

  // A header value that would start a header line of its own.
  HttpRequest injected = Request(peer.server().Origin() + path);
  // The line break would end the app-version header and make the rest a header of its own.
  injected.headers[0].value = "1.0.0\r\nX-Extra: 1";
  EXPECT_EQ(PostAndWait(engine, client, injected).error, TransportError::Refused);

  // Only the control request is in the log, so neither refused one was sent.
  EXPECT_EQ(peer.server().Requests().size(), 1u);
}

TEST(HttpClient, RefusesAServerItDoesNotTrust) {
  TestServer peer;
  // A certificate authority of its own in a separate folder, unrelated to the one that signed the
  // peer's certificate.
  const auto otherAuthority = localserver::TestCertificates::Make(peer.folder() / "other");
  localserver::CertificateNames wrongName;
  wrongName.dnsNames = {"other.example"};
  wrongName.ipAddresses = {"192.0.2.1"};
  const auto misnamed = localserver::TestCertificates::Make(peer.folder() / "misnamed", wrongName);

  struct Case {
    const char* what;
    std::string caFile;
    std::string url;
  };
  std::vector<Case> cases = {
      {"a certificate from an authority the client does not trust", otherAuthority.caFile.string(),
       peer.Url("login.php")},
      {"the system's authorities only", "", peer.Url("login.php")},
  };
  // A trusted authority, but a certificate for another host.
  localserver::LocalServerOptions options;
  options.dataFolder = peer.folder() / "misnamed-data";
  options.certFile = misnamed.certFile;
  options.keyFile = misnamed.keyFile;
  localserver::LocalServer misnamedServer(options);
  misnamedServer.Start();
  // The client is given the authority that signed this certificate, so the chain is good and only
  // the check of the host name can fail.
  cases.push_back({"a certificate for another host", misnamed.caFile.string(), misnamedServer.ApiRoot() + "/login.php"});

  for (const auto& c : cases) {
    // A fresh engine and client for each case, as the authorities are part of the client's
    // options.
    Engine engine;
    HttpClientOptions clientOptions = peer.ClientOptions();
    clientOptions.caFile = c.caFile;
    HttpClient client(engine, clientOptions);
    const HttpResult result = PostAndWait(engine, client, Request(c.url));
    EXPECT_EQ(result.error, TransportError::TlsFailure) << c.what << ": " << result.errorText;
    EXPECT_TRUE(result.body.empty()) << c.what;
  }
  // The handshake fails before any HTTP is sent, so neither server has seen a request and no body
  // went to a peer that was not verified.
  EXPECT_TRUE(peer.server().Requests().empty());
  EXPECT_TRUE(misnamedServer.Requests().empty());
}

TEST(HttpClient, APeerThatNeverAnswersEndsInATimeout) {
  TestServer peer;
  // Injected before the post, so that the request already meets the fault.
  peer.server().InjectFault("user_status.php", Fault::Hang(), FaultRepeat::Always);
  Engine engine;
  HttpClient client(engine, peer.ClientOptions(/*requestTimeoutSeconds=*/1));
  const auto start = std::chrono::steady_clock::now();
  // The test waits up to 10 s, far longer than the client's 1 s, so it is the client's own limit
  // that ends the request.
  const HttpResult result = PostAndWait(engine, client, Request(peer.Url("user_status.php")), /*timeout=*/10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(result.error, TransportError::Timeout) << result.errorText;
  // The lower bound shows that the client did wait, with a little room for timer error; the upper
  // one that it did not wait much longer than asked.
  EXPECT_GE(seconds, 0.9);
  EXPECT_LT(seconds, 5.0);
  // Lets the held replies go before the server is torn down.
  peer.server().ReleaseHangs();
}

TEST(HttpClient, AReplyLongerThanTheBoundIsRefusedWithoutKeepingIt) {
  TestServer peer;
  Engine engine;
  HttpClientOptions options = peer.ClientOptions();
  // 65536 bytes; the number must turn up in the error text below.
  options.maxReplyBytes = 64 * 1024;
  HttpClient client(engine, options);

  // No length given, no end: stopped once past the bound.
  peer.server().InjectFault("user_status.php", Fault::Endless());
  const HttpResult endless = PostAndWait(engine, client, Request(peer.Url("user_status.php")));
  EXPECT_EQ(endless.error, TransportError::TooLarge) << endless.errorText;
  // What had arrived up to the bound is dropped, not handed on as a short reply.
  EXPECT_TRUE(endless.body.empty());
  EXPECT_NE(endless.errorText.find("65536"), std::string::npos) << endless.errorText;

  // A length announced beyond the bound, and one exactly at it.
  peer.WriteContent("big.bytes", std::string(64 * 1024 + 1, 'b'));
  peer.WriteContent("fits.bytes", std::string(64 * 1024, 'f'));
  // A GET with no body and no headers.
  HttpRequest big{peer.ContentUrl("big.bytes"), {}, {}, HttpMethod::Get};
  const HttpResult announced = PostAndWait(engine, client, big);
  EXPECT_EQ(announced.error, TransportError::TooLarge) << announced.errorText;
  // The bound itself is allowed: 65536 bytes pass, while the 65537 above were refused.
  HttpRequest fits{peer.ContentUrl("fits.bytes"), {}, {}, HttpMethod::Get};
  const HttpResult whole = PostAndWait(engine, client, fits);
  EXPECT_EQ(whole.error, TransportError::None) << whole.errorText;
  EXPECT_EQ(whole.body.size(), 64u * 1024);
}

TEST(HttpClient, ATrickledReplyEndsAtTheRequestsDeadline) {
  TestServer peer;
  // Data keeps arriving in small pieces, so a limit on silence alone would never strike. The
  // deadline has to cover the request as a whole.
  peer.server().InjectFault("login.php", Fault::Trickle(0.2));
  Engine engine;
  HttpClient client(engine, peer.ClientOptions(/*requestTimeoutSeconds=*/1));
  const auto start = std::chrono::steady_clock::now();
  const HttpResult result = PostAndWait(engine, client, Request(peer.Url("login.php")), /*timeout=*/10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  EXPECT_EQ(result.error, TransportError::Timeout) << result.errorText;
  EXPECT_GE(seconds, 0.9);
  EXPECT_LT(seconds, 5.0);
}

TEST(HttpClient, BrokenConnectionsAreConnectionFailures) {
  TestServer peer;
  Engine engine;
  HttpClient client(engine, peer.ClientOptions());

  peer.server().InjectFault("login.php", Fault::Drop());
  const HttpResult dropped = PostAndWait(engine, client, Request(peer.Url("login.php")));
  EXPECT_EQ(dropped.error, TransportError::ConnectionFailed) << dropped.errorText;
  EXPECT_TRUE(dropped.body.empty()) << "a half reply is not handed on";

  // A port where nothing listens any more.
  std::string closedUrl;
  {
    // The server takes a port, its address is noted while it runs, and the end of the block shuts
    // it down. That gives an address where a listener is known to have gone.
    TestServer gone(TestServer::Transport::Http);
    closedUrl = gone.Url("login.php");
  }
  // Plain HTTP on loopback passes the address rules, so this gets as far as connecting and fails
  // there, not as Refused.
  const HttpResult refused = PostAndWait(engine, client, Request(closedUrl));
  EXPECT_EQ(refused.error, TransportError::ConnectionFailed) << refused.errorText;
  EXPECT_EQ(refused.status, 0);
}

TEST(HttpClient, HandsOnWhateverThePeerAnswers) {
  TestServer peer;
  Engine engine;
  HttpClient client(engine, peer.ClientOptions());

  // A page where JSON was expected is no transport error; making sense of the body is left to the
  // caller.
  peer.server().InjectFault("login.php", Fault::NonJson());
  const HttpResult page = PostAndWait(engine, client, Request(peer.Url("login.php")));
  EXPECT_EQ(page.error, TransportError::None);
  EXPECT_EQ(page.status, 200);
  EXPECT_NE(page.body.find("<html>"), std::string::npos);

  // The same goes for a gateway error without a body: the status is passed on as it came.
  peer.server().InjectFault("login.php", Fault::NonJson("", 502));
  EXPECT_EQ(PostAndWait(engine, client, Request(peer.Url("login.php"))).status, 502);

  // A delay well below the client's time limit only makes the reply late.
  peer.server().InjectFault("login.php", Fault::Slow(0.3));
  const HttpResult slow = PostAndWait(engine, client, Request(peer.Url("login.php"), R"({"id":"1","password":"x"})"));
  EXPECT_EQ(slow.error, TransportError::None);
  EXPECT_EQ(slow.body, R"({"code":10000000})");
}

TEST(HttpClient, ClosingTheClientCancelsWhatIsInFlight) {
  TestServer peer;
  // The star makes each endpoint hang, so both requests below stay open.
  peer.server().InjectFault("*", Fault::Hang(), FaultRepeat::Always);
  Engine engine;
  // Held by pointer so that the client can be destroyed in the middle of the test, while the
  // engine and the server live on.
  auto client = std::make_unique<HttpClient>(engine, peer.ClientOptions());
  bool called = false;
  client->Post(Request(peer.Url("login.php")), [&](HttpResult) { called = true; });
  // One request of each kind, callback and completion, because closing treats them differently:
  // the callback is dropped, the completion ends as Cancelled.
  Completion<HttpResult> pending = client->Post(Request(peer.Url("user_status.php")));
  // Waits until the server has seen both, so that they are truly in flight when the client goes.
  ASSERT_TRUE(testing::StepUntilReal(engine, [&] { return peer.server().Requests().size() == 2; }));

  const auto start = std::chrono::steady_clock::now();
  client.reset();
  // Destroying the client must not wait for replies that never come.
  EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
  std::optional<HttpResult> result;
  // The completion is passed by value and stays usable without its client. Awaiting it afterwards
  // yields the cancelled result and does not hang.
  engine.tasks().Start([](Completion<HttpResult> c, std::optional<HttpResult>& out) -> Task<> {
    out = co_await c;
  }(pending, result), "read cancelled");
  // Half a second of frames also gives a wrongly kept callback the chance to run before the check
  // that it did not.
  engine.StepSeconds(0.5);
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->error, TransportError::Cancelled);
  EXPECT_FALSE(called) << "no callback after the client is gone";
  peer.server().ReleaseHangs();
}

}  // namespace
}  // namespace nk
