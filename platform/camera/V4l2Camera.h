// The camera plug-in over Video4Linux2: the machine's webcams. The device list is every
// /dev/videoN that captures video; a camera object opens its device, asks for the requested
// size and rate in a YUV format (planar 4:2:0, NV12 or YUYV, whichever the device offers
// first), maps the driver's buffers, and on a thread of its own repacks each frame into the
// planar 4:2:0 layout the conversion reads (Y, U, V planes, chroma samples next to each
// other) before handing it to the entry. A webcam faces the user and is not rotated.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/camera/CameraPluginPort.h"

namespace nk {

class V4l2CameraPlugin final : public CameraPluginPort {
 public:
  // Looks for devices under this folder (the system's /dev unless a test names another).
  explicit V4l2CameraPlugin(std::filesystem::path deviceFolder = "/dev") : folder_(std::move(deviceFolder)) {}

  std::vector<std::string> GetCameraId() override;
  bool IsFrontFacing(int /*index*/) override { return true; }
  int GetCameraRotation(const std::string& /*deviceName*/) override { return 0; }
  int GetDeviceRotation() override { return 0; }
  std::unique_ptr<CameraObjectPort> NewCamera() override;

  // Whether the machine has a webcam that V4L2 can open.
  static bool Available(const std::filesystem::path& deviceFolder = "/dev");

 private:
  std::filesystem::path folder_;
};

}  // namespace nk
