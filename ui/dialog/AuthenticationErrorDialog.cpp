/*
 * Turns the OK click into a change to the title scene.
 */
#include "ui/dialog/AuthenticationErrorDialog.h"

#include "ui/scene/SceneTransition.h"

namespace nk {

void AuthenticationErrorDialog::OnButtonOK() {
  ChangeScene(engine(), SceneId::Title);
}

}  // namespace nk
