#include "life_tools/camera/WebCamera.h"

#include "foundation/sound/SoundManager.h"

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

}  // namespace nk
