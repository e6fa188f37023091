// The mouth of a layered model: how far it is open (0 to 1), which the model writes into
// its mouth parameter every frame after the expression (or only where it opens wider, as
// the description says). Lip sync drives it through the audio mouth input; others may set
// or tween it.
#pragma once

#include <span>

#include "platform/core/Component.h"

namespace nk {

class ModelDescription;

class ModelMouthController final : public Cloneable<ModelMouthController> {
 public:
  float mouthOpening = 0;

  void Apply(const ModelDescription& description, std::span<float> values) const;

  std::string Describe() const override;
};

}  // namespace nk
