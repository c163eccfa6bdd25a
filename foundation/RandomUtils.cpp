#include "foundation/RandomUtils.h"

#include "platform/core/Errors.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace Vantor {

void RandomUtils::InitLevelRandom(int32_t seed) { levelRandom_ = std::make_unique<SubtractiveRandom>(seed); }

SubtractiveRandom& RandomUtils::LevelGenerator() {
  // Board code seeds the generator before the board is built; a draw before that is a programming fault.
  if (!levelRandom_) throw platform::NullReferenceError("LevelRange called before InitLevelRandom");
  return *levelRandom_;
}

int32_t RandomUtils::LevelRange(int32_t min, int32_t max) {
  if (min > max) {
    platform::Log::Error(platform::Format("LevelRange Min:{0} greater then Max:{1}", min, max));
    return max;
  }
  return LevelGenerator().NextInt(min, max);
}

float RandomUtils::LevelRange(float min, float max) {
  // Each step is stored in single precision, in this order, so replays match to the bit.
  const float s = static_cast<float>(LevelGenerator().NextUnit());
  const float span = max - min;
  const float scaled = span * s;
  return scaled + min;
}

void RandomUtils::SetSeed(int32_t seed) { platform::Random::InitState(seed); }

int32_t RandomUtils::Range(int32_t min, int32_t max) { return platform::Random::Range(min, max); }

float RandomUtils::Range(float min, float max) { return platform::Random::Range(min, max); }

}  // namespace Vantor
