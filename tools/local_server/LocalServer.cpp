#include "tools/local_server/LocalServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string_view>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"
#include "tools/local_server/ApiReply.h"
#include "tools/local_server/ControlRoutes.h"
#include "tools/local_server/EndpointTable.h"
#include "tools/local_server/FaultPlan.h"
#include "tools/local_server/JsonText.h"
#include "tools/local_server/NoticeStore.h"
#include "tools/local_server/Pages.h"
#include "tools/local_server/ProfileStore.h"
#include "tools/local_server/SampleMissions.h"
#include "tools/local_server/SampleNotices.h"
#include "tools/local_server/ServerFeatures.h"
#include "tools/local_server/ServerState.h"
#include "tools/local_server/ServerTime.h"

namespace nk::localserver {

using Constants::ErrorCode;

namespace {

using Json = nlohmann::ordered_json;

// Upper limit for a single WaitSlow, which also caps the pause between two trickled bytes.
constexpr double kMaxSlowSeconds = 60;
// The pause between bytes when a trickle fault names no positive number of seconds.
constexpr double kTrickleSeconds = 0.25;
// The endless body, in pieces of this size.
constexpr std::size_t kEndlessPiece = 64 * 1024;
// Ends a hang that nobody releases; the usual answer then goes on.
constexpr double kMaxHangSeconds = 120;
// Past this many requests the oldest entry is dropped for each new one.
constexpr std::size_t kMaxRecorded = 1000;
// Short, so that Stop does not wait long for an idle kept-alive connection.
constexpr time_t kKeepAliveSeconds = 1;

// "[a-z_]+\.php": the only names the API has.
bool IsEndpointName(std::string_view name) {
  // The stem must be non-empty lower case: "user_status.php" passes, while ".php", "User.php" and
  // "user2.php" don't.
  constexpr std::string_view kSuffix = ".php";
  if (name.size() <= kSuffix.size() || !name.ends_with(kSuffix)) return false;
  const std::string_view stem = name.substr(0, name.size() - kSuffix.size());
  return std::all_of(stem.begin(), stem.end(), [](char c) { return (c >= 'a' && c <= 'z') || c == '_'; });
}

// Entries cpp-httplib adds to the request's headers for the handler's benefit.
bool IsBookkeeping(const std::string& name) {
  // Left out of the record, which should show the headers the client sent.
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

void WriteReply(httplib::Response& res, const ApiReply& reply) {
  res.status = reply.status;
  res.set_content(reply.body.dump(), "application/json");
}

const char* kNonJsonPage = "<html><head><title>502 Bad Gateway</title></head><body>Bad Gateway</body></html>";

}  // namespace

// stateMutex guards state and acceptedVersions, recordMutex guards requests, and holdMutex guards
// releases and stopping. The members here take one of them at a time; keep it so, since the waits
// must not block the state and std::mutex can't be locked twice by one thread.
struct LocalServer::Impl {
  LocalServerOptions options;
  EndpointTable endpoints;
  FaultPlan faults;
  FaultPlan contentFaults;
  // Written by Start before the listener thread exists and only read by the handlers, so it needs
  // no lock.
  std::filesystem::path contentFolder;

  mutable std::mutex stateMutex;
  // Opened before its first use.
  std::unique_ptr<ServerState> state;
  // An empty list accepts every version.
  std::vector<std::string> acceptedVersions;

  mutable std::mutex recordMutex;
  std::deque<RecordedRequest> requests;

  std::mutex holdMutex;
  std::condition_variable holdChanged;
  // A count and not a flag, so that each waiting hang can compare it with the value it saw when it
  // began, and nothing has to be set back.
  std::uint64_t releases = 0;
  bool stopping = false;

  // Null while the server is stopped; Start and Stop both go by this.
  std::unique_ptr<httplib::Server> http;
  std::thread thread;
  int port = 0;

