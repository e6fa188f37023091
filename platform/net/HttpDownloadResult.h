// What a download ended with: the finished file, or why there is none.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/net/HttpResult.h"

namespace nk {

enum class DownloadOutcome {
  // The file is in place, whole and checked.
  Complete,
  // The peer answered another status than 200 or 206 (in http.status); nothing was kept.
  HttpStatus,
  // The transfer did not end (http.error says how); the bytes so far stay in the part file
  // for a resume.
  TransportFailed,
  // The bytes were not the expected ones (size, hash, or a range other than the one asked
  // for); they were thrown away, so the next attempt starts from the beginning.
  Corrupt,
  // The part file or the file could not be written (http.errorText says why).
  FileError,
};

std::string_view DownloadOutcomeName(DownloadOutcome outcome);

struct HttpDownloadResult {
  DownloadOutcome outcome = DownloadOutcome::TransportFailed;
  // The transport's side: the error kind, the reply's status and a description. The body
  // is never kept.
  HttpResult http;
  // The size of the finished file.
  std::int64_t size = 0;
  // The transfer continued an earlier part file.
  bool resumed = false;

  bool ok() const { return outcome == DownloadOutcome::Complete; }
};

}  // namespace nk
