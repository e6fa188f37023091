/*
 * Posts the tutorial progress on a tap and, after success, stores the same progress locally and
 * changes the scene.
 */
#include "title_home/firstrun/TutorialStoryStandIn.h"

#include "foundation/persist/RepositoryManager.h"
#include "foundation/server/HttpAccess.h"
#include "foundation/server/constants/Http.h"
#include "title_home/firstrun/FirstRunRecord.h"
#include "title_home/firstrun/ProfileRequests.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void TutorialStoryStandIn::OnClickNext() {
  HttpAccess* access = HttpAccess::InScene(engine());
  const UserInformationRepository* user = FirstRunRecord(engine());
  if (sending_ || !access || !user) return;
  // Set before the post, so a second tap cannot send another.
  sending_ = true;
  access->Post(Constants::Http::Of(engine()).API_SET_TUTORIAL,
               ProfileRequests::SetTutorial(*user, TutorialProgress::FirstScenario),
               WhileAlive(this, [this](const nlohmann::json&) { OnPosted(); }));
}

void TutorialStoryStandIn::OnPosted() {
  // The record is looked up afresh after the wait; without one the scene still changes.
  if (UserInformationRepository* user = FirstRunRecord(engine())) user->SetProgress(TutorialProgress::FirstScenario);
  ChangeScene(engine(), kNextScene);
}

}  // namespace nk
