#include "platform/camera/CameraBridge.h"

namespace nk {
namespace {

class NoCameraObject final : public CameraObjectPort {
 public:
  void RegisterImageDataCallback(ImageDataCallback /*entry*/) override {}
  bool Request(const std::string& /*deviceName*/, int /*longerSide*/, int /*shorterSide*/, int /*fps*/) override {
    return false;
  }
  bool Open() override { return false; }
  int GetWidth() override { return 0; }
  int GetHeight() override { return 0; }
  void Play() override {}
  void Pause() override {}
  void Stop() override {}
  void Close() override {}
};

}  // namespace

std::unique_ptr<CameraObjectPort> NoCameraPlugin::NewCamera() { return std::make_unique<NoCameraObject>(); }

void CameraBridge::SetPort(std::unique_ptr<CameraPluginPort> port) {
  port_ = std::move(port);
  devices_.clear();
}

const std::vector<CameraDevice>& CameraBridge::devices() {
  if (!devices_.empty()) return devices_;
  const std::vector<std::string> ids = port_->GetCameraId();
  // An empty list is not kept: a camera plugged in later is found on the next call.
  for (std::size_t i = 0; i < ids.size(); ++i) devices_.push_back({ids[i], port_->IsFrontFacing(static_cast<int>(i))});
  return devices_;
}

}  // namespace nk
