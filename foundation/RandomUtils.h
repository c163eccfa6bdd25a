#pragma once

#include <cstdint>
#include <memory>

#include "foundation/SubtractiveRandom.h"

namespace Vantor {

/// The game's two random sources. Board decisions draw from the level generator (LevelRange), seeded at every
/// level start so that a level replays from its seed and inputs; everything else (Range, the list shuffles,
/// random picks) draws from the engine's global source, which a replay does not reproduce.
class RandomUtils {
 public:
  RandomUtils() = delete;

  /// Replaces the level generator with a fresh one from the seed.
  static void InitLevelRandom(int32_t seed);
  /// A value in [min, max) from the level generator (min when equal, still one draw). min > max logs an error,
  /// returns max and leaves the generator untouched. Throws NullReferenceError before the first InitLevelRandom.
  static int32_t LevelRange(int32_t min, int32_t max);
  /// (max - min) * s + min in single precision, s being the generator's next unit value; may return max itself.
  static float LevelRange(float min, float max);

  /// Reseeds the engine's global source.
  static void SetSeed(int32_t seed);
  /// The global source's int in [min, max).
  static int32_t Range(int32_t min, int32_t max);
  /// The global source's float in [min, max], both ends included.
  static float Range(float min, float max);

  /// The level generator; empty until the first InitLevelRandom.
  static SubtractiveRandom* levelRandom() { return levelRandom_.get(); }

 private:
  static SubtractiveRandom& LevelGenerator();

  static inline std::unique_ptr<SubtractiveRandom> levelRandom_;
};

}  // namespace Vantor