  // Seconds since the epoch. AnswerLocked and some of the control changes call this with
  // stateMutex held, so a clock given in the options must not call back into methods that take
  // that lock.
  std::int64_t Now() const {
    if (options.now) return options.now();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  }

  bool tls() const { return !options.certFile.empty(); }

  void Record(const httplib::Request& req, const std::string& endpoint) {
    RecordedRequest record{req.method, req.path, endpoint, {}, req.body};
    for (const auto& [name, value] : req.headers)
      if (!IsBookkeeping(name)) record.headers.emplace_back(name, value);
    // The record is built before the lock is taken, which is then held just for the move into the
    // queue.
    std::lock_guard lock(recordMutex);
    requests.push_back(std::move(record));
    if (requests.size() > kMaxRecorded) requests.pop_front();
  }

  // Waits in short steps, so that Stop is not held up; false when the server stops first.
  bool WaitSlow(double seconds) {
    const auto until = std::chrono::steady_clock::now() +
                       std::chrono::duration<double>(std::clamp(seconds, 0.0, kMaxSlowSeconds));
    std::unique_lock lock(holdMutex);
    // Each wake checks the deadline again, so a ReleaseHangs, which notifies the same condition,
    // doesn't cut a slow answer short.
    while (!stopping && std::chrono::steady_clock::now() < until)
      holdChanged.wait_for(lock, std::chrono::milliseconds(10));
    return !stopping;
  }

  bool WaitHang() {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(kMaxHangSeconds);
    std::unique_lock lock(holdMutex);
    // If releases is 3 when the hang begins, the change to 4 ends it. A hang that begins
    // afterwards sees 4 and waits for 5, so one release frees just those already waiting.
    const std::uint64_t seen = releases;
    holdChanged.wait_until(lock, until, [&] { return stopping || releases != seen; });
    return !stopping;
  }

  // The caller must hold stateMutex. When opening throws, state stays null and the next call tries
  // again.
  ServerState& OpenLocked() {
    if (state) return *state;
    std::filesystem::create_directories(options.dataFolder);
    state = std::make_unique<ServerState>(options.dataFolder);
    return *state;
  }

  // A slow or a missing answer: false when the usual answer goes on afterwards, true when
  // the server stopped first (answered 503).
  bool Hold(const Fault& fault, httplib::Response& res) {
    const bool goOn = fault.kind == FaultKind::Slow ? WaitSlow(fault.seconds) : WaitHang();
    if (!goOn) res.status = 503;
    return !goOn;
  }

  // Answers with the fault when it replaces the answer; false when the usual answer goes on.
  bool ApplyFault(const Fault& fault, httplib::Response& res) {
    // A status of 0 in the fault means the default of its kind, and an empty body means the
    // stand-by page above.
    switch (fault.kind) {
      case FaultKind::ResultCode: {
        ApiReply reply = ApiReply::Error(fault.code);
        if (fault.status) reply.status = fault.status;
        WriteReply(res, reply);
        return true;
      }
      case FaultKind::NonJson:
        res.status = fault.status ? fault.status : 200;
        res.set_content(fault.body.empty() ? std::string(kNonJsonPage) : fault.body, "text/html");
        return true;
      case FaultKind::Empty:
        res.status = fault.status ? fault.status : 200;
        return true;
      case FaultKind::Drop: {
        // The length announced is 64 bytes more than what is sent, 83 against 19 here, so the
        // client is left waiting for the rest when the connection closes.
        const std::string start = "{\"code\":0,\"token\":\"";
        res.status = 200;
        res.set_content_provider(start.size() + 64, "application/json",
                                 [start](std::size_t, std::size_t, httplib::DataSink& sink) {
                                   sink.write(start.data(), start.size());
                                   return false;  // closes the connection mid-body
                                 });
        return true;
      }
      case FaultKind::Endless:
        SendEndless(res);
        return true;
      case FaultKind::Trickle:
        return false;  // the usual answer, trickled by HandleApi
      case FaultKind::Slow:
      case FaultKind::Hang:
        return Hold(fault, res);
    }
    return false;
  }

