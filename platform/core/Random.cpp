#include "platform/core/Random.h"

namespace Vantor::platform {
namespace {

struct State {
  uint32_t x = 123456789u, y = 362436069u, z = 521288629u, w = 88675123u;
};

State& state() {
  static State s;
  return s;
}

uint32_t Next() {
  State& s = state();
  uint32_t t = s.x ^ (s.x << 11);
  s.x = s.y;
  s.y = s.z;
  s.z = s.w;
  s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
  return s.w;
}

}  // namespace

void Random::InitState(int32_t seed) {
  // Spread the seed over the four words with the usual 1812433253 multiplier (wraps at 32 bits).
  State& s = state();
  uint32_t v = static_cast<uint32_t>(seed);
  s.x = v;
  s.y = s.x * 1812433253u + 1u;
  s.z = s.y * 1812433253u + 1u;
  s.w = s.z * 1812433253u + 1u;
  if ((s.x | s.y | s.z | s.w) == 0) s.w = 1;  // xorshift must never hold all zeros
}

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  return static_cast<int32_t>(min + static_cast<int64_t>(Next() % span));
}

float Random::value() { return static_cast<float>(Next() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float Random::Range(float min, float max) {
  float t = value();
  return min + (max - min) * t;
}

}  // namespace Vantor::platform
