// The id the scene gives a list entry of the character lists; nothing reads it.
#pragma once

#include "platform/core/Component.h"

namespace nk {

class ADToggleId final : public Component {
 public:
  explicit ADToggleId(int id = 0) : id(id) {}

  int id = 0;
  int ID() const { return id; }
};

}  // namespace nk
