#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/CameraSwitch.h"

namespace Vantor {

/// The view of a normal gem: the touch glow of its icon, the squash after a throw, the order and mask the
/// match removal sends, and how the gem goes when it is removed (DoBeHit): it shrinks and bursts, bursts at
/// once, moves onto the cell of the item its match makes, or flies to its level target's counter (flight
/// type 0, on the interface camera) or to the special item that wants it (type 1, on the board). A flight
/// ends with the view hidden and the piece's FlyFinish, once.
class NormalGemDisplayModel : public BaseDisplayModel {
 public:
  /// Flight kinds.
  static constexpr int32_t kToInterface = 0;
  static constexpr int32_t kToSpecial = 1;
  static constexpr int32_t kNoFlight = -1;

  void DoInit() override;
  void onTouchStart() override;
  void onTouchEnd() override;
  /// Per frame: the flight.
  void UpdateFrame(float dt) override { Update(dt); }
  void Update(float dt);

  void OnDragStart() { onTouchEnd(); }
  void OnReachTween();
  void OnUpdateOrder(int32_t order) { SetSortLayer("", order); }
  void OnUpdateMask(int32_t mask);
  /// The gem is removed: see the class comment.
  void DoBeHit();
  /// Prepares the flight to the level target's counter.
  void flyToGameTargetUINode();
  bool FlyToGameTarget() override {
    flyToGameTargetUINode();
    return true;
  }
  /// Prepares the flight to the special item that collects this gem; a gem with nowhere to go (the
  /// manager answers the zero vector) is hidden and finishes at once.
  void FlyToSpecialTarget();

  /// Where target flights end while the scripts' counters are not there (the board service answers the
  /// zero vector) and no interface camera is set: the row of the counters above the board, in the board
  /// layer's space.
  static inline platform::Vector3 standInTargetLocal{0.0f, 9.0f, 0.0f};
  /// Whether a gem type is still a level target; null (the default) asks the level being played.
  static inline std::function<bool(Const::GemstoneType)> targetQuestion;

  // ---- state the tests and benchmarks read ----
  platform::Vector3 FlyStartPos() const { return flyStartPos; }
  platform::Vector3 FlyEndPos() const { return flyEndPos; }
  platform::Vector3 FlyControlPos() const { return flyControlPos; }
  float FlyCurrentTime() const { return flyCurrentTime; }
  float FlyTime() const { return flyTime; }
  int32_t FlyType() const { return flyType; }

 private:
  /// The shared start of both flights: the delay of a plain line's gem (d the distance to its match's cross
  /// cell) or the stagger of its match group.
  void AddDelayTerms();
  /// The interface world point of a board world point: through the cameras when both are set, else the
  /// board world itself (the window without interface camera flies on the board).
  static platform::Vector3 ToInterface(platform::Vector3 world);
  platform::Vector3 CrossCellLocal() const;
  void Finish();

  platform::Vector3 flyStartPos;
  platform::Vector3 flyEndPos;
  platform::Vector3 flyControlPos;
  float flyCurrentTime = 0.0f;
  float flyTime = 0.0f;
  int32_t flyType = kNoFlight;
  platform::Ref<CameraSwitch> cameraSwitch;
  platform::Ref<platform::SpriteRenderer> icon;
};

}  // namespace Vantor
