// One camera of the device list: the id the plug-in gave (usable as a device name) and
// whether it faces the user.
#pragma once

#include <string>

namespace nk {

struct CameraDevice {
  std::string name;
  bool isFrontFacing = false;
  bool operator==(const CameraDevice&) const = default;
};

}  // namespace nk
