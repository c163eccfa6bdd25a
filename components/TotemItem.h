#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/GemstoneEntity.h"
#include "board/TotemItemComponent.h"
#include "foundation/TimerFlag.h"
#include "platform/core/Listener.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "play/BaseSpecialItemMgr.h"

namespace Vantor {

class CellGridInfo;
class Gemstone;

/// The totem's logic: a ray on the boundary between its row and the row above, running sideways from its
/// column until a missing cell, a cell without a piece kind, or one piece spanning both rows blocks it. A
/// falling special item crossing the ray is destroyed. An arrow leaves along the ray every 0.8 s (shown only).
class TotemItem : public TotemItemComponent {
 public:
  struct Arrow {
    platform::Rect Rect;
    int32_t Index = 0;
    float MoveTime = 0.0f;
  };
  static constexpr float StartArrowSpeend = 20.0f;
  static constexpr float ArrowSpeend = 12.0f;
  static constexpr float shotInterval = 0.8f;

  TotemItem();
  ~TotemItem() override;

  /// The ray's cells, from (lowest column, main row) to (highest column, main row + 1).
  platform::Vector2Int Start() const { return start; }
  platform::Vector2Int End() const { return end; }
  /// The ray's band in board space.
  const platform::Rect& RayBounds() const { return rayBounds; }
  const std::vector<Arrow>& Arrows() const { return _arrowObjs; }

  void InitRayBounds();
  /// Destroys the item when its lower half touches the band; otherwise notes whether it is in the ray's cells
  /// (an item that has been in them and left without crossing is never hit by this totem).
  void CheckRayHit(Gemstone* item);

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnInitFinish();
  void OnBoardInit();
  void OnDispose();
  void Shot();
  void UpdateArrows(float deltaTime);
  void WatchEnd(int32_t farColumn);
  void UnwatchEnd();
  void OnWatchedChange();
  void Kill(Gemstone* item);
  bool InRayCells(const Gemstone* item) const;

  platform::Vector2Int start{0, 0};
  platform::Vector2Int end{0, 0};
  platform::Rect rayBounds{};
  bool _initRay = false;
  bool rayDirty = false;
  bool registered = false;
  int32_t farEnd = -1;
  std::vector<int32_t> _enterRegionItem;
  std::vector<int32_t> _exitRegionItem;
  std::vector<Arrow> _arrowObjs;
  int32_t _currentArrowIndex = 0;
  std::unique_ptr<TimerFlag> _shotFlag;
  std::vector<CellGridInfo*> watched;
  platform::Listener<void(GemstoneRef)> enterListener;
  platform::Listener<void(GemstoneRef, bool)> exitListener;
};

/// The level's totems: each frame after the pieces moved, every falling special item that has lived more than
/// half a second is checked against the totems' rays in registration order, until one has destroyed it.
class TotemItemManager : public BaseSpecialItemMgr {
 public:
  static constexpr float MIN_LIVE_TIME = 0.5f;

  void RegisterTotemComponent(TotemItem* component);
  void UnRegisterTotemComponent(TotemItem* component);
  void AfterUpdate(float dt) override;
  void GetIntersectTotem(Gemstone* item);
  const std::vector<TotemItem*>& Totems() const { return totemItemComponents; }

 private:
  std::vector<TotemItem*> totemItemComponents;
};

}  // namespace Vantor
