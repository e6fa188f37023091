/*
 * Small helpers for the shop's screens, which look up the dialog and sound managers in the scene
 * on each call and do nothing when the manager is absent.
 */
#include "shop/ShopDialogSupport.h"

#include <fmt/format.h>

#include "characters/MenuModelController.h"
#include "foundation/sound/SoundManager.h"
#include "ui/dialog/UIDialogManager.h"

namespace nk {

void CloseTopDialog(Engine& engine) {
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine); dialogs && dialogs->ActiveDialogCount() > 0)
    dialogs->Close();
}

void PlayCharacterVoice(Engine& engine, MenuModelController* model, int characterId, int number) {
  SoundManager* sound = SoundManager::InScene(engine);
  if (!sound) return;
  sound->StopVoiceAll();
  sound->PlayVoice(fmt::format("vo_{:02d}_{}", characterId, number), 0);
  if (model) model->StartTask(model->SetLipSync(), "shop voice");
}

bool CameraFlagOf(const std::vector<bool>& flags, int characterId) {
  // The range is tested before the index is formed: id 0, or id 5 with four flags, gives false,
  // while id 4 reads flags[3].
  return characterId >= 1 && static_cast<std::size_t>(characterId) <= flags.size() &&
         flags[static_cast<std::size_t>(characterId - 1)];
}

}  // namespace nk
