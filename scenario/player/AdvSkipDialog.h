// The story player's skip confirmation: a panel over the stage asking whether to skip,
// opened by the skip button and closed by its answer. An opening asked for while the panel
// is still closing waits for the close to end (one such opening is kept; a later one
// replaces it).
#pragma once

#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace nk {

class AdvSkipDialog final : public Component {
 public:
  static constexpr float kAnimationSeconds = 0.2f;

  // The panel shown and hidden.
  Ref<GameObject> skipDialog;

  void Open();
  void Close();
  bool IsOpen() const { return skipDialog && skipDialog->activeSelf() && !closing_; }
  bool IsAnimation() const { return animating_ > 0; }

 protected:
  void Update() override;

 private:
  void StartDialog();

  float animating_ = 0;
  bool closing_ = false;
  std::function<void()> nextQueue;
};

}  // namespace nk
