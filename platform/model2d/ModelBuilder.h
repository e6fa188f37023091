// Makes the objects of a live model from its description: on the root, the model with its
// animator (when it has motions), expression and mouth controllers, audio mouth input and
// raycaster; under it one child a drawable, named by the drawable's id, with its picture.
#pragma once

#include <memory>

namespace nk {

class GameObject;
class LayeredModel;
class ModelDescription;

class ModelBuilder {
 public:
  static LayeredModel& Build(GameObject& root, std::shared_ptr<const ModelDescription> description);
};

}  // namespace nk
