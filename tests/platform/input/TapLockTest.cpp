#include "platform/input/TapLock.h"

#include <gtest/gtest.h>

#include <string>

namespace nk {
namespace {

TEST(TapLock, EachArmingLetsOneTapThrough) {
  struct Case {
    const char* events;  // A arms, T a tap
    const char* acted;   // per tap: 1 acted, 0 ignored
  };
  const Case cases[] = {
      {"TT", "00"},      // never armed: a screen not yet active
      {"ATT", "10"},     // a double tap acts once
      {"ATATT", "110"},  // armed again after a refused input
      {"AATT", "10"},    // arming twice is one arming
  };
  for (const Case& c : cases) {
    TapLock lock;
    std::string acted;
    for (const char* e = c.events; *e; ++e) {
      if (*e == 'A') lock.Arm();
      if (*e == 'T') acted += lock.Take() ? '1' : '0';
    }
    EXPECT_EQ(acted, c.acted) << c.events;
    EXPECT_FALSE(lock.armed()) << c.events;
  }
}

}  // namespace
}  // namespace nk
