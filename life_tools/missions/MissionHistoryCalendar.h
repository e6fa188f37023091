// The mission history calendar's side that the history page drives: built when the page is
// shown, removed when it is left.
#pragma once

#include "platform/core/Component.h"

namespace nk {

class MissionHistoryCalendar : public Component {
 public:
  virtual void CalendarInitialize() = 0;
  virtual void DestroyCalendar() = 0;
};

}  // namespace nk
