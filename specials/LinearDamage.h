#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "specials/GemDamageProcesser.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/RocketAnimation.h"

namespace Vantor {

class Gemstone;

/// One travelling line of a LinearDamage.
struct LinearDamageEntry {
  RocketAnimation::Direction direction = RocketAnimation::Direction::None;
  /// Width and height of the line's head box.
  platform::Vector2 size{0.8f, 0.8f};
  /// The centre in board space.
  platform::Vector3 localPosition;
  platform::Vector2Int originalGridPos;
  /// The last cell handled.
  platform::Vector2Int gridPos;
  bool ExpandJelly() const { return _expandJelly; }
  void set_ExpandJelly(bool value) { _expandJelly = value; }

 private:
  bool _expandJelly = false;
};

/// One launch position of a line configuration.
struct LinearDamagePosConfig {
  platform::Vector3 localPosition;
  RocketAnimation::Direction direction = RocketAnimation::Direction::None;
  platform::Vector2Int gridOffset;
};

struct LinearDamageConfig {
  std::vector<LinearDamagePosConfig> posList;
  void AddPos(const LinearDamagePosConfig& posConfig) { posList.push_back(posConfig); }
};

/// A travelling line of damage for breaking pieces that are not rockets: entries move straight from a cell
/// and each step hits the pieces of the cells between the last one handled and the head, so a long frame
/// never skips a cell. At the head, a piece that cannot be hit (already hit, in use, breaking) passes the hit
/// to the piece above the head cell, else to the one below. A piece is hit at most once, a cell handled at
/// most once; an upward line also watches the pieces above it, so one that falls through it is still hit.
/// Entries never stop: the owner ends the line by going away.
///
/// It has no view. Two hooks report what it does: OnDamage when a piece it hit is breaking, OnMove for every
/// handled cell whose main piece has a type.
///
/// Plain object, owned by the piece that launches it; the owner gives it its damage target component before
/// the first step and drives it with Update from its own frame update.
class LinearDamage {
 public:
  using Direction = RocketAnimation::Direction;
  using Hook = std::function<void(const LinearDamageEntry& entry, platform::Vector2Int cell)>;

  static constexpr float kDefaultMoveSpeed = 18.33f;

  explicit LinearDamage(Gemstone* ownerStone);

  /// Appends one entry from the cell's centre; it carries jelly when the line does, or when it starts on
  /// jelly under its owner.
  void AddRocket(Direction direction, platform::Vector2 size, platform::Vector2Int sourcePos);
  /// Replaces the entries by one per configured position (size 0.8 x 0.8), from sourcePos + its offset.
  void AddRocket(const LinearDamageConfig* config, platform::Vector2Int sourcePos);
  /// Moves every entry by the speed times dt and handles the cells passed.
  void Update(float dt);

  Hook OnDamage;
  Hook OnMove;

  Gemstone* Owner() const { return owner_; }
  const std::vector<LinearDamageEntry>& GetEntryList() const { return entryList; }
  bool ExpandJelly() const { return expandJelly; }
  void set_ExpandJelly(bool value) { expandJelly = value; }
  float MoveSpeed() const { return moveSpeed; }
  void set_MoveSpeed(float value) { moveSpeed = value; }
  GemstoneDamageTargetComponent* TargetComponent() const { return targetComponent.get(); }
  void set_TargetComponent(GemstoneDamageTargetComponent* component) { targetComponent = component; }
  bool HasFlag(int32_t instanceId) const;

 private:
  using PassedCell = RocketAnimation::PassedCell;

  void UpdateEntry(LinearDamageEntry& entry, float step);
  platform::Vector2Int getCurrentPos(const LinearDamageEntry& entry) const;
  void HandleCell(LinearDamageEntry& entry, const PassedCell& passed, bool& hitThisStep);
  bool CanHit(Gemstone* piece) const;
  void RemoveGemstoneAndMakeFlag(LinearDamageEntry& entry, Gemstone* piece);
  bool StartsOnJelly(platform::Vector2Int cell) const;
  void AddFlag(int32_t instanceId);
  bool IsHit(platform::Vector2Int cell) const;
  void MarkHit(platform::Vector2Int cell);

  Gemstone* owner_;  // the owner owns this line and outlives it
  platform::Vector2Int sourceGrid;
  std::vector<LinearDamageEntry> entryList;
  std::vector<int32_t> flagGem;
  platform::Ref<GemstoneDamageTargetComponent> targetComponent;
  std::vector<int32_t> upGemInstanceList;
  GemDamageProcesser gemDamageProcesser;
  bool expandJelly = false;
  float moveSpeed = kDefaultMoveSpeed;
  // Reused by every entry's step.
  std::vector<PassedCell> passed_;
  std::vector<platform::Vector2Int> watch_;
};

}  // namespace Vantor
