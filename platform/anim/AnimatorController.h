// The data of an animation state machine: parameters, states with a length, a loop flag
// and clip events, and transitions guarded by conditions on the parameters. There is no
// editor: controllers are built in code or read from a small JSON file.
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nk {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0;
};

struct AnimationEvent {
  float normalizedTime = 0;  // within one pass of the state, 0..1
  std::string name;
};

struct AnimatorState {
  std::string name;
  float length = 1;  // seconds of one pass
  bool loop = false;
  float speed = 1;
  // A float parameter that also scales the playback (0 holds the state); empty: none.
  std::string speedParameter;
  std::vector<AnimationEvent> events;
};

struct AnimatorCondition {
  std::string parameter;
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  float threshold = 0;
};

struct AnimatorTransition {
  std::string from;  // "*" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  // Normalised time of the source state from which the transition may fire; none: at once.
  std::optional<float> exitTime;
  // A transition from "*" may also restart the state it leads to.
  bool canTransitionToSelf = false;
};

class AnimatorController {
 public:
  std::string defaultState;
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;

  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;
  int StateIndex(std::string_view name) const;

  // {"default": "Idle", "parameters": [{"name", "type": "bool|trigger|float|int", "default"}],
  //  "states": [{"name", "length", "loop", "speed", "speedParameter", "events": [{"time", "name"}]}],
  //  "transitions": [{"from": "Idle|*", "to", "exitTime", "toSelf", "conditions":
  //                   [{"parameter", "mode": "if|ifnot|greater|less|equals|notequal", "threshold"}]}]}
  // Throws std::runtime_error naming what is wrong.
  static std::shared_ptr<const AnimatorController> FromJson(std::string_view text);
  // The same from a parsed object; states may also come from the caller (a model's motions),
  // added before the ones the object lists.
  static std::shared_ptr<const AnimatorController> FromJson(const nlohmann::json& json,
                                                            std::vector<AnimatorState> states = {});
  // Checks that every name used exists; throws std::runtime_error otherwise.
  void Validate() const;
};

}  // namespace nk
