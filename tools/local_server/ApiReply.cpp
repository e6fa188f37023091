/*
 * Builds the JSON answers of the endpoints and picks the HTTP status that goes with an error code.
 */
#include "tools/local_server/ApiReply.h"

#include "foundation/server/constants/ErrorCode.h"


namespace nk::localserver {

using Constants::ErrorCode;

ApiReply ApiReply::Ok(const nlohmann::ordered_json& fields) {
  ApiReply reply;
  reply.body["code"] = ErrorCode::SUCCESS;
  // A "code" among the fields is skipped, so it cannot replace the success code set above.
  for (const auto& [key, value] : fields.items())
    if (key != "code") reply.body[key] = value;
  return reply;
}

ApiReply ApiReply::Error(std::int64_t resultCode) {
  ApiReply reply;
  reply.status = StatusFor(resultCode);
  reply.body["code"] = resultCode;
  return reply;
}

int ApiReply::StatusFor(std::int64_t resultCode) {
  // The single codes come before the range test, so they would keep their own status even inside
  // that range.
  if (resultCode == ErrorCode::AUTHENTICATION_ACCOUNT_LOCKED) return 403;
  if (resultCode == ErrorCode::MAINTENANCE_MODE) return 503;
  if (resultCode >= ErrorCode::AUTHENTICATION_LOGIN_FAILED && resultCode <= ErrorCode::AUTHENTICATION_VELTRALOGIN_FAILED)
    return 401;
  return 400;
}

}  // namespace nk::localserver
