// The app's only client of the operator's server, a scene-wide singleton. A request is an
// endpoint address, a JSON object (kept in its key order) and callbacks; the client shows the
// loading indicator while it runs, posts the object as UTF-8 JSON with the "app-version"
// header, decodes the reply and turns every failure into what the user is shown (through the
// engine's HttpErrorPresenter):
// - no reply (connection, TLS, time-out): the retry dialog with the HTTP status (0), onError(0);
// - an error status (400 or more) whose JSON object has a non-zero integer "code": the
//   caller's filter first, then (unless the filter claimed the code) the central handling
//   below, and onError(code); a "code" of 0 makes it a success reply;
// - an error status without such a code: the retry dialog and onError with the status;
// - a success status with a JSON object: onSuccess with it, its "code" unread;
// - a success status whose body is no JSON object: the retry dialog and onError with -1;
//   one that is not UTF-8 text: the retry dialog and onError with the status.
// The typed form reads the reply into a record T (DecodeReply); a record that cannot be read
// gives the retry dialog and onError with the status; an error status with a non-zero
// record code goes to the central handling, with code 0 (or none) it is a success.
// Central handling of a code: 10000001 renews the token (log-in with the saved id and
// password, the new token stored, then the request re-sent one frame later with its "token"
// replaced), at most once per request: a second expiry opens the authentication-error
// dialog; 10000000/2/3 the authentication-error dialog; 10000005 the account-lock message;
// 10030000 the maintenance dialog; 11000000 the app-version dialog; every other code the
// retry dialog, whose OK re-sends one frame later. onError runs right after the dialog has
// opened, also when a retry or a renewal follows, so a caller may see onError and then
// onSuccess for one request. The indicator is hidden after the callback of each attempt.
// The log shows "Access: " and the address of each request, the transport's error text and
// the kind of a reply that could not be read, never a body, a token or a password.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/scene/Singleton.h"
#include "foundation/server/ReplyFields.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/net/HttpResult.h"

namespace nk {

class HttpClient;

class HttpAccess final : public Singleton<HttpAccess> {
 public:
  using Json = nlohmann::ordered_json;
  using OnSuccess = std::function<void(const nlohmann::json&)>;
  using OnError = std::function<void(std::int64_t)>;
  // Does the caller's own handling of the codes it claims and returns false for them (the
  // central handling is skipped); true for every other code.
  using ApiErrorHandling = std::function<bool(std::int64_t)>;

  HttpAccess();
  ~HttpAccess() override;

  // Raised as each request (a first send, a re-send or a renewal) goes out, with its address
  // and body, for traces. The body holds credentials and tokens: never log it as it is.
  Event<const std::string&, const Json&> requestSent;

  // Starts the request on this object and returns at once.
  void Post(std::string url, Json json, OnSuccess onSuccess = {}, OnError onError = {},
            ApiErrorHandling apiErrorHandling = {});
  // The request as a task that ends after its first attempt's callbacks; re-sends run on
  // this object.
  Task<void> PostCoroutine(std::string url, Json json, OnSuccess onSuccess = {}, OnError onError = {},
                           ApiErrorHandling apiErrorHandling = {});
  template <class T>
  Task<void> PostCoroutine(std::string url, Json json, std::function<void(const T&)> onSuccess,
                           OnError onError = {}, ApiErrorHandling apiErrorHandling = {}) {
    return Send(NewRequest(std::move(url), std::move(json), TypedReader<T>(std::move(onSuccess)), std::move(onError),
                           std::move(apiErrorHandling)));
  }
  // Waits one frame, puts the current token in the request's "token" (when it has that key),
  // then sends it as PostCoroutine does.
  Task<void> PostRetry(std::string url, Json json, OnSuccess onSuccess = {}, OnError onError = {},
                       ApiErrorHandling apiErrorHandling = {});
  template <class T>
  Task<void> PostRetry(std::string url, Json json, std::function<void(const T&)> onSuccess, OnError onError = {},
                       ApiErrorHandling apiErrorHandling = {}) {
    return Retry(NewRequest(std::move(url), std::move(json), TypedReader<T>(std::move(onSuccess)), std::move(onError),
                            std::move(apiErrorHandling)));
  }

  // The GET twin (no body, no log lines): a transport failure calls onError(-1), an error
  // status onError(status), each before the retry dialog (with the status) opens; a success
  // reply with a non-zero "code" goes to the central handling (its re-send is a fresh GET)
  // before onError(code); a reply that is no JSON object calls onError(-1) before the retry
  // dialog with -1; else onSuccess gets the reply.
  void Get(std::string url, OnSuccess onSuccess = {}, OnError onError = {});
  Task<void> GetCoroutine(std::string url, OnSuccess onSuccess = {}, OnError onError = {});

 protected:
  void Awake() override;

 private:
  // What one reply turned out to be.
  struct Verdict {
    enum class Kind { Success, ApiError, HttpError, NotAnObject };
    Kind kind = Kind::HttpError;
    std::int64_t code = 0;
    // Success: hands the decoded reply to the caller's onSuccess.
    std::function<void()> deliver;
  };
  using Reader = std::function<Verdict(const HttpResult&)>;
  // A typed reply: decode reads the body into the record and gives its code (throws when it
  // cannot); deliver hands the record to the caller.
  struct TypedReply {
    std::function<std::int64_t(std::string_view body)> decode;
    std::function<void()> deliver;
  };
  struct Request;
  class IndicatorTicket;

  template <class T>
  static Reader TypedReader(std::function<void(const T&)> onSuccess) {
    auto record = std::make_shared<T>();
    return ReadTyped(TypedReply{
        [record](std::string_view body) {
          *record = DecodeReply<T>(body);
          return static_cast<std::int64_t>(record->code);
        },
        [record, onSuccess = std::move(onSuccess)] {
          if (onSuccess) onSuccess(*record);
        }});
  }
  static Reader ReadTyped(TypedReply typed);
  static Reader ReadUntyped(OnSuccess onSuccess);

  std::shared_ptr<Request> NewRequest(std::string url, Json json, Reader reader, OnError onError,
                                      ApiErrorHandling apiErrorHandling);
  Task<void> Send(std::shared_ptr<Request> request);
  Task<void> Retry(std::shared_ptr<Request> request);
  struct GetRequest;
  Task<void> SendGet(std::shared_ptr<GetRequest> request);
  void Handle(const std::shared_ptr<Request>& request, const HttpResult& result, IndicatorTicket& ticket);
  // The retry dialog for a transport failure or an unreadable reply; OK starts the re-send.
  void OnNetworkError(std::int64_t code, std::function<Task<void>()> resend);
  // The central handling of a code; resend is the task that sends the request again.
  // tokenRenewed is the request's own flag: set by the first renewal, which is the last.
  void OnApiError(std::int64_t errorCode, bool& tokenRenewed, std::function<Task<void>()> resend);
  void RenewToken(std::function<Task<void>()> resend);
  // Starts the task on this object, if it still lives.
  std::function<void()> Later(std::function<Task<void>()> task);

  std::unique_ptr<HttpClient> client_;
};

}  // namespace nk
