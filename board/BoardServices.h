#pragma once

// What the board asks of the level controller, the board controller and the hint search, which live with the
// level play. The board calls them through these small interfaces; the level play installs its own at level
// start. Until then every call answers the quiet default (nothing held, nothing found, no time tasks).

#include <cstdint>
#include <functional>

#include "assets/Const.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"

namespace Vantor {

class Gemstone;
class TimeTaskManager;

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
};

}  // namespace Vantor
