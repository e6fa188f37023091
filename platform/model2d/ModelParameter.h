// One parameter of a live model, by which bindings move its drawables: its id, range and
// default from the description, and the value the model keeps between frames (motions and
// the app write it; every write is kept within the range).
#pragma once

#include <string>

#include "platform/model2d/ModelDescription.h"

namespace nk {

class LayeredModel;

class ModelParameter {
 public:
  ModelParameter(LayeredModel& model, int index) : model_(&model), index_(index) {}

  const ModelParameterInfo& info() const;
  const std::string& id() const { return info().id; }
  float minimum() const { return info().minimum; }
  float maximum() const { return info().maximum; }
  float defaultValue() const { return info().defaultValue; }
  int index() const { return index_; }

  float value() const;
  void SetValue(float value);

 private:
  LayeredModel* model_;
  int index_;
};

}  // namespace nk
