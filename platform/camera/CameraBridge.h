// The camera plug-in in use by one engine (CameraBridge::Of) and the camera permission: no
// cameras until the front-end installs a plug-in; the permission granted unless a test or a
// setting says otherwise. A request of the permission answers with requestAnswer.
#pragma once

#include <memory>
#include <optional>

#include "platform/camera/CameraDevice.h"
#include "platform/camera/CameraPluginPort.h"
#include "platform/core/Engine.h"

namespace nk {

enum class CameraPermission { Granted, Refused };

class CameraBridge : public PerEngine<CameraBridge> {
 public:
  explicit CameraBridge(Engine& /*engine*/) : port_(std::make_unique<NoCameraPlugin>()) {}

  CameraPluginPort& port() { return *port_; }
  // Forgets the device list made from the earlier plug-in.
  void SetPort(std::unique_ptr<CameraPluginPort> port);

  // The device list, asked of the plug-in until it names a camera, then kept.
  const std::vector<CameraDevice>& devices();

  CameraPermission permission = CameraPermission::Granted;
  // What the permission becomes when it is requested; none while the user has not answered.
  std::optional<CameraPermission> requestAnswer = CameraPermission::Granted;
  void RequestPermission() {
    if (requestAnswer) permission = *requestAnswer;
  }

 private:
  std::unique_ptr<CameraPluginPort> port_;
  std::vector<CameraDevice> devices_;
};

}  // namespace nk
