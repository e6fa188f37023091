/*
 * Sends the app's API requests and decides what follows each reply. The Post and Get functions
 * build a shared Request, Send puts it on the wire, and the request's reader sorts the result into
 * an Outcome. The outcome's table row tells Handle whether to deliver the reply, open the retry
 * dialog or turn to the central error handling. A re-send uses the same Request, so a renewed
 * token and the mark of its renewal carry over between attempts. Awake has to create the client
 * before the first Send.
 */
#include "foundation/server/HttpAccess.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <system_error>

#include "foundation/server/SaveFailure.h"
#include "foundation/server/ServerPorts.h"
#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

using Code = Constants::ErrorCode;

constexpr const char* kRetryTitle = "通信エラー";

enum class Action {
  // onSuccess gets the reply.
  Deliver,
  // "NetworkErrorDialog"; its OK sends the request again unchanged.
  RetryDialog,
  // The caller's filter, then (unless the filter claimed the code) the central handling.
  CentralHandling,
};
// A number an outcome reports, to onError or in the retry dialog's message.
enum class Value { None, Zero, MinusOne, Status, Code };
// Whether onError runs before the dialog opens or right after it.
enum class Order { DialogFirst, ErrorFirst };
// How the central handling sends the request again.
enum class Resend { Unchanged, WithCurrentToken };
// Whether the reply's error line (the transport's text, the kind of an unreadable reply) is
// written.
enum class Logged { No, Yes };

// The integer "code" of a reply, when it has one that reads as an integer.
std::optional<std::int64_t> ReadCode(const nlohmann::json& object) {
  // Without this check a reply lacking the key could come back as the initial 0, which reads as
  // success. ReadUntyped needs the two told apart when the HTTP status is an error.
  if (!ReplyValue(object, "code")) return std::nullopt;
  try {
    std::int64_t code = 0;
    ReadReplyField(object, "code", code);
    return code;
  } catch (const ReplyDecodeError&) {
    return std::nullopt;
  }
}

// Why a reply could not be read, without any of its text: the field errors name only keys.
std::string FailureKind(const std::exception& error) {
  if (dynamic_cast<const ReplyDecodeError*>(&error)) return error.what();
  // Other exceptions, such as the JSON library's parse errors, can quote the text they stopped at,
  // so a fixed sentence takes their place.
  return "the reply could not be read into its record";
}

}  // namespace

// One cell of the outcome table. Handle turns dialogCode and errorCode into numbers; dialogCode
// counts only for RetryDialog, and resend only for CentralHandling.
struct HttpAccess::Handling {
  Action action;
  Value dialogCode;
  Value errorCode;
  Order order;
  Resend resend;
  Logged logged;
};

// The outcome table: for each kind of reply, what a POST (untyped or typed) and what the GET
// twin do with it. The reader decides the kind; the row decides everything that follows. The
// indicator is hidden after the row's callbacks.
const HttpAccess::Handling& HttpAccess::HandlingOf(Outcome outcome, HttpMethod method) {
  using enum Action;
  using enum Value;
  using enum Order;
  using enum Resend;
  using enum Logged;
  struct Row {
    Outcome outcome;
    Handling post;
    Handling get;
  };
  // Static like the table, because the function returns references to its entries.
  static constexpr Handling kDeliver{Deliver, None, None, DialogFirst, Unchanged, No};
  // As an example, status 503 with an unreadable body is ErrorStatusUnread: a POST opens the retry
  // dialog with 503 and then calls onError(503), while a GET calls onError(503) before the dialog.
  static constexpr Row kTable[] = {
      // kind                       POST: action, dialog code, onError, order, re-send, log
      //                            GET: the same columns
      {Outcome::NoReply,            {RetryDialog, Status, Zero, DialogFirst, Unchanged, Yes},
                                    {RetryDialog, Status, MinusOne, ErrorFirst, Unchanged, No}},
      {Outcome::ErrorStatusCode,    {CentralHandling, Code, Code, DialogFirst, WithCurrentToken, Yes},
                                    {RetryDialog, Status, Status, ErrorFirst, Unchanged, No}},
      {Outcome::ErrorStatusSuccess, kDeliver,
                                    {RetryDialog, Status, Status, ErrorFirst, Unchanged, No}},
      {Outcome::ErrorStatusUnread,  {RetryDialog, Status, Status, DialogFirst, Unchanged, Yes},
                                    {RetryDialog, Status, Status, ErrorFirst, Unchanged, No}},
      {Outcome::SuccessStatusCode,  kDeliver,
                                    {CentralHandling, Code, Code, DialogFirst, Unchanged, No}},
      {Outcome::Success,            kDeliver,
                                    kDeliver},
      {Outcome::NotAnObject,        {RetryDialog, MinusOne, MinusOne, DialogFirst, Unchanged, Yes},
                                    {RetryDialog, MinusOne, MinusOne, ErrorFirst, Unchanged, No}},
      {Outcome::Undecodable,        {RetryDialog, Status, Status, DialogFirst, Unchanged, Yes},
                                    {RetryDialog, MinusOne, MinusOne, ErrorFirst, Unchanged, No}},
  };
  // The row is found by its outcome and not by position, so the order of the rows is free, but
  // each outcome needs one.
  for (const Row& row : kTable) {
    if (row.outcome == outcome) return method == HttpMethod::Get ? row.get : row.post;
  }
  NK_ASSERT(false, "an outcome without its row in the table");
  return kDeliver;
}

