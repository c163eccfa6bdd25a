/*
 * Plays an animator controller as a state machine. The controller is a shared, read-only
 * description; the animator keeps its own play position per layer in layers_ and its own parameter
 * values in values_. Both run parallel to the controller's lists and are filled by Rebind. Setters
 * write values_; StepAnimation tests them through Holds, switches state through EnterState, then
 * advances time and hands the covered span to FireEvents. Handlers and listeners run in the middle
 * of a step and may play another state, remove the controller or destroy the animator, so the step
 * checks again after them.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"

namespace Vantor::platform {
namespace {

using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

const char* TypeName(Type t) {
  switch (t) {
    case Type::Float: return "float";
    case Type::Int: return "int";
    case Type::Bool: return "bool";
    case Type::Trigger: return "trigger";
  }
  return "?";
}

// A loop fires its events again; this many loops at most per frame (a tiny length and a long frame).
constexpr int32_t kMaxLoopsPerStep = 64;

}  // namespace

// Rebinds at once because the state and parameter indices held so far belong to the old
// controller.
void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  Rebind();
}

void Animator::Serialize(FieldSet& fields) {
  fields.Field("controller", controllerName);
  fields.Field("keepStateOnDisable", keepStateOnDisable);
  fields.Field("speed", speed_);
  fields.Field("unscaledTime", unscaledTime);
}

// A controller already set from code wins over the name. One found here is not bound yet: layers_
// and values_ stay as they are until OnEnable, Play or a step calls Rebind.
void Animator::Awake() {
  if (!controller_ && !controllerName.empty()) {
    auto found = AnimationLibrary::FindController(controllerName);
    if (!found) Log::Error("Animator: no animator controller named \"" + controllerName + "\"");
    controller_ = std::move(found);
  }
}

// With keepStateOnDisable set, only the first enable binds; later ones go on from the states and
// values left in place.
void Animator::OnEnable() {
  if (!bound_ || !keepStateOnDisable) Rebind();
}

void Animator::OnDisable() {}

// Enters the default states silently: listeners get neither Exit nor Enter. The `true` given to
// each layer marks events at time 0 as due on the next step. Without a controller the animator
// still counts as bound, with no layers and no values.
void Animator::Rebind() {
  layers_.clear();
  values_.clear();
  bound_ = true;
  if (!controller_) return;
  for (const auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
  for (const auto& layer : controller_->layers()) layers_.push_back({layer.defaultState, 0.0, true});
}

// Turns a name into an index that is valid for both parameters() and values_, or -1 after a
// warning. The setters and getters go through here, so a type mismatch such as SetFloat on an int
// parameter changes nothing.
int32_t Animator::ParameterIndex(std::string_view name, Type type) const {
  if (!controller_) {
    Log::Warning("Animator has no controller; parameter \"" + std::string(name) + "\" ignored");
    return -1;
  }
  int32_t index = controller_->FindParameter(name);
  if (index < 0) {
    Log::Warning("Animator: parameter \"" + std::string(name) + "\" does not exist");
    return -1;
  }
  Type actual = controller_->parameters()[static_cast<size_t>(index)].type;
  if (actual != type) {
    Log::Warning("Animator: parameter \"" + std::string(name) + "\" is a " + TypeName(actual) + ", not a " +
                 TypeName(type));
    return -1;
  }
  // A controller resolved in Awake has parameters before Rebind has made their values; this keeps
  // callers from indexing past the end of values_.
  if (values_.size() <= static_cast<size_t>(index)) return -1;
  return index;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int32_t i = ParameterIndex(name, Type::Float); i >= 0) values_[static_cast<size_t>(i)].f = value;
}
void Animator::SetInteger(std::string_view name, int32_t value) {
  if (int32_t i = ParameterIndex(name, Type::Int); i >= 0) values_[static_cast<size_t>(i)].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int32_t i = ParameterIndex(name, Type::Bool); i >= 0) values_[static_cast<size_t>(i)].b = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (int32_t i = ParameterIndex(name, Type::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int32_t i = ParameterIndex(name, Type::Trigger); i >= 0) values_[static_cast<size_t>(i)].b = false;
}
float Animator::GetFloat(std::string_view name) const {
  int32_t i = ParameterIndex(name, Type::Float);
  return i >= 0 ? values_[static_cast<size_t>(i)].f : 0.0f;
}
int32_t Animator::GetInteger(std::string_view name) const {
  int32_t i = ParameterIndex(name, Type::Int);
  return i >= 0 ? values_[static_cast<size_t>(i)].i : 0;
}
bool Animator::GetBool(std::string_view name) const {
  int32_t i = ParameterIndex(name, Type::Bool);
  return i >= 0 ? values_[static_cast<size_t>(i)].b : false;
}
bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) >= 0;
}

int32_t Animator::layerCount() const { return static_cast<int32_t>(layers_.size()); }

// Expects a controller and a valid layer; callers check both. The result is not wrapped: 5 s into
// a state of length 2 gives 2.5. A state without length counts as finished, which also avoids
// dividing by zero.
float Animator::NormalizedTime(int32_t layer) const {
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const auto& state = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
  if (state.length <= 0.0f) return 1.0f;
  return static_cast<float>(ls.time / state.length);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int32_t layer) const {
  AnimatorStateInfo info;
  if (!controller_ || layer < 0 || layer >= layerCount()) return info;
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  const auto& state = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
  info.name = state.name;
  info.normalizedTime = NormalizedTime(layer);
  info.length = state.length;
  info.loop = state.loop;
  info.speed = state.speed;
  return info;
}

std::string Animator::GetCurrentStateName(int32_t layer) const { return GetCurrentAnimatorStateInfo(layer).name; }

bool Animator::IsInState(std::string_view state, int32_t layer) const {
  // Without this check a missing layer, whose name reads as empty, would match an empty `state`.
  if (!controller_ || layer < 0 || layer >= layerCount()) return false;
  return GetCurrentStateName(layer) == state;
}

// Keys count up and are not reused, so an old key cannot remove a listener added later.
int32_t Animator::AddStateListener(StateListener listener) {
  int32_t key = nextListenerKey_++;
  listeners_.emplace_back(key, std::move(listener));
  return key;
}

void Animator::RemoveStateListener(int32_t key) {
  std::erase_if(listeners_, [key](const auto& l) { return l.first == key; });
}

void Animator::Notify(StateChange change, int32_t layer, int32_t state) {
  if (listeners_.empty() || !controller_) return;
  // The name is copied because a listener may replace the controller that owns it.
  std::string name = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].name;
  // Since the copy is what gets called, a listener removed during this round may still be called
  // once, and one added now waits for the next change.
  auto copy = listeners_;  // a listener may add or remove listeners
  for (const auto& [key, listener] : copy) {
    World::Guard([&] { listener(change, layer, name); });
  }
}

// Exit is sent while the old state is still current, Enter once the new state and time are in
// place, so a listener that asks for the current state gets the one it is told about. Entering the
// state already playing sends both as well.
void Animator::EnterState(int32_t layer, int32_t state, double time) {
  LayerState& ls = layers_[static_cast<size_t>(layer)];
  int32_t old = ls.state;
  Notify(StateChange::Exit, layer, old);
  ls.state = state;
  ls.time = time;
  ls.entered = true;
  Notify(StateChange::Enter, layer, state);
}

void Animator::Play(std::string_view state, int32_t layer, float normalizedTime) {
  if (!controller_) {
    Log::Warning("Animator has no controller; state \"" + std::string(state) + "\" not played");
    return;
  }
  // Lets Play work before the first enable, when no layers have been bound.
  if (!bound_ || layers_.size() != controller_->layers().size()) Rebind();
  int32_t foundLayer = -1, foundState = -1;
  for (int32_t l = 0; l < layerCount(); ++l) {
    // A negative `layer` searches them all; the first layer that has the state wins.
    if (layer >= 0 && l != layer) continue;
    int32_t s = controller_->FindState(l, state);
    if (s >= 0) {
      foundLayer = l;
      foundState = s;
      break;
    }
  }
  if (foundState < 0) {
    Log::Warning("Animator: state \"" + std::string(state) + "\" could not be found");
    return;
  }
  const auto& st = controller_->layers()[static_cast<size_t>(foundLayer)].states[static_cast<size_t>(foundState)];
  LayerState& ls = layers_[static_cast<size_t>(foundLayer)];
  bool keepTime = !(normalizedTime >= 0.0f);  // also for NaN
  if (keepTime && ls.state == foundState) return;
  // A normalised time of 0.25 in a state of length 2 starts at 0.5 s.
  double time = keepTime ? 0.0 : static_cast<double>(normalizedTime) * st.length;
  EnterState(foundLayer, foundState, time);
}

// Tests a transition without side effects; StepAnimation consumes the triggers once it takes one.
// The source state, the exit time and every condition must agree, so a transition without
// conditions depends on its exit time alone.
bool Animator::Holds(const AnimatorController::Transition& t, int32_t layer) const {
  const LayerState& ls = layers_[static_cast<size_t>(layer)];
  if (t.from >= 0 && t.from != ls.state) return false;
  if (t.from < 0 && t.to == ls.state) return false;  // any-state transitions do not restart their own target
  if (t.hasExitTime) {
    const auto& state = controller_->layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    float n = NormalizedTime(layer);
    // Once a loop is complete, an exit time below 1 stays reached: for 0.75, both 0.8 and 1.1 pass
    // while 0.5 does not. An exit time of 1 or more is compared with the unwrapped time, so 2.5
    // waits for two and a half loops.
    bool reached = state.loop && t.exitTime < 1.0f ? (n - std::floor(n) >= t.exitTime || n >= 1.0f) : n >= t.exitTime;
    if (!reached) return false;
  }
  for (const auto& c : t.conditions) {
    const auto& p = controller_->parameters()[static_cast<size_t>(c.parameter)];
    const ParameterValue& v = values_[static_cast<size_t>(c.parameter)];
    bool ok = false;
    float number = p.type == Type::Int ? static_cast<float>(v.i) : v.f;
    switch (c.mode) {
      case Mode::If: ok = v.b; break;
      case Mode::IfNot: ok = !v.b; break;
      case Mode::Greater: ok = number > c.threshold; break;
      case Mode::Less: ok = number < c.threshold; break;
      case Mode::Equals:
        // Ints are compared as ints, with the threshold rounded to the nearest one: 2.5 becomes 3.
        // Floats must match exactly.
        ok = p.type == Type::Int ? v.i == static_cast<int32_t>(std::lround(c.threshold)) : v.f == c.threshold;
        break;
      case Mode::NotEqual:
        ok = p.type == Type::Int ? v.i != static_cast<int32_t>(std::lround(c.threshold)) : v.f != c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void Animator::FireEvents(int32_t layer, const AnimatorController::State& state, double from, double to,
                          bool inclusive) {
  (void)layer;
  for (const AnimationEvent& e : state.events) {
    double t = e.time;
    if ((inclusive ? t >= from : t > from) && t <= to) {
      events_.Dispatch(e, &sceneObject());
      // The remaining events are dropped once a handler has destroyed the animator or taken its
      // controller away.
      if (!IsAlive() || !controller_) return;
    }
  }
}

void Animator::StepAnimation(float dt) {
  if (!controller_) return;
  if (!bound_ || layers_.size() != controller_->layers().size()) Rebind();
  // Tests false once a callback has destroyed this animator; members must not be touched after
  // that.
  Ref<Animator> self(this);
  for (int32_t l = 0; l < layerCount(); ++l) {
    const auto& layer = controller_->layers()[static_cast<size_t>(l)];
    // Transitions: the first that holds is taken; triggers it reads are consumed.
    for (const auto& t : layer.transitions) {
      if (!Holds(t, l)) continue;
      // Triggers are cleared before EnterState, so one set again by a listener survives for a
      // later test. The values are shared between layers: a trigger consumed here is already unset
      // when the next layer is tested.
      for (const auto& c : t.conditions)
        if (controller_->parameters()[static_cast<size_t>(c.parameter)].type == Type::Trigger)
          values_[static_cast<size_t>(c.parameter)].b = false;
      const auto& to = layer.states[static_cast<size_t>(t.to)];
      // Only one transition is taken per layer and frame, but the new state still advances in this
      // same step. An offset of 0.25 into a length of 2 starts it at 0.5 s.
      EnterState(l, t.to, static_cast<double>(t.offset) * to.length);
      break;
    }
    if (!self || !controller_ || l >= layerCount()) return;

    // Read after the transition, since a listener may have played yet another state by now.
    LayerState& ls = layers_[static_cast<size_t>(l)];
    const auto& state = layer.states[static_cast<size_t>(ls.state)];
    double from = ls.time;
    double advance = static_cast<double>(dt) * speed_ * state.speed;
    bool inclusive = ls.entered;
    // Cleared before any handler runs, so that a Play from a handler can set it again for the next
    // step.
    ls.entered = false;
    // At speed 0 the play head rests, yet events at the entry time still fire. A negative speed
    // does not move time back.
    if (advance <= 0.0) {
      if (inclusive && advance == 0.0 && dt > 0.0f) FireEvents(l, state, from, from, true);
      continue;
    }
    double to = from + advance;
    // Stored before the events fire; storing it afterwards would overwrite the time set by a
    // handler that calls Play.
    ls.time = to;
    // Handlers may change ls.state, while End must name the state that was stepped.
    int32_t stateIndex = ls.state;
    double length = state.length;
    // A state without length fires its events at time 0 and reports End on the step after entry,
    // then stays quiet.
    if (length <= 0.0) {
      if (inclusive) FireEvents(l, state, 0.0, 0.0, true);
      if (inclusive && self) Notify(StateChange::End, l, stateIndex);
      continue;
    }
    if (!state.loop) {
      // This test makes End come once. With length 1, a step from 0.9 to 1.1 fires events up to 1
      // and sends End; the next step starts at 1.1 and skips this, though time keeps growing.
      if (from < length) {
        FireEvents(l, state, from, std::min(to, length), inclusive);
        if (!self) return;
        if (to >= length) Notify(StateChange::End, l, stateIndex);
      }
    } else {
      // Events fire in each loop the play head passed through.
      double loopStart = std::floor(from / length) * length;
      int32_t loops = 0;
      double cursor = from;
      // Cuts the step at loop borders. With length 1, a step from 0.8 to 2.3 covers 0.8 to 1, 0 to
      // 1 and 0 to 0.3, and sends End twice. Time has already moved to `to`, so loops beyond the
      // cap lose their events and End calls.
      while (cursor < to && loops < kMaxLoopsPerStep) {
        double loopEnd = loopStart + length;
        double segEnd = std::min(to, loopEnd);
        // Event times count from the start of a loop, hence the subtraction. A segment that begins
        // on a loop border includes its start, or events at time 0 would be missed.
        FireEvents(l, state, cursor - loopStart, segEnd - loopStart, inclusive || cursor == loopStart);
        if (!self || !controller_) return;
        if (segEnd >= loopEnd) Notify(StateChange::End, l, stateIndex);
        if (!self || !controller_) return;
        inclusive = false;
        cursor = segEnd;
        loopStart = loopEnd;
        ++loops;
      }
    }
    if (!self || !controller_) return;
  }
}

}  // namespace Vantor::platform
