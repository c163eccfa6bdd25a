#pragma once

// What the board asks of the level controller, the board controller and the hint search, which live with the
// level play. The board calls them through these small interfaces; the level play installs its own at level
// start. Until then every call answers the quiet default (nothing held, nothing found, no time tasks).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "assets/Const.h"
#include "board/DamageParams.h"
#include "board/GemstoneState.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;
class TimeTaskManager;

namespace platform {
class Template;
}

/// The level controller's side.
class IGemManagerServices {
 public:
  virtual ~IGemManagerServices() = default;
  /// The level's run time in seconds.
  virtual float GameRunTime() { return 0.0f; }
  /// Whether the level holds the piece as being removed later.
  virtual bool IsDelayGemstone(int32_t instanceId) {
    (void)instanceId;
    return false;
  }
  virtual void RemoveDelayDisposeStone(const platform::Ref<Gemstone>& /*gemstone*/) {}
  /// Hits the layer items of the piece's cell when the piece is removed.
  virtual void hitCellItem(const platform::Ref<Gemstone>& /*item*/) {}
  /// Match check around a cell; true when a match was found.
  virtual bool CheckMatches(platform::Vector2Int center, int32_t radius, bool excludeFallingItem,
                            Const::GemstoneType gemstoneType) {
    (void)center, (void)radius, (void)excludeFallingItem, (void)gemstoneType;
    return false;
  }
  /// Scans the whole board for matches.
  virtual void CheckBoardMatches(Const::GemstoneType type) { (void)type; }
  /// True when a cell takes no player operation: missing, or held by a wizard lock or an aimed camera lock.
  virtual bool FindBlockOperaInGrid(int32_t column, int32_t row);
  /// The level's time tasks, or null outside a level.
  virtual TimeTaskManager* timeTaskManager() { return nullptr; }
  /// Runs the callback once after `time` seconds on the level's time tasks under "GemManager".
  virtual void WaitTime(float time, std::function<void()> callback);

  // ---- the player's moves ----
  /// Moves left in the level; touches are ignored at 0 or below.
  virtual int32_t moveNum() { return 0; }
  /// Requests the swap of the piece with the piece of the given cell.
  virtual void DoSwap(const platform::Ref<Gemstone>& /*gem1*/, int32_t swapColumnIndex, int32_t swapRowIndex) {
    (void)swapColumnIndex, (void)swapRowIndex;
  }
  /// True when the swap from the piece towards the cell may not even start (the piece answers nothing).
  virtual bool IsSwipeBlock(const platform::Ref<Gemstone>& /*gemstone*/, int32_t toX, int32_t toY) {
    (void)toX, (void)toY;
    return false;
  }
  /// True when the target cell blocks swaps (the piece shows the block feedback).
  virtual bool IsSwipeBlock(int32_t columnIndex, int32_t rowIndex) {
    (void)columnIndex, (void)rowIndex;
    return false;
  }
  /// The piece was tapped and is selectable.
  virtual void SelectGemstone(const platform::Ref<Gemstone>& /*item*/) {}
  /// Uses the chosen booster on the tapped piece.
  virtual bool useSkill(const platform::Ref<Gemstone>& /*item*/) { return false; }
  /// Match check around a landed normal gem (the match group it finds stays with the level).
  virtual void GetCheckMatches(const platform::Ref<Gemstone>& /*gem*/, int32_t radius) { (void)radius; }

  // ---- pieces removed later ----
  /// Holds the piece as being removed later (optionally taking it off the grid first), with a longest delay
  /// (-1: none).
  virtual void SetDelayDisposeStone(const platform::Ref<Gemstone>& /*gemstone*/, bool removeFromGrid,
                                    float maxDelayTime) {
    (void)removeFromGrid, (void)maxDelayTime;
  }
  /// Hits the pieces of a cell; true when something was hit.
  virtual bool RemoveSelectGemstone(platform::Vector2Int gemPos, const DamageParams& damageParams) {
    (void)gemPos, (void)damageParams;
    return false;
  }
  /// Hits one piece with these parameters; true when it was hit.
  virtual bool RemoveSelectGemstone(const platform::Ref<Gemstone>& /*gem*/, const DamageParams& damageParams) {
    (void)damageParams;
    return false;
  }
  /// Uses a special item without a player action (a new plane after its birth flight).
  virtual void AutoUseItem(const platform::Ref<Gemstone>& /*item*/) {}
};