// The state of one call across all its attempts. The running attempt and the re-send callbacks
// share it, so what one attempt changes, the token in json or tokenRenewed, holds for the next.
struct HttpAccess::Request {
  HttpMethod method = HttpMethod::Post;
  std::string url;
  // A POST's body; null for a GET.
  Json json;
  // Runs once for each attempt that got a reply, so it must stay callable and not give away what
  // it captured.
  Reader reader;
  OnError onError;
  // Returns false to claim a code for the caller; true, or an empty function, leaves the code to
  // OnApiError.
  ApiErrorHandling apiErrorHandling;
  // Set once the token has been renewed for this request (or when the request is itself a
  // renewal): a further expiry is an authentication error, never another renewal.
  bool tokenRenewed = false;
  // Called when the request comes to an end without a reply and without a re-send to follow.
  std::function<void(std::int64_t)> ended;
};

// One Show of the busy indicator, hidden once: after the attempt's callbacks, or when the
// attempt ends without them (its task was stopped).
class HttpAccess::IndicatorTicket {
 public:
  explicit IndicatorTicket(Engine& engine) : engine_(engine) { ServerPorts::Of(engine_).indicator().Show(); }
  ~IndicatorTicket() { Release(); }
  // A copy would hide the indicator a second time for the same Show and upset its count.
  IndicatorTicket(const IndicatorTicket&) = delete;
  IndicatorTicket& operator=(const IndicatorTicket&) = delete;

  void Release() {
    // Handle releases the ticket after the callbacks and the destructor releases it again, so the
    // second call must do nothing.
    if (released_) return;
    released_ = true;
    ServerPorts::Of(engine_).indicator().Hide();
  }

 private:
  Engine& engine_;
  bool released_ = false;
};

HttpAccess::HttpAccess() = default;
HttpAccess::~HttpAccess() = default;

void HttpAccess::Awake() {
  // A second copy stops here without a client, which is what the assertion in Send catches.
  if (!RegisterInstance()) return;
  client_ = std::make_unique<HttpClient>(engine(), SettingsService::Of(engine()).settings.HttpOptions());
}

HttpAccess::Json HttpAccess::TokenBody() {
  Json json = Json::object();
  // With no token yet the key is still written, with an empty text. Retry looks for the key, so it
  // can fill in a token obtained later.
  json["token"] = ports().credentials().AccessToken().value_or("");
  return json;
}

ServerPorts& HttpAccess::ports() { return ServerPorts::Of(engine()); }

// The method stays POST unless the caller changes it, as GetCoroutine does. The ended callback and
// the renewal mark are also set afterwards, before the request is sent.
std::shared_ptr<HttpAccess::Request> HttpAccess::NewRequest(std::string url, Json json, Reader reader, OnError onError,
                                                            ApiErrorHandling apiErrorHandling) {
  auto request = std::make_shared<Request>();
  request->url = std::move(url);
  request->json = std::move(json);
  request->reader = std::move(reader);
  request->onError = std::move(onError);
  request->apiErrorHandling = std::move(apiErrorHandling);
  return request;
}

void HttpAccess::OnEnd(Request& request, std::function<void(std::int64_t)> ended) {
  request.ended = std::move(ended);
}

