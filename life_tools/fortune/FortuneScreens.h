// The look of the fortune's three screens, built into the home scene.
#pragma once

#include "title_home/home/HomeScreenParts.h"

namespace nk {

// "DivinationMainMenu" (its draw button "DivinationDraw" and result button
// "DivinationResult"), "DivinationScreenMenu" (its slips "DivinationSlip1" to
// "DivinationSlip3") and "DivinationResultMenu" (the rank "DivinationStar", the message
// "DivinationMessage", the lucky "DivinationFood" and "DivinationItem", and
// "DivinationHome").
void AddFortuneScreens(const HomeScreenParts& home);

}  // namespace nk
