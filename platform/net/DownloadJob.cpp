/*
 * Runs one download as a libcurl transfer on the worker thread: Prepare measures the part file and
 * sets the options, the header and data callbacks then fill the part, and Finish sorts out how it
 * ended. A callback that wants to stop records the reason in stop_ and stopText_ and gives libcurl
 * a value that ends the transfer; Finish looks at that reason before libcurl's own code. Complete
 * checks the part and renames it. Each path through Finish hands one result to deliver.
 */
#include "platform/net/DownloadJob.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "platform/crypto/Crypto.h"

namespace nk {

// Still open only when the job is dropped before Finish closed the file, as for a transfer
// cancelled half way; the part stays on disk for a later try.
DownloadJob::~DownloadJob() {
  if (out_) std::fclose(out_);
}

std::size_t DownloadJob::OnHeader(char* data, std::size_t size, std::size_t count, void* target) {
  auto& job = *static_cast<DownloadJob*>(target);
  const std::string_view line(data, size * count);
  // A new status line (after an interim reply) starts the headers anew.
  if (line.starts_with("HTTP/")) job.rangeStart_ = -1;
  constexpr std::string_view kName = "content-range:";
  if (line.size() > kName.size() && SameHeaderName(line.substr(0, kName.size()), kName)) {
    std::string_view value = line.substr(kName.size());
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    constexpr std::string_view kUnit = "bytes ";
    if (value.starts_with(kUnit)) {
      value.remove_prefix(kUnit.size());
      std::int64_t start = -1;
      // Parsing stops at the dash: "bytes 500-999/1000" gives 500. When no number can be read,
      // rangeStart_ is left as it was.
      if (std::from_chars(value.data(), value.data() + value.size(), start).ec == std::errc()) job.rangeStart_ = start;
    }
  }
  return size * count;
}

std::size_t DownloadJob::OnData(char* data, std::size_t size, std::size_t count, void* target) {
  return static_cast<DownloadJob*>(target)->Write(data, size * count);
}

std::size_t DownloadJob::Halt(Stop why, std::string text) {
  stop_ = why;
  stopText_ = std::move(text);
  return 0;  // libcurl ends the transfer with a write error
}

std::size_t DownloadJob::Write(const char* data, std::size_t size) {
  if (!decided_ && !Decide()) return 0;
  // The body of an error status is not kept.
  if (!out_) return size;
  const std::int64_t bound = request.SizeBound();
  // Checked before writing, so this transfer never takes the part past the bound: with 600 bytes
  // kept, 300 written and a bound of 1000, a block of 101 is turned away. A negative bound means
  // no limit.
  if (bound >= 0 && offset_ + written_ + static_cast<std::int64_t>(size) > bound)
    return Halt(Stop::TooLarge, request.expectedSize >= 0
                                    ? "the reply is longer than expected"
                                    : "the reply is longer than the " + std::to_string(bound) + " bytes allowed");
  if (std::fwrite(data, 1, size, out_) != size) return Halt(Stop::WriteFailed, "cannot write " + part.string());
  written_ += static_cast<std::int64_t>(size);
  progress->received.store(offset_ + written_);
  postProgress();
  return size;
}

// At the first bytes of the body: whether they continue the part file, replace it, or are
// an error page.
bool DownloadJob::Decide() {
  decided_ = true;
  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  if (status == 206) {
    // Appending bytes from any other position would corrupt the part. A 206 without a readable
    // Content-Range leaves -1 here and is stopped too.
    if (rangeStart_ != offset_) {
      Halt(Stop::WrongRange, "the peer answered another range than the one asked for");
      return false;
    }
    resumed_ = offset_ > 0;
    out_ = std::fopen(part.c_str(), "ab");
  } else if (status == 200) {
    // The peer sends the file from its start, so the old part is truncated and its bytes no longer
    // count towards the bound or the progress.
    offset_ = 0;
    out_ = std::fopen(part.c_str(), "wb");
  } else {
    return true;
  }
  if (!out_) {
    Halt(Stop::WriteFailed, "cannot open " + part.string());
    return false;
  }
  curl_off_t length = -1;
  curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  // Content-Length covers only what this reply carries: 600 bytes kept and 400 announced make a
  // total of 1000.
  if (request.expectedSize < 0 && length >= 0) progress->total.store(offset_ + length);
  progress->received.store(offset_);
  return true;
}

bool DownloadJob::Prepare(const HttpClientOptions& options) {
  std::error_code error;
  std::filesystem::create_directories(request.file.parent_path(), error);
  if (!part.parent_path().empty()) std::filesystem::create_directories(part.parent_path(), error);
  const auto kept = std::filesystem::file_size(part, error);
  offset_ = error ? 0 : static_cast<std::int64_t>(kept);
  if (request.SizeBound() >= 0 && offset_ > request.SizeBound()) {
    std::filesystem::remove(part, error);
    offset_ = 0;
  }
  progress->total.store(request.expectedSize);
  // A part as long as the file was finished before: it only needs its check.
  if (request.expectedSize > 0 && offset_ == request.expectedSize) {
    resumed_ = true;
    HttpResult http;
    http.status = 206;
    // No transfer runs here: Complete delivers the result, and false tells the worker not to start
    // the handle.
    Complete(std::move(http));
    return false;
  }
  if (offset_ > 0) headers = curl_slist_append(headers, ("Range: bytes=" + std::to_string(offset_) + "-").c_str());
  // Set again because appending to an empty list gives a new head, which the worker's earlier call
  // did not see.
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnData);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  // A long file may take long, in proportion to its size; a stalled one may not.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS,
                   Milliseconds(HttpClient::DownloadDeadlineSeconds(options, request.SizeBound())));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // libcurl takes whole seconds, so 2.5 becomes 3, and the floor of 1 keeps the check on, as 0
  // would switch it off.
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(std::ceil(options.requestTimeoutSeconds))));
  // A host that sends a byte now and then never stalls: past the grace of the request
  // time-out, what came must keep up with the lowest rate, so the whole is bounded by the
  // bytes actually sent, not by the size bound's deadline.
  started_ = std::chrono::steady_clock::now();
  graceSeconds_ = options.requestTimeoutSeconds;
  minBytesPerSecond_ = static_cast<double>(options.downloadMinBytesPerSecond);
  // libcurl calls the transfer info function only while NOPROGRESS is 0.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnTransferInfo);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  return true;
}

