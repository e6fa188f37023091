// The canvases of one engine that are live now, and the widgets stepped after the frame's
// updates (in the layout phase, before drawing), such as scroll views coasting.
#pragma once

#include <vector>

#include "platform/core/Loop.h"
#include "platform/core/Ref.h"
#include "platform/core/Engine.h"

namespace nk {

class Camera;
class Canvas;
class Engine;
class GameObject;

// A widget stepped once per frame in the layout phase while it is registered.
class LateUpdater {
 public:
  virtual ~LateUpdater() = default;
  virtual void LateUpdate() = 0;
};

class CanvasRegistry final : public System, public PerEngine<CanvasRegistry> {
 public:
  explicit CanvasRegistry(Engine& engine);
  ~CanvasRegistry() override;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  // The live root canvases on the screen, the topmost first: higher sorting order first,
  // and at equal order the one later in the hierarchy (the persistent scene after the
  // active one). Canvases drawn into a camera's texture are not on the screen. A nested
  // canvas that sorts apart (Canvas::sortsApart) counts as a root canvas here.
  std::vector<Canvas*> RootCanvasesTopFirst() const;
  // The same in no particular order, into out (emptied first), for callers that order them
  // themselves and reuse one list.
  void RootCanvases(std::vector<Canvas*>& out) const;
  // The live root canvases drawn into the camera's texture, in the same order.
  std::vector<Canvas*> RootCanvasesTopFirst(const Camera& camera) const;
  // The cameras that draw live root canvases into textures, in the order their first
  // canvas was enabled.
  std::vector<Camera*> TextureCameras() const;
  // Every live camera, in the order they were enabled.
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  std::vector<Camera*> Cameras() const;
  // An object's place in drawing order among root objects: compare keys, the greater is
  // drawn later.
  std::vector<int> DrawOrderKey(const GameObject& object) const;
  static bool DrawnAbove(const Canvas& a, const std::vector<int>& aKey, const Canvas& b, const std::vector<int>& bKey);

  // Registered while enabled; each runs once per frame, in the order added.
  void AddLateUpdater(LateUpdater& updater, const LifeTracked& owner);
  void RemoveLateUpdater(LateUpdater& updater);

  void Step(Engine& engine) override;

 private:
  struct Late {
    LateUpdater* updater;
    std::weak_ptr<void> life;
  };
  std::vector<Canvas*> Roots(const Camera* camera) const;
  bool IsRootOf(const Canvas* canvas, const Camera* camera) const;

  Engine& engine_;
  std::vector<Ref<Canvas>> canvases_;
  std::vector<Ref<Camera>> cameras_;
  std::vector<Late> late_;
};

}  // namespace nk