  void SendEndless(httplib::Response& res) {
    res.status = 200;
    // Chunked, as no length can be announced for a body without end. The provider is called again
    // and again until the client is gone, a write fails or the server stops.
    res.set_chunked_content_provider("application/json", [this](std::size_t offset, httplib::DataSink& sink) {
      static const std::string piece(kEndlessPiece, 'x');
      if (offset == 0) {
        const std::string start = "{\"code\":0,\"entries\":\"";
        sink.write(start.data(), start.size());
      }
      // Without the check for stopping, a client that keeps reading would hold its worker thread,
      // and with it Stop, for good.
      return sink.is_writable() && sink.write(piece.data(), piece.size()) && !Stopping();
    });
  }

  // Sends bytes one at a time, `seconds` apart; the range asked for is applied by the
  // library through the offsets.
  void SendTrickled(httplib::Response& res, std::shared_ptr<const std::string> bytes, const std::string& type,
                    double seconds) {
    const double gap = seconds > 0 ? seconds : kTrickleSeconds;
    // The provider runs after this method has returned, so it shares ownership of the bytes. It
    // sends one byte a call and waits after each: 4 bytes at the default gap take about one
    // second. A stop during the wait cuts the body off.
    res.set_content_provider(bytes->size(), type,
                             [this, bytes, gap](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                               if (offset >= bytes->size() || !sink.write(bytes->data() + offset, 1)) return false;
                               return WaitSlow(gap);
                             });
  }

  // Takes holdMutex, so code that already holds it must read stopping directly.
  bool Stopping() {
    std::lock_guard lock(holdMutex);
    return stopping;
  }

  // Answers with the fault when it replaces the file; false when the file is served.
  bool ApplyContentFault(const Fault& fault, const std::string& file, const httplib::Request& req,
                         httplib::Response& res) {
    switch (fault.kind) {
      case FaultKind::ResultCode:
      case FaultKind::NonJson:
        // Both kinds answer with an error page here, by default with status 500; the fault's code
        // has no place in a file's answer.
        res.status = fault.status ? fault.status : 500;
        res.set_content(fault.body.empty() ? std::string(kNonJsonPage) : fault.body, "text/html");
        return true;
      case FaultKind::Empty:
        res.status = fault.status ? fault.status : 200;
        return true;
      case FaultKind::Drop: {
        auto bytes = std::make_shared<std::string>();
        // When the file can't be read the fault is already used up, and the request goes on to the
        // usual file handling.
        if (!ReadContent(file, *bytes)) return false;
        // As the file is served without the fault: a range asked for is a partial answer,
        // applied to the provider; each part gets half its bytes.
        res.status = req.ranges.empty() ? 200 : 206;
        res.set_content_provider(bytes->size(), "application/octet-stream",
                                 [bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                   if (offset >= bytes->size()) return false;
                                   // Of a 1000-byte answer 500 bytes go out. The lower limit of 1
                                   // lets a one-byte part still send something.
                                   const std::size_t half = std::max<std::size_t>(1, length / 2);
                                   sink.write(bytes->data() + offset, std::min(half, bytes->size() - offset));
                                   return false;  // closes the connection mid-body
                                 });
        return true;
      }
      case FaultKind::Endless:
        SendEndless(res);
        return true;
      case FaultKind::Trickle: {
        auto bytes = std::make_shared<std::string>();
        if (!ReadContent(file, *bytes)) return false;
        // Set by hand, because the provider replaces the file serving that would otherwise choose
        // between a whole and a partial answer.
        res.status = req.ranges.empty() ? 200 : 206;
        SendTrickled(res, std::move(bytes), "application/octet-stream", fault.seconds);
        return true;
      }
      case FaultKind::Slow:
      case FaultKind::Hang:
        return Hold(fault, res);
    }
    return false;
  }

