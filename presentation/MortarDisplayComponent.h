#pragma once

#include <cstdint>
#include <vector>

#include "board/GemstoneComponent.h"
#include "board/GemstoneRef.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "specials/ITargetScanner.h"

namespace Vantor {

/// One mortar shell in flight: a quadratic curve from where it left to its target cell's centre, its control
/// point halfway across at height 14, over 1.2 s; a short swell as it leaves. While it flies a board piece on
/// it counts as in use (the board is not idle) and marks the 3 x 3 cells it will hit as aimed at; on landing
/// the board shakes and the shell goes.
class MortarShellFlight final : public platform::Component {
 public:
  static constexpr float kFlightTime = 1.2f;
  static constexpr float kTopY = 14.0f;

  /// Starts the flight from the object's local position to `end` (local to the same parent).
  void Launch(platform::Vector3 end, platform::Vector2Int target);
  /// The place on the curve after `time` seconds, and the swell then.
  platform::Vector3 PlaceAt(float time) const;
  static float SwellAt(float time);
  void Step(float dt);
  bool landed() const { return landed_; }

 protected:
  void Update() override;

 private:
  void Land();
  platform::Vector3 origin_, end_, control_;
  float time_ = 0.0f;
  bool flying_ = false;
  bool landed_ = false;
  GemstoneRef inUse_;
};

/// The mortar's view: a lamp lights and the body turns a quarter for every colour taken; each shell flies to
/// its target; the mortar goes from view at its end.
class MortarItemDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr float kTurnTime = 0.3f;
  static void Register();
  MortarItemDisplayComponent();
  ~MortarItemDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  void OnLifeChange(int32_t life);
  void OnFire(int32_t index, Vector3Int target);

 private:
  void Listen(bool on);
  void OnPreDestroy();

  platform::Ref<platform::SceneObject> body, bullet;
  std::vector<platform::Ref<platform::SceneObject>> lamps;
  bool listening_ = false;
  platform::Listener<void(int32_t)> life_;
  platform::Listener<void(int32_t, Vector3Int)> fire_;
  platform::Listener<void()> preDestroy_;
};

}  // namespace Vantor
