/*
 * Puts the mouth opening into the model's frame values, at the index the description names.
 */
#include "platform/model2d/ModelMouthController.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/model2d/ModelDescription.h"

namespace nk {

void ModelMouthController::Apply(const ModelDescription& description, std::span<float> values) const {
  const ModelMouth& mouth = description.mouth();
  if (mouth.parameter < 0) return;
  float& v = values[static_cast<std::size_t>(mouth.parameter)];
  const float opening = std::clamp(mouthOpening, 0.0f, 1.0f);
  // With Max, a 0.7 already there survives an opening of 0.4; otherwise the opening replaces it.
  v = mouth.blend == MouthBlend::Max ? std::max(v, opening) : opening;
}

std::string ModelMouthController::Describe() const { return fmt::format("mouth {:.2f}", mouthOpening); }

}  // namespace nk
