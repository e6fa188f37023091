/*
 * Runs a real local server over HTTPS and checks its accounts, tokens, profiles, faults, content
 * files, pages and stored data from the outside. LocalServerTest owns the server, an engine and
 * the app's HTTP client; Post sends one request through them, and Register, LogIn and Token build
 * on it to get an account ready. RawClient reaches the server without the app's transport, for
 * requests the app would not make and for the control path. Tests that need special options derive
 * a fixture, and those about a failing start create a LocalServer themselves. Restarting the
 * server on the same data folder shows what is really kept.
 */
#include "tools/local_server/LocalServer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <sys/stat.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/crypto/Crypto.h"
#include "tests/support/Stepping.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestServer.h"

namespace nk::localserver {
namespace {

using Json = nlohmann::ordered_json;
using testing::ReadFileText;
using testing::TestServer;

// One reply as the tests look at it: the HTTP status and the parsed body, which may be something
// other than an object.
struct Answer {
  long status = 0;
  Json body;
  // Gives -1 when the body is no object or has no code, so a missing code can't be mistaken for 0,
  // the code of success.
  std::int64_t code() const { return body.is_object() ? body.value("code", std::int64_t{-1}) : -1; }
};

// Whether the text has the shape: '9' stands for a digit, 'f' for a lower-case hex digit.
bool HasShape(const std::string& text, const std::string& shape) {
  // Equal lengths are needed before the loop, which uses one index for both texts.
  if (text.size() != shape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool digit = c >= '0' && c <= '9';
    // A '9' or 'f' in the shape tests the kind of character; anything else must match exactly.
    // With "9999-99-99", index 4 asks for a '-' and index 5 for a digit. A literal 9 or f
    // therefore can't be asked for.
    if (shape[i] == '9' ? !digit : shape[i] == 'f' ? !(digit || (c >= 'a' && c <= 'f')) : c != shape[i]) return false;
  }
  return true;
}


class LocalServerTest : public ::testing::Test {
 protected:
  // Derived fixtures pass their options through here, because the server is created from them
  // together with peer_.
  explicit LocalServerTest(LocalServerOptions options = {}) : peer_(TestServer::Transport::Https, std::move(options)) {}

  // Sends one request to an API endpoint and waits for the reply. Only a failed transport is
  // reported here; an HTTP status such as 401 comes back in the Answer for the test to judge.
  Answer Post(std::string_view endpoint, const Json& request, std::string version = "1.0.0") {
    HttpRequest http{peer_.Url(endpoint), request.dump(), {{"app-version", std::move(version)}}};
    const HttpResult result = testing::PostAndWait(engine_, client_, std::move(http));
    EXPECT_EQ(result.error, TransportError::None) << endpoint << ": " << result.errorText;
    // Parsing without exceptions turns a body that is no JSON into a discarded value, for which
    // code() gives -1.
    return {result.status, Json::parse(result.body, nullptr, false)};
  }

  // A new account with this password; its user id as text.
  std::string Register(const std::string& password, const Json& extra = Json::object()) {
    Json request = {{"device", "Pixel 8"}, {"os", "Android OS 14"}, {"password", password}};
    // Fields in extra are added to the usual ones and replace those with the same name. The
    // take-over test passes its migration_token this way.
    for (const auto& [k, v] : extra.items()) request[k] = v;
    const Answer a = Post("user_registration.php", request);
    EXPECT_EQ(a.status, 200) << a.body.dump();
    EXPECT_TRUE(a.body["user_id"].is_number_integer()) << a.body.dump();
    // The type is tested again because EXPECT lets the function go on, and get would throw on a
    // value that is no number. The caller then gets an empty id.
    return a.body["user_id"].is_number_integer() ? std::to_string(a.body["user_id"].get<std::int64_t>()) : "";
  }

  Answer LogIn(const std::string& id, const std::string& password) {
    return Post("login.php", {{"id", id}, {"password", password}});
  }

  // Logs in and returns only the token, or an empty text if the reply has none.
  std::string Token(const std::string& id, const std::string& password) {
    const Answer a = LogIn(id, password);
    EXPECT_EQ(a.status, 200) << a.body.dump();
    return a.body.value("token", "");
  }

  // For what the app's transport never sends: other methods, missing headers, GETs.
  std::unique_ptr<httplib::SSLClient> RawClient() {
    auto raw = std::make_unique<httplib::SSLClient>("127.0.0.1", peer_.server().port());
    // The server's certificate is checked against the test's own certificate authority, so the raw
    // connection verifies the server too. No app-version header is set; a test that needs one
    // passes it with the request.
    raw->set_ca_cert_path(peer_.certificates().caFile.c_str());
    raw->enable_server_certificate_verification(true);
    return raw;
  }

