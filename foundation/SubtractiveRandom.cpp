#include "foundation/SubtractiveRandom.h"

#include <cstdlib>

namespace Vantor {
namespace {

// Two's-complement wrap-around: large seeds overflow the table arithmetic and the sequence is built from
// the wrapped values.
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
int32_t Add(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }

}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  const int32_t subtraction = seed == INT32_MIN ? MBIG : std::abs(seed);
  int32_t mj = Sub(MSEED, subtraction);
  seedArray[55] = mj;
  int32_t mk = 1;
  for (int32_t i = 1; i < 55; ++i) {
    const int32_t ii = (21 * i) % 55;
    seedArray[ii] = mk;
    mk = Sub(mj, mk);
    if (mk < 0) mk = Add(mk, MBIG);
    mj = seedArray[ii];
  }
  for (int32_t k = 1; k < 5; ++k) {
    for (int32_t i = 1; i < 56; ++i) {
      seedArray[i] = Sub(seedArray[i], seedArray[1 + (i + 30) % 55]);
      if (seedArray[i] < 0) seedArray[i] = Add(seedArray[i], MBIG);
    }
  }
  inext = 0;
  inextp = 21;
}

int32_t SubtractiveRandom::InternalSample() {
  if (++inext >= 56) inext = 1;
  if (++inextp >= 56) inextp = 1;
  int32_t r = Sub(seedArray[inext], seedArray[inextp]);
  if (r == MBIG) r = MBIG - 1;
  if (r < 0) r = Add(r, MBIG);
  seedArray[inext] = r;
  return r;
}

double SubtractiveRandom::NextUnit() { return InternalSample() * (1.0 / MBIG); }

int32_t SubtractiveRandom::NextInt(int32_t minValue, int32_t maxValue) {
  const int64_t range = static_cast<int64_t>(maxValue) - minValue;
  if (range <= MBIG) {
    // |u * range| < 2^31, so the truncation is always in range.
    const double u = InternalSample() * (1.0 / MBIG);
    return Add(static_cast<int32_t>(u * static_cast<double>(range)), minValue);
  }
  // Only an interval wider than MBIG: two samples for the extra bit.
  int32_t r1 = InternalSample();
  const bool negate = InternalSample() % 2 == 0;
  if (negate) r1 = -r1;
  const double d = (static_cast<double>(r1) + 2147483646.0) / 4294967293.0;
  const int64_t wide = static_cast<int64_t>(d * static_cast<double>(range)) + minValue;
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(wide)));
}

}  // namespace Vantor
