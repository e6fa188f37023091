// The notification port in use by one engine (NotificationBridge::Of): a recording one until
// the front-end installs another.
#pragma once

#include <memory>

#include "platform/device/NotificationBridgePort.h"
#include "platform/device/RecordingNotificationBridge.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;

class NotificationBridge : public PerEngine<NotificationBridge> {
 public:
  explicit NotificationBridge(Engine& engine);

  void CallStatic(const JavaCall& call) { port_->CallStatic(call); }
  void SetPort(std::unique_ptr<NotificationBridgePort> port) { port_ = std::move(port); }
  NotificationBridgePort& port() { return *port_; }
  // The recording port in use, or null when another one is installed.
  RecordingNotificationBridge* recorder() { return dynamic_cast<RecordingNotificationBridge*>(port_.get()); }

 private:
  std::unique_ptr<NotificationBridgePort> port_;
};

}  // namespace nk
