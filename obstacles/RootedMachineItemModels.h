#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "board/Gemstone.h"
#include "board/GemstoneRef.h"
#include "platform/framework/Messenger.h"
#include "specials/TargetScannerKinds.h"

namespace Vantor {

/// A machine that grows from a root cell in one straight line (the refrigerator, the window shades). Every
/// cell is a piece of the kind's class; once the board is complete the root collects the straight run of its
/// segment tile on the first side that has one, takes one life per segment and shows the whole machine. Each
/// lost life takes the farthest segment away one run-down time later (one per run-down time when several go
/// at once); at the end the root says "PreDestroy" and is counted once, 0.1 s later.
class RootedMachineItemModel : public Gemstone, public ITargetMachineModel {
 public:
  /// From the segments towards the root.
  enum class Direction : int32_t { Left = 0, Right = 1, Down = 2, Up = 3, NIL = 4 };
  static constexpr float kCountDelay = 0.1f;

  void init(int32_t tileId) override;
  void UpdateFrame(float deltaTime) override;
  /// Nothing: a root at life 0 waits for its own removal step, segments for their root.
  void OnDispose() override {}
  Gemstone* GetMainGemstone() override { return this; }

  /// Collects the segments and takes their count as lives (root only).
  void InitMainRootItem();
  /// The last segment of the list, or null.
  Gemstone* GetFastestChildren() const override;
  Gemstone* MachineMainGemstone() const override { return mainGemstone.get(); }
  void ReduceOneLife();
  void handleLifeChange(int32_t life);

  Direction Dir() const { return dir; }
  bool IsMainRoot() const { return isMainRoot; }
  RootedMachineItemModel* MainGemStone() const;
  const std::vector<GemstoneRef>& ChildList() const { return childList; }
  bool IsHitFlag() const { return isHitFlag; }
  float LifeTweenTime() const { return lifeTweenTime; }
  /// The run-down time of one segment.
  virtual float SegmentTime() const = 0;
  /// The kind's name in log lines.
  virtual const char* KindName() const = 0;

 protected:
  /// Whether the tile is this kind's root.
  virtual bool IsRootTile(int32_t tileId) const = 0;
  /// The segment tile that lies on the side of `direction` (0 when the kind has none there).
  virtual int32_t SegmentTile(Direction direction) const = 0;
  virtual Const::GemstoneType KindType(int32_t tileId) const = 0;
  /// Makes and binds the root's view (displays on).
  virtual void MakeView() = 0;
  /// A segment was added to the root's list.
  virtual void OnCollected(RootedMachineItemModel& child) { (void)child; }
  void OnDestroy() override;

  Direction dir = Direction::NIL;
  bool isMainRoot = false;
  GemstoneRef mainGemstone;
  std::vector<GemstoneRef> childList;
  bool isHitFlag = false;
  float lifeTweenTime = 0.0f;
  std::optional<platform::Subscription> subscription;

 private:
  void OnBoardComplete();
  /// Drops the segments that are gone from the list.
  void Prune();
  bool listening_ = false;
  bool ending_ = false;
};

/// The refrigerator (root tile 141): a base with a bar of ice segments 145 (left of it), 142 (right), 143
/// (below) or 144 (above). Matches next to it never hurt it; a hit on a segment goes to the root, each source
/// once.
class RefriMachineItemModel final : public RootedMachineItemModel {
 public:
  static constexpr int32_t kRootTile = 141;

  void Dispose() override;
  using Gemstone::Dispose;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return false;
  }
  bool GetMultipleCombFlag() const override;
  float SegmentTime() const override;
  const char* KindName() const override { return "RefriMachine"; }
  /// 1 on the root, 2, 3, ... on the segments from the root outwards.
  int32_t Index() const { return index; }

 protected:
  bool IsRootTile(int32_t tileId) const override { return tileId == kRootTile; }
  int32_t SegmentTile(Direction direction) const override;
  Const::GemstoneType KindType(int32_t) const override { return Const::GemstoneType::RefriMachine; }
  void MakeView() override;
  void OnCollected(RootedMachineItemModel& child) override;

 private:
  int32_t index = 1;
  std::optional<std::set<int32_t>> hitSet_;
};

/// The window shades: the root is any tile whose mechanism offset is (0, 0); its mechanism record names the
/// segment tiles by side (left, up, right, down). Every match next to any of its cells costs the root a life,
/// one per neighbouring gem.
class WindowShadesItemModel final : public RootedMachineItemModel {
 public:
  static constexpr int32_t CONNECT_LEFT = 0;
  static constexpr int32_t CONNECT_UP = 1;
  static constexpr int32_t CONNECT_RIGHT = 2;
  static constexpr int32_t CONNECT_DOWN = 3;

  void init(int32_t tileId) override;
  void Dispose() override;
  using Gemstone::Dispose;
  bool DisposeByNeighbor(Gemstone* neighbor) override;
  bool CanWithNeighborMatchExplode(Gemstone* gem) override {
    (void)gem;
    return true;
  }
  bool GetMultipleCombFlag() const override;
  float SegmentTime() const override;
  const char* KindName() const override { return "WindowShades"; }
  void AddChildren(RootedMachineItemModel& child);
  const std::vector<int32_t>& ConnectTiledIds() const { return connectTiledIds; }

 protected:
  bool IsRootTile(int32_t tileId) const override;
  int32_t SegmentTile(Direction direction) const override;
  Const::GemstoneType KindType(int32_t tileId) const override;
  void MakeView() override;

 private:
  std::vector<int32_t> connectTiledIds;
};

}  // namespace Vantor
