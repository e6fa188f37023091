// An animation state machine on an object: parameters (bool, trigger, float, int) drive
// transitions between states that have a length and a loop flag; clip events fire as a
// state's time passes their moment. Re-activating the object restarts it in its default
// state with default parameters, as the engine does. Stepped by the AnimatorSystem.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace nk {

struct AnimatorStateInfo {
  std::string name;
  // Passes of the state so far, as the engine counts them: the whole part is the number of
  // loops completed (a looping state) or passes beyond the end (one that does not loop).
  float normalizedTime = 0;
  float length = 0;
  bool loop = false;
  // The state's name, or its path in the first layer ("Base Layer." + name).
  bool IsName(std::string_view stateName) const;
};

class Animator : public Cloneable<Animator> {
 public:
  float speed = 1;

  Animator() = default;
  Animator(const Animator& other) : Cloneable(other), speed(other.speed), controller_(other.controller_) {}

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  // Unknown names are logged and ignored; getters answer the default of their type.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  // A trigger stays set until a transition uses it.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;

  // The name of the first (and only) layer, the prefix of its state paths.
  static constexpr std::string_view kBaseLayer = "Base Layer";

  // Jumps to a state at a normalised time (layer 0 is the only layer). Called from a clip
  // event's handler, the rest of that step belongs to the new state: the old one fires no
  // more events and takes no transition.
  void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  // Grows each time a state is entered (by a transition or by Play), also the same state
  // again: whoever follows the state sees a fresh start.
  std::uint64_t stateEntries() const { return entries_; }

  // Raised with the event's name when a clip event fires.
  Event<const std::string&> clipEvent;

  // Moves the machine on by dt seconds (scaled by speed, the state's speed and its speed
  // parameter).
  void Advance(float dt);

  std::string Describe() const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int ParameterIndex(std::string_view name, AnimatorParameterType type, bool log) const;
  void Reset();
  bool Holds(const AnimatorCondition& condition) const;
  // False when a handler jumped to another state meanwhile.
  bool FireEvents(float from, float to);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  int state_ = -1;
  float time_ = 0;  // seconds in the current state
  std::uint64_t entries_ = 0;
};

}  // namespace nk
