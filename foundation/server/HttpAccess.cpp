#include "foundation/server/HttpAccess.h"

#include <fmt/format.h>

#include <optional>

#include "foundation/common/LoadIndicator.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/MasterDataError.h"
#include "foundation/master/TableText.h"
#include "foundation/master/TableTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpErrorPresenterSlot.h"
#include "foundation/server/constants/ErrorCode.h"
#include "foundation/server/constants/Http.h"
#include "foundation/settings/SettingsService.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/Utf16.h"

namespace nk {
namespace {

using Code = Constants::ErrorCode;

constexpr const char* kRetryTitle = "通信エラー";

// The integer "code" of an error reply, when it has one that reads as an integer.
std::optional<std::int64_t> ReadCode(const nlohmann::json& object) {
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
  return "the reply could not be read into its record";
}

// The text of a key of the text table; the empty text (with a warning) when the table or
// the key is missing, so the dialog still opens.
std::string TableTextOf(std::string_view key) {
  std::string text;
  bool found = false;
  if (DataTableManager* manager = DataTableManager::Instance()) {
    try {
      manager->TableText().Get([&](TableText& table) {
        if (!table.ContainsKey(key)) return;
        text = table.GetText(key);
        found = true;
      });
    } catch (const MasterDataError&) {
      // Logged where the table failed.
    }
  }
  if (!found) Log::Warning("TableText key not found : {}", key);
  return text;
}

UserInformationRepository* UserRecord() {
  RepositoryManager* repositories = RepositoryManager::Instance();
  return repositories ? &repositories->userInformationRepository : nullptr;
}

}  // namespace

struct HttpAccess::Request {
  std::string url;
  Json json;
  Reader reader;
  OnError onError;
  ApiErrorHandling apiErrorHandling;
  // Set once the token has been renewed for this request (or when the request is itself a
  // renewal): a further expiry is an authentication error, never another renewal.
  bool tokenRenewed = false;
};

struct HttpAccess::GetRequest {
  std::string url;
  OnSuccess onSuccess;
  OnError onError;
  bool tokenRenewed = false;
};

// One Show of the loading indicator, hidden once: after the attempt's callback, or when the
// attempt ends without one (its task was stopped).
class HttpAccess::IndicatorTicket {
 public:
  IndicatorTicket() {
    if (LoadIndicator* indicator = LoadIndicator::Instance()) indicator->Show();
  }
  ~IndicatorTicket() { Release(); }
  IndicatorTicket(const IndicatorTicket&) = delete;
  IndicatorTicket& operator=(const IndicatorTicket&) = delete;

  void Release() {
    if (released_) return;
    released_ = true;
    if (LoadIndicator* indicator = LoadIndicator::Instance()) indicator->Hide();
  }