void HttpAccess::End(const Request& request, std::int64_t code) {
  if (request.ended) request.ended(code);
}

// The completion is set only when a reply is delivered. A request that ends without one reports
// through the callback given to OnEnd, so a caller waiting on the completion has to cover that
// path too.
HttpAccess::Reader HttpAccess::ReadInto(Completion<ServerReply<nlohmann::json>> end) {
  return ReadUntyped([end](const nlohmann::json& reply) mutable {
    end.Set(ServerReply<nlohmann::json>::Received(reply));
  });
}

// Builds a filter that claims the listed codes. With codes {5, 7}, code 5 is found and gives
// false, so the caller keeps it; code 9 is not found and gives true, so the central handling takes
// it. An empty list gives no filter at all.
HttpAccess::ApiErrorHandling HttpAccess::Claiming(std::vector<std::int64_t> codes) {
  if (codes.empty()) return {};
  return [codes = std::move(codes)](std::int64_t code) { return std::ranges::find(codes, code) == codes.end(); };
}

void HttpAccess::ShowSaveFailure(const FileWriteError& error) {
  Log::Error("A reply's handling could not save: {}", error.what());
  // The qualification is needed: inside the class the member of the same name hides the free
  // function.
  nk::ShowSaveFailure(ports().presenter(), error.code());
}

void HttpAccess::Post(std::string url, Json json, OnSuccess onSuccess, OnError onError,
                      ApiErrorHandling apiErrorHandling) {
  StartTask(PostCoroutine(std::move(url), std::move(json), std::move(onSuccess), std::move(onError),
                          std::move(apiErrorHandling)),
            "HttpAccess.Post");
}

// Not a coroutine itself: it builds the request during the call and hands back Send's task for the
// caller to await or start.
Task<void> HttpAccess::PostCoroutine(std::string url, Json json, OnSuccess onSuccess, OnError onError,
                                     ApiErrorHandling apiErrorHandling) {
  return Send(NewRequest(std::move(url), std::move(json), ReadUntyped(std::move(onSuccess)), std::move(onError),
                         std::move(apiErrorHandling)));
}

// Like PostCoroutine, but goes through Retry, so even the first attempt waits a frame and takes
// the current token in place of the one in json.
Task<void> HttpAccess::PostRetry(std::string url, Json json, OnSuccess onSuccess, OnError onError,
                                 ApiErrorHandling apiErrorHandling) {
  return Retry(NewRequest(std::move(url), std::move(json), ReadUntyped(std::move(onSuccess)), std::move(onError),
                          std::move(apiErrorHandling)));
}

void HttpAccess::Get(std::string url, OnSuccess onSuccess, OnError onError) {
  StartTask(GetCoroutine(std::move(url), std::move(onSuccess), std::move(onError)), "HttpAccess.Get");
}

Task<void> HttpAccess::GetCoroutine(std::string url, OnSuccess onSuccess, OnError onError) {
  // A GET has a null body and no filter, so its API error codes go straight to the central
  // handling.
  auto request = NewRequest(std::move(url), Json(), ReadUntyped(std::move(onSuccess)), std::move(onError), {});
  request->method = HttpMethod::Get;
  return Send(std::move(request));
}

