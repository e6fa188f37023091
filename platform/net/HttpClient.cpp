#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/core/Assert.h"
#include "platform/core/Engine.h"
#include "platform/crypto/Crypto.h"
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

long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000 + 0.5); }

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

// One transfer on the worker thread. The common options are set by the worker; each kind
// adds its own and turns the end into its result.
struct Job {
  CurlUrl url;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CURL* easy = nullptr;

  virtual ~Job() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  // Runs on the worker thread; false when the job ended here (its result is delivered).
  virtual bool Prepare(const HttpClientOptions& options) = 0;
  virtual void Finish(CURLcode code) = 0;
  virtual void Deliver(HttpResult failure) = 0;

  std::string ErrorText(CURLcode code) const { return errorBuffer[0] ? errorBuffer : curl_easy_strerror(code); }
};

struct PostJob final : Job {
  HttpMethod method = HttpMethod::Post;
  std::string body;
  std::string reply;
  std::function<void(HttpResult)> deliver;

  static std::size_t Append(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<PostJob*>(target)->reply.append(data, size * count);
    return size * count;
  }

  bool Prepare(const HttpClientOptions&) override {
    if (method == HttpMethod::Get) {
      curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    } else {
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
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
    result.error = ErrorKind(code);
    if (result.ok()) {
      result.body = std::move(reply);
    } else {
      result.errorText = ErrorText(code);
    }
    deliver(std::move(result));
  }

  void Deliver(HttpResult failure) override { deliver(std::move(failure)); }
};

// The latest progress of a download, handed to the main thread at most once per frame.
struct DownloadProgress {
  std::atomic<std::int64_t> received{0};
  std::atomic<std::int64_t> total{-1};
  std::atomic<bool> posted{false};
};

struct DownloadJob final : Job {
  enum class Stop { None, TooLarge, WrongRange, WriteFailed };

  HttpDownloadRequest request;
  std::filesystem::path part;
  std::shared_ptr<DownloadProgress> progress;
  // Hands the progress to the main thread (when not already on its way).
  std::function<void()> postProgress;
  std::function<void(HttpDownloadResult)> deliver;

  std::FILE* out = nullptr;
  std::int64_t offset = 0;  // bytes of the part file kept from before
  std::int64_t written = 0;
  std::int64_t rangeStart = -1;  // from the reply's Content-Range
  bool decided = false;
  bool resumed = false;
  Stop stop = Stop::None;
  std::string stopText;

  ~DownloadJob() override {
    if (out) std::fclose(out);
  }

  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* target) {
    auto& job = *static_cast<DownloadJob*>(target);
    const std::string_view line(data, size * count);
    // A new status line (after an interim reply) starts the headers anew.
    if (line.starts_with("HTTP/")) job.rangeStart = -1;
    constexpr std::string_view kName = "content-range:";
    if (line.size() > kName.size() && SameName(line.substr(0, kName.size()), kName)) {
      std::string_view value = line.substr(kName.size());
      while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
      constexpr std::string_view kUnit = "bytes ";
      if (value.starts_with(kUnit)) {
        value.remove_prefix(kUnit.size());
        std::int64_t start = -1;
        if (std::from_chars(value.data(), value.data() + value.size(), start).ec == std::errc()) job.rangeStart = start;
      }
    }
    return size * count;
  }

