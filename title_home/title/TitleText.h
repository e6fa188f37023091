// Switches on the objects of its list one frame after it is enabled, so that what they show
// (the title's "tap to start" and its glow) appears once the title screen stands; they
// hide again while a server request runs, when a tap would start nothing.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Task.h"

namespace nk {

class TitleText final : public Component {
 public:
  std::vector<Ref<GameObject>> UIList;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Task<void> ShowNextFrame();
  void ShowAll(bool shown);

  bool standing_ = false;
};

}  // namespace nk
