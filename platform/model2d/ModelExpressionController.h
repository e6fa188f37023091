// The expression of a layered model: an index into the description's expression list (-1
// or any index outside it: none). A change fades the old expression out and the new one in
// over the new one's fade time. The model applies it to the frame's values after the
// motion and the app's overrides; the stored values are not changed.
#pragma once

#include <span>

#include "platform/core/Component.h"

namespace nk {

class ModelDescription;

class ModelExpressionController final : public Cloneable<ModelExpressionController> {
 public:
  int currentExpressionIndex = -1;

  // Moves the fade on by dt and blends the expressions into values.
  void Apply(const ModelDescription& description, std::span<float> values, float dt);

  std::string Describe() const override;

 private:
  int shown_ = -1;     // the expression faded in (or fading in)
  int leaving_ = -1;   // the one fading out
  float weight_ = 1;   // of shown_; leaving_ has 1 - weight_
};

}  // namespace nk
