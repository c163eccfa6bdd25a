#pragma once

#include <cstdint>

#include "platform/core/Format.h"

namespace Vantor {

/// Dates and Unix timestamps. Dates handed in and out are local times (DateTime's fixed local offset);
/// timestamps count from 1970-01-01 00:00:00 UTC.
class DateTimeUtil {
 public:
  /// Whole seconds (truncated toward zero).
  static int64_t DateTimeToTimeStamp(const platform::DateTime& local);
  /// Whole milliseconds.
  static int64_t DateTimeToLongTimeStamp(const platform::DateTime& local);
  static platform::DateTime TimeStampToDateTime(int64_t seconds);
  static platform::DateTime LongTimeStampToDateTime(int64_t ms);
};

}  // namespace Vantor