  // Only plain relative names: the request's path must not leave the content folder.
  bool ReadContent(const std::string& file, std::string& out) const {
    if (file.empty() || file.front() == '/' || file.find('\\') != std::string::npos) return false;
    // The loop also runs with start equal to the size, so that a trailing slash yields an empty
    // last part and is refused: "img/a.png" passes, "img/", "img//a.png" and "img/../a.png" don't.
    for (std::size_t start = 0; start <= file.size();) {
      std::size_t end = file.find('/', start);
      if (end == std::string::npos) end = file.size();
      const std::string_view part(file.data() + start, end - start);
      if (part.empty() || part == "." || part == "..") return false;
      start = end + 1;
    }
    std::ifstream in(contentFolder / file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }

  // Unhandled passes the request on, either to the mounted folder or to the routes. Slow and hang
  // faults come back that way too once their wait is over, so the file follows the delay.
  httplib::Server::HandlerResponse HandleContent(const httplib::Request& req, httplib::Response& res) {
    constexpr std::string_view kPrefix = "/content/";
    if (!req.path.starts_with(kPrefix)) return httplib::Server::HandlerResponse::Unhandled;
    const std::string file = req.path.substr(kPrefix.size());
    Record(req, "content/" + file);
    if (auto fault = contentFaults.Take(file); fault && ApplyContentFault(*fault, file, req, res))
      return httplib::Server::HandlerResponse::Handled;
    return httplib::Server::HandlerResponse::Unhandled;
  }

  ApiReply Answer(const std::string& name, const Endpoint& endpoint, const httplib::Request& req) {
    const std::string versionHeader(Constants::Http::HEADER_NAME_APP_VERSION);
    const std::string version = req.get_header_value(versionHeader);
    // The checks have an order the client can observe: a missing version header is reported before
    // an unreadable body, and that before a version that isn't accepted.
    if (!req.has_header(versionHeader)) return ApiReply::Error(ErrorCode::APPVERSION_REQUST_HEADER_PARMETER_NOT_EXIST);
    // With exceptions turned off, bad JSON comes back as a discarded value and is answered like a
    // body that isn't an object.
    Json request = Json::parse(req.body, nullptr, false);
    if (request.is_discarded() || !request.is_object()) return ApiReply::Error(ErrorCode::PARAMETER_PARSE_FAILED);

    // Held until the answer is complete, so handlers run one at a time and never see each other's
    // half-made changes.
    std::lock_guard lock(stateMutex);
    if (!acceptedVersions.empty() &&
        std::find(acceptedVersions.begin(), acceptedVersions.end(), version) == acceptedVersions.end())
      return ApiReply::Error(ErrorCode::APPVERSION_NEW_VERSION_AVAILABLE);
    try {
      return AnswerLocked(name, endpoint, request);
    } catch (const DatabaseError& e) {
      // The exception left AnswerLocked without a finished commit, so the client is told of the
      // failure and the details go to the log. Other exceptions pass through to the handler set in
      // Start.
      Log::Error("{}", e.what());
      ApiReply reply = ApiReply::Error(ErrorCode::DATABASE_TRANSACTION_ERROR);
      reply.status = 500;
      return reply;
    }
  }

  // One transaction: the answer goes out only once what it reports is committed. The
  // caller's account, changed by the handler, is written back.
  ApiReply AnswerLocked(const std::string& name, const Endpoint& endpoint, const Json& request) {
    ServerState& store = OpenLocked();
    Transaction transaction(store.database());
    // Read once, so that the token check and the handler work with the same moment.
    const std::int64_t now = Now();
    ApiCall call{name, request, store, nullptr, now, FormatServerTime(now)};
    std::optional<Account> account;
    // With an optional token, leaving it out means a call without an account, but one that is sent
    // must hold up or the call is refused.
    const bool checkToken = endpoint.tokenRule == TokenRule::Required ||
                            (endpoint.tokenRule == TokenRule::Optional && request.contains("token"));
    if (checkToken) {
      auto check = store.CheckToken(TextField(request, "token").value_or(""), now, options.tokenLifetimeSeconds);
      if (check.code != ErrorCode::SUCCESS) return ApiReply::Error(check.code);
      account = std::move(check.account);
      // Points into the local optional, which therefore must outlive the handler and not be
      // assigned again before it returns.
      call.account = &*account;
    }
    // Handlers change the account in place through the pointer; this copy shows afterwards whether
    // there is anything to write.
    const std::optional<Account> before = account;
    ApiReply reply = endpoint.handler(call);
    if (account && account != before) store.UpdateAccount(*account);
    // Reached whatever code the reply carries: a handler that answers with an error still has its
    // changes committed unless it throws.
    transaction.Commit();
    return reply;
  }

  void HandleApi(const httplib::Request& req, httplib::Response& res) {
    const std::string name = req.matches[1];
    Record(req, name);
    // A name of the wrong form is not looked up and gets the same 404 as an unknown one. Neither
    // uses up a fault.
    const Endpoint* endpoint = IsEndpointName(name) ? endpoints.Find(name) : nullptr;
    if (!endpoint) {
      res.status = 404;
      res.set_content("not found", "text/plain");
      return;
    }
    // Taken before the handler runs, so a fault that replaces the answer leaves the state
    // untouched. The waits also happen here, outside stateMutex, and other requests can be
    // answered meanwhile.
    const std::optional<Fault> fault = faults.Take(name);
    if (fault && ApplyFault(*fault, res)) return;
    WriteReply(res, Answer(name, *endpoint, req));
    if (fault && fault->kind == FaultKind::Trickle) {
      // By now the answer is committed and only its delivery is slow. The body is moved out
      // because the provider has to take its place in the response.
      auto body = std::make_shared<const std::string>(std::move(res.body));
      res.body.clear();
      SendTrickled(res, std::move(body), "application/json", fault->seconds);
    }
  }

  void HandleWrongMethod(const httplib::Request& req, httplib::Response& res) {
    Record(req, req.matches[1]);
    ApiReply reply = ApiReply::Error(ErrorCode::PARAMETER_METHOD_INVALID);
    reply.status = 405;
    WriteReply(res, reply);
  }

  // Control changes go through here, in a transaction like the API's.
  template <class F>
  void Change(F&& change) {
    // change runs under this lock, so it must use the store it is given and not call public
    // methods that lock again. If it throws, Commit is skipped.
    std::lock_guard lock(stateMutex);
    ServerState& store = OpenLocked();
    Transaction transaction(store.database());
    change(store);
    transaction.Commit();
  }
};

LocalServer::LocalServer(LocalServerOptions options) : impl_(std::make_unique<Impl>()) {
  if (options.dataFolder.empty()) throw std::runtime_error("local server: no data folder");
  impl_->options = std::move(options);
  // Read from the stored options, since the parameter has just been moved from. The copy can
  // change later through SetAcceptedVersions while the options stay as given.
  impl_->acceptedVersions = impl_->options.acceptedVersions;
  RegisterAllEndpoints(impl_->endpoints);
}

LocalServer::~LocalServer() { Stop(); }

void LocalServer::Start() {
  Impl& s = *impl_;
  // A second Start on a running server does nothing.
  if (s.http) return;
  {
    std::lock_guard lock(s.stateMutex);
    // Opened now so that a data folder that can't be used fails Start and not the first request.
    s.OpenLocked();
  }
  if (s.options.certFile.empty() != s.options.keyFile.empty())
    throw std::runtime_error("local server: give both a certificate and a key, or neither");
  // Kept local until the port is bound. A throw before that leaves s.http null, so Stop has
  // nothing to do and Start can be tried again.
  std::unique_ptr<httplib::Server> http;
  if (s.tls()) {
    http = std::make_unique<httplib::SSLServer>(s.options.certFile.c_str(), s.options.keyFile.c_str());
  } else {
    http = std::make_unique<httplib::Server>();
  }
  if (!http->is_valid()) throw std::runtime_error("local server: the certificate or key cannot be used");
  http->set_keep_alive_timeout(kKeepAliveSeconds);
  // A reply's head and body go out as separate writes: without this, the body waits for the
  // client's delayed acknowledgement of the head (tens of milliseconds a request).
  http->set_tcp_nodelay(true);
  // Each slow, hanging or trickled answer occupies one of these 16 threads for its whole length;
  // with all of them taken, further connections wait.
  http->new_task_queue = [] { return new httplib::ThreadPool(16); };
  // A port in TIME_WAIT may be taken again, but never one where another server listens:
  // cpp-httplib's default also sets SO_REUSEPORT, which lets a second server share the port
  // and splits the requests between the two.
  http->set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });

