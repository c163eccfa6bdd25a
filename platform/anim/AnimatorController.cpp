/*
 * Builds an immutable controller from a JSON document, resolving names to indices so that playback
 * needs no lookup by text for its transitions. Load reads the file, Parse makes JSON of it and
 * FromJson checks and assembles the parts. Order matters there: parameters come first because
 * conditions refer to them, and a layer's states come before its transitions. Broken parts are
 * logged and left out, so an animator can use the stored indices without checking them; a document
 * that leaves no usable layer gives null.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor::platform {
namespace {

// `what` names the source of the document, such as its path, and leads each message.
void Fail(std::string_view what, const std::string& text) { Log::Error(std::string(what) + ": " + text); }

// Matches the exact lower-case word; with no match the caller drops the parameter.
std::optional<AnimatorController::ParameterType> ParameterTypeOf(const std::string& s) {
  using T = AnimatorController::ParameterType;
  if (s == "float") return T::Float;
  if (s == "int") return T::Int;
  if (s == "bool") return T::Bool;
  if (s == "trigger") return T::Trigger;
  return std::nullopt;
}

// Case matters here too; an unknown word costs the whole transition, not just the condition.
std::optional<AnimatorController::ConditionMode> ConditionModeOf(const std::string& s) {
  using M = AnimatorController::ConditionMode;
  if (s == "if") return M::If;
  if (s == "ifNot") return M::IfNot;
  if (s == "greater") return M::Greater;
  if (s == "less") return M::Less;
  if (s == "equals") return M::Equals;
  if (s == "notEqual") return M::NotEqual;
  return std::nullopt;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::FromJson(const Json& json, std::string_view what) {
  if (!json.is_object()) {
    Fail(what, "an animator controller must be an object");
    return nullptr;
  }
  // Filled through a non-const pointer and handed out as const, so animators can share one
  // controller.
  auto c = std::make_shared<AnimatorController>();
  c->name_ = JsonUtils::GetString(json, "name");

  if (const Json* params = JsonUtils::Find(json, "parameters"); params && params->is_array()) {
    for (const Json& p : *params) {
      Parameter parameter;
      parameter.name = JsonUtils::GetString(p, "name");
      auto type = ParameterTypeOf(JsonUtils::GetString(p, "type"));
      if (parameter.name.empty() || !type) {
        Fail(what, "parameter \"" + parameter.name + "\" has no name or an unknown type; dropped");
        continue;
      }
      // Lookup by name returns the first match, so a second entry could not be reached.
      if (c->FindParameter(parameter.name) >= 0) {
        Fail(what, "parameter \"" + parameter.name + "\" is declared twice; the first is kept");
        continue;
      }
      parameter.type = *type;
      // The default is read in the parameter's own type. A trigger's default is not read: it
      // starts unset.
      if (*type == ParameterType::Float) parameter.defaultFloat = JsonUtils::Get<float>(p, "default", 0.0f);
      if (*type == ParameterType::Int) parameter.defaultInt = JsonUtils::Get<int32_t>(p, "default", 0);
      if (*type == ParameterType::Bool) parameter.defaultBool = JsonUtils::Get<bool>(p, "default", false);
      c->parameters_.push_back(std::move(parameter));
    }
  }

  const Json* layers = JsonUtils::Find(json, "layers");
  if (!layers || !layers->is_array() || layers->empty()) {
    Fail(what, "an animator controller needs at least one layer");
    return nullptr;
  }
  for (const Json& l : *layers) {
    Layer layer;
    layer.name = JsonUtils::GetString(l, "name");
    if (const Json* states = JsonUtils::Find(l, "states"); states && states->is_array()) {
      for (const Json& s : *states) {
        State state;
        state.name = JsonUtils::GetString(s, "name");
        if (state.name.empty()) {
          Fail(what, "a state without a name is dropped");
          continue;
        }
        state.length = JsonUtils::Get<float>(s, "length", 1.0f);
        // Written as a negation so that NaN is caught along with negative lengths.
        if (!(state.length >= 0.0f)) {
          Fail(what, "state \"" + state.name + "\" has a negative length; 0 is used");
          state.length = 0.0f;
        }
        state.loop = JsonUtils::Get<bool>(s, "loop", false);
        state.speed = JsonUtils::Get<float>(s, "speed", 1.0f);
        if (const Json* events = JsonUtils::Find(s, "events"); events && events->is_array())
          for (const Json& e : *events) state.events.push_back(AnimationEvent::FromJson(e, what));
        // Events are fired in list order, so the list must follow time; the stable sort keeps
        // events of equal time in document order.
        std::stable_sort(state.events.begin(), state.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        layer.states.push_back(std::move(state));
      }
    }
    // Dropping a layer moves the later ones down: if the first of two has no states, the second
    // becomes layer 0. Layers that are kept have at least one state, which makes defaultState a
    // valid index.
    if (layer.states.empty()) {
      Fail(what, "layer \"" + layer.name + "\" has no states; dropped");
      continue;
    }
    // Searches the layer under construction, which is not yet in the controller and so is out of
    // FindState's reach. Of two states with the same name, the first is found.
    auto findState = [&](const std::string& name) -> int32_t {
      for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == name) return static_cast<int32_t>(i);
      return -1;
    };
    std::string defaultName = JsonUtils::GetString(l, "defaultState");
    if (!defaultName.empty()) {
      int32_t index = findState(defaultName);
      if (index < 0) Fail(what, "default state \"" + defaultName + "\" not found; the first state is used");
      // A failed lookup gives -1, which becomes 0, the first state.
      layer.defaultState = std::max(index, 0);
    }
    // Collected apart because an animator takes the first transition that holds: any-state ones
    // must come before the others wherever they stand in the document.
    std::vector<Transition> any, fromState;
    if (const Json* transitions = JsonUtils::Find(l, "transitions"); transitions && transitions->is_array()) {
      for (const Json& t : *transitions) {
        Transition transition;
        std::string from = JsonUtils::GetString(t, "from");
        std::string to = JsonUtils::GetString(t, "to");
        // -1 stands both for any state and for a failed lookup, so the check below looks at the
        // text again. As a source, the word "any" means the wildcard even if a state has that
        // name.
        transition.from = (from == "*" || from == "any") ? -1 : findState(from);
        transition.to = findState(to);
        if ((transition.from < 0 && from != "*" && from != "any") || transition.to < 0) {
          Fail(what, "transition \"" + from + "\" -> \"" + to + "\" names an unknown state; dropped");
          continue;
        }
        transition.hasExitTime = JsonUtils::Get<bool>(t, "hasExitTime", false);
        transition.exitTime = JsonUtils::Get<float>(t, "exitTime", 1.0f);
        // The offset is kept within the destination state, while the exit time is not limited: a
        // value above 1 waits for later loops.
        transition.offset = std::clamp(JsonUtils::Get<float>(t, "offset", 0.0f), 0.0f, 1.0f);
        bool ok = true;
        if (const Json* conditions = JsonUtils::Find(t, "conditions"); conditions && conditions->is_array()) {
          for (const Json& cj : *conditions) {
            Condition condition;
            std::string parameter = JsonUtils::GetString(cj, "parameter");
            condition.parameter = c->FindParameter(parameter);
            // A condition without a mode is read as "if", which suits bools and triggers.
            auto mode = ConditionModeOf(JsonUtils::GetString(cj, "mode", "if"));
            if (condition.parameter < 0 || !mode) {
              Fail(what, "a condition on \"" + parameter + "\" names no parameter or an unknown mode");
              // One bad condition rejects the transition; keeping the others would let it be taken
              // more easily than the document says.
              ok = false;
              break;
            }
            condition.mode = *mode;
            condition.threshold = JsonUtils::Get<float>(cj, "threshold", 0.0f);
            transition.conditions.push_back(condition);
          }
        }
        if (!ok) {
          Fail(what, "transition \"" + from + "\" -> \"" + to + "\" dropped");
          continue;
        }
        // With nothing to wait for, such a transition would hold on every test and leave its
        // source state at once.
        if (transition.conditions.empty() && !transition.hasExitTime) {
          Fail(what, "transition \"" + from + "\" -> \"" + to + "\" has neither conditions nor an exit time; dropped");
          continue;
        }
        (transition.from < 0 ? any : fromState).push_back(std::move(transition));
      }
    }
    layer.transitions = std::move(any);
    // Document order is kept within each of the two groups, and it decides which transition wins
    // when several hold.
    layer.transitions.insert(layer.transitions.end(), fromState.begin(), fromState.end());
    c->layers_.push_back(std::move(layer));
  }
  // The array had entries, but each was dropped for lack of states.
  if (c->layers_.empty()) {
    Fail(what, "an animator controller needs at least one layer with states");
    return nullptr;
  }
  return c;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text, std::string_view what) {
  auto json = JsonUtils::Parse(text, what);
  if (!json) return nullptr;
  return FromJson(*json, what);
}

// The path doubles as the label in messages, so parse errors name the file.
std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
  auto text = AnimationLibrary::ReadFile(path, "animator controller");
  return text ? Parse(*text, path) : nullptr;
}

// The index also addresses an animator's own values, which are stored in the same order.
int32_t AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

// Gives -1 for a layer out of range as well as for an unknown name.
int32_t AnimatorController::FindState(int32_t layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int32_t>(layers_.size())) return -1;
  const auto& states = layers_[static_cast<size_t>(layer)].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int32_t>(i);
  return -1;
}

}  // namespace Vantor::platform
