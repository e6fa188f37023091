// A button that closes the top dialog of the scene's dialog manager.
#pragma once

#include "platform/canvas/Button.h"

namespace nk {

class UIDialogCloseButton final : public Cloneable<UIDialogCloseButton, Button> {
 protected:
  void Start() override;
};

}  // namespace nk
