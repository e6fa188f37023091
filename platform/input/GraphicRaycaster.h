// Finds the topmost graphic under a screen point, in drawing order: canvases by sorting
// order, and inside a canvas later siblings above earlier ones and children above their
// parent. A graphic counts when it is live, takes pointer hits, contains the point, no
// canvas group above it blocks pointer hits and every raycast filter (masks among them)
// on it or above it lets the point through.
//
// The live nodes of each root canvas that hold or lead to a graphic are kept flat, in
// drawing order, until the structure of the canvas's own hierarchy changes
// (GameObject::hierarchyChangedAt): a change in another canvas leaves the list as it is.
// Positions, sizes, sorting orders and switches are read afresh at every raycast. A search
// places the nodes of each subtree in one pass, passing over what is scaled to nothing or
// hidden by a mask the point misses, then tries only the graphics under the point.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/EventData.h"
#include "platform/canvas/Rect.h"
#include "platform/core/Ref.h"

namespace nk {

class Canvas;
class Engine;
class RectTransform;
struct Transform;

class GraphicRaycaster {
 public:
  explicit GraphicRaycaster(Engine& engine) : engine_(engine) {}

  RaycastResult Raycast(Vec2 screenPoint) const;

 private:
  struct Node {
    const RectTransform* rect;
    const Transform* transform;
    Graphic* graphic;  // live at the last rebuild, else null
    int parent;
    int end;  // one past the last node of its subtree
    bool clips;  // a live mask on it, at the last rebuild (switching one changes the structure)
  };
  struct CanvasNodes {
    Ref<Canvas> canvas;
    // Its hierarchy's hierarchyChangedAt when the nodes were listed, and its scene root's
    // when its place among root objects was found (another root object may move it).
    std::uint64_t listedAt = 0;
    std::uint64_t placedAt = 0;
    std::vector<int> drawOrderKey;
    std::vector<Node> nodes;
  };
  // A node's rectangle and the point in its local coordinates, during one search. Kept as
  // two pairs: a child reads them in pairs right after they are written, which the
  // processor serves from the pending stores only when these were pairs too.
  struct Placed {
    Vec2 min, size;
    Vec2 point;
    Placed() = default;
    Placed(const Rect& r, Vec2 p) : min(r.min()), size(r.size()), point(p) {}
    Rect rect() const { return {min.x, min.y, size.x, size.y}; }
  };
  // Lists anew the nodes of the canvases whose hierarchy changed, once anything did.
  void Refresh() const;
  CanvasNodes List(Canvas& canvas) const;
  const GameObject* Search(const CanvasNodes& c, Vec2 screen) const;
  // The node's graphic when it takes the hit, the point being inside its rectangle.
  const GameObject* Hit(const Node& node, Vec2 screen) const;

  Engine& engine_;
  mutable std::uint64_t version_ = ~std::uint64_t{0};
  mutable std::vector<CanvasNodes> canvases_;
  // Scratch of a refresh: the root canvases, and their lists being made.
  mutable std::vector<Canvas*> roots_;
  mutable std::vector<CanvasNodes> relisted_;
  // Scratch of one search: by node, the canvas's children, and the nodes of one subtree
  // with a graphic under the point, in drawing order.
  mutable std::vector<Placed> placed_;
  mutable std::vector<std::size_t> children_;
  mutable std::vector<std::size_t> under_;
};

}  // namespace nk
