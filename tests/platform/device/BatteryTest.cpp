/*
 * Writes small power-supply trees to disk and reads a level back through PowerSupplyBattery, then
 * puts a counting port behind the engine's Battery to see when it reads again. A level is a
 * fraction up to 1, with 1 also standing for no battery and -1 for a battery whose charge cannot
 * be read.
 */
#include "platform/device/Battery.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/TestFiles.h"

namespace nk {
namespace {

using Supply = std::map<std::string, std::string>;

// A power-supply class of the given supplies, each a folder of one-line files.
float LevelOf(const std::map<std::string, Supply>& supplies) {
  testing::TempFolder folder;
  for (const auto& [name, files] : supplies)
    for (const auto& [file, text] : files) testing::WriteFile(folder.path() / name / file, text + "\n");
  // The level is worked out before the locals are destroyed, so the folder still exists while it
  // is read.
  return PowerSupplyBattery(folder.path()).Level();
}

TEST(PowerSupplyBattery, ReadsTheKernelsBatteriesOrFullWithoutOne) {
  EXPECT_EQ(LevelOf({}), 1) << "a desktop without a battery";
  EXPECT_EQ(LevelOf({{"AC", {{"type", "Mains"}, {"online", "1"}}}}), 1);
  EXPECT_FLOAT_EQ(LevelOf({{"BAT0", {{"type", "Battery"}, {"capacity", "70"}}}}), 0.7f);
  // 30000000 / 40000000 = 0.75 wins over the 0.1 that capacity alone would give.
  EXPECT_FLOAT_EQ(LevelOf({{"BAT0", {{"type", "Battery"}, {"energy_now", "30000000"}, {"energy_full", "40000000"},
                                     {"capacity", "10"}}}}),
                  0.75f)
      << "energy is finer than the percentage";
  // 4000 of 8000 in all. The batteries are equally large, so the mean of 0.25 and 0.75 is 0.5 too.
  EXPECT_FLOAT_EQ(LevelOf({{"BAT0", {{"type", "Battery"}, {"charge_now", "1000"}, {"charge_full", "4000"}}},
                           {"BAT1", {{"type", "Battery"}, {"charge_now", "3000"}, {"charge_full", "4000"}}}}),
                  0.5f)
      << "two batteries together";
  // Counting the absent battery as zero would give 0.2.
  EXPECT_FLOAT_EQ(LevelOf({{"BAT0", {{"type", "Battery"}, {"capacity", "40"}}},
                           {"BAT1", {{"type", "Battery"}, {"present", "0"}}}}),
                  0.4f)
      << "an empty bay does not count";
  EXPECT_EQ(LevelOf({{"BAT0", {{"type", "Battery"}, {"capacity", "lots"}}}}), -1) << "nothing readable";
  // A full value of 0 cannot be divided by, and there is no capacity to fall back on.
  EXPECT_EQ(LevelOf({{"BAT0", {{"type", "Battery"}, {"energy_now", "5"}, {"energy_full", "0"}}}}), -1);
  EXPECT_EQ(LevelOf({{"BAT0", {{"type", "Battery"}, {"energy_now", "50"}, {"energy_full", "40"}}}}), 1)
      << "more than full reads as full";
}

// Counts its readings.
struct CountingBattery final : BatteryPort {
  // The port is handed over to the Battery, so the count lives in the test.
  int* reads;
  explicit CountingBattery(int* r) : reads(r) {}
  // The nth reading returns n / 10, so a level tells which reading it came from.
  float Level() override { return static_cast<float>(++*reads) / 10; }
};

TEST(Battery, KeepsAReadingForAFewSecondsOfRealTime) {
  Engine engine;
  int reads = 0;
  Battery& battery = Battery::Of(engine);
  battery.SetPort(std::make_unique<CountingBattery>(&reads));
  EXPECT_FLOAT_EQ(battery.Level(), 0.1f);
  engine.StepSeconds(Battery::kRefreshSeconds - 1);
  EXPECT_FLOAT_EQ(battery.Level(), 0.1f);
  // Brings the total to 0.1 s past the refresh time.
  engine.StepSeconds(1.1);
  EXPECT_FLOAT_EQ(battery.Level(), 0.2f);
  EXPECT_EQ(reads, 2);
}

}  // namespace
}  // namespace nk
