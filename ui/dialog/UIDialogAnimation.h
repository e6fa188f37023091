// How a dialog comes onto the screen and leaves it. The dialog base starts one of the two
// and waits for its callback.
#pragma once

#include <functional>

#include "platform/core/Component.h"

namespace nk {

class UIDialog;

class UIDialogAnimation : public Component {
 public:
  virtual void StartOpenAnimation(UIDialog& dialog, std::function<void()> onComplete) = 0;
  virtual void StartCloseAnimation(UIDialog& dialog, std::function<void()> onComplete) = 0;
};

}  // namespace nk
