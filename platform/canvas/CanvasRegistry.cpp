/*
 * Keeps weak lists of enabled canvases and cameras and answers which are live and in what order
 * they draw. Canvases and cameras enter and leave through their enable and disable hooks, and each
 * query filters the lists again, so entries that have died are skipped. Roots does the sorting,
 * with keys built from the hierarchy at the time of the call. The registry is also a layout phase
 * system that steps the late updaters.
 */
#include "platform/canvas/CanvasRegistry.h"

#include <algorithm>

#include "platform/canvas/Camera.h"
#include "platform/canvas/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace nk {


CanvasRegistry::CanvasRegistry(Engine& engine) : engine_(engine) { engine.loop().AddSystem(Phase::Layout, this); }

CanvasRegistry::~CanvasRegistry() { engine_.loop().RemoveSystem(this); }


void CanvasRegistry::Add(Canvas& canvas) {
  // Removing first prevents duplicates and moves a canvas added again to the end.
  Remove(canvas);
  canvases_.emplace_back(&canvas);
}

void CanvasRegistry::Remove(Canvas& canvas) {
  // Entries whose canvas is gone are swept out here too.
  std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

std::vector<int> CanvasRegistry::DrawOrderKey(const GameObject& object) const {
  // The scene (active, persistent, others), then the sibling indexes from the root down.
  std::vector<int> key;
  // Collected from the object upwards and reversed below. The second child of the first root
  // object in the active scene gets {0, 0, 1}.
  for (const GameObject* o = &object; o; o = o->parent()) key.push_back(o->GetSiblingIndex());
  const Scene* scene = &object.scene();
  key.push_back(scene == &engine_.scenes().active() ? 0 : scene == &engine_.scenes().persistent() ? 1 : 2);
  std::reverse(key.begin(), key.end());
  return key;
}

bool CanvasRegistry::DrawnAbove(const Canvas& a, const std::vector<int>& aKey, const Canvas& b,
                                const std::vector<int>& bKey) {
  if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
  // Vectors compare lexicographically and a prefix is the smaller, so at equal order a nested
  // canvas, {0, 0, 1}, is above its ancestor, {0, 0}.
  return aKey > bKey;
}

std::vector<Canvas*> CanvasRegistry::RootCanvasesTopFirst() const { return Roots(nullptr); }

std::vector<Canvas*> CanvasRegistry::RootCanvasesTopFirst(const Camera& camera) const { return Roots(&camera); }

std::vector<Camera*> CanvasRegistry::TextureCameras() const {
  std::vector<Camera*> cameras;
  for (const auto& ref : canvases_) {
    Canvas* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || c->destroyed() || !c->isRootCanvas()) continue;
    Camera* camera = c->targetCamera();
    // Several canvases may share a camera; the search lists it once, at its first canvas.
    if (camera && std::find(cameras.begin(), cameras.end(), camera) == cameras.end()) cameras.push_back(camera);
  }
  return cameras;
}

void CanvasRegistry::AddCamera(Camera& camera) {
  RemoveCamera(camera);
  cameras_.emplace_back(&camera);
}

void CanvasRegistry::RemoveCamera(Camera& camera) {
  std::erase_if(cameras_, [&](const Ref<Camera>& c) { return !c || c.get() == &camera; });
}

std::vector<Camera*> CanvasRegistry::Cameras() const {
  std::vector<Camera*> out;
  for (const auto& ref : cameras_)
    if (Camera* c = ref.get(); c && c->isActiveAndEnabled() && !c->destroyed()) out.push_back(c);
  return out;
}

bool CanvasRegistry::IsRootOf(const Canvas* c, const Camera* camera) const {
  // The camera is taken from the outermost canvas, so a nested canvas that sorts apart goes to the
  // same target as the tree it sits in.
  return c && c->isActiveAndEnabled() && !c->destroyed() && c->sortsOnItsOwn() &&
         c->rootCanvas().targetCamera() == camera;
}

void CanvasRegistry::RootCanvases(std::vector<Canvas*>& out) const {
  out.clear();
  for (const auto& ref : canvases_)
    if (Canvas* c = ref.get(); IsRootOf(c, nullptr)) out.push_back(c);
}

std::vector<Canvas*> CanvasRegistry::Roots(const Camera* camera) const {
  std::vector<std::pair<Canvas*, std::vector<int>>> roots;
  for (const auto& ref : canvases_)
    if (Canvas* c = ref.get(); IsRootOf(c, camera)) roots.emplace_back(c, std::vector<int>{});
  // Keys cost a walk and an allocation each, and a single canvas needs no ordering.
  if (roots.size() > 1)
    for (auto& r : roots) r.second = DrawOrderKey(r.first->gameObject());
  std::stable_sort(roots.begin(), roots.end(),
                   [](const auto& a, const auto& b) { return DrawnAbove(*a.first, a.second, *b.first, b.second); });
  std::vector<Canvas*> out;
  out.reserve(roots.size());
  for (auto& r : roots) out.push_back(r.first);
  return out;
}

void CanvasRegistry::AddLateUpdater(LateUpdater& updater, const LifeTracked& owner) {
  // An updater added twice still runs once per frame, at its latest position.
  RemoveLateUpdater(updater);
  late_.push_back({&updater, owner.LifeToken()});
}

void CanvasRegistry::RemoveLateUpdater(LateUpdater& updater) {
  // The slot is emptied rather than erased because an updater may remove itself or another during
  // Step, and erasing would shift the indexes in use there. Step drops empty slots afterwards.
  for (auto& l : late_)
    if (l.updater == &updater) l.updater = nullptr;
}

void CanvasRegistry::Step(Engine&) {
  // Added during the phase: first runs next frame.
  const std::size_t count = late_.size();
  // Indexes stay usable if an updater adds another and the vector reallocates. The life token
  // guards against an owner destroyed without being removed.
  for (std::size_t i = 0; i < count; ++i)
    if (late_[i].updater && !late_[i].life.expired()) late_[i].updater->LateUpdate();
  std::erase_if(late_, [](const Late& l) { return !l.updater || l.life.expired(); });
}

}  // namespace nk