  // The order of these members matters: client_ is built from engine_ and from the options peer_
  // gives, and it is destroyed before both.
  TestServer peer_;
  Engine engine_;
  HttpClient client_{engine_, peer_.ClientOptions()};
};

TEST_F(LocalServerTest, AccountsTutorialAndTermsSurviveARestart) {
  const std::string id = Register("pw-0123456789");
  const Answer first = LogIn(id, "pw-0123456789");
  ASSERT_EQ(first.status, 200);
  EXPECT_EQ(first.code(), 0);
  // The token is 64 lower-case hex digits and the time has the form 2025-01-02 03:04:05; only the
  // shape is checked, as both values change with each run.
  EXPECT_TRUE(HasShape(first.body.value("token", ""), std::string(64, 'f')));
  EXPECT_TRUE(HasShape(first.body.value("server_time", ""), "9999-99-99 99:99:99"));
  EXPECT_TRUE(first.body.contains("rules")) << "a new account has not accepted the terms";
  const Json zeros = {{"progress", 0},       {"bath_flag", 0},          {"sleep_flag", 0}, {"weather_flag", 0},
                      {"pedometer_flag", 0}, {"divination_flag", 0}, {"menu_proposal_flag", 0}, {"shop_flag", 0}};
  EXPECT_EQ(first.body["tutorial"], zeros);
  const std::string token = first.body["token"];

  EXPECT_EQ(Post("set_accept_rules.php", {{"token", token}, {"rules", 1}, {"privacy_policy", 1}}).code(), 0);
  // Each call names just one field, and the expected tutorial below has all of them, so a call
  // must leave the fields it doesn't name as they were.
  EXPECT_EQ(Post("set_tutorial.php", {{"token", token}, {"progress", 3}}).code(), 0);
  EXPECT_EQ(Post("set_tutorial.php", {{"token", token}, {"bath_flag", 1}}).code(), 0);
  // Values read through their text form, as the app sends them either way.
  EXPECT_EQ(Post("set_tutorial.php", {{"token", token}, {"shop_flag", "1"}}).code(), 0);

  // From here on the server knows only what it had stored, so the checks below read saved state
  // and not memory.
  peer_.Restart();

  const Answer again = LogIn(id, "pw-0123456789");
  ASSERT_EQ(again.status, 200);
  EXPECT_FALSE(again.body.contains("rules"));
  Json expected = zeros;
  expected["progress"] = 3;
  expected["bath_flag"] = 1;
  expected["shop_flag"] = 1;
  EXPECT_EQ(again.body["tutorial"], expected);
  // This is the token from before the restart, not the one the second log-in gave.
  EXPECT_EQ(Post("user_status.php", {{"token", token}}).status, 200) << "tokens are kept too";

  // A new terms version asks again.
  peer_.server().SetRulesVersion(2);
  EXPECT_TRUE(LogIn(id, "pw-0123456789").body.contains("rules"));
}

TEST_F(LocalServerTest, UserStatusHasEveryFieldOfTheRecord) {
  const std::string id = Register("pw");
  const std::string token = Token(id, "pw");
  const Answer status = Post("user_status.php", {{"token", token}});
  ASSERT_EQ(status.status, 200);
  std::vector<std::string> keys;
  // ordered_json keeps the fields in the order of the reply, so the comparison covers the order as
  // well as the names.
  for (const auto& [key, value] : status.body.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"code", "exp", "coin", "last_status_get", "user_registrated",
                                            "birthday_month", "birthday_day", "home_character", "character_intimacy",
                                            "badges", "weather", "review"}));
  EXPECT_EQ(status.body["home_character"].size(), 9u);
  EXPECT_TRUE(status.body["character_intimacy"].is_array());
  EXPECT_EQ(status.body["badges"], (Json{{"memory", 0}, {"shop", 0}, {"info", 1}, {"present", 1}}))
      << "a welcome notice and present";
  // Before the first status there is no earlier fetch to report, so the field holds the time of
  // registration. Later fetches report something else.
  EXPECT_EQ(status.body["last_status_get"], status.body["user_registrated"]) << "the first fetch";
}

TEST_F(LocalServerTest, TheProfileAndTheHomeCharacterAreKeptPerAccountAcrossARestart) {
  const std::string id = Register("pw-a");
  const std::string token = Token(id, "pw-a");
  // A second account that is never written to; its profile is compared with the blank one at the
  // end.
  const std::string other = Token(Register("pw-b"), "pw-b");
  // The reply of an untouched profile: empty texts and zeros. The same value serves twice, here
  // against the written-out fields and later against the other account.
  const Json blank = Post("get_user_profile.php", {{"token", token}}).body;
  EXPECT_EQ(blank, (Json{{"code", 0}, {"player_name", ""}, {"exp", 0}, {"heroine_last_name", ""},
                         {"heroine_first_name", ""}, {"birthday_month", 0}, {"birthday_day", 0}, {"favor_character", 0},
                         {"profile_comment", ""}, {"character", 0}}));

  EXPECT_EQ(Post("set_user_profile.php",
                 {{"token", token},
                  {"profile", {{"player_name", "はるか"}, {"heroine_last_name", "春野"}, {"heroine_first_name", "はるか"}}},
                  {"profileBirthday", {{"birthday_month", 4}, {"birthday_day", "12"}}}})
                .code(),
            0);
  // The companion on the home screen is set by this endpoint and read as character in the profile.
  // It is separate from favor_character, which belongs to the profile; both are 3 in this test.
  EXPECT_EQ(Post("set_user_data.php", {{"token", token}, {"userData", {{"character_id", 3}}}}).code(), 0);
  // Only the favourite is sent, with an empty birthday object. The names and the birthday from the
  // first call must still be there after the restart.
  EXPECT_EQ(Post("set_user_profile.php",
                 {{"token", token}, {"profile", {{"favor_character", 3}}}, {"profileBirthday", Json::object()}})
                .code(),
            0);

  peer_.Restart();

  const Json profile = Post("get_user_profile.php", {{"token", token}}).body;
  EXPECT_EQ(profile["player_name"], "はるか");
  EXPECT_EQ(profile["heroine_last_name"], "春野");
  EXPECT_EQ(profile["heroine_first_name"], "はるか");
  EXPECT_EQ(profile["birthday_month"], 4);
  // The day was sent as the text "12" and comes back as a number.
  EXPECT_EQ(profile["birthday_day"], 12);
  EXPECT_EQ(profile["favor_character"], 3);
  EXPECT_EQ(profile["character"], 3);
  const Json status = Post("user_status.php", {{"token", token}}).body;
  EXPECT_EQ(status["home_character"]["id"], 3);
  EXPECT_EQ(status["home_character"]["clothes"], 3) << "a new companion wears its everyday costume";
  EXPECT_EQ(status["birthday_month"], 4);
  EXPECT_EQ(status["birthday_day"], 12);
  EXPECT_EQ(Post("get_user_profile.php", {{"token", other}}).body, blank) << "another account's profile is its own";
  const std::optional<Profile> kept = peer_.server().FindProfile(id);
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->homeCharacter, 3);
  // An id without an account gives an empty result.
  EXPECT_FALSE(peer_.server().FindProfile("999999"));
}

