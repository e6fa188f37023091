// One request as the transport sends it: the method, the address, the raw body bytes (a
// POST's; a GET has none) and the caller's own headers. Nothing else is added but what HTTP
// itself needs (host, length).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace nk {

struct HttpHeader {
  std::string name;
  std::string value;
};

enum class HttpMethod { Post, Get };

struct HttpRequest {
  std::string url;
  // Sent as is: the caller encodes it (UTF-8 JSON for the operator's API).
  std::string body;
  std::vector<HttpHeader> headers;
  HttpMethod method = HttpMethod::Post;
};

}  // namespace nk
