/*
 * Schedules, updates and cancels local notices through the backend's notification service.
 * InitNotice installs the receive handler and starts the permission request. SendAnNotice and
 * OnNotificationReceived share noticeList_, the ids believed to be pending, which decides whether
 * a send schedules a new notice or updates the earlier one.
 */
#include "online/NoticeAnSDK.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "online/SdkTexts.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/native/NativeBackend.h"

namespace Vantor {
namespace {

constexpr const char* kGap = "   ";

platform::ILocalNotificationService& Service() { return platform::NativeBridge::backend().notifications(); }

// Now plus the delay, without overflowing for a delay from bad data.
int64_t FireTime(int64_t seconds) {
  const int64_t now = platform::Clock::NowUtcMs();
  // The largest delay whose milliseconds still fit on top of now; the max with 0 keeps the
  // subtraction itself from overflowing on a negative clock. At now = 1000000, a delay of 3 gives
  // 1003000.
  const int64_t maxSeconds = (std::numeric_limits<int64_t>::max() - std::max<int64_t>(now, 0)) / 1000;
  return now + std::min(seconds, maxSeconds) * 1000;
}

}  // namespace

std::optional<int32_t> NoticeAnSDK::NumericId(const std::string& id) {
  int32_t value = 0;
  const char* end = id.data() + id.size();
  const auto [ptr, error] = std::from_chars(id.data(), end, value);
  // The whole text must be a number: "12" passes, while "12a", "+5" and an empty text give
  // nothing.
  if (id.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return value;
}

void NoticeAnSDK::InitNotice() {
  platform::Ref<NoticeAnSDK> self(this);
  Service().SetReceivedHandler([self](int32_t id, const platform::LocalNotification&) {
    if (self) self->OnNotificationReceived(id);
  });
  StartCoroutine(*this, PermissionJob());
  platform::Log::Info(SdkTexts::PermissionFinish);
}

platform::Coroutine NoticeAnSDK::PermissionJob() {
  // Kept in a member so that the request can be polled once a frame until it is answered.
  permission_ = Service().RequestPermission();
  while (permission_ && permission_->pending()) co_await platform::NextFrame();
}

void NoticeAnSDK::SendAnNotice(const std::string& id, const std::string& title, const std::string& text,
                               int64_t seconds) {
  // A negative delay is dropped before the id is read, so it logs no warning.
  if (seconds < 0) return;
  const std::optional<int32_t> numeric = NumericId(id);
  if (!numeric) {
    platform::Log::Warning(platform::Format(SdkTexts::NoticeIdNotNumber, id));
    return;
  }
  // Zero means cancel: the id also leaves the list, so the next send schedules afresh.
  if (seconds == 0) {
    Service().Cancel(*numeric);
    std::erase(noticeList_, id);
    return;
  }
  platform::Log::Info(
      platform::Format("{0}{1}{2}{1}{3}{1}{4}{1}{5}", SdkTexts::NoticeLine, kGap, id, title, text, seconds));
  platform::NotificationChannel channel;
  channel.id = id;
  channel.name = SdkTexts::ChannelName;
  channel.description = SdkTexts::ChannelDescription;
  channel.importance = platform::NotificationImportance::High;
  channel.showBadge = false;
  channel.enableLights = false;
  channel.enableVibration = false;
  Service().RegisterChannel(channel);

  platform::LocalNotification notification;
  notification.title = title;
  notification.text = text;
  notification.smallIcon = SdkTexts::SmallIcon;
  notification.largeIcon = SdkTexts::LargeIcon;
  notification.fireTimeMs = FireTime(seconds);
  notification.autoCancel = true;
  // The id travels with the notice, so that OnNotificationReceived can find the list entry to
  // remove.
  notification.intentData = id;

  if (std::find(noticeList_.begin(), noticeList_.end(), id) != noticeList_.end()) {
    Service().Update(notification, *numeric, id);
  } else {
    Service().Schedule(notification, id, *numeric);
    noticeList_.push_back(id);
  }
}

void NoticeAnSDK::OnNotificationReceived(int32_t id) {
  // The list entry goes by the opened intent's text, the cancel by the numeric id, which happens
  // even when no intent was opened.
  if (auto opened = Service().LastOpenedIntent()) std::erase(noticeList_, *opened);
  Service().Cancel(id);
}

}  // namespace Vantor
