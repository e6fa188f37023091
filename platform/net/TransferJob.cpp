/*
 * Small helpers for transfers: seconds become libcurl's milliseconds, header names are compared,
 * and libcurl's end codes fold into the few transport errors callers see.
 */
#include "platform/net/TransferJob.h"

#include <algorithm>
#include <cctype>

namespace nk {

// Adding 0.5 rounds to the nearest: 0.0016 s gives 2 ms, where the cast alone gives 1.
long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000 + 0.5); }

bool SameHeaderName(std::string_view a, std::string_view b) {
  // Names of different lengths are unequal; tolower needs unsigned char values.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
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
    case CURLE_FILESIZE_EXCEEDED:
      return TransportError::TooLarge;
    // Unlisted codes, such as a failed name lookup, land here.
    default:
      return TransportError::ConnectionFailed;
  }
}

}  // namespace nk
