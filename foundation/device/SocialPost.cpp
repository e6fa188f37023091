/*
 * Gets the engine's share port, installs a fresh listener and only then makes the plug-in call,
 * with the strings in the order message, link, picture path; nothing is caught here.
 */
#include "foundation/device/SocialPost.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/device/ShareBridge.h"

namespace nk {

void SocialPost::SocialPostActivityListener::onActivityResult(int requestCode, int resultCode) {
  Log::Info("{} {}", requestCode, resultCode);
}

void SocialPost::Share(const std::string& message, const std::string& link, const std::string& imagePath) {
  ShareBridgePort& bridge = ShareBridge::Of(engine()).port();
  bridge.SetListener(std::make_shared<SocialPostActivityListener>());
  bridge.CallInstance(JavaCall{ShareBridgePort::kClassName, std::string(METHOD_NAME), {message, link, imagePath}});
}

}  // namespace nk
