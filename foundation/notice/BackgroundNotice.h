// A notification that speaks for a screen while the app is away, such as the running bath's
// "time is up": scheduled as the app leaves for the background (the focus lost or the pause,
// whichever comes first) and cancelled as it returns (the resume or the focus, whichever
// comes first), so it shows only when its moment comes while the app is away. It is given
// only while both the all and the alarm notification switches are on, the text table holds
// its text and at least one whole second is left to announce. The time left is read once,
// when the app leaves, and is the notification's whole span.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

class BackgroundNotice final : public Component {
 public:
  // The plug-in's id of the notification ("100000" the bath, "200000" the tub).
  std::string id;
  // The text table's key of its text ("push_notification_bathing_" + the companion's id).
  std::string textKey;
  std::string sound = "alarm";
  // The seconds left to announce; none when there is nothing to announce (a paused or an
  // untimed bath).
  std::function<std::optional<double>()> secondsLeft;

  // A notification is waiting for the app's return.
  bool scheduled() const { return scheduled_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Leave();
  void Return();
  std::optional<std::string> Text() const;

  Connection pause_;
  Connection focus_;
  bool scheduled_ = false;
  std::string scheduledText_;
};

}  // namespace nk
