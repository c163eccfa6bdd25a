/*
 * Holds scheduled notifications until the wall clock reaches their time, then turns each into a
 * log line, a toast and a call to the received handler. Tick works in a fixed order: permission
 * answers, ageing of toasts, then due notifications. Firing follows the wall clock, while toasts
 * age by the frame time passed in. The frame hook is installed by Schedule and RequestPermission,
 * not by the constructor.
 */
#include "platform/native/DesktopNotifications.h"

#include <algorithm>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/runtime/Time.h"

namespace Vantor::platform {

DesktopNotifications::DesktopNotifications()
    : ticker_(FramePhase::Update, [this] { Tick(Time::unscaledDeltaTime()); }) {}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same != channels_.end())
    *same = channel;
  else
    channels_.push_back(channel);
}

void DesktopNotifications::Schedule(const LocalNotification& notification, const std::string& channelId, int32_t id) {
  // Keeps ids unique, which Update and FindScheduled rely on when they stop at the first match. A
  // rescheduled id moves to the end, while Update keeps its place.
  Cancel(id);
  scheduled_.push_back({id, channelId, notification});
  ticker_.Ensure();
}

void DesktopNotifications::Update(const LocalNotification& notification, int32_t id, const std::string& channelId) {
  for (auto& entry : scheduled_) {
    if (entry.id != id) continue;
    entry.notification = notification;
    entry.channelId = channelId;
    return;
  }
  Schedule(notification, channelId, id);
}

void DesktopNotifications::Cancel(int32_t id) {
  // A toast already on screen stays its time: the game cancels each notification as it hears of it.
  std::erase_if(scheduled_, [id](const auto& entry) { return entry.id == id; });
}

// The pointer leads into scheduled_, so use it before the next Schedule, Cancel or Tick changes
// that vector.
const DesktopNotifications::Scheduled* DesktopNotifications::FindScheduled(int32_t id) const {
  for (const auto& entry : scheduled_)
    if (entry.id == id) return &entry;
  return nullptr;
}

std::shared_ptr<PermissionRequest> DesktopNotifications::RequestPermission() {
  auto request = std::make_shared<PermissionRequest>();
  asked_.push_back(request);
  askedFrame_ = Time::frameCount();
  ticker_.Ensure();
  return request;
}

void DesktopNotifications::ClickToast(size_t index) {
  if (index >= toasts_.size()) return;
  // Copied because the erase destroys the element whose intent and id are still needed below.
  Toast toast = toasts_[index];
  toasts_.erase(toasts_.begin() + static_cast<std::ptrdiff_t>(index));
  lastOpened_ = toast.intentData;
  Log::Info(Format("Notification {0} opened", toast.id));
}

void DesktopNotifications::Tick(float dt) {
  if (!asked_.empty() && Time::frameCount() > askedFrame_) {
    for (auto& request : std::exchange(asked_, {})) request->Answer(PermissionStatus::Allowed);
  }

  if (!(dt > 0.0f)) dt = 0.0f;
  // Ageing comes before new toasts are added, so a toast starts with its full toastSeconds.
  for (auto& toast : toasts_) toast.secondsLeft -= dt;
  std::erase_if(toasts_, [](const auto& toast) { return toast.secondsLeft <= 0.0f; });

  // Due ones leave the schedule before anyone hears of them, so a handler may schedule or cancel freely.
  const int64_t now = Clock::NowUtcMs();
  std::vector<Scheduled> due;
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->notification.fireTimeMs <= now) {
      due.push_back(std::move(*it));
      it = scheduled_.erase(it);
    } else {
      ++it;
    }
  }
  for (const auto& entry : due) {
    const auto& n = entry.notification;
    Log::Info(Format("Notification {0}: {1} - {2}", entry.id, n.title, n.text));
    toasts_.push_back({entry.id, n.title, n.text, n.intentData, toastSeconds});
    if (received_) {
      // The copy keeps the running function alive if it replaces itself through
      // SetReceivedHandler.
      auto handler = received_;
      handler(entry.id, n);
    }
  }
}

}  // namespace Vantor::platform
