#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/GemstoneRef.h"
#include "foundation/TimeTaskManager.h"
#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "play/IComboItemContainer.h"

namespace Vantor {

class Gemstone;

/// Holds the show of a combination while it runs: registered once with the board controller, which steps it
/// each level frame and counts the level busy while it lives; it keeps its own timers on frame time and
/// unregisters and destroys its scene object when the show ends. The light spheres start one for their pair
/// effect; a holder without pieces ends by itself after 5.5 s when its show never does.
///
/// The scene owns the container (a component of the effect's object); keep a Ref, not the pointer.
class ComboItemContainer : public platform::Component, public IComboItemContainer {
 public:
  /// A holder without pieces ends after this long.
  static constexpr float kHolderLifeTime = 5.5f;
  // The board's shake when the pair effect says so.
  static constexpr float kShakeMultiple = 2.2f;
  static constexpr int32_t kShakeNum = 18;
  static constexpr float kShakeInterval = 0.033f;

  /// The pair effect of two light spheres of one kind: freezes both cells for `freezeTime`; with the board
  /// shown, hides both pieces and plays the effect between them, held by a registered container. None when
  /// the board is hidden or the effect cannot be made. `diposeTime` is not used.
  static ComboItemContainer* InitLightSphereLightSphere(Gemstone* gem1, Gemstone* gem2, float freezeTime,
                                                        float diposeTime);

  /// Registers with the board controller and takes the next id; a second call (or one after Dispose) logs a
  /// warning and changes nothing.
  void init();
  /// A timer of `time` seconds of frame time; none without callback.
  std::shared_ptr<TimeTask> WaitTime(float time, std::function<void()> callback);
  void UpdateFrame(float deltaTime) override;
  /// Once: drops the timers, unregisters and destroys the scene object (at the end of the frame).
  void Dispose();

  bool isDispose() const { return isDispose_; }
  int32_t id() const { return id_; }
  Gemstone* gemstone1() const { return gemstone1_.get(); }
  Gemstone* gemstone2() const { return gemstone2_.get(); }
  const std::vector<std::shared_ptr<TimeTask>>& TimeTasks() const { return timeTasks; }
  static int32_t currentId() { return currentId_; }

 private:
  void UpdateTimeTask(float deltaTime);

  GemstoneRef gemstone1_;
  GemstoneRef gemstone2_;
  bool isDispose_ = false;
  static inline int32_t currentId_ = 0;
  int32_t id_ = -1;
  std::vector<std::shared_ptr<TimeTask>> timeTasks;
};

}  // namespace Vantor
