#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Vantor::platform {

enum class NotificationImportance : int32_t { Low = 0, Default = 1, High = 2 };

/// A channel that notifications are posted on, as a phone groups them.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
  bool showBadge = true;
  bool enableLights = true;
  bool enableVibration = true;
};

/// One local notification as the game builds it.
struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  /// When it is shown: milliseconds since 1970-01-01 UTC (Clock::NowUtcMs time).
  int64_t fireTimeMs = 0;
  /// Removed from the tray when tapped.
  bool autoCancel = true;
  /// Handed back when the player opens the app through it.
  std::string intentData;
};

enum class PermissionStatus : int32_t { Pending = 0, Allowed = 1, Denied = 2 };

/// A request for the permission to post notifications; the service answers it on a later frame.
class PermissionRequest {
 public:
  PermissionStatus status() const { return status_; }
  bool pending() const { return status_ == PermissionStatus::Pending; }
  void Answer(PermissionStatus status) { status_ = status; }

 private:
  PermissionStatus status_ = PermissionStatus::Pending;
};

/// The phone's local notification service: channels, notifications scheduled under an id chosen by the
/// caller, updates, cancels, the permission request and the report of shown notifications.
class ILocalNotificationService {
 public:
  virtual ~ILocalNotificationService() = default;

  /// Registers (or re-registers) a channel by its id.
  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  /// Schedules under `id`, replacing what that id held.
  virtual void Schedule(const LocalNotification& notification, const std::string& channelId, int32_t id) = 0;
  /// Changes the notification scheduled under `id`; an id with nothing scheduled is scheduled anew.
  virtual void Update(const LocalNotification& notification, int32_t id, const std::string& channelId) = 0;
  /// Removes the scheduled or shown notification of that id; an unknown id does nothing.
  virtual void Cancel(int32_t id) = 0;
  /// The intent data of the notification through which the player last opened the app, if any.
  virtual std::optional<std::string> LastOpenedIntent() const = 0;
  virtual std::shared_ptr<PermissionRequest> RequestPermission() = 0;
  /// Runs for each notification when it is shown. Replaces the handler before.
  virtual void SetReceivedHandler(std::function<void(int32_t id, const LocalNotification&)> handler) = 0;
};

/// A service that shows nothing: schedules are dropped and the permission is denied at once.
class NullNotificationService final : public ILocalNotificationService {
 public:
  void RegisterChannel(const NotificationChannel&) override {}
  void Schedule(const LocalNotification&, const std::string&, int32_t) override {}
  void Update(const LocalNotification&, int32_t, const std::string&) override {}
  void Cancel(int32_t) override {}
  std::optional<std::string> LastOpenedIntent() const override { return std::nullopt; }
  std::shared_ptr<PermissionRequest> RequestPermission() override {
    auto request = std::make_shared<PermissionRequest>();
    request->Answer(PermissionStatus::Denied);
    return request;
  }
  void SetReceivedHandler(std::function<void(int32_t, const LocalNotification&)>) override {}
};

}  // namespace Vantor::platform
