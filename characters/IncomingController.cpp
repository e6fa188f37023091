/*
 * Plays the answered call and the leaving voice through the same sequence: raise the talk flags,
 * build a key from the character id and a two-digit number, start the talk, and lower the flags in
 * TalkEnd. The raised flags stop LeavingController's idle count meanwhile. A call starts from
 * Response, a leaving voice from the polling of leavingVoicePlay in Update.
 */
#include "characters/IncomingController.h"

#include <fmt/format.h>

#include "characters/CharaCommunication.h"
#include "characters/LeavingController.h"
#include "foundation/master/DataTableManager.h"
#include "foundation/master/HomeVoiceTextComponent.h"
#include "foundation/persist/RepositoryManager.h"
#include "foundation/status/UserStatusManager.h"
#include "platform/canvas/Button.h"
#include "platform/core/Engine.h"

namespace nk {
namespace {

std::string Script(Engine& engine, const std::string& key) {
  DataTableManager* tables = DataTableManager::InScene(engine);
  return tables ? tables->HomeVoiceText().VoiceText(key) : std::string();
}

}  // namespace

void IncomingController::Ring(bool ringing) {
  // With an animator the object stays active and only its state changes; without one, being active
  // is the ringing.
  if (callAnim) {
    callAnim->SetTrigger(ringing ? "Open" : "Close");
    return;
  }
  gameObject().SetActive(ringing);
}

void IncomingController::IncomingStart() { Ring(true); }

void IncomingController::IncomingEnd() { Ring(false); }

void IncomingController::Response() {
  if (!leavingController || !leavingController->incomingStart) return;
  if (callAnim) callAnim->SetTrigger("Close");
  DataTableManager* tables = DataTableManager::InScene(engine());
  // randomNumber is handed to each draw and so carries the record of past draws from call to call.
  // Without tables the number is 1.
  random = tables ? tables->HomeVoiceText().GetRandomListNum(kCalls, randomNumber) : 1;
  leavingController->talkDisplayFlag = true;
  if (communication) communication->SetTalkPlayFlag(true);
  // Character 3 with number 7 gives "home_incoming_3_07".
  const std::string key = fmt::format("home_incoming_{}_{:02}", UserStatusManager::Of(engine()).character_id, random);
  if (callWindow) callWindow->SetActive(true);
  // Without a talk box no callback would come, and the raised flags would hold the idle count for
  // good, so the call ends here.
  if (!talkManager) return TalkEnd();
  StartTask(talkManager->TalkPlay(Script(engine(), key), WhileAlive(this, [this] { TalkEnd(); })), "IncomingController");
}

void IncomingController::TalkEnd() {
  if (leavingController) {
    leavingController->talkDisplayFlag = false;
    leavingController->incomingStart = false;
  }
  if (communication) communication->SetTalkPlayFlag(false);
  if (callWindow) callWindow->SetActive(false);
  if (Button* button = gameObject().GetComponent<Button>()) button->SetInteractable(false);
  if (!callAnim) gameObject().SetActive(false);
}

void LeavingVoiceController::LevingVoicePlayer() {
  const UserInformationRepository* user = RepositoryManager::UserOf(engine());
  // These returns leave leavingVoicePlay as it is, so a voice that is due gets another try in the
  // next frame.
  if (!user || user->progress != TutorialProgress::FirstStart || user->isCallDialog) return;
  if (!leavingController || !leavingController->leavingVoicePlay) return;
  if (communication) communication->SetTalkPlayFlag(true);
  leavingController->talkDisplayFlag = true;
  const int rank = communication ? communication->IntimacyRank() : 1;
  const std::string key =
      fmt::format("home_leaving_{}_{:02}", UserStatusManager::Of(engine()).character_id, rank < 1 ? 1 : rank);
  // Clears leavingVoicePlay before the talk starts; otherwise the next Update would start the same
  // talk again. talkDisplayFlag is not among the reset fields and stays up.
  leavingController->ResetVariable();
  if (!talkManager) return TalkEnd();
  StartTask(talkManager->TalkPlay(Script(engine(), key), WhileAlive(this, [this] { TalkEnd(); })),
            "LeavingVoiceController");
}

void LeavingVoiceController::TalkEnd() {
  if (communication) communication->SetTalkPlayFlag(false);
  if (leavingController) leavingController->talkDisplayFlag = false;
}

}  // namespace nk
