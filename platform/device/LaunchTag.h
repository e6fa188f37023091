// The id of the notification that launched the app: the static field "tag" of the
// notification plug-in's message receiver. On the desktop the notifier starts the app with
// "--tag <id>" when its notification is activated, and the front-end puts that id here.
// Empty when the app was started otherwise. One per engine (LaunchTag::Of).
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Engine.h"

namespace nk {

class LaunchTag : public PerEngine<LaunchTag> {
 public:
  static constexpr std::string_view kReceiverClass = "jp.co.brannik.plugin.LocalNotificationReceiver";
  static constexpr std::string_view kField = "tag";

  explicit LaunchTag(Engine& /*engine*/) {}

  const std::string& tag() const { return tag_; }
  // Only a notification id is taken (digits, at most 12 of them); anything else is logged and
  // leaves the tag empty.
  void Set(std::string_view tag);

 private:
  std::string tag_;
};

}  // namespace nk
