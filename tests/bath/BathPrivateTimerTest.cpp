// The plan's timer: the recommended length in whole minutes and how the timer screen shows it.
#include "bath/BathPrivateTimerManager.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/persist/UserInformationRepository.h"

namespace nk {
namespace {

TEST(BathPrivateTimer, TheLengthShowsAsMinutesAndSecondsAndNoneAsItsSentence) {
  struct Case {
    float bestTime;
    int minutes;
    std::string text;
  };
  const Case cases[] = {
      {11, 11, "11:00"},
      {5, 5, "05:00"},
      {29, 29, "29:00"},
      {100, 100, "100:00"},  // minutes of 100 or more are written in full
      {0, 0, std::string(BathPrivateTimerManager::kNoTimeText)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bestTime);
    UserInformationRepository user;
    user.bestTime = c.bestTime;
    EXPECT_EQ(BathPrivateTimerManager::Minutes(user), c.minutes);
    EXPECT_EQ(BathPrivateTimerManager::TimeText(c.minutes), c.text);
  }
}

}  // namespace
}  // namespace nk
