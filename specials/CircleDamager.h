#pragma once

#include <cstdint>
#include <set>
#include <utility>

#include "assets/Const.h"
#include "platform/core/Vector.h"
#include "play/IBoardTimeEffect.h"
#include "specials/GemDamageProcesser.h"

namespace Vantor {

class Gemstone;

/// A blast that grows as a circle from a point until it has swept the whole board (two light spheres, the
/// explosive box): every step that comes after more than the interval widens the radius by the step times the
/// gathered time, and each board cell is hit once, in the first step whose radius reaches its centre. The
/// cells inside the square around the circle that it has not reached yet wait for a later step. Every cell
/// the blast reaches is held still for a moment.
///
/// It is done once the square covers the whole board and no cell is waiting; on a board of one column or one
/// row that is the same test, so such a board finishes too.
///
/// Made and started by the board controller (AddCircleDamager), which owns it and steps it each level frame
/// until IsFinish; plain object, owning its damage processor (type Item).
class CircleDamager : public IBoardTimeEffect {
 public:
  static constexpr float kDamageStepInterval = 0.033f;

  CircleDamager();

  bool ExpandJelly() const { return expandJelly; }
  void set_ExpandJelly(bool value) { expandJelly = value; }

  /// The centre in board space, the starting radius and the radius added per interval (board units).
  void SetDamageData(platform::Vector3 center, float initRadius, float stepRadius);
  /// The hits carry the trigger and the piece's id; empty cells are reported from the piece's cell.
  void SetTrigger(Const::Trigger type, Gemstone* gemstone);
  void SetTrigger(Const::Trigger type, int32_t instanceId, platform::Vector2Int pos);

  void Start() override { running = true; }
  void UpdateFrame(float deltaTime) override;
  bool IsFinish() const override;

  // Read by tests.
  bool Running() const { return running; }
  float CurrentRadius() const { return currentRadius; }
  size_t HitCount() const { return hitedGrid.size(); }
  size_t WaitCount() const { return waitGrid.size(); }
  GemDamageProcesser& DamageProcesser() { return gemDamageProcesser; }

 private:
  using Cell = std::pair<int32_t, int32_t>;
  /// Inclusive cell bounds; empty before the first step.
  struct Bounds {
    int32_t left = 0, bottom = 0, right = -1, top = -1;
    bool empty() const { return right < left || top < bottom; }
    bool operator==(const Bounds&) const = default;
  };

  bool Reaches(int32_t c, int32_t r, float radius) const;
  /// A newly covered cell: hit when the circle reaches it, else it waits.
  void Take(int32_t c, int32_t r, float radius);
  void RemoveGemstone(int32_t x, int32_t y);

  platform::Vector3 damageCenter;
  float damageStepRadius = 0.0f;
  float damageStepInterval = kDamageStepInterval;
  float lastTimestamp = -1.0f;
  bool running = false;
  std::set<Cell> hitedGrid;
  std::set<Cell> waitGrid;
  float currentRadius = 0.0f;
  Bounds currentRect;
  platform::Vector2Int triggerPos{-1, -1};
  Const::Trigger triggerType = Const::Trigger::None;
  int32_t triggerInstanceId = 0;
  GemDamageProcesser gemDamageProcesser;
  bool expandJelly = false;
};

}  // namespace Vantor