TEST_F(LocalServerTest, AProfileRequestThatCannotBeTakenChangesNothing) {
  const std::string id = Register("pw");
  const std::string token = Token(id, "pw");
  // Gives every field that the cases below try to change a known value. The 29th of February is
  // accepted, since a birthday is stored without a year.
  ASSERT_EQ(Post("set_user_profile.php", {{"token", token},
                                          {"profile", {{"player_name", "みお"}, {"favor_character", 2}}},
                                          {"profileBirthday", {{"birthday_month", 2}, {"birthday_day", 29}}}})
                .code(),
            0);
  ASSERT_EQ(Post("set_user_data.php", {{"token", token}, {"userData", {{"character_id", 2}}}}).code(), 0);
  // A copy of the whole profile, against which each refused request is compared.
  const Profile before = *peer_.server().FindProfile(id);
  struct Case {
    const char* endpoint;
    const char* what;
    // The request without its token, which the loop adds.
    Json body;
  };
  const Json noBirthday = Json::object();
  // Some cases depend on the profile set above. Another birthday is refused because one is already
  // stored, and half a birthday repeats the stored month, so only the missing day is at fault. The
  // good name with a bad favourite shows that no field is stored before all have been checked.
  const Case cases[] = {
      {"set_user_profile.php", "no profile", {{"profileBirthday", noBirthday}}},
      {"set_user_profile.php", "a profile that is no object", {{"profile", "みお"}, {"profileBirthday", noBirthday}}},
      {"set_user_profile.php", "a name of nine", {{"profile", {{"player_name", "あいうえおかきくけ"}}}}},
      {"set_user_profile.php", "an empty name", {{"profile", {{"player_name", ""}}}}},
      {"set_user_profile.php", "a heroine name of five", {{"profile", {{"heroine_first_name", "さくらんぼ"}}}}},
      {"set_user_profile.php", "a name that is no text", {{"profile", {{"heroine_last_name", 12}}}}},
      {"set_user_profile.php", "a comment past twelve", {{"profile", {{"profile_comment", "おふろだいすきおふろだいすき"}}}}},
      {"set_user_profile.php", "no such favourite", {{"profile", {{"favor_character", 6}}}}},
      {"set_user_profile.php", "a good name with a bad favourite", {{"profile", {{"player_name", "ゆず"}, {"favor_character", "x"}}}}},
      {"set_user_profile.php", "another birthday once given",
       {{"profile", Json::object()}, {"profileBirthday", {{"birthday_month", 3}, {"birthday_day", 1}}}}},
      {"set_user_profile.php", "half a birthday", {{"profile", Json::object()}, {"profileBirthday", {{"birthday_month", 2}}}}},
      {"set_user_data.php", "no such companion", {{"userData", {{"character_id", 0}}}}},
      {"set_user_data.php", "no user data", {{"character_id", 4}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json body = {{"token", token}};
    // Copies the case's fields beside the token; they stay at the top level, which is how the last
    // case sends character_id outside userData.
    for (const auto& [key, value] : c.body.items()) body[key] = value;
    const Answer answer = Post(c.endpoint, body);
    EXPECT_EQ(answer.status, 400);
    EXPECT_EQ(answer.code(), 10010001);
    // Compared after each case, so a change is reported with the case that made it.
    EXPECT_EQ(*peer_.server().FindProfile(id), before);
  }
  // The birthday given again, as a request sent twice would, is taken.
  EXPECT_EQ(Post("set_user_profile.php", {{"token", token},
                                          {"profile", Json::object()},
                                          {"profileBirthday", {{"birthday_month", 2}, {"birthday_day", 29}}}})
                .code(),
            0);
  // A date no year has, on an account without a birthday.
  const std::string fresh = Token(Register("pw-c"), "pw-c");
  EXPECT_EQ(Post("set_user_profile.php", {{"token", fresh},
                                          {"profile", Json::object()},
                                          {"profileBirthday", {{"birthday_month", 4}, {"birthday_day", 31}}}})
                .code(),
            10010001);
}

TEST_F(LocalServerTest, AnExpiredTokenAnswers10000001UntilTheNextLogIn) {
  const std::string id = Register("pw");
  const std::string token = Token(id, "pw");
  // Expires this one token at once, without waiting for its age or moving a clock.
  peer_.server().ExpireToken(token);
  const Answer expired = Post("user_status.php", {{"token", token}});
  EXPECT_EQ(expired.status, 401);
  // The body holds the code and nothing else.
  EXPECT_EQ(expired.body, (Json{{"code", 10000001}}));
  EXPECT_EQ(Post("get_shop_list.php", {{"token", token}}).code(), 10000001) << "every endpoint with a token";

  const std::string renewed = Token(id, "pw");
  EXPECT_NE(renewed, token);
  EXPECT_EQ(Post("user_status.php", {{"token", renewed}}).code(), 0);
  // The new log-in doesn't bring the old token back; it still answers as expired.
  EXPECT_EQ(Post("user_status.php", {{"token", token}}).code(), 10000001);
}

// Runs the server with tokens that live one hour on a clock the test moves, so expiry by age needs
// no waiting.
class ShortTokenLife : public LocalServerTest {
 protected:
  static LocalServerOptions Options() {
    LocalServerOptions options;
    options.tokenLifetimeSeconds = 3600;
    // The clock is static because the options are made before the fixture's own members exist, and
    // atomic because the server may read it from another thread.
    options.now = [] { return now.load(); };
    return options;
  }
  ShortTokenLife() : LocalServerTest(Options()) {}
  static inline std::atomic<std::int64_t> now{1767225600};
};

TEST_F(ShortTokenLife, TokensExpireByAge) {
  const std::string token = Token(Register("pw"), "pw");
  // The token was issued at the clock's present value, so 3599 seconds later it is one second
  // short of its lifetime.
  now += 3599;
  EXPECT_EQ(Post("user_status.php", {{"token", token}}).code(), 0);
  // At an age of exactly 3600 seconds the token has expired, so the lifetime itself is the first
  // moment that is refused.
  now += 1;
  EXPECT_EQ(Post("user_status.php", {{"token", token}}).code(), 10000001);
}

TEST_F(LocalServerTest, BadCredentialsAndTokensGetTheirCodes) {
  const std::string id = Register("pw");
  const std::string token = Token(id, "pw");
  const std::string lockedId = Register("pw2");
  // The token must be fetched before the account is locked, since a locked account can't log in.
  // It lets the cases below show that a session from before the lock is refused as well.
  const std::string lockedToken = Token(lockedId, "pw2");
  peer_.server().SetLocked(lockedId, true);

  struct Case {
    const char* what;
    const char* endpoint;
    Json request;
    std::int64_t code;
  };
  // A wrong password and an unknown id share one code, as do a missing and an unknown token. An id
  // sent as a number is accepted like its text form.
  const Case cases[] = {
      {"wrong password", "login.php", {{"id", id}, {"password", "wrong"}}, 10000000},
      {"unknown id", "login.php", {{"id", "999999999"}, {"password", "pw"}}, 10000000},
      {"id as a number", "login.php", {{"id", std::stoll(id)}, {"password", "pw"}}, 0},
      {"no token", "user_status.php", Json::object(), 10000002},
      {"unknown token", "user_status.php", {{"token", std::string(64, 'a')}}, 10000002},
      {"locked account, log-in", "login.php", {{"id", lockedId}, {"password", "pw2"}}, 10000005},
      {"locked account, token", "user_status.php", {{"token", lockedToken}}, 10000005},
      {"good token", "set_tutorial.php", {{"token", token}, {"progress", 1}}, 0},
  };
  for (const auto& c : cases) {
    const Answer a = Post(c.endpoint, c.request);
    EXPECT_EQ(a.code(), c.code) << c.what;
    // Ties the HTTP status to the code: a reply has an error status exactly when its code is not
    // 0.
    EXPECT_EQ(a.status >= 400, c.code != 0) << c.what;
  }
}

TEST_F(LocalServerTest, ChecksTheAppVersionHeader) {
  const std::string token = Token(Register("pw"), "pw");
  // Replaces the accepted versions while the server runs; the requests after it are judged by the
  // new list.
  peer_.server().SetAcceptedVersions({"1.0.0", "1.0.1"});
  EXPECT_EQ(Post("user_status.php", {{"token", token}}, "1.0.1").code(), 0);
  EXPECT_EQ(Post("user_status.php", {{"token", token}}, "0.9.0").code(), 11000000);
  // These credentials would be refused too, so the version code shows which check comes first.
  EXPECT_EQ(Post("login.php", {{"id", "1"}, {"password", "x"}}, "0.9.0").code(), 11000000) << "before credentials";

  auto raw = RawClient();
  // Sent without any extra headers. A missing version has its own code, different from that of a
  // version that isn't accepted.
  const auto missing = raw->Post("/api/user_status.php", Json{{"token", token}}.dump(), "application/json");
  ASSERT_TRUE(missing);
  EXPECT_EQ(Json::parse(missing->body), (Json{{"code", 11000001}}));
}

TEST_F(LocalServerTest, MalformedRequestsGetTheParameterCodes) {
  const std::string id = Register("pw");
  const std::string token = Token(id, "pw");
  auto raw = RawClient();
  const httplib::Headers version = {{"app-version", "1.0.0"}};

  // The app's client sends its bodies as JSON, so the form body goes through the raw client. The
  // version header is given so that the version check doesn't answer first.
  const auto notJson = raw->Post("/api/login.php", version, "id=1&password=x", "application/x-www-form-urlencoded");
  ASSERT_TRUE(notJson);
  EXPECT_EQ(Json::parse(notJson->body)["code"], 10010002);
  // This is valid JSON, but a request must be an object, so it gets the same code as a body that
  // can't be parsed.
  const auto array = raw->Post("/api/login.php", version, "[1,2]", "application/json");
  EXPECT_EQ(Json::parse(array->body)["code"], 10010002);
  const auto get = raw->Get("/api/login.php", version);
  ASSERT_TRUE(get);
  EXPECT_EQ(get->status, 405);
  EXPECT_EQ(Json::parse(get->body)["code"], 10010003);
  // Only the status is checked for an endpoint the server doesn't know.
  const auto unknown = raw->Post("/api/no_such_thing.php", version, "{}", "application/json");
  EXPECT_EQ(unknown->status, 404);

  // A bad value changes nothing, not even the good values beside it.
  for (const Json& bad : {Json{{"token", token}, {"progress", 6}}, Json{{"token", token}, {"progress", "x"}},
                          Json{{"token", token}, {"progress", 2}, {"bath_flag", 2}}, Json{{"token", token}}}) {
    EXPECT_EQ(Post("set_tutorial.php", bad).code(), 10010001) << bad.dump();
  }
  // Still 0, so the good progress of 2 beside the bad flag wasn't stored either.
  EXPECT_EQ(LogIn(id, "pw").body["tutorial"]["progress"], 0);
  // Both documents must be accepted together: rules without privacy_policy is refused.
  EXPECT_EQ(Post("set_accept_rules.php", {{"token", token}, {"rules", 1}}).code(), 10010001);
  EXPECT_EQ(Post("user_registration.php", {{"device", "d"}, {"os", "o"}}).code(), 10010001);
}

// The token is checked before an endpoint does anything: without one nothing is given.
TEST_F(LocalServerTest, EndpointsCheckTheTokenBeforeTheyAnswer) {
  const std::string token = Token(Register("pw"), "pw");
  // Read before the refused calls, so its coins can be compared with those after them.
  const Json status = Post("user_status.php", {{"token", token}}).body;
  for (const char* endpoint : {"set_sleep_tap.php", "set_bath_trivia.php", "get_alarm_sleep.php"}) {
    EXPECT_EQ(Post(endpoint, Json::object()).code(), 10000002) << endpoint;
    // One character more makes the token unknown, and it gets the same code as no token at all.
    EXPECT_EQ(Post(endpoint, {{"token", token + "x"}}).code(), 10000002) << endpoint;
  }
  EXPECT_EQ(Post("user_status.php", {{"token", token}}).body["coin"], status["coin"]) << "no reward without the token";
  EXPECT_EQ(Post("set_sleep_tap.php", {{"token", token}}).code(), 0);
}

TEST_F(LocalServerTest, InjectedFaultsApplyOnceOrAlways) {
  const std::string id = Register("pw");
  const Json login = {{"id", id}, {"password", "pw"}};

  // Without a status of its own, this fault is answered with the one that belongs to its code,
  // here 503. It counts for a single request unless FaultRepeat::Always is given.
  peer_.server().InjectFault("login.php", Fault::Code(10030000));
  const Answer maintenance = Post("login.php", login);
  EXPECT_EQ(maintenance.status, 503);
  EXPECT_EQ(maintenance.code(), 10030000);
  EXPECT_EQ(Post("login.php", login).code(), 0) << "once";

  // Here the status is given, because code 0 with an error status is a mix the server doesn't send
  // by itself. Two requests show that the fault stays until it is cleared.
  peer_.server().InjectFault("login.php", Fault::Code(0, 400), FaultRepeat::Always);
  for (int i = 0; i < 2; ++i) {
    const Answer zero = Post("login.php", login);
    EXPECT_EQ(zero.status, 400);
    EXPECT_EQ(zero.body, (Json{{"code", 0}}));
  }
  peer_.server().ClearFaults();
  EXPECT_EQ(Post("login.php", login).status, 200);

  // "*" matches whichever endpoint is called next. That request uses the fault up, and the second
  // one gets the ordinary answer for a missing token.
  peer_.server().InjectFault("*", Fault::Code(10000004));
  EXPECT_EQ(Post("user_status.php", Json::object()).code(), 10000004) << "any endpoint";
  EXPECT_EQ(Post("user_status.php", Json::object()).code(), 10000002);
}

TEST_F(LocalServerTest, AHeldAnswerGoesOnWhenReleased) {
  const std::string id = Register("pw");
  // Injected after the registration, so only the log-in is held.
  peer_.server().InjectFault("login.php", Fault::Hang());
  std::optional<HttpResult> result;
  // Posted directly and not through Post, which waits for the reply and would not return while the
  // answer is held.
  client_.Post(HttpRequest{peer_.Url("login.php"), Json{{"id", id}, {"password", "pw"}}.dump(), {{"app-version", "1.0.0"}}},
               [&](HttpResult r) { result = std::move(r); });
  // Registration is the first request and the log-in the second. Waiting for the count of 2 makes
  // sure the server has the log-in before the test checks that no answer came.
  ASSERT_TRUE(testing::StepUntilReal(engine_, [&] { return peer_.server().Requests().size() == 2; }));
  // Leaves time for an answer that was wrongly sent at once to arrive; without it the next check
  // could pass too early.
  engine_.StepSeconds(0.2);
  EXPECT_FALSE(result.has_value());
  peer_.server().ReleaseHangs();
  ASSERT_TRUE(testing::StepUntilReal(engine_, [&] { return result.has_value(); }));
  EXPECT_EQ(result->status, 200);
  // Once released, the request gets its real answer, not an error.
  EXPECT_EQ(Json::parse(result->body)["code"], 0);
}

TEST_F(LocalServerTest, TakeOverMovesTheAccountToTheNewDevice) {
  peer_.server().AddMember("yu@example.com", "member-pass");
  // The account is registered without the member log-in; the two are joined only by the call below
  // that sends the token.
  const std::string oldId = Register("old-device-pw");
  const std::string oldToken = Token(oldId, "old-device-pw");

  // On the old device: the member log-in is linked to the account.
  const Answer link = Post("user_migration.php",
                           {{"email", "yu@example.com"}, {"veltra_password", "member-pass"}, {"token", oldToken}});
  // The account's token in the request is what makes this a link. No account belonged to the
  // member before it, so verified is 0.
  EXPECT_EQ(link.body, (Json{{"code", 0}, {"verified", 0}}));

  // On the new device: the same log-in finds the account and hands out a migration token.
  const Answer found = Post("user_migration.php", {{"email", "yu@example.com"}, {"veltra_password", "member-pass"}});
  EXPECT_EQ(found.body["verified"], 1);
  const std::string ticket = found.body.value("migration_token", "");
  ASSERT_FALSE(ticket.empty());
  // With the migration token, registration returns the existing id and gives that account the new
  // password, instead of making a new account.
  EXPECT_EQ(Register("new-device-pw", {{"migration_token", ticket}}), oldId);

  // The old token gets a code of its own here, different from that of an expired or unknown token,
  // so the old device can tell that the account has moved.
  EXPECT_EQ(Post("user_status.php", {{"token", oldToken}}).code(), 10000003) << "the old device's session";
  EXPECT_EQ(LogIn(oldId, "old-device-pw").code(), 10000000);
  EXPECT_EQ(LogIn(oldId, "new-device-pw").code(), 0);
  // Posted directly, since Register expects success and would report the refusal as a failure.
  EXPECT_EQ(Post("user_registration.php", {{"device", "d"}, {"os", "o"}, {"password", "p"}, {"migration_token", ticket}})
                .code(),
            10010000)
      << "a migration token works once";

  // A member without an account yet: registration makes one for the member.
  peer_.server().AddMember("new@example.com", "pass2");
  const Answer fresh = Post("user_migration.php", {{"email", "new@example.com"}, {"veltra_password", "pass2"}});
  // A member without an account gets a migration token too; verified is what tells the two cases
  // apart.
  EXPECT_EQ(fresh.body["verified"], 0);
  const std::string newId = Register("pw3", {{"migration_token", fresh.body.value("migration_token", "")}});
  EXPECT_NE(newId, oldId);
  // Registering with the token linked the new account to the member, so the same log-in now finds
  // one.
  EXPECT_EQ(Post("user_migration.php", {{"email", "new@example.com"}, {"veltra_password", "pass2"}}).body["verified"], 1);

  // A wrong password and an unknown member share one code. An address without the right form and
  // an empty password are refused as bad parameters instead.
  EXPECT_EQ(Post("user_migration.php", {{"email", "yu@example.com"}, {"veltra_password", "wrong"}}).code(), 10000006);
  EXPECT_EQ(Post("user_migration.php", {{"email", "nobody@example.com"}, {"veltra_password", "x"}}).code(), 10000006);
  EXPECT_EQ(Post("user_migration.php", {{"email", "not-an-address"}, {"veltra_password", "x"}}).code(), 10010001);
  EXPECT_EQ(Post("user_migration.php", {{"email", "yu@example.com"}, {"veltra_password", ""}}).code(), 10010001);
}

TEST_F(LocalServerTest, TheDatabaseIsPrivateAndHoldsNoSecretInTheClear) {
  // The secrets are long and unlike anything else in the data, so finding one in the files can
  // only mean that it was stored as it is.
  peer_.server().AddMember("yu@example.com", "member-secret-1");
  const std::string id = Register("password-secret-2");
  const std::string token = Token(id, "password-secret-2");
  const std::string ticket =
      Post("user_migration.php", {{"email", "yu@example.com"}, {"veltra_password", "member-secret-1"}})
          .body.value("migration_token", "");
  ASSERT_FALSE(ticket.empty());
  // The database file and its log: what is committed may sit in either.
  std::string stored;
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(peer_.dataFolder())) {
    // The prefix takes in the database and the files kept beside it under longer names, and leaves
    // out the rest of the folder.
    if (!entry.path().filename().string().starts_with("server.db")) continue;
    ++files;
    // The word struct is needed because stat is also the name of the function called below.
    struct stat info {};
    ASSERT_EQ(::stat(entry.path().c_str(), &info), 0);
    // The mask leaves only the permission bits; 0600 means the owner may read and write and nobody
    // else has access.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << entry.path();
    stored += ReadFileText(entry.path());
  }
  EXPECT_GE(files, 2) << "the database and its write-ahead log";
  // Makes the search below mean something: the member's address is found in the bytes, so the rows
  // were read and a secret stored as plain text would be found as well.
  ASSERT_NE(stored.find("yu@example.com"), std::string::npos) << "the rows are there";
  for (const std::string& secret : {std::string("member-secret-1"), std::string("password-secret-2"), token, ticket})
    EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
}

// The state file of an older server: an account with a token, a member linked to it.
Json LegacyState(const std::string& password, const std::string& token) {
  // The salt is put before the password and both are hashed together. A log-in after the import
  // works only if the server still checks the password this way.
  const std::string salt = "00112233445566778899aabbccddeeff";
  const Json account = {{"user_id", "100007"},
                        {"password_salt", salt},
                        {"password_hash", crypto::Sha256Hex(crypto::AsBytes(salt + password))},
                        {"device", "Pixel 8"},
                        {"os", "Android OS 14"},
                        {"registered", "2025-01-02 03:04:05"},
                        {"generation", 0},
                        {"locked", false},
                        {"rules_accepted", 1},
                        {"progress", 3},
                        {"feature_flags", {{"bath_flag", 1}, {"shop_flag", 1}}},
                        {"exp", 120},
                        {"coin", 40},
                        {"last_status_get", ""},
                        {"data", Json::object()}};
  // The token is kept as a hash and its account by id; the generation equals the account's, 0.
  const Json tokenRecord = {{"hash", crypto::Sha256Hex(crypto::AsBytes(token))},
                            {"user_id", "100007"},
                            {"generation", 0},
                            {"issued", 1767225600},
                            {"expired", false}};
  const Json member = {{"email", "yu@example.com"}, {"password_salt", "s"}, {"password_hash", "h"}, {"user_id", "100007"}};
  // next_user_id is one above the only account, so the next registration must get 100008.
  return {{"next_user_id", 100008},
          {"rules_version", 1},
          {"accounts", Json::array({account})},
          {"tokens", Json::array({tokenRecord})},
          {"members", Json::array({member})},
          {"migration_tickets", Json::array()}};
}

class FromAnOlderServer : public LocalServerTest {
 protected:
  static LocalServerOptions Options() {
    LocalServerOptions options;
    // The old token has a fixed issue time, so with a limited lifetime the result would depend on
    // the day the test runs. With 0 that token must still be accepted.
    options.tokenLifetimeSeconds = 0;
    return options;
  }
  FromAnOlderServer() : LocalServerTest(Options()) {}
};

TEST_F(FromAnOlderServer, TheStateFileIsTakenInOnceAndRemoved) {
  const std::string password = "legacy-pw";
  const std::string token(64, 'b');
  const auto file = peer_.dataFolder() / "server_state.json";
  // The server takes the file in when it starts, so the file is written first and the restart
  // follows.
  testing::WriteFile(file, LegacyState(password, token).dump(2));
  peer_.Restart();

  EXPECT_FALSE(std::filesystem::exists(file)) << "the database holds it now";
  const Answer login = LogIn("100007", password);
  ASSERT_EQ(login.code(), 0) << login.body.dump();
  EXPECT_FALSE(login.body.contains("rules"));
  EXPECT_EQ(login.body["tutorial"]["progress"], 3);
  EXPECT_EQ(login.body["tutorial"]["bath_flag"], 1);
  EXPECT_EQ(login.body["tutorial"]["shop_flag"], 1);
  // The old state names only the bath and shop flags; a flag it leaves out counts as 0.
  EXPECT_EQ(login.body["tutorial"]["sleep_flag"], 0);
  const Answer status = Post("user_status.php", {{"token", token}});
  EXPECT_EQ(status.code(), 0) << "the old token still counts";
  EXPECT_EQ(status.body["exp"], 120);
  EXPECT_EQ(status.body["coin"], 40);
  EXPECT_EQ(Register("pw"), "100008") << "ids go on where the old server stopped";

  // A file that turns up again later is not taken in twice.
  testing::WriteFile(file, LegacyState("other", token).dump());
  peer_.Restart();
  EXPECT_FALSE(std::filesystem::exists(file));
  // The file written again had another password. The first one still works, so the account was not
  // overwritten.
  EXPECT_EQ(LogIn("100007", password).code(), 0);
  // The account registered after the first import is still there after the second file.
  EXPECT_EQ(LogIn("100008", "pw").code(), 0);
}

TEST(LocalServer, ADamagedStateFileOrDatabaseStopsTheStartAndIsKeptWithoutEchoingIt) {
  const testing::TempFolder temp;
  const auto folder = temp.path() / "data";
  const std::string secret = "5ec7e75ec7e75ec7e75ec7e7";
  struct Case {
    // The file name must appear in the error message, so that whoever starts the server learns
    // which file is damaged.
    const char* what;
    const char* file;
    std::string bytes;
  };
  // The secret stands in each file near the place where reading fails, because a JSON parser's
  // message can quote the text it read last. The cases range from text that ends too early,
  // through values of the wrong type, to a file that is no database.
  const Case cases[] = {
      {"cut short", "server_state.json",
       R"({"next_user_id": 1, "accounts": [{"password_hash": ")" + secret + R"(", "user_id": )"},
      {"not an object", "server_state.json", R"([")" + secret + R"("])"},
      {"a wrong type", "server_state.json", R"({"next_user_id": ")" + secret + R"("})"},
      {"rows that do not fit", "server_state.json",
       R"({"next_user_id": 1, "accounts": [], "members": [], "migration_tickets": [], "tokens": [{"hash": ")" +
           secret + R"(", "user_id": "x"}]})"},
      {"not a database", "server.db", std::string(8192, 'x') + secret},
  };
  for (const auto& c : cases) {
    // Each case starts with an empty folder; a file left by the case before could be the one that
    // stops the start.
    std::filesystem::remove_all(folder);
    testing::WriteFile(folder / c.file, c.bytes);
    LocalServerOptions options;
    options.dataFolder = folder;
    LocalServer server(options);
    try {
      server.Start();
      // Reached only if the start succeeds. An exception of another type isn't caught here and
      // fails the test as well.
      ADD_FAILURE() << c.what << ": started";
    } catch (const std::runtime_error& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
      EXPECT_EQ(message.find(secret), std::string::npos) << c.what << ": " << message;
    }
    // The file must be unchanged to the byte, so that its owner can still repair it.
    EXPECT_EQ(ReadFileText(folder / c.file), c.bytes) << c.what;
  }
}

