#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/data/Fwd.h"

namespace Vantor::platform {

/// A state-machine description for Animator, read from a controller document:
///
///     {"name": "FishItem",
///      "parameters": [{"name": "Life", "type": "int", "default": 1}, {"name": "Hit", "type": "trigger"}],
///      "layers": [{"name": "Base Layer", "defaultState": "idle",
///        "states": [{"name": "idle", "length": 1.0, "loop": true, "speed": 1.0,
///                    "events": [{"time": 0.5, "function": "OnAni", "string": "x", "int": 1, "float": 0}]}],
///        "transitions": [{"from": "idle", "to": "hit", "hasExitTime": false, "exitTime": 1.0, "offset": 0,
///                         "conditions": [{"parameter": "Hit", "mode": "if"},
///                                        {"parameter": "Life", "mode": "equals", "threshold": 1}]}]}]}
///
/// Parameter types: "int", "float", "bool", "trigger". Condition modes: "if", "ifNot" (bools and
/// triggers), "greater", "less" (numbers), "equals", "notEqual" (ints). "from": "*" (or "any") is a
/// transition from any state. Broken parts are logged and dropped; a broken document gives null.
class AnimatorController {
 public:
  enum class ParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
  enum class ConditionMode : int32_t { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

  struct Parameter {
    std::string name;
    ParameterType type = ParameterType::Float;
    float defaultFloat = 0.0f;
    int32_t defaultInt = 0;
    bool defaultBool = false;
  };
  struct State {
    std::string name;
    float length = 1.0f;  // seconds of the state's clip at speed 1
    bool loop = false;
    float speed = 1.0f;
    std::vector<AnimationEvent> events;  // sorted by time
  };
  struct Condition {
    int32_t parameter = -1;  // index into parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    int32_t from = -1;  // state index; -1 for any state
    int32_t to = 0;
    bool hasExitTime = false;
    float exitTime = 1.0f;  // normalised time of the source state
    float offset = 0.0f;    // normalised time the destination starts at
    std::vector<Condition> conditions;
  };
  struct Layer {
    std::string name;
    int32_t defaultState = 0;
    std::vector<State> states;
    std::vector<Transition> transitions;  // any-state ones first, then in document order
  };

  static std::shared_ptr<const AnimatorController> FromJson(const Json& json, std::string_view what);
  static std::shared_ptr<const AnimatorController> Parse(std::string_view text, std::string_view what);
  /// Reads a controller document from a file; a missing or broken file is logged and gives null.
  static std::shared_ptr<const AnimatorController> Load(const std::string& path);

  const std::string& name() const { return name_; }
  const std::vector<Parameter>& parameters() const { return parameters_; }
  const std::vector<Layer>& layers() const { return layers_; }
  int32_t FindParameter(std::string_view name) const;
  int32_t FindState(int32_t layer, std::string_view name) const;

 private:
  std::string name_;
  std::vector<Parameter> parameters_;
  std::vector<Layer> layers_;
};

}  // namespace Vantor::platform
