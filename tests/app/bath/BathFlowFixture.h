// What the bath's flows in the app share: an account on its home with the bath open to it,
// the stepped device clock, the bath's screens by type, and the companion's lines read out.
#pragma once

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "tests/support/AppFlow.h"
#include "ui/menu/MenuManager.h"

namespace nk::testing {

class BathFlowFixture : public ::testing::Test {
 protected:
  BathFlowFixture() {
    flow.EnterHome();
    flow.user().bath_flag = 1;
  }
  ManualClock& clock() { return dynamic_cast<ManualClock&>(flow.engine().clock()); }
  template <class M>
  M* Menu() {
    return MenuManager::InScene(flow.engine())->Find<M>();
  }
  // Reads the companion's line to its end, a tap a frame, so the screen takes taps again.
  bool Listen() { return flow.ReadTalkToItsEnd(); }
  // The bath top from the home, its greeting read.
  void OpenBathTop() {
    ASSERT_TRUE(Listen());
    flow.Tap("BathButton");
    ASSERT_TRUE(flow.MenuShown("BathTop"));
    ASSERT_TRUE(Listen());
  }
  // The device clock moves on while the app runs frames, as a bath in the tub does.
  void Wait(double seconds) {
    clock().Advance(seconds);
    flow.Frames(2);
  }

  AppFlow flow;
};

}  // namespace nk::testing
