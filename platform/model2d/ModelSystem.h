// Steps every live layered model of one engine in the loop's model phase, right after the
// animators, by the frame's scaled time; the renderer draws the models and the world quads
// it lists.
#pragma once

#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Loop.h"
#include "platform/core/Ref.h"

namespace nk {

class Engine;
class LayeredModel;
class WorldQuad;

class ModelSystem final : public System, public PerEngine<ModelSystem> {
 public:
  explicit ModelSystem(Engine& engine);
  ~ModelSystem() override;

  void Add(LayeredModel& model);
  void Remove(LayeredModel& model);
  // The live models, in the order they were enabled.
  std::vector<LayeredModel*> models() const;

  void Add(WorldQuad& quad);
  void Remove(WorldQuad& quad);
  // The live world quads, in the order they were enabled.
  std::vector<WorldQuad*> quads() const;

  void Step(Engine& engine) override;

 private:
  Engine& engine_;
  std::vector<Ref<LayeredModel>> models_;
  std::vector<Ref<WorldQuad>> quads_;
};

}  // namespace nk
