// A drawable whose texture comes in the worn costume's colour from a fixed address prefix:
// when its object starts, with a costume worn, it hides until the texture at the prefix and
// the colour in two digits has loaded, then shows again (also when the load failed, with
// the texture it had).
#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Task.h"

namespace nk {

class ModelTextureChange final : public Cloneable<ModelTextureChange> {
 public:
  explicit ModelTextureChange(std::string textureID) : textureID(std::move(textureID)) {}
  ModelTextureChange(const ModelTextureChange& other) : Cloneable(other), textureID(other.textureID) {}

  std::string textureID;
  int colorID = 1;

 protected:
  void Start() override;

 private:
  Task<void> Apply();
};

}  // namespace nk