/// The board controller's side.
class IGemControllerServices {
 public:
  virtual ~IGemControllerServices() = default;
  /// Forgets the piece as an item being used; true when it was one.
  virtual bool removeUsingGemstone(const platform::Ref<Gemstone>& /*stone*/) { return false; }
  /// True when an item being used satisfies the filter; false for no filter.
  virtual bool hasUsingItem(const std::function<bool(const platform::Ref<Gemstone>&)>& filter) {
    (void)filter;
    return false;
  }
  /// True while any piece holds the board's item lock.
  virtual bool IsHasItemLock() { return false; }
  /// The answer of the piece's cell; false without a cell.
  virtual bool IsSelectable(const platform::Ref<Gemstone>& gemstone);
};

/// The tutorial service between the board and the scripts.
class IGuideServices {
 public:
  virtual ~IGuideServices() = default;
  /// True while a tutorial guide runs.
  virtual bool GetIsHasGuide() { return false; }
  /// What the running guide lets the player do.
  virtual OperationType GetOperationType() { return OperationType::AllOp; }
  virtual void GamePostEventToGuid(const std::string& eventName, const std::string& a, const std::string& b,
                                   const std::string& c) {
    (void)eventName, (void)a, (void)b, (void)c;
  }
};

/// The game service the pieces fly to: the goal counters of the level's targets.
class IGameServices {
 public:
  virtual ~IGameServices() = default;
  /// World position of the type's goal counter.
  virtual platform::Vector3 GetGameTarget(Const::GemstoneType type) {
    (void)type;
    return {};
  }
  /// Plays the counter's collect effect.
  virtual void PlayTargetEffect(Const::GemstoneType type) { (void)type; }
};

/// Loads the view templates the piece states instantiate (the totem's ray hit). The callback gets the
/// template, or null when it cannot be loaded; it may run later (a load is asynchronous).
class IBoardResources {
 public:
  virtual ~IBoardResources() = default;
  virtual void LoadTemplateAsync(const std::string& path, std::function<void(const platform::Template*)> callback) {
    (void)path;
    if (callback) callback(nullptr);
  }
  /// Loads the break effect of a flown piece's type onto it, when the type has one.
  virtual void LoadSafeBreakEffect(const platform::Ref<Gemstone>& /*gemstone*/) {}
};

/// The hint search: whether a piece completes a line of three by one allowed swap. The level play answers it
/// with its stored line-of-three patterns (a group of at least one cell found).
class IHintSearch {
 public:
  virtual ~IHintSearch() = default;
  virtual bool getTriple(const platform::Ref<Gemstone>& piece) = 0;
};

/// Where the board finds the level play. Not owned: the installer keeps them alive until it installs null.
class BoardServices {
 public:
  BoardServices() = delete;

  static IGemManagerServices& GemManager();
  static IGemControllerServices& GemController();
  /// Null when no hint search is installed (a shuffle then keeps its first arrangement after its tries).
  static IHintSearch* HintSearch();
  /// The level's time tasks, or null.
  static TimeTaskManager* TimeTasks() { return GemManager().timeTaskManager(); }

  static void SetGemManager(IGemManagerServices* services);
  static void SetGemController(IGemControllerServices* services);
  static void SetHintSearch(IHintSearch* search);

  static IGuideServices& Guide();
  static IGameServices& Game();
  static IBoardResources& Resources();
  static void SetGuide(IGuideServices* services);
  static void SetGame(IGameServices* services);
  static void SetResources(IBoardResources* resources);
};

}  // namespace Vantor
