#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "assets/Const.h"
#include "platform/core/Vector.h"

namespace Vantor {

class CellGridInfo;
class Gemstone;
class SpawnItemMgr;

/// Where a thrown piece goes when it lands.
enum class CreateLevel : int32_t {
  Top = 0,
  Middle = 1,  // replaces the cell's main piece
  Bottom = 2,  // into the cell's layer slots
};

/// The throwing half of a spawner piece: counts the hits, and every `maxHitCount` hits throws up to three
/// pieces of its tile onto free cells, as far as the type's quota (SpawnItemMgr) has room. Each piece is made at
/// the owner's cell, flies to its cell (animated only while the board is shown) and is handed to the board on
/// arrival. The kinds replace the flight, the landing, the cell lock and the cell filter.
///
/// A plain object owned by its piece; its waits run on the owner's time tasks and do nothing once it is gone.
class SpurtGemstoneComponent {
 public:
  /// Starts the piece's flight to the cell; returns the flight time in seconds.
  using FlyToTargetPos = std::function<float(Gemstone* piece, CellGridInfo* cell)>;
  using FlyToTargetFinish = std::function<void(Gemstone* piece, CellGridInfo* cell)>;
  using CanFlyToTarget = std::function<bool(CellGridInfo* cell)>;
  using LockGrid = std::function<void(CellGridInfo* cell, float seconds)>;
  using UnlockGrid = std::function<void(CellGridInfo* cell)>;

  static constexpr int32_t kMaxPerThrow = 3;
  static constexpr float kPieceInterval = 0.033f;
  static constexpr float kDefaultCreateDelay = 0.66f;
  static constexpr float kRetryWait = 1.0f;
  static constexpr float kRecountWait = 3.0f;

  /// Type None takes the tile's type.
  SpurtGemstoneComponent(Gemstone* owner, int32_t createTileId, Const::GemstoneType type, int32_t hitCount);
  ~SpurtGemstoneComponent();
  SpurtGemstoneComponent(const SpurtGemstoneComponent&) = delete;
  SpurtGemstoneComponent& operator=(const SpurtGemstoneComponent&) = delete;

  /// The quota of the thrown type, or null when the level has none (the component then never throws).
  SpawnItemMgr* spawnItemMgr() const;
  int32_t MaxHitCount() const { return maxHitCount; }
  int32_t HitCount() const { return nowHitCount; }
  void set_HitCount(int32_t count) { nowHitCount = count; }
  float CreateDelay() const { return createDelay; }
  void set_CreateDelay(float seconds) { createDelay = seconds; }
  platform::Vector2Int TargetPos() const { return targetPos; }
  void set_TargetPos(platform::Vector2Int cell) { targetPos = cell; }
  platform::Vector3 OriginalOffset() const { return originalOffset; }
  void set_OriginalOffset(platform::Vector3 offset) { originalOffset = offset; }
  Gemstone* Owner() const { return owner_; }
  Const::GemstoneType GemType() const { return gemType; }
  CreateLevel GetCreateLevel() const { return mCreateLevel; }

  /// Another output; the quota stays that of the first type.
  void SetOutput(int32_t tileId, Const::GemstoneType type);
  void SetFlyToTargetPosFunc(FlyToTargetPos func) { mFlyToTargetPos = std::move(func); }
  void SetFlyToTargetFinishFunc(FlyToTargetFinish func) { mFlyToTargetFinish = std::move(func); }
  void SetLockGridFunc(LockGrid func) { lockGridAction = std::move(func); }
  void SetUnlockGridFunc(UnlockGrid func) { unlockGridAction = std::move(func); }
  void SetCreateLevel(CreateLevel level) { mCreateLevel = level; }
  void SetFinishCallback(std::function<void()> callback) { mFinishCallback = std::move(callback); }
  void SetGetCanFlyToTarget(CanFlyToTarget func) { getCanFlyToTheTargetFunc = std::move(func); }

  /// One hit; the hit that reaches maxHitCount throws and starts the count again.
  void OnHit();
  /// A throw of at most three, as far as the quota has room.
  void GenerateGemStore();
  /// Throws up to `createNum` pieces of the quota; what finds no cell is tried again a second later.
  void DoGeneralItem(int32_t createNum);
  /// The same without the quota.
  void GeneraGemstone(int32_t createNum);
  /// The quota's left count, 0 without a quota.
  int32_t GetLeftCount() const;
  /// Every flight calls it when its piece arrives.
  void FinishFlyTarget(Gemstone* piece, CellGridInfo* cell);
  /// One piece of the owner has landed (the kinds' landings call it).
  void FinishSpawnItem();
  /// The cell centre in the board's space, z -0.1.
  static platform::Vector3 GemColRowToPosition(int32_t column, int32_t row);
  /// The cells a piece may be thrown to, column by column, rows upward.
  std::vector<CellGridInfo*> GetReplaceGrid() const;

  // The default operations.
  float DefaultFlyGemstoneToTargetPos(Gemstone* piece, CellGridInfo* cell);
  void DefaultFlyFinish(Gemstone* piece, CellGridInfo* cell);
  bool DefaultGetCanFlyToTheTarget(CellGridInfo* cell) const;
  void DefaultLockGridFunc(CellGridInfo* cell, float seconds);
  void DefaultUnlockGridFunc(CellGridInfo* cell);

  /// The time of a default flight over `distance`: distance × 0.1 / 1.22 + 0.3, at most 0.8.
  static float DefaultFlyTime(float distance);

 private:
  void Throw(int32_t createNum, bool quota);
  void GeneraItem(CellGridInfo* cell, float delay);
  void CheckTargetCount();
  /// Runs the callback after `seconds` on the owner's time tasks, while this component lives.
  void Later(float seconds, std::function<void(SpurtGemstoneComponent&)> callback);
  /// The same on the level's time tasks, which outlive the owner's.
  void LaterOnLevel(float seconds, std::function<void(SpurtGemstoneComponent&)> callback);

  Gemstone* owner_;  // the owner owns this component
  int32_t maxHitCount;
  int32_t nowHitCount = 0;
  Const::GemstoneType gemType;
  CreateLevel mCreateLevel = CreateLevel::Middle;
  std::function<void()> mFinishCallback;
  int32_t mTileId;
  float createDelay = kDefaultCreateDelay;
  FlyToTargetPos mFlyToTargetPos;
  FlyToTargetFinish mFlyToTargetFinish;
  CanFlyToTarget getCanFlyToTheTargetFunc;
  LockGrid lockGridAction;
  UnlockGrid unlockGridAction;
  platform::Vector2Int targetPos{-1, -1};
  platform::Vector3 originalOffset{0.0f, 0.0f, 0.0f};
  std::shared_ptr<SpurtGemstoneComponent*> alive_;  // waits hold it weakly
};

}  // namespace Vantor
