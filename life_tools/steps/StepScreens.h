// The look of the steps screen: "StepsMenu" with the counter's panel "StepCounter" (today's
// steps "StepCount", the distance "StepLength", the notice "StepNotice"), the hidden panel
// "StepUnauthorized" and the calendar button "StepsCalendar".
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

void AddStepsScreen(const HomeScreenParts& home);

}  // namespace nk
