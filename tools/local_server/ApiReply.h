// One answer of an API endpoint: the HTTP status and the JSON object sent back. Errors go
// out with an error status and {"code": <result code>}; successes carry "code" 0 first.
#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "platform/fields/JsonFieldWriter.h"

namespace nk::localserver {

struct ApiReply {
  int status = 200;
  nlohmann::ordered_json body = nlohmann::ordered_json::object();

  // {"code": 0} followed by the fields, in their order.
  static ApiReply Ok(const nlohmann::ordered_json& fields = nlohmann::ordered_json::object());
  // {"code": 0} followed by the record's fields, in its list's order.
  template <FieldRecord T>
  static ApiReply Ok(const T& record) {
    return Ok(WriteJsonFields(record));
  }
  static ApiReply Error(std::int64_t code);
  // The error status that goes with a code: 401 for the authentication codes, 403 for a
  // locked account, 503 for maintenance, 400 for the rest.
  static int StatusFor(std::int64_t code);
};

}  // namespace nk::localserver