TEST(LocalServer, ADatabaseCutToNothingIsRefusedAtStartWithTheReason) {
  const testing::TempFolder temp;
  const auto folder = temp.path() / "data";
  const auto file = folder / "server.db";
  // Starts a server on the folder and returns "started" or the error text. The server is gone when
  // the lambda returns, so the file can be cut or removed between two calls.
  auto start = [&]() -> std::string {
    LocalServerOptions options;
    options.dataFolder = folder;
    LocalServer server(options);
    try {
      server.Start();
    } catch (const std::runtime_error& e) {
      return e.what();
    }
    return "started";
  };
  ASSERT_EQ(start(), "started");
  const auto size = std::filesystem::file_size(file);
  // Makes sure the file had real content before it is emptied.
  ASSERT_GT(size, 8192u);
  std::string said;
  // Emptied, beside a data folder that had a server: not taken for a new one.
  std::filesystem::resize_file(file, 0);
  said = start();
  EXPECT_NE(said.find("is empty (0 bytes)"), std::string::npos) << said;
  EXPECT_EQ(std::filesystem::file_size(file), 0u) << "left as it was";
  // Without the file, a new database starts.
  std::filesystem::remove(file);
  EXPECT_EQ(start(), "started");
}

TEST_F(LocalServerTest, APortWhereAServerListensIsNotSharedByASecond) {
  const testing::TempFolder temp;
  LocalServerOptions options;
  // A folder of its own leaves the port as the only thing the two servers share, so a failure to
  // start must come from it.
  options.dataFolder = temp.path() / "second";
  options.port = peer_.server().port();
  LocalServer second(options);
  try {
    second.Start();
    ADD_FAILURE() << "a second server listens on the same port";
  } catch (const std::runtime_error& e) {
    // The message must name the port that is taken.
    EXPECT_NE(std::string(e.what()).find(std::to_string(options.port)), std::string::npos) << e.what();
  }
}

