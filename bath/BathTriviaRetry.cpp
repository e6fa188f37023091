/*
 * Both buttons compete for the one tap lock that OnActive arms, so a tap on one blocks the other.
 */
#include "bath/BathTriviaRetry.h"

#include "bath/BathTopManager.h"
#include "bath/BathTriviaRequest.h"
#include "foundation/persist/UserInformationRepository.h"

namespace nk {

BathMenu::Bar BathTriviaRetry::TitleBar() { return {.title = "bath_trivia"}; }

void BathTriviaRetry::OnActive() { user().isPushButton.Arm(); }

void BathTriviaRetry::LoadRetry() {
  if (!user().isPushButton.Take()) return;
  // Retry makes the request raise only those totals that grew, unlike the bath top's rule.
  StartTask(Set_Bath_Trivia(*this, headerState.get(), TriviaSender::Retry), "BathTriviaRetry.Set_Bath_Trivia");
}

void BathTriviaRetry::LoadBathTop() {
  if (!user().isPushButton.Take()) return;
  Go<BathTopManager>();
}

}  // namespace nk
