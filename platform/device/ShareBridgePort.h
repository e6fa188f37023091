// The device's share plug-in as a port. The app hands it an activity listener, then one
// call on a new object of the plug-in's Java class: "Share" with the message, a link (may be
// empty) and the path of a picture file, in that order. The plug-in opens the system's share
// sheet; what it reports back reaches the listener and is only logged. DesktopShareBridge
// plays the plug-in on the desktop; RecordingShareBridge keeps the calls (headless, tests).
#pragma once

#include <memory>

#include "platform/device/JavaCall.h"

namespace nk {

// The plug-in's activity-result listener interface, which the app implements.
class ShareActivityListener {
 public:
  virtual ~ShareActivityListener() = default;
  virtual void onRestart() {}
  virtual void onStart() {}
  virtual void onResume() {}
  virtual void onPause() {}
  virtual void onStop() {}
  virtual void onActivityResult(int requestCode, int resultCode) = 0;
};

class ShareBridgePort {
 public:
  static constexpr const char* kClassName = "jp.co.brannik.plugin.SocialPost";

  virtual ~ShareBridgePort() = default;
  // The current activity's "setListener".
  virtual void SetListener(std::shared_ptr<ShareActivityListener> listener) = 0;
  // An instance call on a new object of kClassName, released afterwards; throws
  // JavaException when the plug-in fails.
  virtual void CallInstance(const JavaCall& call) = 0;
};

}  // namespace nk