TEST_F(LocalServerTest, ServesContentFilesWithTheirSizesAndRanges) {
  std::string bytes;
  // The letters repeat every 26 bytes, so a range that starts at the wrong place gives different
  // text.
  for (int i = 0; i < 1000; ++i) bytes += static_cast<char>('a' + i % 26);
  std::filesystem::create_directories(peer_.dataFolder() / "content" / "bundles");
  // The unnamed stream is closed at the end of this statement, so all 1000 bytes are in the file
  // before it is requested. The server is already running and has to find a file added later.
  std::ofstream(peer_.dataFolder() / "content" / "bundles" / "voice.bin", std::ios::binary) << bytes;

  auto raw = RawClient();
  const auto whole = raw->Get("/content/bundles/voice.bin");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->status, 200);
  EXPECT_EQ(whole->get_header_value("Content-Length"), "1000");
  EXPECT_EQ(whole->body, bytes);

  // Both ends of the range count: bytes 10 to 19 are ten bytes, here "klmnopqrst".
  const auto part = raw->Get("/content/bundles/voice.bin", {{"Range", "bytes=10-19"}});
  ASSERT_TRUE(part);
  EXPECT_EQ(part->status, 206);
  EXPECT_EQ(part->body, bytes.substr(10, 10));

  // The path leads out of the content folder, and the answer is the same as for a file that
  // doesn't exist.
  const auto outside = raw->Get("/content/../server_state.json");
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->status, 404);
}

