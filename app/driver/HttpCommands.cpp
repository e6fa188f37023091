// Driver commands of the server client: requests through HttpAccess to the operator's server
// of the settings (or the local server program this command set starts), printing each
// request that goes out and the outcome, with credentials, ids and tokens masked.
#include <fmt/format.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <regex>
#include <thread>

#include "app/App.h"
#include "app/driver/HeadlessDriver.h"
#include "app/driver/LocalServerProcess.h"
#include "app/driver/SecretWords.h"
#include "foundation/common/LoadIndicator.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/constants/Http.h"
#include "foundation/settings/SettingsService.h"
#include "platform/assets/AssetCatalog.h"
#include "platform/core/AtomicFile.h"
#include "platform/crypto/Crypto.h"
#include "platform/net/HttpClient.h"
#include "platform/text/IntParse.h"
#include "title_home/title/AccountRequest.h"

namespace nk {
namespace {

using Json = HttpAccess::Json;

// Credentials, ids and tokens sit at the top of requests and replies.
template <class J>
J Masked(const J& value) {
  if (!value.is_object()) return value;
  J copy = value;
  for (auto& [key, item] : copy.items())
    if (IsSecretKey(key)) item = "***";
  return copy;
}

std::string EndpointOf(const std::string& url) { return url.substr(url.rfind('/') + 1); }

struct HttpDriverState {
  std::unique_ptr<LocalServerProcess> server;
};

class RequestRun {
 public:
  explicit RequestRun(HeadlessDriver& driver) : driver_(driver) {}