// Makes one attempt. The wire request is built afresh from the shared Request, which is left whole
// so that a dialog or a renewal can send it again.
Task<void> HttpAccess::Send(std::shared_ptr<Request> request) {
  NK_ASSERT(client_, "HttpAccess used before it woke (or a second copy of it)");
  // Lives in the coroutine's frame, so the indicator is hidden even if the task is stopped during
  // the wait.
  IndicatorTicket ticket(engine());
  HttpRequest wire;
  wire.method = request->method;
  wire.url = request->url;
  if (request->method == HttpMethod::Post) {
    // Logs the address but not the body, which can hold the token or, in a renewal, the password.
    Log::Info("Access: {}", request->url);
    // Text that is not UTF-8 is replaced, never sent as is.
    wire.body = request->json.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  wire.headers.push_back({std::string(Constants::Http::HEADER_NAME_APP_VERSION),
                          SettingsService::Of(engine()).settings.appVersion});
  requestSent.Invoke(request->url, request->json);
  // Should this object go during the request, the coroutine ends with it (it is tied).
  const HttpResult result = co_await client_->Post(std::move(wire));
  Handle(request, result, ticket);
}

Task<void> HttpAccess::Retry(std::shared_ptr<Request> request) {
  co_await NextFrame();
  // Only a body that already has a token gets the current one; a log-in body has none and goes out
  // unchanged, and a null body does not contain the key either. The token is read after the
  // frame's wait, and if there is none the old one stays.
  if (request->json.contains("token")) {
    if (std::optional<std::string> token = ports().credentials().AccessToken()) request->json["token"] = *token;
  }
  co_await Send(std::move(request));
}

void HttpAccess::Handle(const std::shared_ptr<Request>& request, const HttpResult& result, IndicatorTicket& ticket) {
  // The reader sees only results that carry a reply, error statuses included; a transport failure
  // becomes NoReply without it.
  const Verdict verdict = result.ok() ? request->reader(result) : Verdict{Outcome::NoReply, 0, result.errorText, {}};
  const Handling& handling = HandlingOf(verdict.outcome, request->method);
  if (handling.logged == Logged::Yes && !verdict.logLine.empty()) Log::Error("{}", verdict.logLine);
  if (handling.action == Action::Deliver) {
    // Only a failed save is caught. Another exception from the callback leaves Handle, and the
    // ticket's destructor then hides the indicator.
    try {
      verdict.deliver();
    } catch (const FileWriteError& e) {
      // The caller's handling stopped at the save: what it would have done next is not done.
      ShowSaveFailure(e);
    }
    ticket.Release();
    return;
  }
  // Turns a table value into the number to report: Status is the HTTP status, Code the reply's own
  // code.
  auto valueOf = [&](Value value) -> std::int64_t {
    switch (value) {
      case Value::None:
      case Value::Zero:
        return 0;
      case Value::MinusOne:
        return Code::UNKNOWN;
      case Value::Status:
        return result.status;
      case Value::Code:
        return verdict.code;
    }
    return 0;
  };
  auto reportError = [&] {
    if (request->onError) request->onError(valueOf(handling.errorCode));
  };
  if (handling.order == Order::ErrorFirst) reportError();
  bool claimed = false;
  switch (handling.action) {
    case Action::Deliver:
      break;
    case Action::RetryDialog:
      OnNetworkError(RetryMessage(verdict.outcome, result, valueOf(handling.dialogCode)),
                     [this, request] { return Send(request); });
      break;
    case Action::CentralHandling:
      // A claimed code opens no dialog and starts no renewal, but onError below still gets it.
      if (request->apiErrorHandling && !request->apiErrorHandling(verdict.code)) {
        claimed = true;
        break;
      }
      if (handling.resend == Resend::WithCurrentToken) {
        OnApiError(verdict.code, request, [this, request] { return Retry(request); });
      } else {
        OnApiError(verdict.code, request, [this, request] { return Send(request); });
      }
      break;
  }
  // This also runs when a token renewal has just been started or a retry dialog opened. onError
  // therefore marks a failed attempt, not the end of the request, and can be called several times
  // for one request.
  if (handling.order == Order::DialogFirst) reportError();
  ticket.Release();
  // The caller's own handling of the code follows once its call has ended with it.
  if (claimed) End(*request, verdict.code);
}

// Makes a reader that judges the reply as plain JSON. Under an error status only a readable code
// counts: without one the reply is unread. Under a success status a missing or unreadable code is
// taken as success.
HttpAccess::Reader HttpAccess::ReadUntyped(OnSuccess onSuccess) {
  return [onSuccess = std::move(onSuccess)](const HttpResult& result) {
    auto success = [&](Outcome outcome, std::int64_t code, nlohmann::json reply) {
      // The closure keeps its own copies of the callback and the reply, because Handle calls it
      // after the reader has returned and the reader may run again on a re-send.
      return Verdict{outcome, code, {}, [onSuccess, reply = std::move(reply)] {
                       if (onSuccess) onSuccess(reply);
                     }};
    };
    if (result.status >= 400) {
      // Parsing without exceptions turns malformed text into a discarded value, which is no object
      // and so falls through to the unread outcome.
      nlohmann::json reply = nlohmann::json::parse(result.body, nullptr, /*allow_exceptions=*/false);
      if (reply.is_object()) {
        if (const auto code = ReadCode(reply)) {
          if (*code != Code::SUCCESS) return Verdict{Outcome::ErrorStatusCode, *code, {}, {}};
          return success(Outcome::ErrorStatusSuccess, Code::SUCCESS, std::move(reply));
        }
      }
      return Verdict{Outcome::ErrorStatusUnread, 0, fmt::format("HTTP error {}", result.status), {}};
    }
    // Tested before parsing, which would also reject such text but as NotAnObject; for a POST that
    // outcome reports Code::UNKNOWN instead of the HTTP status.
    if (!IsValidUtf8(result.body)) return Verdict{Outcome::Undecodable, 0, "The reply is not UTF-8 text", {}};
    nlohmann::json reply = nlohmann::json::parse(result.body, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object()) return Verdict{Outcome::NotAnObject, 0, {}, {}};
    const std::int64_t code = ReadCode(reply).value_or(Code::SUCCESS);
    return success(code == Code::SUCCESS ? Outcome::Success : Outcome::SuccessStatusCode, code, std::move(reply));
  };
}

// Makes a reader that decodes the body into a record first, whatever the status. An exception
// means unread under an error status and undecodable otherwise; deliver is passed on only after
// decoding has succeeded.
HttpAccess::Reader HttpAccess::ReadTyped(TypedReply typed) {
  return [typed = std::move(typed)](const HttpResult& result) {
    const bool errorStatus = result.status >= 400;
    std::int64_t code = 0;
    try {
      code = typed.decode(result.body);
    } catch (const std::exception& e) {
      if (errorStatus) return Verdict{Outcome::ErrorStatusUnread, 0, fmt::format("HTTP error {}", result.status), {}};
      return Verdict{Outcome::Undecodable, 0, FailureKind(e), {}};
    }
    if (!errorStatus) {
      return Verdict{code == Code::SUCCESS ? Outcome::Success : Outcome::SuccessStatusCode, code, {}, typed.deliver};
    }
    if (code != Code::SUCCESS) return Verdict{Outcome::ErrorStatusCode, code, fmt::format("API error code {}", code), {}};
    return Verdict{Outcome::ErrorStatusSuccess, Code::SUCCESS, {}, typed.deliver};
  };
}

// Takes a function that makes the task, not a task, so each call starts a fresh one. The wrapper
// ties the callback to this object, which the lambda holds as a bare pointer.
std::function<void()> HttpAccess::Later(std::function<Task<void>()> task) {
  return WhileAlive(this, [this, task = std::move(task)] { StartTask(task(), "HttpAccess retry"); });
}

// A missing key gives an empty text and a warning, so the dialog that asked for it still opens.
std::string HttpAccess::TextOf(std::string_view key) {
  if (std::optional<std::string> text = ports().texts().Find(key)) return *text;
  Log::Warning("TableText key not found : {}", key);
  return {};
}

namespace {

std::string_view TransportFailure(const HttpResult& result) {
  switch (result.error) {
    case TransportError::Timeout:
      return "通信がタイムアウトしました";
    case TransportError::ConnectionFailed:
      // A status came, so the connection broke while the reply was on its way.
      return result.status > 0 ? "通信が途中で切れました" : "サーバーにつながりませんでした";
    case TransportError::TlsFailure:
      return "安全な通信ができませんでした";
    case TransportError::TooLarge:
      return "サーバーからの返事が大きすぎました";
    case TransportError::Refused:
    case TransportError::Cancelled:
    case TransportError::None:
      return "通信できませんでした";
  }
  return "通信できませんでした";
}

}  // namespace

// Joins the cause, the question whether to retry and, for some numbers, a code line.
// ErrorStatusUnread with 503 ends in the line for 503; an undecodable POST reply with status 200
// gets no such line.
std::string HttpAccess::RetryMessage(Outcome outcome, const HttpResult& result, std::int64_t code) {
  std::string_view what = "通信エラーです";
  switch (outcome) {
    case Outcome::NoReply:
      what = TransportFailure(result);
      break;
    case Outcome::ErrorStatusCode:
    case Outcome::ErrorStatusSuccess:
    case Outcome::ErrorStatusUnread:
      what = "サーバーでエラーが起きました";
      break;
    case Outcome::NotAnObject:
    case Outcome::Undecodable:
      what = result.status >= 400 ? "サーバーでエラーが起きました" : "サーバーからの返事を読めませんでした";
      break;
    // No table row sends these two to the retry dialog; they are listed to complete the switch and
    // keep the general text.
    case Outcome::SuccessStatusCode:
    case Outcome::Success:
      break;
  }
  std::string message = fmt::format("{}\nリトライしますか？", what);
  if (code >= 400) message += fmt::format("\nエラーコード({})", code);
  return message;
}

void HttpAccess::OnNetworkError(std::string message, std::function<Task<void>()> resend) {
  ports().presenter().ShowNetworkError(kRetryTitle, message, Later(std::move(resend)));
}

// Handles a code the caller did not claim. An expired token is renewed once; log-in, lock,
// maintenance and version codes show their dialog and end the request; other codes offer a retry.
void HttpAccess::OnApiError(std::int64_t errorCode, const std::shared_ptr<Request>& request,
                            std::function<Task<void>()> resend) {
  HttpErrorPresenter& presenter = ports().presenter();
  switch (errorCode) {
    case Code::AUTHENTICATION_TOKEN_EXPIRED:
      if (request->tokenRenewed) {
        Log::Warning("The token expired again after its renewal");
        presenter.ShowAuthenticationError();
        End(*request, errorCode);
        return;
      }
      // Set on the shared request before the renewal starts, so the re-sent attempt finds it and a
      // second expiry cannot begin another renewal.
      request->tokenRenewed = true;
      RenewToken(request, std::move(resend));
      return;
    case Code::AUTHENTICATION_LOGIN_FAILED:
    case Code::AUTHENTICATION_SESSION_INVALID:
    case Code::AUTHENTICATION_ACCOUNT_INVALID:
      presenter.ShowAuthenticationError();
      End(*request, errorCode);
      return;
    case Code::AUTHENTICATION_ACCOUNT_LOCKED:
      presenter.ShowAccountLock(TextOf("account_lock_message"));
      End(*request, errorCode);
      return;
    case Code::MAINTENANCE_MODE:
      presenter.ShowMaintenance();
      End(*request, errorCode);
      return;
    case Code::APPVERSION_NEW_VERSION_AVAILABLE:
      presenter.ShowAppVersion();
      End(*request, errorCode);
      return;
    default:
      break;
  }
  // The request is not ended here, since the dialog's OK may still send it again.
  const std::string message = FormatCompositeArgs(TextOf("networl_error_dialog_message"), {errorCode});
  presenter.ShowNetworkError(kRetryTitle, message, Later(std::move(resend)));
}

// Logs in with the saved account, stores the new token and then sends the waiting request again.
// Without a saved account the request ends at once with the expiry code.
void HttpAccess::RenewToken(const std::shared_ptr<Request>& request, std::function<Task<void>()> resend) {
  const std::optional<ServerCredentials::Account> account = ports().credentials().SavedAccount();
  if (!account) {
    Log::Error("The token cannot be renewed: no saved account");
    ports().presenter().ShowAuthenticationError();
    End(*request, Code::AUTHENTICATION_TOKEN_EXPIRED);
    return;
  }
  Json login = Json::object();
  login["id"] = account->userId;
  login["password"] = account->password;
  auto again = Later(std::move(resend));
  // The log-in has no onError and no filter of its own, so its failures get the same dialogs as
  // other requests.
  auto renewal = NewRequest(
      Constants::Http::Of(engine()).API_LOGIN, std::move(login),
      ReadUntyped(WhileAlive(this, [this, again, ended = request->ended](const nlohmann::json& reply) {
        std::string token;
        try {
          ReadReplyField(reply, "token", token);
        } catch (const ReplyDecodeError&) {
          // An unreadable token is treated like a missing one, so both take the branch below.
          token.clear();
        }
        if (token.empty()) {
          Log::Error("The log-in reply carries no token");
          ports().presenter().ShowAuthenticationError();
          if (ended) ended(Code::AUTHENTICATION_TOKEN_EXPIRED);
          return;
        }
        // Stored before the re-send, because Retry takes the token from the credentials.
        ports().credentials().StoreAccessToken(std::move(token));
        again();
      })),
      {}, {});
  // A renewal is never renewed itself; where it ends without a token, so does the request.
  renewal->tokenRenewed = true;
  // Passes on the original's callback, so a log-in stopped by a lock or maintenance, for example,
  // also ends the request that was waiting for it.
  renewal->ended = request->ended;
  StartTask(Send(std::move(renewal)), "HttpAccess token renewal");
}

}  // namespace nk