TEST_F(LocalServerTest, ContentFaultsApplyToTheirFileOnly) {
  const std::string bytes(4000, 'z');
  peer_.WriteContent("master/A.bytes", bytes);
  peer_.WriteContent("master/B.bytes", bytes);
  auto raw = RawClient();
  const auto order = raw->Post("/__control/content_fault",
                               Json{{"file", "master/A.bytes"}, {"kind", "code"}, {"status", 503}}.dump(),
                               "application/json");
  ASSERT_TRUE(order);
  EXPECT_EQ(order->status, 200) << order->body;
  // B is asked for first, so the order shows that a request for another file neither meets the
  // fault nor uses it up.
  EXPECT_EQ(raw->Get("/content/master/B.bytes")->status, 200);
  EXPECT_EQ(raw->Get("/content/master/A.bytes")->status, 503);
  EXPECT_EQ(raw->Get("/content/master/A.bytes")->status, 200) << "once";

  // A drop sends the whole length and part of the bytes, also of a range, which it answers
  // as a partial reply like the file served without the fault.
  peer_.server().InjectContentFault("*", Fault::Drop(), FaultRepeat::Always);
  EXPECT_FALSE(raw->Get("/content/master/B.bytes"));
  int status = 0;
  std::string range;
  std::string received;
  // The first callback gets the status and headers before the body arrives. They have to be saved
  // there, as the call itself gives no response when the transfer is cut off.
  const auto part = raw->Get(
      "/content/master/B.bytes", {{"Range", "bytes=100-"}},
      [&](const httplib::Response& head) {
        status = head.status;
        range = head.get_header_value("Content-Range");
        return true;
      },
      [&](const char* data, std::size_t length) {
        received.append(data, length);
        return true;
      });
  EXPECT_FALSE(part) << "cut off";
  EXPECT_EQ(status, 206);
  EXPECT_EQ(range, "bytes 100-3999/4000");
  EXPECT_GT(received.size(), 0u);
  // The range from byte 100 to the end has 3900 bytes, so fewer must have arrived, though more
  // than none.
  EXPECT_LT(received.size(), 3900u);
  EXPECT_EQ(received, bytes.substr(100, received.size()));
  // Any code will do here, since the request has no credentials. Post gives -1 only when no usable
  // reply came, which a dropped answer would cause.
  EXPECT_NE(Post("login.php", Json::object()).code(), -1) << "the API is not touched";
  peer_.server().ClearFaults();
  const auto whole = raw->Get("/content/master/B.bytes");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->body, bytes);
}

