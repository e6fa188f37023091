// What the screens of the title and home scenes (settings, profile, home) ask of the alarm
// feature, which sits above them: the alarm slots' switches and the scheduling and
// cancelling of the alarm and event notifications through the notification plug-in. The
// scene's AlarmManager implements it; a screen holds it by Ref and, without one, schedules
// nothing.
#pragma once

#include "platform/core/Component.h"

namespace nk {

class AlarmNotificationPort : public Component {
 public:
  static constexpr int kSlotCount = 5;

  // Whether alarm slot 0 to 4 is switched on; false for any other slot.
  virtual bool IsSlotActive(int slot) const = 0;
  // Arms again every switched-on slot whose ring moment has not passed.
  virtual void SetNotification() = 0;
  // Cancels the alarm (and its snoozes) of every switched-on slot.
  virtual void CancelActiveSlots() = 0;
  // Schedules, or cancels, the seasonal, reminder and birthday notifications of the
  // current companion.
  virtual void Eventnotification() = 0;
  virtual void DeleatEventNotification() = 0;
  // Schedules the birthday greeting again (after the birthday was set), when the user's
  // switches allow event notifications.
  virtual void BirthdayNotification() = 0;
};

}  // namespace nk
