/*
 * Reaches a parameter's description and its live value through the model, by one shared index.
 */
#include "platform/model2d/ModelParameter.h"

#include <cmath>

#include "platform/model2d/LayeredModel.h"

namespace nk {

const ModelParameterInfo& ModelParameter::info() const {
  return model_->description().parameters()[static_cast<std::size_t>(index_)];
}

float ModelParameter::value() const { return model_->values_[static_cast<std::size_t>(index_)]; }

void ModelParameter::SetValue(float value) {
  // NaN lies in no range, so the old value stays.
  if (std::isnan(value)) return;
  model_->values_[static_cast<std::size_t>(index_)] = info().Clamp(value);
}

}  // namespace nk
