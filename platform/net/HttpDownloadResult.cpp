/*
 * Turns a download's outcome into a short fixed text; the views point at string literals, so they
 * stay valid, and an unlisted value gives "?".
 */
#include "platform/net/HttpDownloadResult.h"

namespace nk {

std::string_view DownloadOutcomeName(DownloadOutcome outcome) {
  switch (outcome) {
    case DownloadOutcome::Complete: return "complete";
    case DownloadOutcome::HttpStatus: return "HTTP status";
    case DownloadOutcome::TransportFailed: return "transport failed";
    case DownloadOutcome::Corrupt: return "corrupt";
    case DownloadOutcome::FileError: return "file error";
  }
  return "?";
}

}  // namespace nk
