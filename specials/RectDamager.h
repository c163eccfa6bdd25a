#pragma once

#include <cstdint>

#include "assets/Const.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "play/IBoardTimeEffect.h"
#include "specials/GemDamageProcesser.h"
#include "specials/GemstoneDamageTarget.h"

namespace Vantor {

class Gemstone;

/// A blast that grows ring by ring from its origin (a bomb's 5 x 5, two bombs' 9 x 9): the first frame hits
/// the origin, then every step that comes after more than the interval adds as many rings per side as the
/// gathered time pays for, clipped to the board, until a step finds nothing left to add. Each cell is hit
/// once, in the step whose ring first covers it; a piece that walks into a cell after its ring has passed is
/// left alone. Every cell the blast reaches is held still for a moment so nothing falls through the blast.
///
/// Made and started by the board controller (AddRectDamager), which owns it and steps it each level frame
/// until IsFinish; plain object, owning its damage processor (type Item).
class RectDamager : public IBoardTimeEffect {
 public:
  /// Seconds of gathered time per step.
  static constexpr float kDamageInterval = 0.033f;

  RectDamager();

  float DamageInterval() const { return damageInterval; }
  void set_DamageInterval(float value) { damageInterval = value; }
  bool ExpandJelly() const { return expandJelly; }
  void set_ExpandJelly(bool value) { expandJelly = value; }

  /// The origin is the cell (negative coordinates raised to 0); the area is the origin grown by size.x columns
  /// and size.y rows on every side, clipped to the board; size (-1, -1) is the whole board. `step` is the
  /// columns and rows added per side per interval.
  void SetGridDamageData(platform::Vector2Int pos, platform::Vector2Int size, platform::Vector2Int step);
  /// The same from a rectangle origin (x, y, width, height: the cells x..x+width, y..y+height).
  void SetRectDamageData(platform::RectInt rect, platform::Vector2Int size, platform::Vector2Int step);
  /// The hits carry this piece as trigger: a bomb marks its hits as the bomb's, reporting empty cells from its
  /// own cell (or its plane partner's); the processor's source becomes (instanceId, the piece's cell), with the
  /// piece's own id for -1. Nothing for a piece that is gone.
  void SetTrigger(Gemstone* gemstone, int32_t instanceId);
  void SetTrigger(Const::Trigger type, int32_t instanceId);

  void Start() override { running = true; }
  void UpdateFrame(float deltaTime) override;
  bool IsFinish() const override;

  // Read by tests and the views.
  bool Running() const { return running; }
  /// The damage area as inclusive bounds (x, y) = left, bottom and (width, height) = right - left, top - bottom.
  platform::RectInt DamageRect() const {
    return {damageRect.left, damageRect.bottom, damageRect.right - damageRect.left, damageRect.top - damageRect.bottom};
  }
  const GemstoneDamageTarget& TargetComponent() const { return targetComponent; }
  Const::Trigger TriggerType() const { return triggerType; }
  int32_t TriggerInstanceId() const { return triggerInstanceId; }
  platform::Vector2Int TriggerPosition() const { return triggerPosition; }
  GemDamageProcesser& DamageProcesser() { return gemDamageProcesser; }

 private:
  /// Inclusive cell bounds; empty before the first cell is covered.
  struct Bounds {
    int32_t left = 0, bottom = 0, right = -1, top = -1;
    bool empty() const { return right < left || top < bottom; }
    bool operator==(const Bounds&) const = default;
  };

  void SetArea(Bounds origin, platform::Vector2Int size, platform::Vector2Int step);
  /// Hits every cell inside `to` and outside `from`: the rows below, the rows above, then the columns left
  /// and right of `from` (each cell once, the corners with the rows).
  void DamageRing(const Bounds& from, const Bounds& to);
  void RemoveGemstone(int32_t x, int32_t y);
  /// Tells the level how many red gems this step hit, at the origin's centre.
  void CheckRedNum();

  Bounds originalRect;
  Bounds damageRect;
  platform::Vector2Int damageStep{1, 1};
  float damageInterval = kDamageInterval;
  Bounds currentRect;
  float lastTimestamp = -1.0f;
  bool running = false;
  Const::Trigger triggerType = Const::Trigger::None;
  int32_t triggerInstanceId = 0;
  platform::Vector2Int triggerPosition{-1, -1};
  GemDamageProcesser gemDamageProcesser;
  GemstoneDamageTarget targetComponent;
  int32_t redNum = 0;
  bool expandJelly = false;
};

}  // namespace Vantor
