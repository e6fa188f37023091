/*
 * Gives a new bridge its recording port, so calls work before SetPort.
 */
#include "platform/device/NotificationBridge.h"

#include "platform/core/Engine.h"

namespace nk {

NotificationBridge::NotificationBridge(Engine& /*engine*/) : port_(std::make_unique<RecordingNotificationBridge>()) {}


}  // namespace nk
