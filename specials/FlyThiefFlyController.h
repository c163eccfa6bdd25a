#pragma once

#include <functional>
#include <memory>

#include "assets/SoundFxManager.h"
#include "specials/FlyControllerBase.h"

namespace Vantor {

/// Flies a plane: an optional take-off leg away from its partner (or to a level-random spot above it), then
/// the computed curve to its target, with the looping flight sound from the start to the arrival.
class FlyThiefFlyController : public FlyControllerBase {
 public:
  static constexpr float kMiniFlyTime = 0.3f;
  static constexpr float kMaxFlyTime = 1.2f;
  /// The flight proper starts this long after the take-off leg has ended.
  static constexpr float kStartDelay = 0.1f;

  /// When the flight proper starts.
  platform::Delegate<void()> OnStartEvent;
  /// Runs the wait between the take-off leg and the flight proper; the application clock when unset. A board
  /// piece sets its own level time here, so that its flight keeps step with the level (and its replays).
  std::function<void(float, std::function<void()>)> DelayCall;

  FlyThiefFlyController();
  ~FlyThiefFlyController() override;

  void DoFly(Gemstone* source, Gemstone* target, float takeOffTime) override;
  void DoFly(Gemstone* source, platform::Vector3 target, float takeOffTime) override;
  void ChangeTarget(Gemstone* piece) override { FlyControllerBase::ChangeTarget(piece); }
  void ChangeTarget(platform::Vector3 position) override;

  /// Starts the flight proper from the origin: sound, start event, then the computed curve to the target.
  void StartFly(platform::Vector3 origin);
  /// Starts the flight along the curve through the given control points to the current target.
  void StartFly(platform::Vector3 start, platform::Vector3 control1, platform::Vector3 control2);

  /// The take-off point of a plane at start: mirrored away from its partner and half a cell up, or without
  /// partner a spot drawn from the level generator above it.
  static platform::Vector3 TakeOffPoint(platform::Vector3 start, const Gemstone* partner);
  bool HasFlySound() const { return !_flyAudioChannel.empty(); }

 protected:
  void OnArrive() override;

 private:
  void Launch(Gemstone* source, float takeOffTime);

  AudioChannel _flyAudioChannel;
  // Cleared when the controller goes, so a pending start never runs on it.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantor
