#pragma once

#include <cstdint>
#include <vector>

#include "board/DamageParams.h"
#include "board/GemstoneComponent.h"
#include "board/GemstoneRef.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/scene/Transform.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

class Gemstone;
class GemstoneEntity;

/// The battery (type 1023): lies under the grass-layer piece and the static main piece of its cells and waits
/// for all of them to go. Then, when it is shown and its diamond gives it a target, it flies there
/// ("BatteryFly", the view's flight); otherwise it reports "BatteryCollect" and dies at once.
class BatteryItemComponent final : public GemstoneComponent {
 public:
  BatteryItemComponent();
  ~BatteryItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  /// The instance ids of the covers still awaited.
  const std::vector<int32_t>& UpperGemstoneIds() const { return _upperGemstoneIds; }
  /// Reports the battery to its diamond ("BatteryCollect") and kills it with its part.
  void Collect();
  /// Every tile of a vertical battery (1111, 1116, 1118).
  static bool IsVerticalTile(int32_t tiledId);

 private:
  void OnBoardInit();
  void OnMoveStepFinish();
  void Watch();
  void WatchPiece(Gemstone* piece);
  void OnCoverDispose(platform::Ref<Gemstone> piece, DamageParams damageParams);
  void Unwatch();
  void Free();

  std::vector<int32_t> _upperGemstoneIds;
  std::vector<GemstoneRef> watched_;
  bool listening_ = false;
  bool freed_ = false;
  // Each battery's listeners are its own (no shared key), so every battery is heard.
  platform::Listener<void()> boardInit_, moveStep_;
  platform::Listener<void(platform::Ref<Gemstone>, DamageParams)> coverDispose_;
};

/// The green diamond (type 1022, 3 x 3): counts its batteries in; the last one breaks it. Shown, its view
/// finishes it (the flight to the target counter); otherwise it is counted and killed in the frame of the last
/// battery.
class GreenDiamondItemComponent final : public GemstoneComponent {
 public:
  GreenDiamondItemComponent();
  ~GreenDiamondItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  /// Keeps the ids, the total, and raises "BatteryCollectInit".
  void SetBatteryList(std::vector<int32_t> ids);
  bool ContainsBattery(int32_t instanceId) const;
  int32_t CurrentCollectCount() const { return static_cast<int32_t>(_batteryGemstoneIds.size()); }
  int32_t TotalCollectCount() const { return _totalCollectCount; }

 private:
  void OnBatteryCollect(platform::Ref<Gemstone> battery);
  bool HasView() const;

  std::vector<int32_t> _batteryGemstoneIds;
  int32_t _totalCollectCount = 0;
  bool listening_ = false;
  platform::Listener<void(platform::Ref<Gemstone>)> collect_;
};

/// The view side of a diamond the batteries fly to; the diamond's display component gives the counter node.
class GreenDiamondFlyTargetBase : public GemstoneComponent {
 public:
  using GemstoneComponent::GemstoneComponent;
  virtual platform::Transform* GetFlyTarget() const = 0;
};

/// The level's diamonds and which batteries each waits for.
class GreenDiamondItemManager final : public BaseSpecialItemMgr {
 public:
  /// The diamond tile a battery tile belongs to; 0 for any other tile.
  static int32_t DiamondTileOf(int32_t batteryTile);

  /// Groups the batteries by diamond tile in board order and hands each diamond the list of its tile.
  void BoardInit() override;
  /// The counter node of the first diamond that claims the battery; null when none does or it has no view.
  platform::Transform* GetBatteryFlyTarget(Gemstone* battery) const;
  std::vector<GreenDiamondItemComponent*> Components() const;

 private:
  std::vector<GemstoneRef> _components;  // the diamonds, held by their pieces
};

}  // namespace Vantor
