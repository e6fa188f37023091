// The device's battery as a port: its charge from 0 to 1, or a negative value when the
// device reports none. The desktop reads the kernel's power-supply class; tests and the
// driver set a level. One per engine (Battery::Of), read at most every few seconds.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/Engine.h"

namespace nk {

class BatteryPort {
 public:
  virtual ~BatteryPort() = default;
  virtual float Level() = 0;
};

// The batteries of the kernel's power-supply class (folders of /sys/class/power_supply whose
// "type" is "Battery" and that are present): their energy (or charge) now over full, summed,
// else the mean of their "capacity" percentages. With no battery at all, as on a desktop on
// mains, the level is full (1); batteries that report nothing readable give -1.
class PowerSupplyBattery final : public BatteryPort {
 public:
  static constexpr const char* kDefaultFolder = "/sys/class/power_supply";

  explicit PowerSupplyBattery(std::filesystem::path folder = kDefaultFolder) : folder_(std::move(folder)) {}
  float Level() override;

 private:
  std::filesystem::path folder_;
};

class FixedBattery final : public BatteryPort {
 public:
  explicit FixedBattery(float level) : level_(level) {}
  float Level() override { return level_; }

 private:
  float level_;
};

class Battery : public PerEngine<Battery> {
 public:
  // Seconds of real time a reading is kept.
  static constexpr double kRefreshSeconds = 5;

  // The kernel's power-supply class until another port is set.
  explicit Battery(Engine& engine);

  float Level();
  void SetPort(std::unique_ptr<BatteryPort> port);

 private:
  Engine& engine_;
  std::unique_ptr<BatteryPort> port_;
  float level_ = -1;
  double readAt_ = -1;
};

}  // namespace nk