TEST_F(LocalServerTest, TheControlPathSteersARunningServer) {
  const std::string id = Register("pw");
  auto raw = RawClient();
  // The control path takes a fault as JSON and needs no app-version header. As no repeat is given,
  // only the first of the two log-ins below meets it.
  const auto fault = raw->Post("/__control/fault",
                              Json{{"endpoint", "login.php"}, {"kind", "code"}, {"code", 10000005}}.dump(),
                              "application/json");
  ASSERT_TRUE(fault);
  EXPECT_EQ(fault->status, 200) << fault->body;
  EXPECT_EQ(LogIn(id, "pw").code(), 10000005);
  EXPECT_EQ(LogIn(id, "pw").code(), 0);

  const std::string token = Token(id, "pw");
  // Named by the account's id, not by the token as in ExpireToken, so the caller needn't know the
  // token.
  EXPECT_EQ(raw->Post("/__control/expire_token", Json{{"user_id", id}}.dump(), "application/json")->status, 200);
  EXPECT_EQ(Post("user_status.php", {{"token", token}}).code(), 10000001);

  // An action the control path doesn't know and a fault of an unknown kind are both refused with
  // 400, so a mistyped order doesn't pass unnoticed.
  EXPECT_EQ(raw->Post("/__control/explode", "{}", "application/json")->status, 400);
  EXPECT_EQ(raw->Post("/__control/fault", Json{{"kind", "boom"}}.dump(), "application/json")->status, 400);
}

}  // namespace
}  // namespace nk::localserver

