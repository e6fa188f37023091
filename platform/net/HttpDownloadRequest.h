// One GET whose body goes to a file. The bytes collect in a part file; only a complete
// reply that matches the expected size and SHA-256 (when given) is renamed to the file,
// so the file is never seen half written. A part file left by an earlier attempt is
// resumed with a range request; a peer that answers the whole file instead restarts it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/HttpRequest.h"

namespace nk {

struct HttpDownloadRequest {
  std::string url;
  // The finished file; its folder is made when missing.
  std::filesystem::path file;
  // Where the bytes collect; empty: the file's name with ".part" added.
  std::filesystem::path partFile;
  // When not negative: a reply longer than this is stopped and thrown away, and a shorter
  // one fails the check.
  std::int64_t expectedSize = -1;
  // Without an expected size, when not negative: a reply longer than this is stopped and
  // thrown away (a file of unknown size that must stay small, such as a catalog).
  std::int64_t maxSize = -1;
  // Lower-case hex; when set, the bytes must have this SHA-256.
  std::string expectedSha256;
  std::vector<HttpHeader> headers;

  // The most bytes the file may have: the expected size, else maxSize; -1 when unbounded.
  std::int64_t SizeBound() const { return expectedSize >= 0 ? expectedSize : maxSize; }

  std::filesystem::path PartFile() const {
    if (!partFile.empty()) return partFile;
    std::filesystem::path part = file;
    part += ".part";
    return part;
  }
};

}  // namespace nk
