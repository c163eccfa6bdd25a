#pragma once

#include <cstdint>
#include <functional>

namespace Vantor::platform {

/// Wall-clock time for game code. Tests replace the source with a fake.
class Clock {
 public:
  using Source = std::function<int64_t()>;

  /// Milliseconds since 1970-01-01 UTC.
  static int64_t NowUtcMs();
  /// Replaces the source; an empty function restores the system clock.
  static void SetSource(Source source);
};

/// A fake clock for tests: installs itself while alive, time moves only when told.
class FakeClock {
 public:
  explicit FakeClock(int64_t startMs = 1767225600000);  // 2026-01-01 00:00:00 UTC
  ~FakeClock();
  FakeClock(const FakeClock&) = delete;
  FakeClock& operator=(const FakeClock&) = delete;

  void Advance(int64_t ms) { nowMs_ += ms; }
  void Set(int64_t ms) { nowMs_ = ms; }
  int64_t now() const { return nowMs_; }

 private:
  int64_t nowMs_;
};

}  // namespace Vantor::platform
