#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/AnimatorController.h"

namespace Vantor::platform {

/// What an animator layer is playing.
struct AnimatorStateInfo {
  std::string name;
  /// Time in the state over its length: 0.5 halfway, 1 at the end, past 1 once a looping state has
  /// looped (the whole part counts the loops) or a state without loop has ended.
  float normalizedTime = 0.0f;
  float length = 0.0f;
  bool loop = false;
  float speed = 1.0f;
  bool IsName(std::string_view state) const { return name == state; }
};

/// The state-machine animator: plays the states of an AnimatorController, one per layer, by time, moved
/// by its parameters through the controller's transitions. Headless: a state has a length, a loop flag
/// and events, and no curves are sampled.
///
/// Each frame, per layer: the first transition that holds is taken (any-state transitions first;
/// triggers it reads are consumed), then the state's time moves by dt × speed × the state's speed, and
/// the events the play head passed call their handlers (see AnimationEventSink; a looping state fires
/// them every loop). `Play` switches at once. Disabling the animator stops it; enabling it again starts
/// over from the default states and parameter values unless `keepStateOnDisable` is set.
class Animator : public AnimatedComponent {
 public:
  enum class StateChange : int32_t { Enter = 0, Exit = 1, End = 2 };
  /// Called on a state's enter, exit, and end (a state without loop reaching its length; a looping state
  /// at each loop). The layer and the state's name.
  using StateListener = std::function<void(StateChange change, int32_t layer, const std::string& state)>;

  /// The controller's name in the AnimationLibrary (templates set it); resolved when the animator wakes.
  std::string controllerName;
  bool keepStateOnDisable = false;

  void set_controller(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  bool hasController() const { return controller_ != nullptr; }

  float speed() const { return speed_; }
  void set_speed(float speed) { speed_ = speed; }

  // Parameters by name. An unknown name or the wrong type is logged as a warning and ignored (0/false).
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int32_t value);
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name) const;
  int32_t GetInteger(std::string_view name) const;
  bool GetBool(std::string_view name) const;
  bool HasParameter(std::string_view name) const;

  /// Plays `state` now. `layer` -1 looks through the layers for it. A normalised time below 0 (the
  /// default) starts a new state at 0 and keeps the time of the state already playing.
  /// An unknown state is logged as a warning and nothing changes.
  void Play(std::string_view state, int32_t layer = -1, float normalizedTime = -std::numeric_limits<float>::infinity());

  int32_t layerCount() const;
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
  /// Empty when there is no controller or no such layer.
  std::string GetCurrentStateName(int32_t layer = 0) const;
  bool IsInState(std::string_view state, int32_t layer = 0) const;

  AnimationEventSink& events() { return events_; }
  /// Adds a listener of state changes; returns a key for RemoveStateListener.
  int32_t AddStateListener(StateListener listener);
  void RemoveStateListener(int32_t key);

  /// Back to the default states and the parameters' default values.
  void Rebind();

  void Serialize(FieldSet& fields) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void StepAnimation(float dt) override;

 private:
  struct LayerState {
    int32_t state = 0;
    double time = 0.0;     // seconds into the state (its length times the normalised time)
    bool entered = false;  // events at the entry time still due
  };
  struct ParameterValue {
    float f = 0.0f;
    int32_t i = 0;
    bool b = false;
  };
  int32_t ParameterIndex(std::string_view name, AnimatorController::ParameterType type) const;
  bool Holds(const AnimatorController::Transition& t, int32_t layer) const;
  void EnterState(int32_t layer, int32_t state, double time);
  void Notify(StateChange change, int32_t layer, int32_t state);
  void FireEvents(int32_t layer, const AnimatorController::State& state, double from, double to, bool inclusive);
  float NormalizedTime(int32_t layer) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<LayerState> layers_;
  std::vector<ParameterValue> values_;
  float speed_ = 1.0f;
  bool bound_ = false;
  AnimationEventSink events_;
  std::vector<std::pair<int32_t, StateListener>> listeners_;
  int32_t nextListenerKey_ = 1;
};

}  // namespace Vantor::platform
