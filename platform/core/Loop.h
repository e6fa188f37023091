// One frame of the engine, in a fixed order (see Step). Systems of the layers above (audio,
// input, tweens, animators, layout) register for their phase. Work added during a phase
// first runs in the next frame; what is removed during a phase is marked and swept (each
// list is a FrameList). Drawing is not a phase: the front-ends draw after the step.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/FrameList.h"

namespace nk {

class Engine;
class Component;
class GameObject;

// Audio runs first: it renders the interval that ended with this frame's start, so what
// the rest of the frame starts to play is first heard in the next frame. Models follow the
// animators: a model's pose takes its motion of this frame.
enum class Phase { Audio, Input, Tweens, Animators, Models, Layout };
inline constexpr std::size_t kPhaseCount = 6;

class System {
 public:
  virtual ~System() = default;
  virtual void Step(Engine& engine) = 0;
};

class Loop {
 public:
  explicit Loop(Engine& engine) : engine_(engine) {}

  // Runs one frame of dt real seconds.
  void Step(double dt);

  void AddSystem(Phase phase, System* system);
  void RemoveSystem(System* system);

  // Thread-safe: runs fn on the main thread in the next frame's posted-calls phase.
  void Post(std::function<void()> fn);

  // Called by components and objects.
  void RegisterUpdate(Component& component);
  void UnregisterUpdate(Component& component);
  void ScheduleDestroy(GameObject& object);
  void ScheduleDestroy(Component& component);

  std::size_t updateCount() const { return updates_.size(); }

  // Runs the destroy hooks of everything destroyed so far and frees it. The loop calls it
  // at the end of each frame; scene changes call it too.
  void SweepDestroyed();

 private:
  void BeginFrame(double dt);
  void RunSystems(Phase phase);
  void RunPosted();
  void RunUpdates();
  // Whether Start and Update may run: live, and neither it nor its object destroyed.
  static bool HooksRun(const Component& component);

  Engine& engine_;
  std::array<FrameList<System*>, kPhaseCount> systems_;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  FrameList<Component*> updates_;
  std::vector<GameObject*> doomedObjects_;
  std::vector<Component*> doomedComponents_;
};

}  // namespace nk
