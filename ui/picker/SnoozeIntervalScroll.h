// A component the snooze interval's wheel carries in the scenes; it holds no data and does
// nothing (the wheel itself is an InfTimeScrollController in the five-step mode).
#pragma once

#include "platform/core/Component.h"

namespace nk {

class SnoozeIntervalScroll final : public Cloneable<SnoozeIntervalScroll> {};

}  // namespace nk
