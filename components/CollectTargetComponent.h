#pragma once

#include <cstdint>
#include <vector>

#include "assets/Const.h"
#include "board/GemstoneComponent.h"

namespace Vantor {

/// One entry of a collect list: the piece type, how many the piece must collect and how many it has.
struct CollectTarget {
  int32_t Index = 0;
  Const::GemstoneType Type = Const::GemstoneType::None;
  int32_t TargetCount = 0;
  int32_t CurrentCount = 0;

  CollectTarget Clone() const { return *this; }
};

enum class CollectType : int32_t { Serial = 1, Parallel = 2 };

/// A list of piece types with counts a piece must collect before it breaks (the safe). Serial lists take
/// only their current entry; parallel ones any listed type. After an entry fills nothing is taken for a
/// short cool-down; once all are full the piece is disposed, after a delay when it is shown.
class CollectTargetComponent : public GemstoneComponent {
 public:
  CollectTargetComponent() : GemstoneComponent("CollectTargetComponent") {}

  void SetTarget(Const::GemstoneType gemstoneType, int32_t count);
  /// False when refused: an empty list, a cool-down running, no current entry, in serial mode a type that is
  /// not current, or a type the list does not have.
  bool AddCollectCount(Const::GemstoneType gemstoneType, int32_t count);
  /// The first entry not yet full; when all are full, the last; none for an empty list.
  const CollectTarget* GetCurrentTarget() const;
  /// Every entry full (an empty list counts as finished).
  bool IsFinishAll() const;
  const std::vector<CollectTarget>& GetTargetList() const { return _collectTargetList; }
  /// Collected over wanted; 0 for a list that wants nothing.
  float GetTotalPercent() const;
  /// Not finished and the type is the current entry's (in both modes).
  bool IsTarget(Const::GemstoneType gemstoneType) const;

  CollectType collectType() const { return _collectType; }
  void set_collectType(CollectType value) { _collectType = value; }
  float ChangeDisposeDelay() const { return changeDisposeDelay; }
  void set_ChangeDisposeDelay(float value) { changeDisposeDelay = value; }
  float ChangeColorCD() const { return changeColorCD; }
  void set_ChangeColorCD(float value) { changeColorCD = value; }
  float ColorCD() const { return _colorCD; }

  void OnUpdateFrame(float deltaTime) override;

 private:
  void DisposePiece();

  std::vector<CollectTarget> _collectTargetList;
  CollectType _collectType = CollectType::Serial;
  float changeDisposeDelay = 2.0f;
  float changeColorCD = 0.5f;
  float _colorCD = 0.0f;
};

}  // namespace Vantor
