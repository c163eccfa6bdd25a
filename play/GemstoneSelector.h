#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "assets/Const.h"

namespace Vantor {

class Gemstone;

/// Picks gems off the board for the parts that need a number of them: the light spheres' next strikes, the
/// difficulty model's colour counts, and the gems that boosters, extra moves and gifts replace at a level's
/// start. Holds no state. Every pick draws from the level generator, so a replay picks the same gems; only the
/// short final shuffle of GetGemstoneList draws from the global source.
class GemstoneSelector {
 public:
  using Filter = std::function<bool(Gemstone*)>;

  GemstoneSelector() = default;

  /// One level-random gem of the type, none when no gem qualifies.
  static Gemstone* SelectOneByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                   const std::vector<Gemstone*>* exclude);
  static Gemstone* SelectOneByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                   const std::vector<int32_t>* exclude);
  /// Every qualifying gem of the type, in board order (column by column, rows bottom-up): live, not covered,
  /// not locked, and not excluded.
  static std::vector<Gemstone*> SelectListByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                                 const std::vector<Gemstone*>* exclude);
  /// Excluded pieces by instance id; ids the board no longer knows are skipped.
  static std::vector<Gemstone*> SelectListByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                                 const std::vector<int32_t>* exclude);
  /// At most `count` normal gems in level-random order, the gems the filter marks only after all others; a
  /// result of six or more has its first few shuffled.
  static std::vector<Gemstone*> GetGemstoneList(int32_t count, bool shuffle, const Filter& filter);
  /// True for a gem best left to the last: pink, in a pending special-item match, or in a hint that would
  /// make a special item.
  static bool ExcludeItemMatchFilter(Gemstone* gem);

 private:
  static int32_t RandomIndex(int32_t size);
};

}  // namespace Vantor
