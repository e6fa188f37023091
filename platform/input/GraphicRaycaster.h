// Finds the topmost graphic under a screen point, in drawing order: canvases by sorting
// order, and inside a canvas later siblings above earlier ones and children above their
// parent. A graphic counts when it is live, takes pointer hits, contains the point, no
// canvas group above it blocks pointer hits and every raycast filter (masks among them)
// on it or above it lets the point through.
//
// The live nodes of each root canvas that hold or lead to a graphic are kept flat, in
// drawing order, until the object tree's structure changes (GameObject::structureVersion);
// positions, sizes, sorting orders and switches are read afresh at every raycast.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas/EventData.h"
#include "platform/canvas/Rect.h"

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
    const GameObject* object;
    const RectTransform* rect;
    const Transform* transform;
    Graphic* graphic;  // live at the last rebuild, else null
    int parent;
    int end;  // one past the last node of its subtree
  };
  struct CanvasNodes {
    Canvas* canvas;
    std::vector<int> drawOrderKey;
    std::vector<Node> nodes;
  };
  void Rebuild() const;
  const GameObject* Search(const CanvasNodes& c, Vec2 screen) const;
  const GameObject* Hit(const Node& node, std::size_t index, Vec2 screen) const;

  Engine& engine_;
  mutable std::uint64_t version_ = ~std::uint64_t{0};
  mutable std::vector<CanvasNodes> canvases_;
  // Scratch of one search, by node.
  mutable std::vector<Vec2> points_;
  mutable std::vector<Rect> rects_;
  mutable std::vector<std::uint8_t> state_;
  mutable std::vector<std::size_t> children_;
};

}  // namespace nk
