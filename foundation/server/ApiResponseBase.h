// Base of the typed reply records: the server's result code, 0 on success. Each record's
// field list names its reply keys (code first), and DecodeReply reads a reply through it.
#pragma once

#include "platform/fields/Fields.h"

namespace nk {

struct ApiResponseBase {
  int code = 0;

  NK_FIELDS(code)
};

}  // namespace nk
