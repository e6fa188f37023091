#include "ui/assets/CacheClearDialog.h"

#include "foundation/sound/SoundManager.h"
#include "ui/dialog/UIDialogManager.h"
#include "ui/scene/SceneTransition.h"

namespace nk {

void CacheClearDialog::ClearCache() {
  if (SoundManager* sound = SoundManager::Instance()) sound->StopBgm(BgmStop::FadeOut, kMusicFadeSeconds);
  if (SceneTransition* transition = SceneTransition::Instance()) transition->To("CacheClear");
}

void CacheClearDialog::OnCancel() {
  if (UIDialogManager* dialogs = UIDialogManager::Instance()) dialogs->Close();
}

}  // namespace nk
