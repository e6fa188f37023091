// The share port in use by one engine (ShareBridge::Of): a recording one until the
// front-end installs another.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/device/ShareBridgePort.h"

namespace nk {

// Keeps every call it is given, in order, and shares nothing.
class RecordingShareBridge final : public ShareBridgePort {
 public:
  void SetListener(std::shared_ptr<ShareActivityListener> listener) override { listener_ = std::move(listener); }
  void CallInstance(const JavaCall& call) override { calls_.push_back(call); }
  const std::vector<JavaCall>& calls() const { return calls_; }
  ShareActivityListener* listener() const { return listener_.get(); }

 private:
  std::vector<JavaCall> calls_;
  std::shared_ptr<ShareActivityListener> listener_;
};

class ShareBridge : public PerEngine<ShareBridge> {
 public:
  explicit ShareBridge(Engine& /*engine*/) : port_(std::make_unique<RecordingShareBridge>()) {}

  ShareBridgePort& port() { return *port_; }
  void SetPort(std::unique_ptr<ShareBridgePort> port) { port_ = std::move(port); }
  // The recording port in use, or null when another one is installed.
  RecordingShareBridge* recorder() { return dynamic_cast<RecordingShareBridge*>(port_.get()); }

 private:
  std::unique_ptr<ShareBridgePort> port_;
};

}  // namespace nk
