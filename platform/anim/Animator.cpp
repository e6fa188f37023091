/*
 * Runs an animation state machine: it keeps the current state, the time spent in it and the
 * parameter values that steer its transitions. Callers set parameters or jump with Play; Advance
 * then moves the time, fires the clip events passed on the way and takes at most one transition.
 * Parameters of all types are stored as floats in values_, in the order of the controller's list.
 * entries_ counts state entries, which lets Advance notice that an event listener has changed the
 * state.
 */
#include "platform/anim/Animator.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimatorSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace nk {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Reset();
}

// Returns to the default state and the parameters' default values. Without a controller the state
// stays -1, which makes Advance do nothing.
void Animator::Reset() {
  values_.clear();
  state_ = -1;
  time_ = 0;
  if (!controller_) return;
  for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  state_ = controller_->StateIndex(controller_->defaultState);
  ++entries_;
}

// The index fits values_ because Reset fills it in the same order. The setters log an unknown
// name, while the getters quietly return false or 0.
int Animator::ParameterIndex(std::string_view name, AnimatorParameterType type, bool log) const {
  if (controller_) {
    for (std::size_t i = 0; i < controller_->parameters.size(); ++i) {
      const auto& p = controller_->parameters[i];
      if (p.name == name && p.type == type) return static_cast<int>(i);
    }
  }
  if (log) Log::Warning("Animator on '{}': no parameter '{}' of that type", gameObject().name(), name);
  return -1;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Bool, true); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Bool, false);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetTrigger(std::string_view name) {
  // Stays set until ResetTrigger, Reset or a transition that lists it as a condition clears it.
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, true); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Trigger, true); i >= 0) values_[i] = 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (int i = ParameterIndex(name, AnimatorParameterType::Float, true); i >= 0) values_[i] = value;
}
float Animator::GetFloat(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Float, false);
  return i >= 0 ? values_[i] : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
  // A float holds whole numbers exactly up to 16,777,216; larger ones may be rounded.
  if (int i = ParameterIndex(name, AnimatorParameterType::Int, true); i >= 0) values_[i] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
  int i = ParameterIndex(name, AnimatorParameterType::Int, false);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
  if (stateName == name) return true;
  const std::string_view layer = Animator::kBaseLayer;
  // Also accepts the name with its layer in front, joined by a dot. The length is compared first,
  // so reading the dot's place stays within the text.
  return stateName.size() == layer.size() + 1 + name.size() && stateName.starts_with(layer) &&
         stateName[layer.size()] == '.' && stateName.ends_with(name);
}

// Parameters and set triggers are kept. Playing the current state again restarts it and counts as
// a new entry; an unknown state changes nothing.
void Animator::Play(std::string_view state, int /*layer*/, float normalizedTime) {
  const int index = controller_ ? controller_->StateIndex(state) : -1;
  if (index < 0) {
    Log::Warning("Animator on '{}': no state '{}'", gameObject().name(), state);
    return;
  }
  state_ = index;
  time_ = normalizedTime * controller_->states[index].length;
  ++entries_;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  if (!controller_ || state_ < 0) return {};
  const AnimatorState& s = controller_->states[state_];
  // The normalized time is not wrapped: 5 seconds into a state of length 2 gives 2.5.
  return {s.name, time_ / s.length, s.length, s.loop};
}

bool Animator::Holds(const AnimatorCondition& c) const {
  for (std::size_t p = 0; p < controller_->parameters.size(); ++p) {
    if (controller_->parameters[p].name != c.parameter) continue;
    const float v = values_[p];
    switch (c.mode) {
      case AnimatorConditionMode::If: return v != 0;
      case AnimatorConditionMode::IfNot: return v == 0;
      case AnimatorConditionMode::Greater: return v > c.threshold;
      case AnimatorConditionMode::Less: return v < c.threshold;
      case AnimatorConditionMode::Equals: return v == c.threshold;
      case AnimatorConditionMode::NotEqual: return v != c.threshold;
    }
  }
  // A condition on an unknown parameter fails, so its transition is not taken.
  return false;
}

// Returns false when a listener changed the state, and the caller must then drop the rest of its
// step.
bool Animator::FireEvents(float from, float to) {
  const AnimatorState& s = controller_->states[state_];
  if (s.events.empty() || to <= from) return true;
  const std::uint64_t entries = entries_;
  // Every pass crossed in (from, to], one event at a time, in order.
  const float first = std::max(0.0f, std::floor(from / s.length));
  // A looping state of length 2 going from 1.5 to 4.5 covers passes 0 to 2, so an event at 0.5
  // fires once, at 3. A state that doesn't loop has only pass 0.
  const float last = s.loop ? std::floor(to / s.length) : 0;
  for (float pass = s.loop ? first : 0; pass <= last; ++pass) {
    for (const auto& e : s.events) {
      const float at = (pass + e.normalizedTime) * s.length;
      // The start is excluded and the end included, so an event right on the border of two steps
      // fires once.
      if (!(at > from && at <= to)) continue;
      clipEvent.Invoke(e.name);
      if (entries_ != entries) return false;
    }
  }
  return true;
}

void Animator::Advance(float dt) {
  if (!controller_ || state_ < 0) return;
  const AnimatorState& s = controller_->states[state_];
  const float before = time_;
  // A speed parameter that the controller lacks reads as 0 and holds the state still.
  const float scale = s.speedParameter.empty() ? 1.0f : GetFloat(s.speedParameter);
  time_ += dt * speed * s.speed * scale;
  // A fresh state starts just below 0, or an event at time 0 would be excluded. Events fire only
  // when time moves forward.
  if (time_ > before && !FireEvents(before == 0 ? -1e-6f : before, time_)) return;
  const float passes = time_ / s.length;
  // The first transition that fits wins, so their order is their priority. "*" leaves from any
  // state.
  for (const auto& t : controller_->transitions) {
    if (t.from != "*" && t.from != s.name) continue;
    if (t.from == "*" && t.to == s.name && !t.canTransitionToSelf) continue;
    // Counted in passes: 0.9 on a length of 2 is reached at 1.8 seconds.
    if (t.exitTime && passes < *t.exitTime) continue;
    bool all = true;
    for (const auto& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    // Only the triggers of the transition taken are used up; others stay set for later.
    for (const auto& c : t.conditions)
      if (int i = ParameterIndex(c.parameter, AnimatorParameterType::Trigger, false); i >= 0) values_[i] = 0;
    state_ = controller_->StateIndex(t.to);
    time_ = 0;
    ++entries_;
    return;
  }
}

std::string Animator::Describe() const {
  const auto info = GetCurrentAnimatorStateInfo(0);
  return info.name.empty() ? "no state" : fmt::format("state {} at {:.2f}", info.name, info.normalizedTime);
}

// Enabling starts over, so parameters set before it are lost.
void Animator::OnEnable() {
  Reset();
  AnimatorSystem::Of(engine()).Add(*this);
}

void Animator::OnDisable() { AnimatorSystem::Of(engine()).Remove(*this); }

}  // namespace nk
