// Builds UI trees for tests: a root canvas with a scaler in the engine's active scene, and
// children placed by centre and size.
#pragma once

#include <string>

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/RectTransform.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace nk::test {

// A root canvas named name, scaling a 1080 x 1920 reference to the screen by width.
inline RectTransform& MakeCanvas(Engine& engine, const std::string& name = "Canvas", int sortingOrder = 0) {
  GameObject& o = engine.scenes().active().CreateObject(name);
  RectTransform& rt = o.AddComponent<RectTransform>();
  o.AddComponent<CanvasScaler>();
  o.AddComponent<Canvas>().sortingOrder = sortingOrder;
  return rt;
}

// A child with its anchors and pivot at the middle of the parent: centre (x, y) relative to
// the parent's centre, size (w, h).
inline RectTransform& MakeRect(GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
  RectTransform& rt = RectTransform::CreateChild(parent, name);
  rt.anchoredPosition = center;
  rt.sizeDelta = size;
  return rt;
}

// The same with an image that takes pointer hits.
inline Image& MakeImage(GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
  return MakeRect(parent, name, center, size).gameObject().AddComponent<Image>();
}

}  // namespace nk::test
