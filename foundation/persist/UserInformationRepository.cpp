/*
 * Works out the app's time and the bath timer's reading from the device clock and stored times.
 */
#include "foundation/persist/UserInformationRepository.h"

#include "platform/core/Now.h"

namespace nk {

DateTime UserInformationRepository::serverNowTime(const Clock& clock) const {
  return serverLoginTime + login_Elapsed_Time(clock);
}

TimeSpan UserInformationRepository::login_Elapsed_Time(const Clock& clock) const { return LocalNow(clock) - localLoginTime; }

float UserInformationRepository::CalTimer(const Clock& clock) {
  // With saveTime 600 and 9 min 58.5 s left, whole is 598, elapsedTime becomes 2 and the result is
  // 598.5.
  const TimeSpan span = alarmTime - LocalNow(clock);
  const int whole = span.Minutes() * 60 + span.Seconds();
  elapsedTime = saveTime - whole;
  return static_cast<float>(whole) + static_cast<float>(span.Milliseconds()) / 1000.0f;
}

}  // namespace nk
