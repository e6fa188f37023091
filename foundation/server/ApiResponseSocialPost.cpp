/*
 * Reads the result code through the base, then the new coin total.
 */
#include "foundation/server/ApiResponseSocialPost.h"

#include "foundation/server/ReplyFields.h"

namespace nk {

void ApiResponseSocialPost::ReadFrom(const nlohmann::json& object) {
  ApiResponseBase::ReadFrom(object);
  ReadReplyField(object, "coin", coin);
}

}  // namespace nk