namespace nk::localserver {
namespace {

// The unnamed namespace is opened again in the same translation unit, so the fixture above can be
// used here. The pages are fetched with a plain GET and no version header, as a browser would do.
TEST_F(LocalServerTest, ServesTheTermsThePrivacyPageTheBannersPagesAndTheSiteBesideTheApi) {
  auto raw = RawClient();
  // Each title belongs to its page, so a wrong page under a right path is noticed. /web/ and
  // /web/index.html must give the same one.
  for (const auto& [path, title] : {std::pair{"/api/rule.html", "<title>ぬくりん 利用規約</title>"},
                                    std::pair{"/web/privacy.html", "<title>ぬくりん プライバシーポリシー</title>"},
                                    std::pair{"/api/news/welcome.html", "<title>ようこそ、ぬくりんへ</title>"},
                                    std::pair{"/api/news/yuzu_bath.html", "<title>ゆず湯で ぽかぽか</title>"},
                                    std::pair{"/api/news/new_yukata.html", "<title>新しい浴衣が届きました</title>"},
                                    std::pair{"/web/", "<title>ぬくりん公式サイト</title>"},
                                    std::pair{"/web/index.html", "<title>ぬくりん公式サイト</title>"}}) {
    const auto page = raw->Get(path);
    ASSERT_TRUE(page) << path;
    EXPECT_EQ(page->status, 200) << path;
    EXPECT_NE(page->get_header_value("Content-Type").find("text/html"), std::string::npos);
    EXPECT_NE(page->body.find(title), std::string::npos) << path;
  }
  // The terms link to the privacy policy on the same host.
  EXPECT_NE(raw->Get("/api/rule.html")->body.find("href=\"/web/privacy.html\""), std::string::npos);
  EXPECT_EQ(raw->Get("/api/login.php")->status, 405) << "the endpoints still answer only POST";
  EXPECT_EQ(raw->Get("/api/news/gone.html")->status, 404);
}

TEST_F(LocalServerTest, AnOrderedProgressIsWhatTheNextLogInReports) {
  const std::string id = Register("pw");
  // 6 can be ordered here although set_tutorial.php refuses it from the app. The last step goes
  // back to 0, so an order may also lower the progress.
  for (int progress : {3, 6, 0}) {
    peer_.server().SetProgress(id, progress);
    // The default of -1 keeps a missing field from passing for the ordered 0.
    EXPECT_EQ(LogIn(id, "pw").body["tutorial"].value("progress", -1), progress);
  }
  auto raw = RawClient();
  // The same order over the control path, for a server that runs in another process.
  EXPECT_EQ(raw->Post("/__control/progress", Json{{"user_id", id}, {"progress", 5}}.dump(), "application/json")->status,
            200);
  EXPECT_EQ(LogIn(id, "pw").body["tutorial"].value("progress", -1), 5);
}

}  // namespace
}  // namespace nk::localserver
