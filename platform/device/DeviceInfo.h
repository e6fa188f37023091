// What the app tells the operator's server about the machine it runs on: a model name and the
// operating system's name. The model is one fixed generic name for every desktop, never the
// host name or a machine id, so that nothing sent identifies the machine.
#pragma once

#include <string>
#include <string_view>

namespace nk {

struct DeviceInfo {
  static constexpr std::string_view kModel = "Linux Desktop";

  static std::string Model() { return std::string(kModel); }
  // The distribution's pretty name from os-release ("Debian GNU/Linux 12 (bookworm)"), or
  // "Linux" when it cannot be read; printable ASCII only, at most 64 characters.
  static std::string OperatingSystem(std::string_view osReleaseFile = "/etc/os-release");
};

}  // namespace nk
