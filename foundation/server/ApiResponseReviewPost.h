// The reply of set_receive_review_present.php: nothing beyond the result code.
#pragma once

#include "foundation/server/ApiResponseBase.h"

namespace nk {

struct ApiResponseReviewPost : ApiResponseBase {};

}  // namespace nk
