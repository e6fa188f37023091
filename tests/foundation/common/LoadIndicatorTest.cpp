#include "foundation/common/LoadIndicator.h"

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace nk {
namespace {

TEST(LoadIndicator, StaysUpUntilTheLastOfOverlappingRequestsEnds) {
  Engine engine;
  GameObject& indicator = engine.scenes().active().CreateObject("Indicator");
  indicator.SetActive(false);
  auto& loading = engine.scenes().active().CreateObject("LoadIndicator").AddComponent<LoadIndicator>();
  loading.indicatorObject = &indicator;

  // Each step: Show (+1) or Hide (-1), then whether the indicator shows.
  struct Step {
    int call;
    bool shown;
  };
  const Step steps[] = {
      {-1, false},  // a stray Hide first changes nothing
      {+1, true},  {+1, true},  {-1, true},  // the first request to end leaves it up
      {-1, false}, {-1, false},              // the last hides it; more Hides stay at zero
      {+1, true},  {-1, false},
  };
  for (const Step& step : steps) {
    if (step.call > 0) {
      loading.Show();
    } else {
      loading.Hide();
    }
    EXPECT_EQ(indicator.activeSelf(), step.shown) << "after " << loading.showCount() << " shows";
    EXPECT_EQ(loading.isShown(), step.shown);
  }
  EXPECT_EQ(loading.showCount(), 0);
}

TEST(LoadIndicator, WithoutAnIndicatorObjectItOnlyCounts) {
  Engine engine;
  auto& loading = engine.scenes().active().CreateObject("LoadIndicator").AddComponent<LoadIndicator>();
  loading.Show();
  EXPECT_EQ(loading.showCount(), 1);
  EXPECT_FALSE(loading.isShown());
  loading.Hide();
  EXPECT_EQ(loading.showCount(), 0);
}

}  // namespace
}  // namespace nk
