// The app's only client of the operator's server, a scene-wide singleton. A request is an
// endpoint address, a JSON object (kept in its key order) and callbacks; the client shows the
// busy indicator while it runs, posts the object as UTF-8 JSON with the "app-version" header,
// reads the reply and turns every failure into what the user is shown. What each kind of
// reply leads to (the dialog, the code onError gets and when, the re-send) is one table in
// HttpAccess.cpp, for POST and the GET twin alike; in short:
// - POST: no reply opens the retry dialog and calls onError(0); an error status with a
//   non-zero "code" goes to the caller's filter and then (unless the filter claimed it) to
//   the central handling, and onError(code); code 0 is a success; other error replies and
//   undecodable ones open the retry dialog with the status, a success status whose body is no
//   JSON object the retry dialog with -1; a success reply's "code" is never read. onError
//   runs right after the dialog has opened, also when a retry or a renewal follows, so a
//   caller may see onError and then onSuccess for one request.
// - GET: every failure calls onError first (-1 for no reply or no JSON object, else the
//   status) and then opens the retry dialog; only a success reply's non-zero "code" goes to
//   the central handling (before onError(code)), and it writes no log lines.
// The typed form reads the reply into a record T (DecodeReply); an error status whose record
// has code 0 (or none) is a success. The awaited form, Call, follows the same table and ends
// on the request's eventual outcome, the reply or the code of the end it came to without one.
// Central handling of a code: 10000001 renews the token (log-in with the saved id and
// password, the new token stored, then the request re-sent one frame later with its "token"
// replaced), at most once per request: a second expiry opens the authentication-error
// dialog; 10000000/2/3 the authentication-error dialog; 10000005 the account-lock message;
// 10030000 the maintenance dialog; 11000000 the app-version dialog; every other code the
// retry dialog, whose OK re-sends one frame later. The indicator is hidden after the
// callback of each attempt.
// Its neighbours (the dialogs, the account, the text table, the indicator) are the engine's
// ServerPorts. A caller's onSuccess that fails to save (FileWriteError) stops there, and the
// user is shown that the data could not be saved, and why. The log shows "Access: " and the address of each POST, the transport's error
// text and the kind of a reply that could not be read, never a body, a token or a password.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/scene/Singleton.h"
#include "foundation/server/ReplyFields.h"
#include "foundation/server/ServerReply.h"
#include "platform/core/Event.h"
#include "platform/core/Task.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"

namespace nk {

struct FileWriteError;
class HttpClient;
class ServerPorts;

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
  // and body (null for a GET), for traces. The body holds credentials and tokens: never log
  // it as it is.
  Event<const std::string&, const Json&> requestSent;

  // A request body that holds only the log-in token, under "token" (the empty text without
  // an account), for the many endpoints that need nothing else; callers add their keys.
  Json TokenBody();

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

  // What an awaited call does besides ending.
  struct CallOptions {
    // The codes the caller answers itself: such a code ends the call with it, and the central
    // handling opens nothing for it.
    std::vector<std::int64_t> claimedCodes;
    // Runs as Post's onError does: right after each dialog has opened, also when a re-send
    // follows, and for a claimed code.
    OnError onError;
  };
  // The request as a task that ends on its eventual outcome: with the reply (the record T, or
  // the JSON object itself) once an attempt succeeds, after whatever re-sends the retry dialog
  // and a token renewal take; or, without one, with the code of the end it came to (a claimed
  // code, or a dialog that sends nothing again: authentication, lock, maintenance, version).
  // The first attempt runs inside the awaiting task and is given up with it; re-sends run on
  // this object. The awaiting task goes on in a later frame than the one it started the call
  // in, and never once its own object has died; until the user confirms a retry it waits.
  template <class T = nlohmann::json>
  Task<ServerReply<T>> Call(std::string url, Json json, CallOptions options = {});

  // Tells the user that what a reply was to be kept as could not be saved, and why, as the
  // client does when a callback's save fails; for a caller that saves after Call.
  void ShowSaveFailure(const FileWriteError& error);