int DownloadJob::OnTransferInfo(void* target, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  return static_cast<DownloadJob*>(target)->KeepsPace(static_cast<std::int64_t>(received)) ? 0 : 1;
}

// Counts only the bytes of this transfer, not the kept part. With a grace of 30 seconds and a rate
// of 1000, 9000 bytes after 40 seconds fall short of the 10000 owed and end the transfer.
bool DownloadJob::KeepsPace(std::int64_t received) {
  const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
  const double owed = (elapsed - graceSeconds_) * minBytesPerSecond_;
  if (owed <= 0 || static_cast<double>(received) >= owed) return true;
  stop_ = Stop::TooSlow;
  stopText_ = "the reply came slower than " + std::to_string(static_cast<std::int64_t>(minBytesPerSecond_)) +
              " bytes a second";
  return false;
}

bool DownloadJob::CloseOut(std::string& why) {
  if (!out_) return true;
  // fwrite may only have filled a buffer; the flush brings out a write error, such as a full disk,
  // before the part is taken as whole.
  const bool closed = std::fflush(out_) == 0 && std::ferror(out_) == 0;
  std::fclose(out_);
  out_ = nullptr;
  if (!closed) why = "cannot write " + part.string();
  return closed;
}

// dropPart decides whether the next download has to start over or can continue from the kept
// bytes.
void DownloadJob::Fail(DownloadOutcome outcome, HttpResult http, bool dropPart) {
  if (dropPart) {
    std::error_code ignored;
    std::filesystem::remove(part, ignored);
  }
  HttpDownloadResult result;
  result.outcome = outcome;
  result.http = std::move(http);
  result.resumed = resumed_;
  deliver(std::move(result));
}

// The part must be closed by now, as its size and hash are read from disk. The rename comes last,
// so request.file is replaced only by a part that passed the checks asked for.
void DownloadJob::Complete(HttpResult http) {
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
    // Compared character by character, so the expected hash must be spelled in the form
    // Sha256HexOfFile returns.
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
  result.resumed = resumed_;
  deliver(std::move(result));
}

void DownloadJob::Finish(CURLcode code) {
  HttpResult http;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &http.status);
  std::string closeText;
  const bool closed = CloseOut(closeText);
  // A halted transfer reaches libcurl as a mere write error or abort, so the recorded reason goes
  // first.
  switch (stop_) {
    case Stop::TooLarge:
    case Stop::WrongRange:
      http.error = TransportError::ConnectionFailed;
      http.errorText = stopText_;
      return Fail(DownloadOutcome::Corrupt, std::move(http), true);
    case Stop::WriteFailed:
      http.errorText = stopText_;
      return Fail(DownloadOutcome::FileError, std::move(http), false);
    case Stop::TooSlow:
      http.error = TransportError::Timeout;
      http.errorText = stopText_;
      return Fail(DownloadOutcome::TransportFailed, std::move(http), false);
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
  if (!decided_ && http.status == 200) {
    // No data callback came, so Decide never opened the part; opening it here for writing also
    // clears any bytes kept from before.
    std::FILE* empty = std::fopen(part.c_str(), "wb");
    if (!empty || std::fclose(empty) != 0) {
      http.errorText = "cannot write " + part.string();
      return Fail(DownloadOutcome::FileError, std::move(http), false);
    }
  }
  Complete(std::move(http));
}

// Called instead of Finish when the transfer could not be made or was cancelled; the part file is
// not touched.
void DownloadJob::Deliver(HttpResult failure) {
  HttpDownloadResult result;
  result.outcome = DownloadOutcome::TransportFailed;
  result.http = std::move(failure);
  deliver(std::move(result));
}

}  // namespace nk
