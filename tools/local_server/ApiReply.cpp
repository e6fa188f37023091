#include "tools/local_server/ApiReply.h"

#include "tools/local_server/ResultCode.h"

namespace nk::localserver {

ApiReply ApiReply::Ok(const nlohmann::ordered_json& fields) {
  ApiReply reply;
  reply.body["code"] = code::kSuccess;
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
  if (resultCode == code::kAccountLocked) return 403;
  if (resultCode == code::kMaintenance) return 503;
  if (resultCode >= code::kLoginFailed && resultCode <= code::kMemberLoginFailed) return 401;
  return 400;
}

}  // namespace nk::localserver
