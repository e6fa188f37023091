// One POST as the transport sends it: the address, the raw body bytes and the caller's own
// headers. Nothing else is added but what HTTP itself needs (host, length).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace nk {

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string url;
  // Sent as is: the caller encodes it (UTF-8 JSON for the operator's API).
  std::string body;
  std::vector<HttpHeader> headers;
};

}  // namespace nk
