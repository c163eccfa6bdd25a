/*
 * Reads UTC milliseconds from one process-wide replaceable function and falls back to the system
 * clock while that function is empty; a FakeClock installs itself there and its destructor empties
 * it again.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <utility>

namespace Vantor::platform {
namespace {

Clock::Source& source() {
  static Clock::Source s;
  return s;
}

}  // namespace

int64_t Clock::NowUtcMs() {
  if (source()) return source()();
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::SetSource(Source s) { source() = std::move(s); }

FakeClock::FakeClock(int64_t startMs) : nowMs_(startMs) {
  Clock::SetSource([this] { return nowMs_; });
}

FakeClock::~FakeClock() { Clock::SetSource({}); }

}  // namespace Vantor::platform
