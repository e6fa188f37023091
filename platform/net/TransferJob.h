// One transfer on an HttpClient's worker thread, internal to platform/net: the libcurl
// handle with its allowed address and headers. The worker sets the options every transfer
// shares; each kind adds its own (Prepare) and turns the end into its result (Finish).
#pragma once

#include <curl/curl.h>

#include <string>
#include <string_view>

#include "platform/net/AllowedUrl.h"
#include "platform/net/HttpClient.h"
#include "platform/net/HttpResult.h"

namespace nk {

struct TransferJob {
  CurlUrl url;
  curl_slist* headers = nullptr;
  char errorBuffer[CURL_ERROR_SIZE] = {};
  CURL* easy = nullptr;

  virtual ~TransferJob() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
  // Runs on the worker thread; false when the job ended here (its result is delivered).
  virtual bool Prepare(const HttpClientOptions& options) = 0;
  virtual void Finish(CURLcode code) = 0;
  virtual void Deliver(HttpResult failure) = 0;

  std::string ErrorText(CURLcode code) const { return errorBuffer[0] ? errorBuffer : curl_easy_strerror(code); }
};

// The kind of failure a transfer's end code is.
TransportError ErrorKind(CURLcode code);
// libcurl's milliseconds. Seconds are bounded (HttpClientOptions::kMaxSeconds, deadlines of
// bounded sizes), so the conversion cannot overflow.
long Milliseconds(double seconds);
// Header names are compared without case.
bool SameHeaderName(std::string_view a, std::string_view b);

}  // namespace nk
