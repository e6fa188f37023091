/*
 * Carries out the two answers: OK leads to the scene whose initializer does the actual clearing,
 * cancel only closes; a missing manager just skips its step.
 */
#include "ui/assets/CacheClearDialog.h"

#include "foundation/sound/SoundManager.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void CacheClearDialog::ClearCache() {
  if (SoundManager* sound = SoundManager::InScene(engine())) sound->StopBgm(BgmStop::FadeOut, kMusicFadeSeconds);
  ChangeScene(engine(), SceneId::CacheClear);
}

void CacheClearDialog::OnCancel() {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
