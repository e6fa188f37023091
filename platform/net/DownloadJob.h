// A GET into a file on an HttpClient's worker thread, internal to platform/net. The bytes
// collect in the part file: at the first bytes of the body the job decides whether they
// continue the part (206 from the kept length), replace it (200) or are an error page (not
// kept); a reply longer than expected or of another range is stopped. A whole reply is
// checked by size and SHA-256 and only then renamed to the file.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/net/HttpDownloadRequest.h"
#include "platform/net/HttpDownloadResult.h"
#include "platform/net/TransferJob.h"

namespace nk {

// The latest progress of a download, handed to the main thread at most once per frame.
struct DownloadProgress {
  std::atomic<std::int64_t> received{0};
  std::atomic<std::int64_t> total{-1};
  std::atomic<bool> posted{false};
};

struct DownloadJob final : TransferJob {
  enum class Stop { None, TooLarge, WrongRange, WriteFailed, TooSlow };

  HttpDownloadRequest request;
  std::filesystem::path part;
  std::shared_ptr<DownloadProgress> progress;
  // Hands the progress to the main thread (when not already on its way).
  std::function<void()> postProgress;
  std::function<void(HttpDownloadResult)> deliver;

  ~DownloadJob() override;

  bool Prepare(const HttpClientOptions& options) override;
  void Finish(CURLcode code) override;
  void Deliver(HttpResult failure) override;

 private:
  static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* target);
  static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* target);
  static int OnTransferInfo(void* target, curl_off_t, curl_off_t received, curl_off_t, curl_off_t);
  // Whether the bytes that came keep up with the lowest rate once the grace has passed.
  bool KeepsPace(std::int64_t received);
  std::size_t Write(const char* data, std::size_t size);
  // Ends the transfer (libcurl reads 0 as a write error) for the reason given.
  std::size_t Halt(Stop why, std::string text);
  bool Decide();
  bool CloseOut(std::string& why);
  void Fail(DownloadOutcome outcome, HttpResult http, bool dropPart);
  // The reply is whole in the part file: checked, then renamed to the file.
  void Complete(HttpResult http);

  std::FILE* out_ = nullptr;
  // Bytes of the part file kept from before.
  std::int64_t offset_ = 0;
  std::int64_t written_ = 0;
  // From the reply's Content-Range.
  std::int64_t rangeStart_ = -1;
  bool decided_ = false;
  bool resumed_ = false;
  Stop stop_ = Stop::None;
  std::string stopText_;
  std::chrono::steady_clock::time_point started_;
  double graceSeconds_ = 0;
  double minBytesPerSecond_ = 1;
};

}  // namespace nk
