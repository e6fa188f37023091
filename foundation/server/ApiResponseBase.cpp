/*
 * Reads the result code, which the derived replies' readers take first.
 */
#include "foundation/server/ApiResponseBase.h"

#include "foundation/server/ReplyFields.h"

namespace nk {

void ApiResponseBase::ReadFrom(const nlohmann::json& object) { ReadReplyField(object, "code", code); }

}  // namespace nk
