#include "ui/dialog/MaintenanceDialog.h"

#include "ui/scene/SceneTransition.h"

namespace nk {

// The dialog stays open: the scene change replaces it.
void MaintenanceDialog::ToTitle() {
  ChangeScene(engine(), SceneId::Title);
}

}  // namespace nk
