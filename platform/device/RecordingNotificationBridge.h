// A notification port that keeps every call it is given, in order, and schedules nothing.
#pragma once

#include <vector>

#include "platform/device/NotificationBridgePort.h"

namespace nk {

class RecordingNotificationBridge final : public NotificationBridgePort {
 public:
  void CallStatic(const JavaCall& call) override { calls_.push_back(call); }
  const std::vector<JavaCall>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  std::vector<JavaCall> calls_;
};

}  // namespace nk
