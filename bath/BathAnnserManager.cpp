/*
 * Asks the companion's question, takes a rating and posts it with the bath's style and time.
 * OnActive arms the push-button flag and Rate must take it before anything is stored or sent. The
 * answer travels through the user repository, where SetBathRecord picks it up.
 */
#include "bath/BathAnnserManager.h"

#include "bath/BathTopManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "platform/core/Log.h"

namespace nk {

BathMenu::Bar BathAnnserManager::TitleBar() { return {.title = "bath_report"}; }

Task<void> BathAnnserManager::PrepareAsync() {
  AskVoiceTable();
  co_return;
}

void BathAnnserManager::OnOpen() {
  if (!modelController) return;
  modelController->movePoint = MovePoint::MenuLeft;
  modelController->ModelMoveIn(0.5f, MovePoint::MenuLeft);
}

void BathAnnserManager::OnActive() {
  user().isPushButton.Arm();
  // The line is chosen per companion: 2 gives "bath_report_2". WhileAlive ties the callback to
  // this screen, since it captures this.
  Say("bath_report_" + std::to_string(Companion()), WhileAlive(this, [this] { TalkEnd(); }));
}

void BathAnnserManager::TalkEnd() { Log::Info("BathAnnserManager: the question ended"); }

void BathAnnserManager::Rate(BATHRELAX answer) {
  if (!user().isPushButton.Take()) return;
  // Stored before the task starts, because SetBathRecord reads the answer from the repository and
  // takes no argument.
  user().bathRelax = answer;
  StartTask(SetBathRecord(), "BathAnnserManager.SetBathRecord");
}

Task<void> BathAnnserManager::SetBathRecord() {
  HttpAccess* access = HttpAccess::InScene(engine());
  if (!access) co_return;
  const UserInformationRepository& u = user();
  HttpAccess::Json body = access->TokenBody();
  body["bath_record"] = HttpAccess::Json{{"relaxation", static_cast<int>(u.bathRelax)},
                                         {"bath_style", static_cast<int>(u.bathStyle)},
                                         {"bath_time", u.totalBathTime}};
  // On false the task ends here and the screen stays open.
  if (!co_await PostReward("SetBathRecord", Constants::Http::Of(engine()).API_SET_BATH_RECORD, std::move(body),
                           headerState.get(), isApiEnd))
    co_return;
  Go<BathTopManager>();
}

}  // namespace nk