  const std::filesystem::path content =
      s.options.contentFolder.empty() ? s.options.dataFolder / "content" : s.options.contentFolder;
  // The library refuses to mount a folder that doesn't exist.
  std::filesystem::create_directories(content);
  if (!http->set_mount_point("/content", content.string()))
    throw std::runtime_error("local server: cannot serve " + content.string());
  s.contentFolder = content;
  // Runs ahead of the mounted folder and the routes, which is what lets a content request be
  // recorded and given a fault before the library serves the file.
  http->set_pre_routing_handler(
      [&s](const httplib::Request& req, httplib::Response& res) { return s.HandleContent(req, res); });

  // One path segment, caught as the endpoint's name; a further slash doesn't match.
  const std::string api = R"(/api/([^/]+))";
  http->Post(api, [&s](const httplib::Request& req, httplib::Response& res) { s.HandleApi(req, res); });
  auto wrongMethod = [&s](const httplib::Request& req, httplib::Response& res) { s.HandleWrongMethod(req, res); };
  for (const Page& page : Pages()) {
    // The page is captured by copy, since the loop's reference is gone by the time a request comes
    // in.
    http->Get(std::string(page.path), [&s, page](const httplib::Request& req, httplib::Response& res) {
      s.Record(req, "page" + std::string(page.path));
      res.set_content(std::string(page.html), "text/html; charset=utf-8");
    });
  }
  // The notice pages the app's web view opens: no token, nothing of an account.
  http->Get("/api/notice\\.php", [&s](const httplib::Request& req, httplib::Response& res) {
    s.Record(req, "page/api/notice.php?id=" + req.get_param_value("id"));
    std::optional<std::string> page = NoticePage(req.get_param_value("id"));
    res.status = page ? 200 : 404;
    res.set_content(page ? std::move(*page) : MissingNoticePage(), "text/html; charset=utf-8");
  });
  // Registered after the notice route on purpose: routes are tried in order, and this pattern also
  // matches that path, which would then get a 405.
  http->Get(api, wrongMethod);
  http->Put(api, wrongMethod);
  http->Patch(api, wrongMethod);
  http->Delete(api, wrongMethod);
  if (s.options.control == ControlPath::Enabled) AddControlRoutes(*http, *this);
  // The client sees a plain 500; what went wrong is told in the log alone.
  http->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      Log::Error("local server: a handler failed: {}", e.what());
    } catch (...) {
      Log::Error("local server: a handler failed");
    }
    res.status = 500;
    res.set_content("internal error", "text/plain");
  });

  // Port 0 takes any free port, and the number found is kept for Origin and ApiRoot.
  if (s.options.port == 0) {
    s.port = http->bind_to_any_port("127.0.0.1");
    if (s.port < 0) throw std::runtime_error("local server: cannot listen on 127.0.0.1");
  } else {
    if (!http->bind_to_port("127.0.0.1", s.options.port))
      throw std::runtime_error(fmt::format("local server: cannot listen on 127.0.0.1:{}", s.options.port));
    s.port = s.options.port;
  }
  {
    std::lock_guard lock(s.holdMutex);
    // Left true by an earlier Stop; without this, waits would end at once and slow answers turn
    // into 503.
    s.stopping = false;
  }
  // Has to be in place before the thread starts, as the thread reaches the server through it.
  s.http = std::move(http);
  s.thread = std::thread([&s] { s.http->listen_after_bind(); });
  // Stop before the listener runs would not reach it: wait until it does.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!s.http->is_running() && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!s.http->is_running()) {
    // Joins the thread and clears s.http, so that the failed start leaves nothing behind.
    Stop();
    throw std::runtime_error("local server: the listener did not start");
  }
}

