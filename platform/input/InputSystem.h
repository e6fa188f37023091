// Touch and pointer input of one engine. Front-ends and tests inject presses, moves and
// releases per pointer; they take effect in the next frame's input phase, in the order
// given, and feed both the polled state (touches, the primary pointer) and the UI events.
// Screen coordinates count from the bottom-left corner in pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Loop.h"
#include "platform/input/PointerInputModule.h"
#include "platform/input/Touch.h"
#include "platform/core/Engine.h"

namespace nk {

class Engine;
class GameObject;

enum class MultiTouch { Enabled, Disabled };

// Where a tap by name went.
struct TapTarget {
  // Null when no live object of that name exists.
  GameObject* object = nullptr;
  Vec2 position;
  int pointerId = 0;
};

class InputSystem final : public System, public PerEngine<InputSystem> {
 public:
  explicit InputSystem(Engine& engine);
  ~InputSystem() override;

  // Injection. A press of a pointer that is already down is ignored with a warning; a move
  // or release of one that is not down (or was ignored as a second finger) is ignored.
  void Press(int pointerId, Vec2 position);
  void Move(int pointerId, Vec2 position);
  void Release(int pointerId);
  void Scroll(Vec2 position, Vec2 delta);
  // Keystrokes for the input field that has the focus (tap it first); none has it: the
  // text is dropped with a warning.
  void Type(std::string text);
  // Return for the input field that has the focus: it submits (and loses the focus); none
  // has it: ignored with a warning.
  void Submit();
  // Taps the named live object (the active scene first, then the persistent one) at the
  // centre of its rectangle: a press in the next frame and a release in the frame after,
  // through the same raycast as any touch, so whatever covers the object takes the tap.
  TapTarget Tap(std::string_view objectName);
  // The lowest pointer id that is neither down nor waiting to be pressed.
  int FreePointerId() const;

  // With multi-touch disabled, a second finger is ignored while one is down.
  void SetMultiTouch(MultiTouch mode) { multiTouch_ = mode; }
  MultiTouch multiTouch() const { return multiTouch_; }

  // Polling, as of this frame's input phase. Touches that ended in this frame are still
  // listed, with the phase Ended.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int index) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // The primary pointer is the finger that went down while no other was down; it stays
  // primary until it lifts.
  bool primaryDown() const { return primaryDown_; }
  bool primaryHeld() const { return primaryHeld_; }
  bool primaryUp() const { return primaryUp_; }
  Vec2 primaryPosition() const { return primaryPosition_; }
  // The wheel's movement in this frame (notches; y positive away from the user).
  Vec2 scrollDelta() const { return scrollDelta_; }

  PointerInputModule& module() { return module_; }
  const GraphicRaycaster& raycaster() const { return module_.raycaster(); }

  void Step(Engine& engine) override;

 private:
  enum class Kind { Press, Move, Release, Scroll, Text, Submit };
  struct Pending {
    Kind kind;
    int pointerId;
    Vec2 position = {};
    Vec2 delta = {};
    std::int64_t dueFrame = 0;
    std::string text = {};
  };
  void Apply(const Pending& p);
  Touch* FindTouch(int pointerId);

  Engine& engine_;
  PointerInputModule module_;
  std::vector<Pending> pending_;
  std::vector<Touch> touches_;
  MultiTouch multiTouch_ = MultiTouch::Enabled;
  std::optional<int> primaryId_;
  bool primaryDown_ = false;
  bool primaryHeld_ = false;
  bool primaryUp_ = false;
  Vec2 primaryPosition_;
  Vec2 scrollDelta_;
};

}  // namespace nk
