/*
 * Runs HTTP requests on one worker thread and brings their results back to the main thread. A
 * request is checked by Admit on the caller's thread, wrapped as a TransferJob and queued; the
 * worker configures it, drives the active jobs through one libcurl multi handle and calls Finish
 * when a transfer ends. The public methods wrap the delivery in Loop::Post, so the callers' code
 * runs from the loop. Destroying the client joins the worker and cancels what is left.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/net/AllowedUrl.h"
#include "platform/net/DownloadJob.h"
#include "platform/net/TransferJob.h"

namespace nk {
namespace {

// Several clients may be made, and libcurl's global set-up must have run before the first handle
// is created.
void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// A header must stay one line with a token name, or it could add lines of its own.
bool ValidHeader(const HttpHeader& header) {
  if (header.name.empty()) return false;
  for (unsigned char c : header.name)
    if (c <= ' ' || c >= 127 || c == ':') return false;
  // A zero byte is refused as well, because the line goes to libcurl as a C string and would be
  // cut there.
  for (unsigned char c : header.value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

HttpResult RefusedResult(std::string why) {
  HttpResult result;
  result.error = TransportError::Refused;
  result.errorText = std::move(why);
  return result;
}

HttpResult CancelledResult() {
  HttpResult result;
  result.error = TransportError::Cancelled;
  result.errorText = "the client was closed";
  return result;
}

// A GET or POST whose reply is gathered in memory. libcurl holds pointers into the job, so the job
// must stay at one address while its transfer runs; the unique_ptr that owns it is moved about,
// the job is not.
struct PostJob final : TransferJob {
  HttpMethod method = HttpMethod::Post;
  std::string body;
  std::string reply;
  std::size_t maxReply = 0;
  bool tooLarge = false;
  std::function<void(HttpResult)> deliver;

  static std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
    auto& job = *static_cast<PostJob*>(target);
    // Written as a subtraction so that no sum can overflow; reply never exceeds maxReply, so the
    // difference cannot wrap. With a limit of 100 and 90 held, 11 more bytes are turned away and
    // 10 are taken.
    if (size * count > job.maxReply - job.reply.size()) {
      job.tooLarge = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    job.reply.append(data, size * count);
    return size * count;
  }

  bool Prepare(const HttpClientOptions& options) override {
    maxReply = static_cast<std::size_t>(options.maxReplyBytes);
    // A reply that announces a longer body ends before any of it is read.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    if (method == HttpMethod::Get) {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      // The size is given explicitly so that a body with zero bytes in it is sent whole; without
      // it libcurl would measure the body with strlen.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, body.data());
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    return true;
  }

  void Finish(CURLcode code) override {
    HttpResult result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    // When Append stopped the transfer, libcurl's code only tells of a write error, so the flag
    // takes precedence.
    result.error = tooLarge ? TransportError::TooLarge : ErrorKind(code);
    if (result.error == TransportError::TooLarge) {
      result.errorText = "the reply is longer than " + std::to_string(maxReply) + " bytes";
    } else if (result.ok()) {
      result.body = std::move(reply);
    } else {
      result.errorText = ErrorText(code);
    }
    deliver(std::move(result));
  }

  void Deliver(HttpResult failure) override { deliver(std::move(failure)); }
};

}  // namespace

// The mutex guards incoming and stopping, which other threads write while the worker reads them.
// The active jobs live in Run and are used by the worker thread alone.
struct HttpClient::Worker {
  HttpClientOptions options;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<TransferJob>> incoming;
  bool stopping = false;
  std::thread thread;

  explicit Worker(HttpClientOptions o) : options(std::move(o)) {
    multi = curl_multi_init();
    NK_ASSERT(multi, "libcurl could not make a multi handle");
    thread = std::thread([this] { Run(); });
  }

  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi);
    // The join waits until Run has delivered a cancelled result for each job left, and only then
    // may the multi handle be cleaned up.
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Add(std::unique_ptr<TransferJob> job) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(job));
    }
    // Ends the worker's poll early; otherwise a new job could wait up to a second.
    curl_multi_wakeup(multi);
  }

  // The options every transfer shares; then the job's own.
  bool Configure(TransferJob& job) {
    job.easy = curl_easy_init();
    if (!job.easy) {
      job.Deliver(RefusedResult("libcurl could not make a transfer"));
      return false;
    }
    CURL* e = job.easy;
    curl_easy_setopt(e, CURLOPT_CURLU, job.url.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect would lead to an address that ParseAllowedUrl never judged, so a 3xx status comes
    // back as the answer.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(options.requestTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
    // A proxy from the environment must not stand between the app and a loopback server.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    // Comes last so that a job can replace shared settings, as a download does with its time-out.
    // False means the job has already delivered its result.
    return job.Prepare(options);
  }

  void Run() {
    std::vector<std::unique_ptr<TransferJob>> active;
    for (;;) {
      std::vector<std::unique_ptr<TransferJob>> added;
      {
        std::lock_guard lock(mutex);
        if (stopping) {
          added.swap(incoming);
          for (auto& job : added) job->Deliver(CancelledResult());
          break;
        }
        added.swap(incoming);
      }
      for (auto& job : added) {
        if (!Configure(*job)) continue;
        curl_multi_add_handle(multi, job->easy);
        active.push_back(std::move(job));
      }
      int running = 0;
      curl_multi_perform(multi, &running);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(active.begin(), active.end(),
                               [&](const auto& job) { return job->easy == message->easy_handle; });
        if (it == active.end()) continue;
        // Read before the handle is removed, as removal ends the life of the message.
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, (*it)->easy);
        (*it)->Finish(code);
        active.erase(it);
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& job : active) {
      curl_multi_remove_handle(multi, job->easy);
      job->Deliver(CancelledResult());
    }
  }
};

namespace {

// The checks both kinds of request pass before any network use: the address policy and
// single-line headers. Empty when the job may go.
std::string Admit(TransferJob& job, const std::string& url, const std::vector<HttpHeader>& headers) {
  job.url = ParseAllowedUrl(url);
  if (!job.url) return "the address is not allowed: only https, or http on the loopback host";
  for (const auto& header : headers) {
    if (!ValidHeader(header)) return "a header is not a single line";
    job.headers = curl_slist_append(job.headers, (header.name + ": " + header.value).c_str());
  }
  return {};
}

bool HasHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const HttpHeader& h) { return SameHeaderName(h.name, name); });
}

}  // namespace

double HttpClient::DownloadDeadlineSeconds(const HttpClientOptions& options, std::int64_t sizeBound) {
  // At 1000 bytes a second, a bound of 100000 gives 100 seconds, which replaces a request time-out
  // of 30; a bound of 10000 gives 10, and the 30 stay. Without a positive bound the request
  // time-out holds.
  const double transfer =
      sizeBound > 0 ? static_cast<double>(sizeBound) / static_cast<double>(options.downloadMinBytesPerSecond) : 0;
  return std::max(options.requestTimeoutSeconds, transfer);
}

HttpClient::HttpClient(Engine& engine, HttpClientOptions options) : engine_(engine), options_(std::move(options)) {
  NK_ASSERT(options_.connectTimeoutSeconds > 0 && options_.connectTimeoutSeconds <= HttpClientOptions::kMaxSeconds &&
                options_.requestTimeoutSeconds > 0 && options_.requestTimeoutSeconds <= HttpClientOptions::kMaxSeconds,
            "HTTP time-outs must be above 0 and at most a day");
  NK_ASSERT(options_.downloadMinBytesPerSecond >= 1 && options_.maxReplyBytes >= 1,
            "the download rate and the reply bound must be at least 1");
  InitCurlOnce();
  worker_ = std::make_unique<Worker>(options_);
}

// The cancelled jobs still post to the loop from here, so the engine's loop must be alive.
HttpClient::~HttpClient() { worker_.reset(); }

// deliver runs on the caller's thread when the request is refused and on the worker's otherwise,
// so it has to suit both.
void HttpClient::Start(HttpRequest request, std::function<void(HttpResult)> deliver) {
  auto job = std::make_unique<PostJob>();
  if (std::string why = Admit(*job, request.url, request.headers); !why.empty()) {
    deliver(RefusedResult(std::move(why)));
    return;
  }
  // libcurl would add a form content type and, for larger bodies, "Expect: 100-continue".
  if (!HasHeader(request.headers, "Content-Type")) job->headers = curl_slist_append(job->headers, "Content-Type:");
  // A name with a colon and no value tells libcurl to leave that header out.
  if (!HasHeader(request.headers, "Expect")) job->headers = curl_slist_append(job->headers, "Expect:");
  job->method = request.method;
  if (request.method == HttpMethod::Post) job->body = std::move(request.body);
  job->deliver = std::move(deliver);
  worker_->Add(std::move(job));
}

void HttpClient::Post(HttpRequest request, Callback done) {
  Loop* loop = &engine_.loop();
  if (!done) done = [](HttpResult) {};
  // Posted back to the main thread, where the client's life is read.
  Start(std::move(request), [loop, done = WhileAlive(this, std::move(done))](HttpResult result) {
    loop->Post([done, result = std::move(result)]() mutable { done(std::move(result)); });
  });
}

// Not bound to the client's life: a request cut off by closing the client still posts its
// Cancelled result to the loop.
Completion<HttpResult> HttpClient::Post(HttpRequest request) {
  Completion<HttpResult> done;
  Loop* loop = &engine_.loop();
  // Set through the loop, never from the worker: a task that awaits the value right after
  // starting the request would otherwise go on inside its starter's call whenever the
  // reply is quicker than the main thread.
  Start(std::move(request), [loop, done](HttpResult result) {
    loop->Post([done, result = std::move(result)]() mutable { done.Set(std::move(result)); });
  });
  return done;
}

void HttpClient::Download(HttpDownloadRequest request, ProgressCallback progress, DownloadCallback done) {
  Loop* loop = &engine_.loop();
  if (!done) done = [](HttpDownloadResult) {};
  auto deliver = [loop, done = WhileAlive(this, std::move(done))](HttpDownloadResult result) {
    loop->Post([done, result = std::move(result)]() mutable { done(std::move(result)); });
  };
  auto job = std::make_unique<DownloadJob>();
  if (std::string why = Admit(*job, request.url, request.headers); !why.empty()) {
    HttpDownloadResult refused;
    refused.http = RefusedResult(std::move(why));
    deliver(std::move(refused));
    return;
  }
  // Decide compares the reply's range with the length of the kept part, so a range chosen by the
  // caller would conflict with it.
  if (HasHeader(request.headers, "Range")) {
    HttpDownloadResult refused;
    refused.http = RefusedResult("a download asks for its own range");
    deliver(std::move(refused));
    return;
  }
  // PartFile is asked before the request is moved away.
  job->part = request.PartFile();
  job->request = std::move(request);
  job->progress = std::make_shared<DownloadProgress>();
  const bool reports = static_cast<bool>(progress);
  job->postProgress = [loop, reports, state = job->progress, progress = WhileAlive(this, std::move(progress))] {
    // At most one report is on its way: ten writes before the loop runs give one call with the
    // newest counts.
    if (!reports || state->posted.exchange(true)) return;
    loop->Post([state, progress]() mutable {
      // Cleared before the counts are read, so bytes that come in between start another report
      // instead of going unreported.
      state->posted.store(false);
      progress(state->received.load(), state->total.load());
    });
  };
  job->deliver = std::move(deliver);
  worker_->Add(std::move(job));
}

}  // namespace nk
