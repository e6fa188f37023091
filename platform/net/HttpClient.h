// The HTTPS transport: POSTs and GETs read whole, and GETs into files (downloads), through
// libcurl on one worker thread per client, many at once, with the peer's certificate and
// host name always verified and the same address policy for both. Results come back on the
// main thread: as a callback run in a frame's posted-calls phase, or as a Completion a task
// awaits. The transport never logs; it never sees a body it keeps after delivering it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Ref.h"
#include "platform/core/Task.h"
#include "platform/net/HttpDownloadRequest.h"
#include "platform/net/HttpDownloadResult.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResult.h"

namespace nk {

class Engine;

struct HttpClientOptions {
  // Both from above 0 to kMaxSeconds. A request (a POST or a GET read whole) ends within
  // requestTimeoutSeconds, whatever the peer does. A download ends within that or the time
  // its size bound takes at downloadMinBytesPerSecond, whichever is longer, and as soon as
  // no byte came for requestTimeoutSeconds. Either way a peer past its time ends in a Timeout.
  static constexpr double kMaxSeconds = 24 * 3600;
  double connectTimeoutSeconds = 10;
  double requestTimeoutSeconds = 30;
  // A PEM file of the certificates to trust in place of the system's; empty: the system's.
  std::string caFile;
  // At least 1.
  std::int64_t downloadMinBytesPerSecond = 16 * 1024;
  // The longest reply body a request keeps; a longer one ends in TransportError::TooLarge.
  // At least 1. Downloads are bounded by their own sizes instead.
  std::int64_t maxReplyBytes = 4 * 1024 * 1024;
};

class HttpClient : public LifeTracked {
 public:
  using Callback = std::function<void(HttpResult)>;
  using DownloadCallback = std::function<void(HttpDownloadResult)>;
  // The bytes of the file so far (a resumed part counts), and its whole size, -1 while
  // unknown.
  using ProgressCallback = std::function<void(std::int64_t received, std::int64_t total)>;

  // The client must be destroyed before the engine.
  HttpClient(Engine& engine, HttpClientOptions options);
  // Aborts what is in flight: callbacks of unfinished requests never run, and their
  // completions end with TransportError::Cancelled.
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request (a POST unless it says GET; a GET's reply is read whole) and returns
  // at once. The callback runs on the main thread in a later frame, also for a refused
  // request, and never after the client is gone.
  void Post(HttpRequest request, Callback done);
  // The same as a value to await, set on the main thread in a later frame as the callback
  // runs, so an awaiting task never goes on inside the call that started it.
  Completion<HttpResult> Post(HttpRequest request);

  // Starts the GET into request.file and returns at once. Progress runs on the main thread
  // at most once per frame while bytes arrive; done runs once in a later frame, also for a
  // refused request; neither runs after the client is gone. The files are written on the
  // worker thread: the caller leaves them alone until done has run.
  void Download(HttpDownloadRequest request, ProgressCallback progress, DownloadCallback done);

  // How long a download with this size bound (-1: none) may take in all.
  static double DownloadDeadlineSeconds(const HttpClientOptions& options, std::int64_t sizeBound);

  const HttpClientOptions& options() const { return options_; }

 private:
  struct Worker;
  void Start(HttpRequest request, std::function<void(HttpResult)> deliver);

  Engine& engine_;
  HttpClientOptions options_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace nk
