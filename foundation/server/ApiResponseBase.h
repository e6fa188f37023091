// Base of the typed reply records: the server's result code, 0 on success.
#pragma once

#include <nlohmann/json.hpp>

namespace nk {

struct ApiResponseBase {
  int code = 0;

  void ReadFrom(const nlohmann::json& object);
};

}  // namespace nk
