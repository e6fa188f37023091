// Keeps the connections a scene builder makes to the events of its objects, for as long
// as the object this sits on lives.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

class SceneHooks final : public Component {
 public:
  std::vector<Connection> connections;
};

}  // namespace nk
