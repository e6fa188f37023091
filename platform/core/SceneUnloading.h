// What the objects of a scene may hold last (their pictures), handed over while the scene
// unloads for the next one: it is kept until those objects are gone, then let go on a worker
// thread, so that a large free does not stall the frame of the change. What is handed over
// must be safe to destroy on another thread, and nothing may hold it by a plain pointer
// alone. The hand-off counts as the engine's running work (Engine::WaitForWorkers).
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace nk {

class SceneUnloading : public PerEngine<SceneUnloading> {
 public:
  using Released = std::vector<std::shared_ptr<const void>>;

  explicit SceneUnloading(Engine&) {}

  // Fires before the active scene's objects are destroyed; handlers add to released.
  Event<Released&> handOver;
};

}  // namespace nk
