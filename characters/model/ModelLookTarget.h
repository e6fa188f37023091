// The look target of a model; nothing drives it, and it always reads as active.
#pragma once

#include "platform/core/Component.h"

namespace nk {

class ModelLookTarget final : public Cloneable<ModelLookTarget> {
 public:
  bool IsActive() const { return true; }
};

}  // namespace nk
