// Puts the app's clock (UserInformationRepository::serverNowTime) at a chosen server time,
// as a log-in at that moment would; the engine's clock then moves it on.
#pragma once

#include "foundation/persist/UserInformationRepository.h"
#include "platform/core/Clock.h"
#include "platform/core/Now.h"
#include "platform/text/DateTime.h"

namespace nk::testing {

inline void SetServerNow(UserInformationRepository& user, const Clock& clock, DateTime now) {
  user.localLoginTime = LocalNow(clock);
  user.serverLoginTime = now;
}

}  // namespace nk::testing
