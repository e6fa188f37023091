#include "characters/LeavingController.h"

#include "platform/canvas/Button.h"

namespace nk {

void LeavingController::LeavingInit() {
  notTapTime = 0;
  lotteryResult = {"incoming", "voice"};
  if (callButton)
    if (Button* button = callButton->GetComponent<Button>()) button->SetInteractable(false);
  incomingStart = false;
}

void LeavingController::ResetVariable() {
  notTapTime = 0;
  incomingStart = false;
  leavingVoicePlay = false;
}

}  // namespace nk
