#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/native/FrameTicker.h"
#include "platform/native/LocalNotifications.h"

namespace Vantor::platform {

/// The desktop stand-in for the phone's local notifications. A notification scheduled under an id fires
/// when the wall clock (Clock::NowUtcMs) reaches its time: it is written to the log as
/// "Notification <id>: <title> - <text>", shown as a toast in the window (DesktopOverlay draws the toasts)
/// for `toastSeconds`, and reported to the received handler. A click on a toast opens the app through it
/// (LastOpenedIntent). The permission is allowed one frame after it is asked. Checked every frame.
class DesktopNotifications final : public ILocalNotificationService {
 public:
  struct Scheduled {
    int32_t id = 0;
    std::string channelId;
    LocalNotification notification;
  };
  struct Toast {
    int32_t id = 0;
    std::string title;
    std::string text;
    std::string intentData;
    float secondsLeft = 0.0f;
  };

  DesktopNotifications();

  void RegisterChannel(const NotificationChannel& channel) override;
  void Schedule(const LocalNotification& notification, const std::string& channelId, int32_t id) override;
  void Update(const LocalNotification& notification, int32_t id, const std::string& channelId) override;
  void Cancel(int32_t id) override;
  std::optional<std::string> LastOpenedIntent() const override { return lastOpened_; }
  std::shared_ptr<PermissionRequest> RequestPermission() override;
  void SetReceivedHandler(std::function<void(int32_t id, const LocalNotification&)> handler) override {
    received_ = std::move(handler);
  }

  /// Scheduled and not yet shown, in the order scheduled.
  const std::vector<Scheduled>& scheduled() const { return scheduled_; }
  const Scheduled* FindScheduled(int32_t id) const;
  const std::vector<NotificationChannel>& channels() const { return channels_; }
  /// Toasts on screen, oldest first.
  const std::vector<Toast>& toasts() const { return toasts_; }
  /// Opens the app through the toast (its intent becomes the last opened) and takes it away.
  void ClickToast(size_t index);

  float toastSeconds = 4.0f;

  /// One frame of `dt` unscaled seconds (the ticker calls it; tests may too).
  void Tick(float dt);

 private:
  FrameTicker ticker_;
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> scheduled_;
  std::vector<Toast> toasts_;
  std::vector<std::shared_ptr<PermissionRequest>> asked_;  // answered at the next frame
  int32_t askedFrame_ = 0;
  std::optional<std::string> lastOpened_;
  std::function<void(int32_t, const LocalNotification&)> received_;
};

}  // namespace Vantor::platform
