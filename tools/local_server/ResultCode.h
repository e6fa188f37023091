// The result codes the server puts in the "code" of its replies.
#pragma once

#include <cstdint>

namespace nk::localserver::code {

// The only code below eight digits; every other value here is a failure or a notice to the app.
inline constexpr std::int64_t kSuccess = 0;
// The login, session and account codes run without a gap from 10000000 to 10000006.
inline constexpr std::int64_t kLoginFailed = 10000000;
inline constexpr std::int64_t kTokenExpired = 10000001;
inline constexpr std::int64_t kSessionInvalid = 10000002;
inline constexpr std::int64_t kAccountInvalid = 10000003;
inline constexpr std::int64_t kUserInvalid = 10000004;
inline constexpr std::int64_t kAccountLocked = 10000005;
inline constexpr std::int64_t kMemberLoginFailed = 10000006;
// Request errors: 10010000 to 10010003.
inline constexpr std::int64_t kParameterInvalid = 10010000;
inline constexpr std::int64_t kParameterValidationFailed = 10010001;
inline constexpr std::int64_t kParameterParseFailed = 10010002;
inline constexpr std::int64_t kMethodInvalid = 10010003;
// This group has a single entry, and it ends in 2, not 0.
inline constexpr std::int64_t kTransactionError = 10020002;
inline constexpr std::int64_t kMaintenance = 10030000;
// The two version codes start a range of their own at 11000000.
inline constexpr std::int64_t kNewVersionAvailable = 11000000;
inline constexpr std::int64_t kVersionHeaderMissing = 11000001;

}  // namespace nk::localserver::code
