/*
 * Builds a state machine's data from JSON and answers lookups by name in it. Text is parsed first
 * and handed to the overload that takes an object, which fills the vectors, settles the default
 * state and calls Validate last. A controller therefore leaves FromJson only once the names it
 * uses resolve, and then as a pointer to const. The JSON library's exceptions become
 * std::runtime_error on the way, so a caller has one type to catch.
 */
#include "platform/anim/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace nk {
namespace {

AnimatorParameterType ParameterType(const std::string& text) {
  if (text == "bool") return AnimatorParameterType::Bool;
  if (text == "trigger") return AnimatorParameterType::Trigger;
  if (text == "float") return AnimatorParameterType::Float;
  if (text == "int") return AnimatorParameterType::Int;
  throw std::runtime_error("animator: unknown parameter type '" + text + "'");
}

AnimatorConditionMode ConditionMode(const std::string& text) {
  if (text == "if") return AnimatorConditionMode::If;
  if (text == "ifnot") return AnimatorConditionMode::IfNot;
  if (text == "greater") return AnimatorConditionMode::Greater;
  if (text == "less") return AnimatorConditionMode::Less;
  if (text == "equals") return AnimatorConditionMode::Equals;
  if (text == "notequal") return AnimatorConditionMode::NotEqual;
  throw std::runtime_error("animator: unknown condition mode '" + text + "'");
}

}  // namespace

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

// The first match wins, as in FindState. An index keeps its meaning when the vector reallocates,
// where FindState's pointer would dangle; -1 means there is no such state.
int AnimatorController::StateIndex(std::string_view name) const {
  for (std::size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

void AnimatorController::Validate() const {
  if (states.empty()) throw std::runtime_error("animator: no states");
  if (!defaultState.empty() && !FindState(defaultState))
    throw std::runtime_error("animator: the default state '" + defaultState + "' does not exist");
  for (const auto& s : states) {
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(s.length > 0)) throw std::runtime_error("animator: state '" + s.name + "' needs a positive length");
    if (!s.speedParameter.empty()) {
      const AnimatorParameter* p = FindParameter(s.speedParameter);
      if (!p || p->type != AnimatorParameterType::Float)
        throw std::runtime_error("animator: state '" + s.name + "' needs a float parameter '" + s.speedParameter + "'");
    }
  }
  for (const auto& t : transitions) {
    // "*" stands for any source state and is not looked up; the target has to be a real state.
    if (t.from != "*" && !FindState(t.from)) throw std::runtime_error("animator: no state '" + t.from + "'");
    if (!FindState(t.to)) throw std::runtime_error("animator: no state '" + t.to + "'");
    for (const auto& c : t.conditions)
      if (!FindParameter(c.parameter)) throw std::runtime_error("animator: no parameter '" + c.parameter + "'");
  }
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text) {
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw std::runtime_error(std::string("animator: ") + e.what());
  }
  return FromJson(json);
}

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const nlohmann::json& json,
                                                                       std::vector<AnimatorState> states) {
  auto controller = std::make_shared<AnimatorController>();
  controller->states = std::move(states);
  try {
    if (!json.is_object()) throw std::runtime_error("animator: not an object");
    controller->defaultState = json.value("default", "");
    // The fallback of value() applies only to a missing key; a key holding the wrong type throws
    // and ends in the handler below. A default of true is read as 1.
    for (const auto& p : json.value("parameters", nlohmann::json::array()))
      controller->parameters.push_back(
          {p.at("name").get<std::string>(), ParameterType(p.value("type", "bool")), p.value("default", 0.0f)});
    for (const auto& s : json.value("states", nlohmann::json::array())) {
      AnimatorState state{s.at("name").get<std::string>(), s.value("length", 1.0f), s.value("loop", false),
                          s.value("speed", 1.0f), s.value("speedParameter", ""), {}};
      for (const auto& e : s.value("events", nlohmann::json::array()))
        state.events.push_back({e.value("time", 0.0f), e.at("name").get<std::string>()});
      controller->states.push_back(std::move(state));
    }
    for (const auto& t : json.value("transitions", nlohmann::json::array())) {
      AnimatorTransition transition{t.value("from", "*"), t.at("to").get<std::string>(), {}, std::nullopt,
                                    t.value("toSelf", false)};
      // Left unset when the key is missing, because an exit time of 0 and no exit time are
      // different settings.
      if (t.contains("exitTime")) transition.exitTime = t.at("exitTime").get<float>();
      for (const auto& c : t.value("conditions", nlohmann::json::array()))
        transition.conditions.push_back(
            {c.at("parameter").get<std::string>(), ConditionMode(c.value("mode", "if")), c.value("threshold", 0.0f)});
      controller->transitions.push_back(std::move(transition));
    }
  } catch (const nlohmann::json::exception& e) {
    // Reached when a required key is missing or a value has the wrong type. The runtime errors
    // thrown above are not of the library's type, so they pass by with their own text.
    throw std::runtime_error(std::string("animator: ") + e.what());
  }
  // The caller's states were put in first, so they also come first here: given "Wave" from the
  // caller, "Idle" in the JSON and no "default", the machine starts in "Wave".
  if (controller->defaultState.empty() && !controller->states.empty())
    controller->defaultState = controller->states.front().name;
  controller->Validate();
  return controller;
}

}  // namespace nk