  // Sends through HttpAccess and steps until the outcome is in and no request has been in
  // flight for a few frames (a renewal or a re-send may follow an error), at most the
  // time-outs and a margin of real time.
  bool Send(const std::string& endpoint, Json json, std::function<void(const nlohmann::json&)> onReply = {}) {
    HttpAccess* access = HttpAccess::InScene(driver_.app().engine());
    if (!access) {
      driver_.Fail("http: no HttpAccess in this scene");
      return false;
    }
    std::ostream& out = driver_.out();
    Connection trace = access->requestSent.Connect([&out](const std::string& url, const Json& body) {
      out << "request " << EndpointOf(url) << ' ' << Masked(body).dump() << '\n';
    });
    // Callbacks may come after the command (a retry pressed later): they hold what they use.
    auto outcomes = std::make_shared<int>(0);
    const std::string url = Constants::Http::Of(driver_.app().engine()).API_ROOT + "/" + endpoint;
    access->Post(
        url, std::move(json),
        [outcomes, &out, onReply = std::move(onReply)](const nlohmann::json& reply) {
          ++*outcomes;
          out << "reply " << Masked(reply).dump() << '\n';
          if (onReply) onReply(reply);
        },
        [outcomes, &out](std::int64_t code) {
          ++*outcomes;
          out << "error " << code << '\n';
        });
    const AppSettings& settings = SettingsService::Of(driver_.app().engine()).settings;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(settings.connectTimeoutSeconds + settings.requestTimeoutSeconds + 5);
    int quietFrames = 0;
    while (std::chrono::steady_clock::now() < deadline) {
      driver_.StepFrames(1);
      const LoadIndicator* indicator = LoadIndicator::InScene(driver_.app().engine());
      const bool busy = indicator && indicator->showCount() > 0;
      quietFrames = busy || *outcomes == 0 ? 0 : quietFrames + 1;
      if (quietFrames >= 3) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    driver_.Fail("http: no outcome within the time-outs");
    return false;
  }

 private:
  HeadlessDriver& driver_;
};

UserInformationRepository* UserRecord(HeadlessDriver& d) {
  UserInformationRepository* user = RepositoryManager::UserOf(d.app().engine());
  if (!user) d.Fail("http: no RepositoryManager in this scene");
  return user;
}

void Serve(HeadlessDriver& d, HttpDriverState& state) {
  // Every failure to serve ends the script: what follows would talk to whatever holds the port.
  constexpr auto kEnd = HeadlessDriver::AfterFailure::EndScript;
  if (state.server) return d.Fail("http serve: the local server runs already", kEnd);
  const AppSettings& settings = SettingsService::Of(d.app().engine()).settings;
  static const std::regex loopbackRoot(R"(^http://(127\.0\.0\.1|localhost):(\d{1,5})/api/?$)");
  std::smatch match;
  if (!std::regex_match(settings.apiRoot, match, loopbackRoot))
    return d.Fail("http serve: the api_root must be http://127.0.0.1:PORT/api", kEnd);
  LocalServerProcess::Options options;
  options.program = LocalServerProcess::DefaultProgram();
  options.dataFolder = settings.DataFolder() / "local_server";
  // The packed content and its catalog, for the download flow.
  options.contentFolder =
      settings.contentFolder.empty() ? AssetCatalog::DefaultFolder() : std::filesystem::path(settings.contentFolder);
  options.port = ParseInt32(match[2].str()).value_or(0);
  // What the program writes about a failed start goes to the standard error: after what the
  // driver has printed so far.
  d.out().flush();
  try {
    state.server = std::make_unique<LocalServerProcess>(options);
    d.out() << "local server: " << state.server->apiRoot() << '\n';
  } catch (const std::exception& e) {
    d.Fail(std::string("http serve: ") + e.what(), kEnd);
  }
}

// An order to the served program's control path; false (with the failure printed) when the
// server did not take it.
bool Control(HeadlessDriver& d, const LocalServerProcess& server, const std::string& action, const nlohmann::json& order) {
  Engine& engine = d.app().engine();
  const AppSettings& settings = SettingsService::Of(engine).settings;
  HttpClient client(engine, settings.HttpOptions());
  HttpRequest request;
  request.url = server.origin() + "/__control/" + action;
  request.body = order.dump();
  std::optional<HttpResult> answer;
  client.Post(std::move(request), [&answer](HttpResult result) { answer = std::move(result); });
  const auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::duration<double>(settings.connectTimeoutSeconds + settings.requestTimeoutSeconds + 5);
  while (!answer && std::chrono::steady_clock::now() < deadline) {
    d.StepFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  if (!answer) {
    d.Fail("http " + action + ": no answer from the local server");
    return false;
  }
  if (!answer->ok() || answer->status != 200) {
    d.Fail("http " + action + ": the local server refused it (" + std::to_string(answer->status) + ")");
    return false;
  }
  return true;
}

void Register(HeadlessDriver& d) {
  UserInformationRepository* user = UserRecord(d);
  if (!user) return;
  // The account's password: random, as the title's registration makes it.
  const crypto::Bytes random = crypto::RandomBytes(16);
  std::string password;
  for (std::uint8_t b : random) password += fmt::format("{:02x}", b);
  Json json;
  json["password"] = password;
  json["device"] = "headless";
  json["os"] = "linux";
  RequestRun(d).Send(Constants::Http::PathOf("API_REGISTRATION"), std::move(json), [&d, password](const nlohmann::json& reply) {
    UserInformationRepository* record = UserRecord(d);
    if (!record) return;
    std::string id;
    ReadReplyField(reply, "user_id", id);
    // The account counts only once it is saved: a failed save leaves the record as it was
    // (the client shows the user why).
    const UserInformationRepository before = *record;
    record->UserId = id;
    record->Password = password;
    try {
      RepositoryManager::InScene(d.app().engine())->SaveUserRepository();
    } catch (const FileWriteError&) {
      *record = before;
      d.Fail("http register: the account could not be saved");
      throw;
    }
    d.out() << "registered: the account is saved\n";
  });
}

void Login(HeadlessDriver& d) {
  UserInformationRepository* user = UserRecord(d);
  if (!user) return;
  if (user->UserId.empty()) return d.Fail("http login: no account saved; http register first");
  Json json;
  json["id"] = user->UserId;
  json["password"] = user->Password;
  // The reply is taken as the title's log-in takes it: the token, the server's clock, the
  // tutorial progress and the feature flags.
  RequestRun(d).Send(Constants::Http::PathOf("API_LOGIN"), std::move(json), [&d](const nlohmann::json& reply) {
    UserInformationRepository* record = UserRecord(d);
    if (!record) return;
    try {
      AccountRequest::ApplyLogin(reply, *record, d.app().engine().clock());
    } catch (const std::exception& e) {
      return d.Fail(fmt::format("http login: {}", e.what()));
    }
    d.out() << fmt::format("logged in: the token is kept, progress {}\n", static_cast<int>(record->progress));
  });
}

// KEY=VALUE words; a value of digits goes as an integer.
void PostWithToken(HeadlessDriver& d, const HeadlessDriver::Args& args) {
  UserInformationRepository* user = UserRecord(d);
  if (!user) return;
  if (args.size() < 2) return d.Fail("http post: give an endpoint such as user_status.php");
  Json json;
  json["token"] = user->AccessToken;
  for (std::size_t i = 2; i < args.size(); ++i) {
    const std::size_t equals = args[i].find('=');
    if (equals == std::string::npos || equals == 0) return d.Fail("http post: arguments are KEY=VALUE");
    const std::string key = args[i].substr(0, equals);
    const std::string value = args[i].substr(equals + 1);
    if (value.starts_with('{') || value.starts_with('[')) {
      Json nested = Json::parse(value, nullptr, false);
      if (nested.is_discarded()) return d.Fail("http post: " + key + " is not valid JSON");
      json[key] = std::move(nested);
    } else if (auto number = ParseInt32(value)) {
      json[key] = *number;
    } else {
      json[key] = value;
    }
  }
  RequestRun(d).Send(args[1], std::move(json));
}

// KEY=VALUE words into the server's home order: badges=MEMORY,SHOP,INFO,PRESENT,
// weather_city=N, last_status_get="yyyy-MM-dd HH:mm:ss", intimacy=ID:VALUE,...,
// counter=NAME:N (added to a mission counter), done=NAME (a mission date set to now, Japan
// time).
bool HomeOrder(HeadlessDriver& d, const LocalServerProcess& server, const HeadlessDriver::Args& args) {
  UserInformationRepository* user = UserRecord(d);
  if (!user) return false;
  nlohmann::json order = {{"user_id", user->UserId}};
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::size_t equals = args[i].find('=');
    if (equals == std::string::npos) {
      d.Fail("http home: arguments are KEY=VALUE");
      return false;
    }
    const std::string key = args[i].substr(0, equals), value = args[i].substr(equals + 1);
    std::vector<int> numbers;
    for (std::size_t at = 0; at <= value.size();) {
      const std::size_t end = value.find_first_of(",:", at);
      if (auto n = ParseInt32(value.substr(at, end - at))) numbers.push_back(*n);
      if (end == std::string::npos) break;
      at = end + 1;
    }
    if (key == "badges" && numbers.size() == 4) {
      order["badges"] = {{"memory", numbers[0]}, {"shop", numbers[1]}, {"info", numbers[2]}, {"present", numbers[3]}};
    } else if (key == "weather_city" && numbers.size() == 1) {
      order["weather_city"] = numbers[0];
    } else if (key == "last_status_get") {
      order["last_status_get"] = value;
    } else if (key == "counter" && value.find(':') != std::string::npos) {
      const std::string name = value.substr(0, value.find(':'));
      const std::optional<int> amount = ParseInt32(value.substr(value.find(':') + 1));
      if (!amount) {
        d.Fail("http home: counter=NAME:N");
        return false;
      }
      order["counters"][name] = *amount;
    } else if (key == "done") {
      using namespace std::chrono;
      const auto japan = floor<seconds>(system_clock::now()) + hours(9);
      const auto day = floor<days>(japan);
      const year_month_day date{day};
      const hh_mm_ss time{japan - day};
      order["dates"][value] = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                          static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                          time.hours().count(), time.minutes().count(), time.seconds().count());
    } else if (key == "intimacy" && numbers.size() % 2 == 0) {
      for (std::size_t n = 0; n < numbers.size(); n += 2) order["intimacy"][std::to_string(numbers[n])] = numbers[n + 1];
    } else {
      d.Fail("http home: badges=M,S,I,P, weather_city=N, last_status_get=TIME, intimacy=ID:N,..., counter=NAME:N or "
             "done=NAME");
      return false;
    }
  }
  return Control(d, server, "home", order);
}

}  // namespace

void RegisterHttpCommands(HeadlessDriver& driver) {
  auto state = std::make_shared<HttpDriverState>();
  driver.AddCommand(
      "http",
      "http serve|register|login|post ENDPOINT [KEY=VALUE]...|expire|home KEY=VALUE...: the server client (serve "
      "starts a local server at the api_root, with the packed content under /content/; expire ends the account's "
      "tokens there; home sets the account's badges, weather area, last visit or intimacy there)",
      [state](HeadlessDriver& d, const HeadlessDriver::Args& args) {
        const std::string what = args.empty() ? std::string() : args[0];
        if (what == "serve") return Serve(d, *state);
        if (what == "register") return Register(d);
        if (what == "login") return Login(d);
        if (what == "post") return PostWithToken(d, args);
        if (what == "home") {
          if (!state->server) return d.Fail("http home: only for the server of http serve");
          if (HomeOrder(d, *state->server, args)) d.out() << "the account's home state is set\n";
          return;
        }
        if (what == "expire") {
          UserInformationRepository* user = UserRecord(d);
          if (!user) return;
          if (!state->server) return d.Fail("http expire: only for the server of http serve");
          if (Control(d, *state->server, "expire_token", {{"user_id", user->UserId}}))
            d.out() << "the account's tokens have expired\n";
          return;
        }
        d.Fail("http: serve, register, login, post or expire");
      });
}

}  // namespace nk