  static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* target) {
    return static_cast<DownloadJob*>(target)->Write(data, size * count);
  }

  std::size_t Halt(Stop why, std::string text) {
    stop = why;
    stopText = std::move(text);
    return 0;  // libcurl ends the transfer with a write error
  }

  std::size_t Write(const char* data, std::size_t size) {
    if (!decided && !Decide()) return 0;
    // The body of an error status is not kept.
    if (!out) return size;
    if (request.expectedSize >= 0 && offset + written + static_cast<std::int64_t>(size) > request.expectedSize)
      return Halt(Stop::TooLarge, "the reply is longer than expected");
    if (std::fwrite(data, 1, size, out) != size) return Halt(Stop::WriteFailed, "cannot write " + part.string());
    written += static_cast<std::int64_t>(size);
    progress->received.store(offset + written);
    postProgress();
    return size;
  }

  // At the first bytes of the body: whether they continue the part file, replace it, or are
  // an error page.
  bool Decide() {
    decided = true;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    if (status == 206) {
      if (rangeStart != offset) {
        Halt(Stop::WrongRange, "the peer answered another range than the one asked for");
        return false;
      }
      resumed = offset > 0;
      out = std::fopen(part.c_str(), "ab");
    } else if (status == 200) {
      offset = 0;
      out = std::fopen(part.c_str(), "wb");
    } else {
      return true;
    }
    if (!out) {
      Halt(Stop::WriteFailed, "cannot open " + part.string());
      return false;
    }
    curl_off_t length = -1;
    curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (request.expectedSize < 0 && length >= 0) progress->total.store(offset + length);
    progress->received.store(offset);
    return true;
  }

  bool Prepare(const HttpClientOptions& options) override {
    std::error_code error;
    std::filesystem::create_directories(request.file.parent_path(), error);
    if (!part.parent_path().empty()) std::filesystem::create_directories(part.parent_path(), error);
    const auto kept = std::filesystem::file_size(part, error);
    offset = error ? 0 : static_cast<std::int64_t>(kept);
    if (request.expectedSize >= 0 && offset > request.expectedSize) {
      std::filesystem::remove(part, error);
      offset = 0;
    }
    progress->total.store(request.expectedSize);
    // A part as long as the file was finished before: it only needs its check.
    if (request.expectedSize > 0 && offset == request.expectedSize) {
      resumed = true;
      HttpResult http;
      http.status = 206;
      Complete(std::move(http));
      return false;
    }
    if (offset > 0) headers = curl_slist_append(headers, ("Range: bytes=" + std::to_string(offset) + "-").c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // A long file may take long; a stalled one may not.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 0L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(std::ceil(options.requestTimeoutSeconds))));
    return true;
  }

  bool CloseOut(std::string& why) {
    if (!out) return true;
    const bool closed = std::fflush(out) == 0 && std::ferror(out) == 0;
    std::fclose(out);
    out = nullptr;
    if (!closed) why = "cannot write " + part.string();
    return closed;
  }

  void Fail(DownloadOutcome outcome, HttpResult http, bool dropPart) {
    if (dropPart) {
      std::error_code ignored;
      std::filesystem::remove(part, ignored);
    }
    HttpDownloadResult result;
    result.outcome = outcome;
    result.http = std::move(http);
    result.resumed = resumed;
    deliver(std::move(result));
  }

  // The reply is whole in the part file: checked, then renamed to the file.
  void Complete(HttpResult http) {
    std::error_code error;
    const auto size = std::filesystem::file_size(part, error);
    if (error) {
      http.errorText = "cannot read " + part.string();
      return Fail(DownloadOutcome::FileError, std::move(http), false);
    }
    if (request.expectedSize >= 0 && static_cast<std::int64_t>(size) != request.expectedSize) {
      http.errorText = "the file has " + std::to_string(size) + " bytes, " + std::to_string(request.expectedSize) +
                       " expected";
      return Fail(DownloadOutcome::Corrupt, std::move(http), true);
    }
    if (!request.expectedSha256.empty()) {
      std::optional<std::string> hash;
      try {
        hash = crypto::Sha256HexOfFile(part);
      } catch (const crypto::CryptoError& e) {
        http.errorText = e.what();
        return Fail(DownloadOutcome::FileError, std::move(http), false);
      }
      if (!hash) {
        http.errorText = "cannot read " + part.string();
        return Fail(DownloadOutcome::FileError, std::move(http), false);
      }
      if (*hash != request.expectedSha256) {
        http.errorText = "the file's SHA-256 differs from the expected one";
        return Fail(DownloadOutcome::Corrupt, std::move(http), true);
      }
    }
    std::filesystem::rename(part, request.file, error);
    if (error) {
      http.errorText = "cannot rename " + part.string() + ": " + error.message();
      return Fail(DownloadOutcome::FileError, std::move(http), true);
    }
    progress->received.store(static_cast<std::int64_t>(size));
    progress->total.store(static_cast<std::int64_t>(size));
    HttpDownloadResult result;
    result.outcome = DownloadOutcome::Complete;
    result.http = std::move(http);
    result.size = static_cast<std::int64_t>(size);
    result.resumed = resumed;
    deliver(std::move(result));
  }

  void Finish(CURLcode code) override {
    HttpResult http;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &http.status);
    std::string closeText;
    const bool closed = CloseOut(closeText);
    switch (stop) {
      case Stop::TooLarge:
      case Stop::WrongRange:
        http.error = TransportError::ConnectionFailed;
        http.errorText = stopText;
        return Fail(DownloadOutcome::Corrupt, std::move(http), true);
      case Stop::WriteFailed:
        http.errorText = stopText;
        return Fail(DownloadOutcome::FileError, std::move(http), false);
      case Stop::None:
        break;
    }
    if (!closed) {
      http.errorText = closeText;
      return Fail(DownloadOutcome::FileError, std::move(http), false);
    }
    http.error = ErrorKind(code);
    if (!http.ok()) {
      http.errorText = ErrorText(code);
      return Fail(DownloadOutcome::TransportFailed, std::move(http), false);
    }
    if (http.status != 200 && http.status != 206) {
      http.errorText = "the peer answered " + std::to_string(http.status);
      // 416: the part is longer than the peer's file; it cannot be continued.
      return Fail(DownloadOutcome::HttpStatus, std::move(http), http.status == 416);
    }
    // An empty body writes nothing: the file is empty.
    if (!decided && http.status == 200) {
      std::FILE* empty = std::fopen(part.c_str(), "wb");
      if (!empty || std::fclose(empty) != 0) {
        http.errorText = "cannot write " + part.string();
        return Fail(DownloadOutcome::FileError, std::move(http), false);
      }
    }
    Complete(std::move(http));
  }

  void Deliver(HttpResult failure) override {
    HttpDownloadResult result;
    result.outcome = DownloadOutcome::TransportFailed;
    result.http = std::move(failure);
    deliver(std::move(result));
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

  // The options every transfer shares; then the job's own.
  bool Configure(Job& job) {
    job.easy = curl_easy_init();
    if (!job.easy) {
      job.Deliver(RefusedResult("libcurl could not make a transfer"));
      return false;
    }
    CURL* e = job.easy;
    curl_easy_setopt(e, CURLOPT_CURLU, job.url.get());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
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
    return job.Prepare(options);
  }

  void Run() {
    std::vector<std::unique_ptr<Job>> active;
    for (;;) {
      std::vector<std::unique_ptr<Job>> added;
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
std::string Admit(Job& job, const std::string& url, const std::vector<HttpHeader>& headers) {
  job.url = ParseAllowedUrl(url);
  if (!job.url) return "the address is not allowed: only https, or http on the loopback host";
  for (const auto& header : headers) {
    if (!ValidHeader(header)) return "a header is not a single line";
    job.headers = curl_slist_append(job.headers, (header.name + ": " + header.value).c_str());
  }
  return {};
}

bool HasHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
  return std::any_of(headers.begin(), headers.end(), [&](const HttpHeader& h) { return SameName(h.name, name); });
}

}  // namespace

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
  auto job = std::make_unique<PostJob>();
  if (std::string why = Admit(*job, request.url, request.headers); !why.empty()) {
    deliver(RefusedResult(std::move(why)));
    return;
  }
  // libcurl would add a form content type and, for larger bodies, "Expect: 100-continue".
  if (!HasHeader(request.headers, "Content-Type")) job->headers = curl_slist_append(job->headers, "Content-Type:");
  if (!HasHeader(request.headers, "Expect")) job->headers = curl_slist_append(job->headers, "Expect:");
  job->method = request.method;
  if (request.method == HttpMethod::Post) job->body = std::move(request.body);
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

void HttpClient::Download(HttpDownloadRequest request, ProgressCallback progress, DownloadCallback done) {
  Loop* loop = &engine_.loop();
  std::weak_ptr<char> life = life_;
  auto deliver = [loop, life, done = std::move(done)](HttpDownloadResult result) {
    loop->Post([life, done, result = std::move(result)]() mutable {
      if (life.expired() || !done) return;
      done(std::move(result));
    });
  };
  auto job = std::make_unique<DownloadJob>();
  if (std::string why = Admit(*job, request.url, request.headers); !why.empty()) {
    HttpDownloadResult refused;
    refused.http = RefusedResult(std::move(why));
    deliver(std::move(refused));
    return;
  }
  if (HasHeader(request.headers, "Range")) {
    HttpDownloadResult refused;
    refused.http = RefusedResult("a download asks for its own range");
    deliver(std::move(refused));
    return;
  }
  job->part = request.PartFile();
  job->request = std::move(request);
  job->progress = std::make_shared<DownloadProgress>();
  job->postProgress = [loop, life, state = job->progress, progress = std::move(progress)] {
    if (!progress || state->posted.exchange(true)) return;
    loop->Post([life, state, progress] {
      state->posted.store(false);
      if (life.expired()) return;
      progress(state->received.load(), state->total.load());
    });
  };
  job->deliver = std::move(deliver);
  worker_->Add(std::move(job));
}

}  // namespace nk
