// The camera as the screens use it: one NativeCamera with the camera permission and the
// shutter sound beside it. The constructor opens the camera and ignores the result; a
// later Play tries once more and throws InvalidOperation when the camera still cannot open.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/camera/NativeCamera.h"
#include "platform/core/Engine.h"
#include "platform/core/Task.h"

namespace nk {

// What a screen that wants the camera is left with once it asked.
enum class CameraAccess { Granted, Refused, NoCamera };

class WebCamera {
 public:
  // The shutter's sound effect: our own click of a camera's shutter.
  static constexpr const char* kShutterSound = "SE_020";
  // How long a permission request is waited for, in frame time.
  static constexpr double kPermissionWaitSeconds = 0.5;

  WebCamera(Engine& engine, const std::string& deviceName, int requestedWidth, int requestedHeight, int requestedFPS);

  static const std::vector<CameraDevice>& devices(Engine& engine) { return NativeCamera::devices(engine); }

  // Null while the camera is closed.
  const std::shared_ptr<LiveTexture>& texture() const { return webCamera_->texture(); }
  int videoRotationAngle() const { return webCamera_->videoRotationAngle(); }
  bool videoVerticallyMirrored() const { return false; }
  const std::string& deviceName() const { return webCamera_->deviceName(); }
  void SetDeviceName(std::string name) { webCamera_->SetDeviceName(std::move(name)); }
  bool isPlaying() const { return webCamera_->isPlaying(); }

  void Play() { webCamera_->Play(); }
  void Pause() { webCamera_->Pause(); }
  void Stop() { webCamera_->Stop(); }
  bool Open() { return webCamera_->Open(); }
  void Close() { webCamera_->Close(); }
  void Destroy() { webCamera_->Destroy(); }
  NativeCamera& native() { return *webCamera_; }

  static void PlayShutterSound(Engine& engine);
  static bool HasUserAuthorizationCamera(Engine& engine);
  // Asks for the permission, then waits frame by frame until it is granted or
  // kPermissionWaitSeconds of frame time have passed; the caller checks the grant again.
  static Task<void> RequestUserAuthorizationCamera(Engine& engine);
  // The screens' first steps: the permission asked for when it is missing (logged
  // "許可がありません" when still refused), then the device list (logged "カメラがありません"
  // when empty).
  static Task<CameraAccess> AskForCamera(Engine& engine);

 private:
  std::unique_ptr<NativeCamera> webCamera_;
};

}  // namespace nk
