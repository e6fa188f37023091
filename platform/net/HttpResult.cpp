/*
 * Gives each transport error a short fixed text from a string literal; the switch has no default,
 * so a compiler can warn when a new enumerator lacks a name.
 */
#include "platform/net/HttpResult.h"

namespace nk {

std::string_view TransportErrorName(TransportError error) {
  switch (error) {
    case TransportError::None: return "none";
    case TransportError::Timeout: return "timeout";
    case TransportError::ConnectionFailed: return "connection failed";
    case TransportError::TlsFailure: return "TLS failure";
    case TransportError::Refused: return "refused";
    case TransportError::Cancelled: return "cancelled";
    case TransportError::TooLarge: return "reply too large";
  }
  return "?";
}

}  // namespace nk
