#include "platform/input/GraphicRaycaster.h"

#include <algorithm>
#include <functional>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/Graphic.h"
#include "platform/canvas/RaycastFilter.h"
#include "platform/core/GameObject.h"

namespace nk {

namespace {

// The groups and filters from the hit object up to its canvas.
bool PassesGroupsAndFilters(const GameObject& hit, Vec2 screen) {
  bool groupsDone = false;
  for (const GameObject* o = &hit; o; o = o->parent()) {
    bool ignoreParents = false;
    for (const auto& c : o->components()) {
      if (c->destroyed()) continue;
      if (auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
        if (groupsDone || !group->enabled()) continue;
        if (!group->blocksRaycasts) return false;
        ignoreParents = ignoreParents || group->ignoreParentGroups;
        continue;
      }
      auto* filter = dynamic_cast<const RaycastFilter*>(c.get());
      if (filter && c->isActiveAndEnabled() && !filter->IsRaycastLocationValid(screen)) return false;
    }
    groupsDone = groupsDone || ignoreParents;
    // What lies above a canvas that sorts apart still rules over it.
    if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && !canvas->sortsApart()) break;
  }
  return true;
}

}  // namespace

void GraphicRaycaster::Refresh() const {
  if (version_ == engine_.structureVersion()) return;
  version_ = engine_.structureVersion();
  const CanvasRegistry& registry = CanvasRegistry::Of(engine_);
  registry.RootCanvases(roots_);
  std::vector<CanvasNodes>& listed = relisted_;
  listed.clear();
  for (Canvas* canvas : roots_) {
    const std::uint64_t changedAt = canvas->gameObject().hierarchyChangedAt();
    auto kept = std::find_if(canvases_.begin(), canvases_.end(), [&](const CanvasNodes& c) {
      return c.canvas.get() == canvas && c.listedAt == changedAt;
    });
    if (kept == canvases_.end()) {
      listed.push_back(List(*canvas));
      continue;
    }
    const std::uint64_t placedAt = canvas->gameObject().scene().root().hierarchyChangedAt();
    if (kept->placedAt != placedAt) {
      kept->drawOrderKey = registry.DrawOrderKey(canvas->gameObject());
      kept->placedAt = placedAt;
    }
    listed.push_back(std::move(*kept));
  }
  std::swap(canvases_, listed);
}

GraphicRaycaster::CanvasNodes GraphicRaycaster::List(Canvas& canvas) const {
  const CanvasRegistry& registry = CanvasRegistry::Of(engine_);
  const GameObject& object = canvas.gameObject();
  CanvasNodes c{&canvas, object.hierarchyChangedAt(), object.scene().root().hierarchyChangedAt(),
                registry.DrawOrderKey(object), {}};
  // Pre-order, as drawn. A subtree without a live graphic cannot be hit: it is left out.
  std::function<bool(const GameObject&, int)> add = [&](const GameObject& o, int parent) {
    const RectTransform* rt = RectTransform::Find(o);
    Graphic* g = rt ? rt->graphic() : nullptr;
    if (g && (!g->isActiveAndEnabled() || g->destroyed())) g = nullptr;
    const std::size_t index = c.nodes.size();
    c.nodes.push_back({rt, &o.transform(), g, parent, 0, rt && rt->clipsSubtree()});
    bool hittable = g != nullptr;
    for (std::size_t i = 0; i < o.childCount(); ++i) {
      const GameObject& child = o.GetChild(i);
      if (!child.activeInHierarchy() || child.destroyed()) continue;
      // Listed on its own, in its place among the root canvases.
      if (const RectTransform* crt = RectTransform::Find(child); crt && crt->canvas() && crt->canvas()->sortsApart())
        continue;
      hittable = add(child, static_cast<int>(index)) || hittable;
    }
    if (!hittable && parent >= 0) {
      c.nodes.resize(index);
      return false;
    }
    c.nodes[index].end = static_cast<int>(c.nodes.size());
    return hittable;
  };
  add(canvas.gameObject(), -1);
  return c;
}

const GameObject* GraphicRaycaster::Search(const CanvasNodes& c, Vec2 screen) const {
  const UiFrame frame = c.canvas.get()->TreeFrame();
  Vec2 p;
  if (!frame.ToLocal(screen, p)) return nullptr;
  const std::size_t n = c.nodes.size();
  placed_.resize(n);
  placed_[0] = Placed(frame.rect, p);
  // The canvas's children from the last (topmost) one: each subtree is placed in drawing
  // order, then its graphics under the point are tried the other way, so a hit near the
  // top spares the rest.
  children_.clear();
  for (std::size_t i = 1; i < n; i = static_cast<std::size_t>(c.nodes[i].end)) children_.push_back(i);
  for (std::size_t k = children_.size(); k-- > 0;) {
    const std::size_t begin = children_[k];
    const auto end = static_cast<std::size_t>(c.nodes[begin].end);
    under_.clear();
    // Plain pointers: the compiler cannot tell that the list of hits does not move them.
    const Node* nodes = c.nodes.data();
    Placed* placed = placed_.data();
    for (std::size_t i = begin; i < end;) {
      const Node& node = nodes[i];
      const Placed& parent = placed[node.parent];
      Vec2 point;
      Rect rect;
      if (!RectTransform::ChildLocal(parent.rect(), parent.point, node.rect, *node.transform, point, rect)) {
        i = static_cast<std::size_t>(node.end);  // scaled to nothing, with all it holds
        continue;
      }
      placed[i] = Placed(rect, point);
      const bool inside = rect.Contains(point);
      if (inside && node.graphic) under_.push_back(i);
      // A mask that the point misses hides its subtree.
      const bool clipped = !inside && node.clips;
      i = clipped ? static_cast<std::size_t>(node.end) : i + 1;
    }
    for (std::size_t u = under_.size(); u-- > 0;)
      if (const GameObject* hit = Hit(c.nodes[under_[u]], screen)) return hit;
  }
  const bool rootInside = frame.rect.Contains(p);
  return rootInside ? Hit(c.nodes[0], screen) : nullptr;
}

const GameObject* GraphicRaycaster::Hit(const Node& node, Vec2 screen) const {
  if (!node.graphic || !node.graphic->raycastTarget) return nullptr;
  const GameObject& object = node.graphic->gameObject();
  return PassesGroupsAndFilters(object, screen) ? &object : nullptr;
}

RaycastResult GraphicRaycaster::Raycast(Vec2 screen) const {
  Refresh();
  // Sorting orders may have changed since the rebuild.
  std::vector<const CanvasNodes*> order;
  order.reserve(canvases_.size());
  for (const CanvasNodes& c : canvases_) order.push_back(&c);
  std::stable_sort(order.begin(), order.end(), [](const CanvasNodes* a, const CanvasNodes* b) {
    return CanvasRegistry::DrawnAbove(*a->canvas.get(), a->drawOrderKey, *b->canvas.get(), b->drawOrderKey);
  });
  for (const CanvasNodes* c : order) {
    if (const GameObject* hit = Search(*c, screen)) {
      RaycastResult result;
      result.gameObject = const_cast<GameObject*>(hit);
      result.graphic = RectTransform::Find(*hit)->graphic();
      result.screenPosition = screen;
      return result;
    }
  }
  return {};
}

}  // namespace nk
