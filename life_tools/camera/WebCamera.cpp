/*
 * Puts permission, device check and shutter sound beside one NativeCamera; these helpers are
 * static, so they need no open camera. AskForCamera looks at the permission first and the device
 * list second, so a refusal is reported even where there is no camera at all.
 */
#include "life_tools/camera/WebCamera.h"

#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"

namespace nk {

WebCamera::WebCamera(Engine& engine, const std::string& deviceName, int requestedWidth, int requestedHeight,
                     int requestedFPS)
    : webCamera_(std::make_unique<NativeCamera>(engine)) {
  webCamera_->Open(deviceName, requestedWidth, requestedHeight, requestedFPS);
}

void WebCamera::PlayShutterSound(Engine& engine) {
  if (SoundManager* sound = SoundManager::InScene(engine)) sound->PlaySe(kShutterSound);
}

bool WebCamera::HasUserAuthorizationCamera(Engine& engine) {
  return CameraBridge::Of(engine).permission == CameraPermission::Granted;
}

Task<void> WebCamera::RequestUserAuthorizationCamera(Engine& engine) {
  CameraBridge::Of(engine).RequestPermission();
  double waited = 0;
  while (!HasUserAuthorizationCamera(engine) && waited < kPermissionWaitSeconds) {
    co_await NextFrame();
    waited += engine.time().deltaTime;
  }
}

Task<CameraAccess> WebCamera::AskForCamera(Engine& engine) {
  if (!HasUserAuthorizationCamera(engine)) co_await RequestUserAuthorizationCamera(engine);
  // Checked again because the wait also ends by timeout: a grant that comes after 0.5 seconds of
  // frame time still gives Refused here.
  if (!HasUserAuthorizationCamera(engine)) {
    Log::Info("許可がありません");
    co_return CameraAccess::Refused;
  }
  if (devices(engine).empty()) {
    Log::Info("カメラがありません");
    co_return CameraAccess::NoCamera;
  }
  co_return CameraAccess::Granted;
}

}  // namespace nk