  // The GET twin: no body, no filter; its outcomes are the GET column of the table, and
  // each re-send is a fresh GET.
  void Get(std::string url, OnSuccess onSuccess = {}, OnError onError = {});
  Task<void> GetCoroutine(std::string url, OnSuccess onSuccess = {}, OnError onError = {});

 protected:
  void Awake() override;

 private:
  // What a reply turned out to be, whichever method asked for it.
  enum class Outcome {
    // No status: the connection, TLS or the time-out failed.
    NoReply,
    // An error status (400 or more) with a non-zero result code read from its body.
    ErrorStatusCode,
    // An error status whose body reads as a success (code 0; a typed record without one).
    ErrorStatusSuccess,
    // An error status whose body gives no code.
    ErrorStatusUnread,
    // A success status with a non-zero result code.
    SuccessStatusCode,
    // A success status, code 0 or none.
    Success,
    // A success status whose body is no JSON object.
    NotAnObject,
    // A success status whose body could not be decoded (not UTF-8, or not the record).
    Undecodable,
  };
  struct Verdict {
    Outcome outcome = Outcome::ErrorStatusUnread;
    std::int64_t code = 0;
    // The error line of the reply, when it has one; never any of its text.
    std::string logLine;
    // Hands the decoded reply to the caller's onSuccess.
    std::function<void()> deliver;
  };
  using Reader = std::function<Verdict(const HttpResult&)>;
  // What the client does with an outcome: a row of the outcome table.
  struct Handling;
  static const Handling& HandlingOf(Outcome outcome, HttpMethod method);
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

  static Reader ReadInto(Completion<ServerReply<nlohmann::json>> end);
  template <class T>
  static Reader ReadInto(Completion<ServerReply<T>> end) {
    return TypedReader<T>([end](const T& reply) mutable { end.Set(ServerReply<T>::Received(reply)); });
  }
  static ApiErrorHandling Claiming(std::vector<std::int64_t> codes);

  std::shared_ptr<Request> NewRequest(std::string url, Json json, Reader reader, OnError onError,
                                      ApiErrorHandling apiErrorHandling);
  // Sets how the request ends without a reply: with the code of its last failure.
  static void OnEnd(Request& request, std::function<void(std::int64_t)> ended);
  static void End(const Request& request, std::int64_t code);
  // One attempt, POST or GET: sends the request, then handles the reply by the outcome table.
  Task<void> Send(std::shared_ptr<Request> request);
  // Waits one frame, puts the current token in the request's "token", then sends it.
  Task<void> Retry(std::shared_ptr<Request> request);
  void Handle(const std::shared_ptr<Request>& request, const HttpResult& result, IndicatorTicket& ticket);
  // The retry dialog for a transport failure or an unreadable reply; OK starts the re-send.
  void OnNetworkError(std::string message, std::function<Task<void>()> resend);
  // What that dialog says: what happened, the question, and the code where it names an error
  // (an error status; never a success status, 0 or -1).
  static std::string RetryMessage(Outcome outcome, const HttpResult& result, std::int64_t code);
  // The central handling of a code; resend is the task that sends the request again. The
  // request's own flag tokenRenewed is set by its first renewal, which is its last. A code
  // that leads to no re-send ends the request.
  void OnApiError(std::int64_t errorCode, const std::shared_ptr<Request>& request,
                  std::function<Task<void>()> resend);
  void RenewToken(const std::shared_ptr<Request>& request, std::function<Task<void>()> resend);
  // The text of a key of the text table; the empty text (with a warning) when it is missing,
  // so the dialog still opens.
  std::string TextOf(std::string_view key);
  ServerPorts& ports();
  // Starts the task on this object, if it still lives.
  std::function<void()> Later(std::function<Task<void>()> task);

  std::unique_ptr<HttpClient> client_;
};

template <class T>
Task<ServerReply<T>> HttpAccess::Call(std::string url, Json json, CallOptions options) {
  Completion<ServerReply<T>> end;
  auto request = NewRequest(std::move(url), std::move(json), ReadInto(end), std::move(options.onError),
                            Claiming(std::move(options.claimedCodes)));
  OnEnd(*request, [end](std::int64_t code) mutable { end.Set(ServerReply<T>::Ended(code)); });
  co_await Send(std::move(request));
  co_return co_await end;
}

}  // namespace nk
