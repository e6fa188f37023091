/*
 * Counts idle seconds and draws between a call and a leaving voice when START_TIMING is reached.
 * Update counts before it draws, so the lottery falls in the very frame that reaches the time. The
 * outcome goes out as incomingStart or leavingVoicePlay, which the voice controllers read; they
 * raise talkDisplayFlag in return, which freezes the count. LeavingInit has to run before the
 * first lottery, as it fills in the entries.
 */
#include "characters/LeavingController.h"

#include "characters/CharaCommunication.h"
#include "characters/IncomingController.h"
#include "foundation/persist/RepositoryManager.h"
#include "platform/canvas/Button.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/InputSystem.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/widgets/MenuDrag.h"

namespace nk {
namespace {

void SetTappable(const Ref<GameObject>& object, bool tappable) {
  if (!object) return;
  if (Button* button = object->GetComponent<Button>()) button->SetInteractable(tappable);
}

}  // namespace

void LeavingController::LeavingInit() {
  notTapTime = 0;
  lotteryResult = {"incoming", "voice"};
  SetTappable(callButton, false);
  incomingStart = false;
  if (incoming) incoming->IncomingEnd();
}

void LeavingController::ResetVariable() {
  notTapTime = 0;
  incomingStart = false;
  leavingVoicePlay = false;
}

bool LeavingController::GetMenuState() const {
  for (const Ref<MenuDrag>& drag : menuDrags)
    if (drag && drag->menuState == MenuDrag::MenuState::open) return true;
  return false;
}

bool LeavingController::IsShowUIDialog() const {
  const UIDialogManager* dialogs = UIDialogManager::InScene(engine());
  return dialogs && dialogs->ActiveDialogCount() > 0;
}

void LeavingController::Update() {
  NotTapCount();
  SetLotteryResult();
}

void LeavingController::NotTapCount() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  if (!user || user->progress != TutorialProgress::FirstStart || !user->isHomeActive) return;
  if ((charaCommunication && charaCommunication->TalkPlayFlag()) || talkDisplayFlag) return;
  if (InputSystem::Of(engine()).primaryDown()) {
    // With a call or voice due the time is kept, so tapping around does not put off the next
    // lottery.
    if (!incomingStart && !leavingVoicePlay) notTapTime = 0;
    return;
  }
  if (notTapTime <= START_TIMING && !GetMenuState() && !IsShowUIDialog())
    notTapTime += static_cast<float>(engine().time().deltaTime);
}

void LeavingController::SetLotteryResult() {
  if (notTapTime < START_TIMING) return;
  // The last offer lapses first: a call left unanswered for another 30 counted seconds gives way
  // to the new draw.
  incomingStart = false;
  leavingVoicePlay = false;
  random = draw ? draw() : Random::Of(engine()).Range(0, 2);
  // A draw other than 1 takes entry 0, which keeps the index in range.
  const std::string& result = lotteryResult[static_cast<std::size_t>(random == 1 ? 1 : 0)];
  if (result == "incoming") {
    SetTappable(callButton, true);
    if (incoming) incoming->IncomingStart();
    incomingStart = true;
  } else if (result == "voice") {
    leavingVoicePlay = true;
    SetTappable(callButton, false);
    // Stills a call that may be ringing from the lottery before.
    if (incoming) incoming->IncomingEnd();
  }
  // Without this the next frame would draw again.
  notTapTime = 0;
}

}  // namespace nk
