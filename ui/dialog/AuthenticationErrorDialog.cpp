#include "ui/dialog/AuthenticationErrorDialog.h"

#include "ui/scene/SceneTransition.h"

namespace nk {

void AuthenticationErrorDialog::OnButtonOK() {
  if (SceneTransition* scenes = SceneTransition::Of(engine())) scenes->To("Title");
}

}  // namespace nk