void LocalServer::Stop() {
  Impl& s = *impl_;
  if (!s.http) return;
  {
    std::lock_guard lock(s.holdMutex);
    // Set before the library is told to stop: workers inside a wait or an endless body have to
    // leave it first, or the join below could last as long as a hang, up to 120 seconds.
    s.stopping = true;
  }
  s.holdChanged.notify_all();
  s.http->stop();
  if (s.thread.joinable()) s.thread.join();
  // Comes after the join because the listener thread uses the server until it ends. The port
  // number is kept, so Origin still names the last one.
  s.http.reset();
}

int LocalServer::port() const { return impl_->port; }

std::string LocalServer::Origin() const {
  return fmt::format("{}://127.0.0.1:{}", impl_->tls() ? "https" : "http", impl_->port);
}

std::string LocalServer::ApiRoot() const { return Origin() + "/api"; }

void LocalServer::ExpireToken(const std::string& token) {
  impl_->Change([&](ServerState& state) { state.ExpireToken(token); });
}

void LocalServer::ExpireTokensOf(const std::string& userId) {
  impl_->Change([&](ServerState& state) { state.ExpireTokensOf(userId); });
}

void LocalServer::InjectFault(std::string endpoint, Fault fault, FaultRepeat repeat) {
  impl_->faults.Add(std::move(endpoint), std::move(fault), repeat);
}

