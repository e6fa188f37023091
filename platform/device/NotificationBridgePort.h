// The device's notification plug-in as a port: static Java calls by class and method name
// (see JavaCall). DesktopNotificationBridge plays the plug-in on the desktop;
// RecordingNotificationBridge keeps the calls for tests and headless runs.
#pragma once

#include "platform/device/JavaCall.h"

namespace nk {

class NotificationBridgePort {
 public:
  virtual ~NotificationBridgePort() = default;
  // Makes the call or throws JavaException; nothing comes back.
  virtual void CallStatic(const JavaCall& call) = 0;
};

}  // namespace nk
