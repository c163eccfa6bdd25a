/*
 * Converts local dates to and from Unix time, the seconds variants scaling by 1000.
 */
#include "ui/DateTimeUtil.h"

namespace Vantor {

using platform::DateTime;

int64_t DateTimeUtil::DateTimeToLongTimeStamp(const DateTime& local) {
  // Takes the offset off the local clock value: at +60 minutes, 3,600,000 ms are subtracted.
  return local.ToUtcMs() - int64_t(DateTime::LocalOffsetMinutes()) * 60000;
}

int64_t DateTimeUtil::DateTimeToTimeStamp(const DateTime& local) { return DateTimeToLongTimeStamp(local) / 1000; }

DateTime DateTimeUtil::TimeStampToDateTime(int64_t seconds) { return DateTime::FromUtcMsLocal(seconds * 1000); }

DateTime DateTimeUtil::LongTimeStampToDateTime(int64_t ms) { return DateTime::FromUtcMsLocal(ms); }

}  // namespace Vantor