void LocalServer::InjectContentFault(std::string file, Fault fault, FaultRepeat repeat) {
  impl_->contentFaults.Add(std::move(file), std::move(fault), repeat);
}

void LocalServer::ClearFaults() {
  impl_->faults.Clear();
  impl_->contentFaults.Clear();
}

void LocalServer::ReleaseHangs() {
  {
    std::lock_guard lock(impl_->holdMutex);
    // Raised under the lock, so a hang can't miss it between checking the count and going to
    // sleep.
    impl_->releases += 1;
  }
  impl_->holdChanged.notify_all();
}

void LocalServer::SetAcceptedVersions(std::vector<std::string> versions) {
  // The list lives in memory, so the lock is enough and no transaction is opened. It is not
  // written back to the options or the database.
  std::lock_guard lock(impl_->stateMutex);
  impl_->acceptedVersions = std::move(versions);
}

void LocalServer::SetRulesVersion(int version) {
  impl_->Change([&](ServerState& state) { state.SetRulesVersion(version); });
}

void LocalServer::SetLocked(const std::string& userId, bool locked) {
  impl_->Change([&](ServerState& state) {
    // Reading and writing back happen under one lock, so no request can change the account in
    // between. An unknown id is passed over without an error.
    std::optional<Account> account = state.FindAccount(userId);
    if (!account) return;
    account->locked = locked;
    state.UpdateAccount(*account);
  });
}

void LocalServer::SetProgress(const std::string& userId, int progress) {
  impl_->Change([&](ServerState& state) {
    std::optional<Account> account = state.FindAccount(userId);
    if (!account) return;
    account->progress = progress;
    state.UpdateAccount(*account);
  });
}

void LocalServer::AddMember(const std::string& email, const std::string& password) {
  impl_->Change([&](ServerState& state) { state.AddMember(email, password); });
}