 private:
  bool released_ = false;
};

HttpAccess::HttpAccess() = default;
HttpAccess::~HttpAccess() = default;

void HttpAccess::Awake() {
  if (!RegisterInstance()) return;
  client_ = std::make_unique<HttpClient>(engine(), engine().Service<SettingsService>().settings.HttpOptions());
}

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

void HttpAccess::Post(std::string url, Json json, OnSuccess onSuccess, OnError onError,
                      ApiErrorHandling apiErrorHandling) {
  StartTask(PostCoroutine(std::move(url), std::move(json), std::move(onSuccess), std::move(onError),
                          std::move(apiErrorHandling)),
            "HttpAccess.Post");
}

Task<void> HttpAccess::PostCoroutine(std::string url, Json json, OnSuccess onSuccess, OnError onError,
                                     ApiErrorHandling apiErrorHandling) {
  return Send(NewRequest(std::move(url), std::move(json), ReadUntyped(std::move(onSuccess)), std::move(onError),
                         std::move(apiErrorHandling)));
}

Task<void> HttpAccess::PostRetry(std::string url, Json json, OnSuccess onSuccess, OnError onError,
                                 ApiErrorHandling apiErrorHandling) {
  return Retry(NewRequest(std::move(url), std::move(json), ReadUntyped(std::move(onSuccess)), std::move(onError),
                          std::move(apiErrorHandling)));
}

Task<void> HttpAccess::Send(std::shared_ptr<Request> request) {
  NK_ASSERT(client_, "HttpAccess used before it woke (or a second copy of it)");
  Ref<HttpAccess> self(this);
  IndicatorTicket ticket;
  Log::Info("Access: {}", request->url);
  HttpRequest wire;
  wire.url = request->url;
  // Text that is not UTF-8 is replaced, never sent as is.
  wire.body = request->json.dump(-1, ' ', false, Json::error_handler_t::replace);
  wire.headers.push_back({std::string(Constants::Http::HEADER_NAME_APP_VERSION),
                          engine().Service<SettingsService>().settings.appVersion});
  requestSent.Invoke(request->url, request->json);
  const HttpResult result = co_await client_->Post(std::move(wire));
  // The client went with this object: nobody is left to tell.
  if (!self) co_return;
  Handle(request, result, ticket);
}

Task<void> HttpAccess::Retry(std::shared_ptr<Request> request) {
  co_await NextFrame();
  if (request->json.contains("token")) {
    if (UserInformationRepository* user = UserRecord()) request->json["token"] = user->AccessToken;
  }
  co_await Send(std::move(request));
}

void HttpAccess::Handle(const std::shared_ptr<Request>& request, const HttpResult& result, IndicatorTicket& ticket) {
  auto fail = [&](std::int64_t code) {
    if (request->onError) request->onError(code);
    ticket.Release();
  };
  if (!result.ok()) {
    Log::Error("{}", result.errorText);
    OnNetworkError(result.status, [this, request] { return Send(request); });
    fail(0);
    return;
  }
  const Verdict verdict = request->reader(result);
  switch (verdict.kind) {
    case Verdict::Kind::Success:
      verdict.deliver();
      ticket.Release();
      return;
    case Verdict::Kind::ApiError:
      if (!request->apiErrorHandling || request->apiErrorHandling(verdict.code))
        OnApiError(verdict.code, request->tokenRenewed, [this, request] { return Retry(request); });
      fail(verdict.code);
      return;
    case Verdict::Kind::HttpError:
      OnNetworkError(result.status, [this, request] { return Send(request); });
      fail(result.status);
      return;
    case Verdict::Kind::NotAnObject:
      OnNetworkError(Code::UNKNOWN, [this, request] { return Send(request); });
      fail(Code::UNKNOWN);
      return;
  }
}

HttpAccess::Reader HttpAccess::ReadUntyped(OnSuccess onSuccess) {
  return [onSuccess = std::move(onSuccess)](const HttpResult& result) {
    auto success = [&](nlohmann::json reply) {
      return Verdict{Verdict::Kind::Success, 0, [onSuccess, reply = std::move(reply)] {
                       if (onSuccess) onSuccess(reply);
                     }};
    };
    if (result.status >= 400) {
      nlohmann::json reply = nlohmann::json::parse(result.body, nullptr, /*allow_exceptions=*/false);
      if (reply.is_object()) {
        if (const auto code = ReadCode(reply)) {
          if (*code != Code::SUCCESS) return Verdict{Verdict::Kind::ApiError, *code, {}};
          return success(std::move(reply));
        }
      }
      Log::Error("HTTP error {}", result.status);
      return Verdict{};
    }
    if (!IsValidUtf8(result.body)) {
      Log::Error("The reply is not UTF-8 text");
      return Verdict{};
    }
    nlohmann::json reply = nlohmann::json::parse(result.body, nullptr, /*allow_exceptions=*/false);
    if (!reply.is_object()) return Verdict{Verdict::Kind::NotAnObject, 0, {}};
    return success(std::move(reply));
  };
}

HttpAccess::Reader HttpAccess::ReadTyped(TypedReply typed) {
  return [typed = std::move(typed)](const HttpResult& result) {
    const bool errorStatus = result.status >= 400;
    std::int64_t code = 0;
    try {
      code = typed.decode(result.body);
    } catch (const std::exception& e) {
      if (errorStatus) {
        Log::Error("HTTP error {}", result.status);
      } else {
        Log::Error("{}", FailureKind(e));
      }
      return Verdict{};
    }
    if (errorStatus && code != Code::SUCCESS) {
      Log::Error("API error code {}", code);
      return Verdict{Verdict::Kind::ApiError, code, {}};
    }
    return Verdict{Verdict::Kind::Success, 0, typed.deliver};
  };
}

std::function<void()> HttpAccess::Later(std::function<Task<void>()> task) {
  Ref<HttpAccess> self(this);
  return [self, task = std::move(task)] {
    if (HttpAccess* access = self.get()) access->StartTask(task(), "HttpAccess retry");
  };
}

void HttpAccess::OnNetworkError(std::int64_t code, std::function<Task<void>()> resend) {
  const std::string message = fmt::format("通信エラーです\nリトライしますか？\nエラーコード({})", code);
  HttpErrorPresenterSlot::Of(engine()).presenter().ShowNetworkError(kRetryTitle, message, Later(std::move(resend)));
}

void HttpAccess::OnApiError(std::int64_t errorCode, bool& tokenRenewed, std::function<Task<void>()> resend) {
  HttpErrorPresenter& presenter = HttpErrorPresenterSlot::Of(engine()).presenter();
  switch (errorCode) {
    case Code::AUTHENTICATION_TOKEN_EXPIRED:
      if (tokenRenewed) {
        Log::Warning("The token expired again after its renewal");
        presenter.ShowAuthenticationError();
        return;
      }
      tokenRenewed = true;
      RenewToken(std::move(resend));
      return;
    case Code::AUTHENTICATION_LOGIN_FAILED:
    case Code::AUTHENTICATION_SESSION_INVALID:
    case Code::AUTHENTICATION_ACCOUNT_INVALID:
      presenter.ShowAuthenticationError();
      return;
    case Code::AUTHENTICATION_ACCOUNT_LOCKED:
      presenter.ShowAccountLock(TableTextOf("account_lock_message"));
      return;
    case Code::MAINTENANCE_MODE:
      presenter.ShowMaintenance();
      return;
    case Code::APPVERSION_NEW_VERSION_AVAILABLE:
      presenter.ShowAppVersion();
      return;
    default:
      break;
  }
  const std::string message = FormatCompositeArgs(TableTextOf("networl_error_dialog_message"), {errorCode});
  presenter.ShowNetworkError(kRetryTitle, message, Later(std::move(resend)));
}

void HttpAccess::RenewToken(std::function<Task<void>()> resend) {
  UserInformationRepository* user = UserRecord();
  if (!user) {
    Log::Error("The token cannot be renewed: no saved account");
    HttpErrorPresenterSlot::Of(engine()).presenter().ShowAuthenticationError();
    return;
  }
  Json login = Json::object();
  login["id"] = user->UserId;
  login["password"] = user->Password;
  auto again = Later(std::move(resend));
  Ref<HttpAccess> self(this);
  auto renewal = NewRequest(
      engine().Service<Constants::Http>().API_LOGIN, std::move(login),
      ReadUntyped([self, again](const nlohmann::json& reply) {
        HttpAccess* access = self.get();
        if (!access) return;
        std::string token;
        try {
          ReadReplyField(reply, "token", token);
        } catch (const ReplyDecodeError&) {
          token.clear();
        }
        if (token.empty()) {
          Log::Error("The log-in reply carries no token");
          HttpErrorPresenterSlot::Of(access->engine()).presenter().ShowAuthenticationError();
          return;
        }
        if (UserInformationRepository* record = UserRecord()) record->AccessToken = token;
        again();
      }),
      {}, {});
  // A renewal is never renewed itself.
  renewal->tokenRenewed = true;
  StartTask(Send(std::move(renewal)), "HttpAccess token renewal");
}

void HttpAccess::Get(std::string url, OnSuccess onSuccess, OnError onError) {
  StartTask(GetCoroutine(std::move(url), std::move(onSuccess), std::move(onError)), "HttpAccess.Get");
}

Task<void> HttpAccess::GetCoroutine(std::string url, OnSuccess onSuccess, OnError onError) {
  auto request = std::make_shared<GetRequest>();
  request->url = std::move(url);
  request->onSuccess = std::move(onSuccess);
  request->onError = std::move(onError);
  return SendGet(std::move(request));
}

Task<void> HttpAccess::SendGet(std::shared_ptr<GetRequest> request) {
  NK_ASSERT(client_, "HttpAccess used before it woke (or a second copy of it)");
  Ref<HttpAccess> self(this);
  IndicatorTicket ticket;
  HttpRequest wire;
  wire.method = HttpMethod::Get;
  wire.url = request->url;
  wire.headers.push_back({std::string(Constants::Http::HEADER_NAME_APP_VERSION),
                          engine().Service<SettingsService>().settings.appVersion});
  const HttpResult result = co_await client_->Post(std::move(wire));
  if (!self) co_return;
  auto resend = [this, request] { return SendGet(request); };
  auto error = [&](std::int64_t code) {
    if (request->onError) request->onError(code);
  };
  if (!result.ok() || result.status >= 400) {
    error(result.ok() ? result.status : Code::UNKNOWN);
    OnNetworkError(result.status, resend);
    co_return;
  }
  const nlohmann::json reply = nlohmann::json::parse(result.body, nullptr, /*allow_exceptions=*/false);
  if (!reply.is_object()) {
    error(Code::UNKNOWN);
    OnNetworkError(Code::UNKNOWN, resend);
    co_return;
  }
  if (const auto code = ReadCode(reply); code && *code != Code::SUCCESS) {
    OnApiError(*code, request->tokenRenewed, resend);
    error(*code);
    co_return;
  }
  if (request->onSuccess) request->onSuccess(reply);
}

}  // namespace nk
