/*
 * Keeps an engine's models and quads in lists of references and steps the models once per loop
 * phase. Adding one twice leaves a single entry, and a reference that gives no object, or an
 * inactive one, is passed over when the lists are read.
 */
#include "platform/model2d/ModelSystem.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/model2d/LayeredModel.h"
#include "platform/model2d/WorldQuad.h"

namespace nk {

ModelSystem::ModelSystem(Engine& engine) : engine_(engine) { engine.loop().AddSystem(Phase::Models, this); }

ModelSystem::~ModelSystem() { engine_.loop().RemoveSystem(this); }

void ModelSystem::Add(LayeredModel& model) {
  for (const auto& m : models_)
    if (m.get() == &model) return;
  models_.emplace_back(&model);
}

void ModelSystem::Remove(LayeredModel& model) {
  // The slot is emptied, not erased: Step may be walking the list by index, and a shorter list
  // would shift models past its counter. Step drops the empty slots at its end.
  for (auto& m : models_)
    if (m.address() == &model) m = nullptr;
}

std::vector<LayeredModel*> ModelSystem::models() const {
  std::vector<LayeredModel*> out;
  for (const auto& m : models_)
    if (LayeredModel* model = m.get(); model && model->isActiveAndEnabled()) out.push_back(model);
  return out;
}

void ModelSystem::Add(WorldQuad& quad) {
  for (const auto& q : quads_)
    if (q.get() == &quad) return;
  quads_.emplace_back(&quad);
}

void ModelSystem::Remove(WorldQuad& quad) { std::erase_if(quads_, [&](const Ref<WorldQuad>& q) { return q.address() == &quad; }); }

std::vector<WorldQuad*> ModelSystem::quads() const {
  std::vector<WorldQuad*> out;
  for (const auto& q : quads_)
    if (WorldQuad* quad = q.get(); quad && quad->isActiveAndEnabled()) out.push_back(quad);
  return out;
}

void ModelSystem::Step(Engine& engine) {
  const float dt = engine.time().deltaTime;
  const std::size_t count = models_.size();  // enabled during the phase: next frame
  // By index, because a model added during a step may make the vector reallocate, which would
  // leave an iterator dangling.
  for (std::size_t i = 0; i < count; ++i)
    if (LayeredModel* m = models_[i].get(); m && m->isActiveAndEnabled()) m->Step(dt);
  std::erase_if(models_, [](const Ref<LayeredModel>& m) { return !m; });
}

}  // namespace nk
