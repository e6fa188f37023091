// The share plug-in's wrapper, a scene-wide singleton: hands a message, a link and a picture
// file to the system's share sheet through the engine's ShareBridge. Each share sets a new
// activity listener first, which only logs what the plug-in reports back.
#pragma once

#include <string>
#include <string_view>

#include "foundation/scene/Singleton.h"
#include "platform/device/ShareBridgePort.h"

namespace nk {

class SocialPost final : public Singleton<SocialPost> {
 public:
  static constexpr std::string_view METHOD_NAME = "Share";

  // The plug-in's listener: its result codes go to the log, nothing else.
  class SocialPostActivityListener final : public ShareActivityListener {
   public:
    void onActivityResult(int requestCode, int resultCode) override;
  };

  // The message, the link (may be empty) and the picture's path, in that order. A failure
  // of the plug-in (JavaException) reaches the caller; the plug-in's object is released in
  // any case.
  void Share(const std::string& message, const std::string& link, const std::string& imagePath);
};

}  // namespace nk
