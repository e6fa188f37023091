/*
 * Reads the charge from the kernel's power-supply folders and keeps it for a few seconds.
 * PowerSupplyBattery prefers summed amounts and falls back to the mean percentage; Battery asks
 * its port again only when the kept reading is too old.
 */
#include "platform/device/Battery.h"

#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <system_error>

namespace nk {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadWord(const fs::path& file) {
  std::ifstream in(file);
  std::string word;
  if (!(in >> word)) return std::nullopt;
  return word;
}

std::optional<long long> ReadNumber(const fs::path& file) {
  const std::optional<std::string> word = ReadWord(file);
  if (!word) return std::nullopt;
  long long value = 0;
  const char* end = word->data() + word->size();
  const auto [stop, error] = std::from_chars(word->data(), end, value);
  // The whole word must be a number of 0 or more: "12x" and "-5" both give none.
  if (error != std::errc() || stop != end || value < 0) return std::nullopt;
  return value;
}

// Energy (µWh) or charge (µAh) now and when full, whichever the battery reports.
bool AddAmounts(const fs::path& battery, long long& now, long long& full) {
  for (const char* kind : {"energy", "charge"}) {
    const auto n = ReadNumber(battery / (std::string(kind) + "_now"));
    const auto f = ReadNumber(battery / (std::string(kind) + "_full"));
    if (n && f && *f > 0) {
      now += *n;
      full += *f;
      return true;
    }
  }
  return false;
}

}  // namespace

float PowerSupplyBattery::Level() {
  std::error_code ec;
  int batteries = 0, withAmounts = 0, withCapacity = 0;
  long long now = 0, full = 0, capacitySum = 0;
  // A folder that cannot be opened yields no entries, which counts as having no battery.
  for (const auto& entry : fs::directory_iterator(folder_, ec)) {
    const fs::path& supply = entry.path();
    if (ReadWord(supply / "type") != "Battery") continue;
    // Only an explicit 0 skips the battery; a missing "present" file does not.
    if (const auto present = ReadNumber(supply / "present"); present && *present == 0) continue;
    ++batteries;
    if (AddAmounts(supply, now, full)) ++withAmounts;
    if (const auto capacity = ReadNumber(supply / "capacity"); capacity && *capacity <= 100) {
      ++withCapacity;
      capacitySum += *capacity;
    }
  }
  if (batteries == 0) return 1;
  // Used only if every battery gave amounts: 20 of 50 and 40 of 50 make 0.6. Readings above full
  // are capped at 1.
  if (withAmounts == batteries) return now >= full ? 1.0f : static_cast<float>(static_cast<double>(now) / full);
  if (withCapacity == batteries) return static_cast<float>(static_cast<double>(capacitySum) / batteries / 100);
  return -1;
}

Battery::Battery(Engine& engine) : engine_(engine), port_(std::make_unique<PowerSupplyBattery>()) {}

float Battery::Level() {
  const double now = engine_.time().realtimeSinceStartup;
  if (readAt_ < 0 || now - readAt_ >= kRefreshSeconds) {
    level_ = port_->Level();
    readAt_ = now;
  }
  return level_;
}

void Battery::SetPort(std::unique_ptr<BatteryPort> port) {
  port_ = std::move(port);
  // Makes the next Level ask the new port at once.
  readAt_ = -1;
}

}  // namespace nk