void LocalServer::OrderHome(const std::string& userId, const HomeOrder& order) {
  // Worked out before Change, so the daily claims all fall on one mission day.
  const std::string missionDay = MissionDayOf(impl_->Now());
  impl_->Change([&](ServerState& state) {
    std::optional<Account> account = state.FindAccount(userId);
    if (!account) return;
    HomeStore store(state.database(), userId);
    if (order.badges) store.SetBadges(*order.badges);
    if (order.weatherCity) store.SetWeatherCity(*order.weatherCity);
    for (const auto& [id, value] : order.intimacy) store.SetIntimacy(id, value);
    // Counters add up while the other values replace: ordering 3 twice gives 6, but ordering an
    // intimacy of 3 twice leaves 3.
    for (const auto& [name, amount] : order.counters) store.AddToCounter(name, amount);
    for (const auto& [name, when] : order.dates) store.SetDate(name, when);
    for (const int id : order.claimedStandard) store.Claim(false, id, "");
    for (const int id : order.claimedDaily) store.Claim(true, id, missionDay);
    if (order.lastStatusGet) {
      // Kept in the account's own row and not in the home tables, hence the separate update.
      account->lastStatusGet = *order.lastStatusGet;
      state.UpdateAccount(*account);
    }
  });
}

int LocalServer::GivePresent(const std::string& userId, const GivenPresent& present) {
  // Stays 0, and is returned so, when the account doesn't exist.
  int id = 0;
  impl_->Change([&](ServerState& state) {
    if (!state.FindAccount(userId)) return;
    const std::int64_t now = impl_->Now();
    NoticeStore::Present row;
    row.title = present.title;
    row.body = present.body;
    row.itemType = present.itemType;
    row.targetCharacter = present.targetCharacter;
    row.itemValue = present.itemValue;
    row.givenAt = now;
    // 7 days put the end 604800 seconds after now. Without days, activeEnd keeps the default of a
    // new row.
    if (present.days) row.activeEnd = now + *present.days * 24 * 3600;
    id = NoticeStore(state.database(), userId).Give(row);
  });
  return id;
}

void LocalServer::AddPurchase(const std::string& userId, int itemId, int price, std::int64_t daysAgo) {
  impl_->Change([&](ServerState& state) {
    if (!state.FindAccount(userId)) return;
    NoticeStore store(state.database(), userId);
    // One moment for both rows, so the item and its purchase agree: with daysAgo 2 it lies 172800
    // seconds before now.
    const std::int64_t at = impl_->Now() - daysAgo * 24 * 3600;
    store.AddItem(itemId, at);
    store.AddPurchase({itemId, price, at});
  });
}

std::optional<Account> LocalServer::FindAccount(const std::string& userId) const {
  // Like the other readers below, this opens the state if need be, so it also works before Start
  // and after Stop.
  std::lock_guard lock(impl_->stateMutex);
  return impl_->OpenLocked().FindAccount(userId);
}

std::optional<Profile> LocalServer::FindProfile(const std::string& userId) const {
  std::lock_guard lock(impl_->stateMutex);
  ServerState& state = impl_->OpenLocked();
  // For an unknown account the answer is empty before the profiles are asked.
  if (!state.FindAccount(userId)) return std::nullopt;
  return ProfileStore(state.database()).Find(userId);
}

std::vector<BathStore::Record> LocalServer::BathRecords(const std::string& userId, int year, int month) const {
  std::lock_guard lock(impl_->stateMutex);
  ServerState& state = impl_->OpenLocked();
  if (!state.FindAccount(userId)) return {};
  BathStore store(state.database(), userId);
  // Year 0 asks for all records, and the month is then ignored.
  return year == 0 ? store.All() : store.Month(year, month);
}

std::vector<RecordedRequest> LocalServer::Requests() const {
  std::lock_guard lock(impl_->recordMutex);
  // A copy, oldest first, which later requests don't change.
  return {impl_->requests.begin(), impl_->requests.end()};
}

void LocalServer::ClearRequests() {
  std::lock_guard lock(impl_->recordMutex);
  impl_->requests.clear();
}

}  // namespace nk::localserver
