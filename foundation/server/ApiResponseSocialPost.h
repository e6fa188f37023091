// The social-network reward's reply shape: the new coin total. No request reads it typed.
#pragma once

#include "foundation/server/ApiResponseBase.h"

namespace nk {

struct ApiResponseSocialPost : ApiResponseBase {
  int coin = 0;

  NK_FIELDS(code, coin)
};

}  // namespace nk
