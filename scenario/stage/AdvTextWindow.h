// The message window's frames: the normal set and the alternative set that changewindow
// switches to. The first object of the normal set stands for the whole window.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class AdvTextWindow final : public Component {
 public:
  std::vector<Ref<GameObject>> normalWindow;
  std::vector<Ref<GameObject>> changeWidnow;

  void WindowDisplayChange(bool display);
  static void Enable(const std::vector<Ref<GameObject>>& objects, bool enable);
  void ChangeWindow();
  void NormalWindow();
};

}  // namespace nk
