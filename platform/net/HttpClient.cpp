#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/net/AllowedUrl.h"

namespace nk {
namespace {

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool SameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// A header must stay one line with a token name, or it could add lines of its own.
bool ValidHeader(const HttpHeader& header) {
  if (header.name.empty()) return false;
  for (unsigned char c : header.name)
    if (c <= ' ' || c >= 127 || c == ':') return false;
  for (unsigned char c : header.value)
    if (c == '\r' || c == '\n' || c == '\0') return false;
  return true;
}

TransportError ErrorKind(CURLcode code) {
  switch (code) {
    case CURLE_OK: return TransportError::None;
    case CURLE_OPERATION_TIMEDOUT: return TransportError::Timeout;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
      return TransportError::TlsFailure;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
      return TransportError::Refused;
    default:
      return TransportError::ConnectionFailed;
  }
}

std::size_t AppendReply(char* data, std::size_t size, std::size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000 + 0.5); }

HttpResult RefusedResult(std::string why) {
  HttpResult result;
  result.error = TransportError::Refused;
  result.errorText = std::move(why);
  return result;
}

struct Job {
  CurlUrl url;
  std::string body;
  curl_slist* headers = nullptr;
  std::string reply;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CURL* easy = nullptr;
  std::function<void(HttpResult)> deliver;

  ~Job() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

}  // namespace

struct HttpClient::Worker {
  HttpClientOptions options;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::vector<std::unique_ptr<Job>> incoming;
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
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Add(std::unique_ptr<Job> job) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(job));
    }
    curl_multi_wakeup(multi);
  }

  bool Configure(Job& job) {
    job.easy = curl_easy_init();
    if (!job.easy) return false;
    CURL* e = job.easy;
    curl_easy_setopt(e, CURLOPT_CURLU, job.url.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.body.size()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, job.body.data());
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, job.headers);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendReply);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &job.reply);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, job.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(options.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(options.requestTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
    // A proxy from the environment must not stand between the app and a loopback server.
    curl_easy_setopt(e, CURLOPT_NOPROXY, "127.0.0.1,localhost");
    return true;
  }

  static void Finish(Job& job, CURLcode code) {
    HttpResult result;
    curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &result.status);
    result.error = ErrorKind(code);
    if (result.ok()) {
      result.body = std::move(job.reply);
    } else {
      result.errorText = job.errorBuffer[0] ? job.errorBuffer : curl_easy_strerror(code);
    }
    job.deliver(std::move(result));
  }

  static void Cancel(Job& job) {
    HttpResult result;
    result.error = TransportError::Cancelled;
    result.errorText = "the client was closed";
    job.deliver(std::move(result));
  }

  void Run() {
    std::vector<std::unique_ptr<Job>> active;
    for (;;) {
      std::vector<std::unique_ptr<Job>> added;
      {
        std::lock_guard lock(mutex);
        if (stopping) {
          added.swap(incoming);
          for (auto& job : added) Cancel(*job);
          break;
        }
        added.swap(incoming);
      }
      for (auto& job : added) {
        if (!Configure(*job)) {
          job->deliver(RefusedResult("libcurl could not make a transfer"));
          continue;
        }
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
        const CURLcode code = message->data.result;
        curl_multi_remove_handle(multi, (*it)->easy);
        Finish(**it, code);
        active.erase(it);
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& job : active) {
      curl_multi_remove_handle(multi, job->easy);
      Cancel(*job);
    }
  }
};

HttpClient::HttpClient(Engine& engine, HttpClientOptions options) : engine_(engine), options_(std::move(options)) {
  NK_ASSERT(options_.connectTimeoutSeconds > 0 && options_.requestTimeoutSeconds > 0,
            "HTTP time-outs must be positive");
  InitCurlOnce();
  worker_ = std::make_unique<Worker>(options_);
}

HttpClient::~HttpClient() {
  life_.reset();
  worker_.reset();
}

void HttpClient::Start(HttpRequest request, std::function<void(HttpResult)> deliver) {
  auto job = std::make_unique<Job>();
  job->url = ParseAllowedUrl(request.url);
  if (!job->url) {
    deliver(RefusedResult("the address is not allowed: only https, or http on the loopback host"));
    return;
  }
  bool hasContentType = false;
  bool hasExpect = false;
  for (const auto& header : request.headers) {
    if (!ValidHeader(header)) {
      deliver(RefusedResult("a header is not a single line"));
      return;
    }
    hasContentType = hasContentType || SameName(header.name, "Content-Type");
    hasExpect = hasExpect || SameName(header.name, "Expect");
    job->headers = curl_slist_append(job->headers, (header.name + ": " + header.value).c_str());
  }
  // libcurl would add a form content type and, for larger bodies, "Expect: 100-continue".
  if (!hasContentType) job->headers = curl_slist_append(job->headers, "Content-Type:");
  if (!hasExpect) job->headers = curl_slist_append(job->headers, "Expect:");
  job->body = std::move(request.body);
  job->deliver = std::move(deliver);
  worker_->Add(std::move(job));
}

void HttpClient::Post(HttpRequest request, Callback done) {
  Loop* loop = &engine_.loop();
  std::weak_ptr<char> life = life_;
  Start(std::move(request), [loop, life, done = std::move(done)](HttpResult result) {
    loop->Post([life, done, result = std::move(result)]() mutable {
      if (life.expired() || !done) return;
      done(std::move(result));
    });
  });
}

Completion<HttpResult> HttpClient::Post(HttpRequest request) {
  Completion<HttpResult> done;
  Start(std::move(request), [done](HttpResult result) mutable { done.Set(std::move(result)); });
  return done;
}

}  // namespace nk
