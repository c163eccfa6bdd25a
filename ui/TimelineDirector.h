#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ICurve.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TimelinePlayer.h"
#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "ui/EffectControl.h"

namespace Vantor {

/// One animated piece of a cut-scene track: its animator, the points that fly to the interface when the
/// track is over, and the effect shown on its sprite's shape at the end.
class TimelineAnimator : public platform::Component {
 public:
  static void Register();
  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::SpriteRenderer> shapeSpriteRenderer;
  std::vector<platform::Ref<platform::Transform>> finishPoints;
  platform::Ref<EffectControl> finishEffectControl;
};

/// One track: a timeline player below `Root` and the pieces under it. Its template fields are "Name", "Time"
/// and "Root"; the player and the pieces are found under `Root` when the director wakes.
struct TimelineSub {
  void Serialize(platform::FieldSet& fields);

  std::string Name;
  float Time = 0.0f;
  platform::Ref<platform::Transform> Root;
  platform::Ref<platform::TimelinePlayer> Director;
  std::vector<platform::Ref<TimelineAnimator>> AnimatorList;
};

/// Plays a cut scene track by track, tells the scripts when a track or the whole scene ends, and flies the
/// track's finish points from the city map into the interface.
///
/// Template fields: "playableDirector", "timelineSubs" (records of TimelineSub), "finalAsset" (the timeline
/// document PlayAll plays), "allAnimationTime", "finishEffectAnimationTime", "finishCurveTargetPos",
/// "FinishTailEffectTemp".
class TimelineDirector : public platform::Component {
 public:
  static void Register();
  /// The camera the finish points are seen through (the city map's); none reads world points as they are.
  static void SetMapCameraSource(std::function<platform::Camera*()> source);
  /// How long a flight from S to T lasts: |S - T| (with T's depth) x 0.8 x 0.125, between 0.4 and 0.8 s.
  static float FlightDuration(platform::Vector3 s, platform::Vector3 t);
  /// A world point of the map in interface world space, z 0.
  static platform::Vector3 MapToInterface(platform::Vector3 world);

  void SetFinishCurveTargetPos(platform::Vector3 pos) { finishCurveTargetPos = pos; }
  void AddAnimatorTrigger(const std::string&, const std::string&, int32_t) {}
  void PlayTrack(const std::string& name, std::function<void()> finishAction, std::function<void()> effectFinishAction);
  void PlayFinal(const std::string& name);
  void PlayAll(std::function<void(const std::string&)> finishAction);
  void SetAllFinishEffectActive(bool isActive);
  void Reset();
  /// The track of that exact name, the first in the list, or null.
  TimelineSub* FindTrack(const std::string& name);

  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::TimelinePlayer> playableDirector;
  std::vector<TimelineSub> timelineSubs;
  std::shared_ptr<platform::TimelineAsset> finalAsset;
  float allAnimationTime = 0.0f;
  float finishEffectAnimationTime = 0.7f;
  platform::Vector3 finishCurveTargetPos;
  platform::Ref<platform::SceneObject> FinishTailEffectTemp;

  /// Flights in the air (tests).
  size_t flights() const { return flights_.size(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Pending {
    float at;
    std::function<void()> action;
  };
  struct Flight {
    platform::Ref<platform::Transform> target;
    std::unique_ptr<ICurve> curve;
    float elapsed = 0.0f;
  };
  void After(float seconds, std::function<void()> action);
  void FinishFlight(const TimelineSub& track, std::function<void()> effectFinishAction);
  void Fly(platform::Transform& point, std::unique_ptr<ICurve> curve);
  static void SetAction(TimelineSub& track, int32_t value);

  float clock_ = 0.0f;
  std::vector<Pending> pending_;
  std::vector<Flight> flights_;
};

}  // namespace Vantor
