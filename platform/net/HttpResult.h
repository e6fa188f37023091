// What a request ended with: the HTTP status and the body as the peer sent them, or the kind
// of transport failure. A failure carries no body.
#pragma once

#include <string>
#include <string_view>

namespace nk {

enum class TransportError {
  None,
  // The connect or the whole-request time-out ran out.
  Timeout,
  // No connection, or it broke before the reply was whole.
  ConnectionFailed,
  // The peer's certificate was not trusted or did not name the host, or the handshake failed.
  TlsFailure,
  // Refused before any network use: a URL outside the allowed schemes and hosts, or a header
  // that is not a single line.
  Refused,
  // The client was destroyed while the request was in flight.
  Cancelled,
  // The reply's body was longer than the client keeps (HttpClientOptions::maxReplyBytes).
  TooLarge,
};

std::string_view TransportErrorName(TransportError error);

struct HttpResult {
  TransportError error = TransportError::None;
  // The reply's status; 0 when none came.
  long status = 0;
  std::string body;
  // The transport's own description of a failure (never holds a body); empty on success.
  std::string errorText;

  bool ok() const { return error == TransportError::None; }
};

}  // namespace nk
