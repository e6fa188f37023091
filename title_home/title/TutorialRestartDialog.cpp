/*
 * Carries the scene name from the opening parameters to the scene change after closing. OK only
 * asks the manager to close; the music fade and the scene change hang on the closing callbacks.
 */
#include "title_home/title/TutorialRestartDialog.h"

#include "foundation/sound/SoundManager.h"
#include "platform/core/Log.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void TutorialRestartDialog::OnInitialize(const Params& param) { scene_ = ReadArgs<Args>(param).scene; }

void TutorialRestartDialog::OnClickOk() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

void TutorialRestartDialog::OnClose() {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopBgm(BgmStop::FadeOut, kMusicFadeSeconds);
}

void TutorialRestartDialog::OnCloseComplete() {
  // Without a name the dialog still closes, but the scene stays.
  if (scene_.empty()) {
    Log::Error("TutorialRestartDialog: no scene to go to");
    return;
  }
  ChangeScene(engine(), scene_);
}

}  // namespace nk
