#include "scenario/lists/LoadAlbumImageControl.h"

#include "ui/dialog/UIDialogManager.h"

namespace nk {

void LoadAlbumImageControl::OnInitialize(const Params& param) {
  if (HasParam<SpritePtr>(param, "Image") && _loadAlbumImage)
    _loadAlbumImage->SetSprite(GetParamValue<SpritePtr>(param, "Image"));
}

void LoadAlbumImageControl::OnButtonClick() {
  if (IsClosing()) return;
  if (UIDialogManager* dialogs = UIDialogManager::InScene(engine())) dialogs->Close();
}

}  // namespace nk
