/*
 * OnOpen brings the companion in, and OnActive draws a trivia number and starts the talk, whose
 * end callback opens the retry screen. OnActive and OnHide form a pair around the tap area: one
 * switches its touches off, the other on again.
 */
#include "bath/BathTriviaTalkManager.h"

#include "bath/BathTriviaRetry.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/UserInformationRepository.h"
#include "platform/canvas/Image.h"
#include "platform/core/Engine.h"

namespace nk {

BathMenu::Bar BathTriviaTalkManager::TitleBar() { return {.title = "bath_trivia"}; }

void BathTriviaTalkManager::OnOpen() {
  if (!modelController) return;
  modelController->movePoint = MovePoint::MenuCenter;
  modelController->ModelMoveIn(0.5f, MovePoint::MenuCenter);
}

void BathTriviaTalkManager::TapAreaTakesTouches(bool takes) {
  if (!advInstant || !advInstant->msgPasObj) return;
  if (Image* area = advInstant->msgPasObj->GetComponent<Image>()) area->raycastTarget = takes;
}

void BathTriviaTalkManager::OnActive() {
  UserInformationRepository& u = user();
  u.isPushButton.Arm();
  TapAreaTakesTouches(false);
  // Set before Say, so the talk already starts with it.
  u.talkAuto = true;
  DataTableManager* tables = DataTableManager::InScene(engine());
  // Without the data tables the number is 0. A draw of 7 with companion 2 gives the key
  // "bath_trivia7_2".
  told_ = tables ? tables->HomeVoiceText().GetRandomListNum(kTrivia, u.triviaVoiceNum) : 0;
  Say("bath_trivia" + std::to_string(told_) + "_" + std::to_string(Companion()),
      WhileAlive(this, [this] { TalkEnd(); }));
}

void BathTriviaTalkManager::OnHide() { TapAreaTakesTouches(true); }

void BathTriviaTalkManager::NextWindow() {
  // Takes no lock, so page after page can be turned; LoadSkip takes it and works once per arming.
  if (advInstant) advInstant->BtnForwardOnClick();
}

void BathTriviaTalkManager::LoadSkip() {
  if (!user().isPushButton.Take()) return;
  if (advInstant) advInstant->TolkSkipOnClick();
}

void BathTriviaTalkManager::TalkEnd() { Go<BathTriviaRetry>(); }

}  // namespace nk
