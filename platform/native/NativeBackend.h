#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/Microphone.h"
#include "platform/core/Boxed.h"
#include "platform/native/DesktopAdNetwork.h"
#include "platform/native/DesktopNotifications.h"
#include "platform/native/LocalNotifications.h"
#include "platform/native/RewardedAdNetwork.h"
#include "platform/native/UrlOpener.h"

namespace Vantor::platform {

/// Values of one attribution event, in the order they were given.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

/// What the game's native bridge reaches below itself: the phone's named native methods, the URL opener,
/// the attribution SDK, the ad network, the local notifications and the microphone. The game talks to
/// whichever backend NativeBridge holds; the desktop backend answers from this machine, the null backend
/// is inert.
class INativeBackend {
 public:
  virtual ~INativeBackend() = default;

  /// "desktop" or "null", for logs.
  virtual std::string_view name() const = 0;
  /// Calls a named native method. Methods with a value answer as text; the others answer "".
  virtual std::string Call(std::string_view method, const std::vector<Boxed>& args) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  /// One event to the attribution SDK.
  virtual void TrackAttributionEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual IRewardedAdNetwork& ads() = 0;
  virtual ILocalNotificationService& notifications() = 0;
  /// A capture backend for the default microphone; null when the machine has none.
  virtual std::unique_ptr<IMicrophoneBackend> OpenMicrophone() = 0;
};

/// The desktop backend: named methods go to NativeSdk (settings file, this machine's facts, recorded
/// events), attribution events are recorded as NativeSdk events "Attribution" (name, then "key=value"
/// each), ads and notifications are the desktop stand-ins, URLs go through the http(s)-only opener, and
/// the microphone is SDL's default capture device.
class DesktopNativeBackend final : public INativeBackend {
 public:
  using MicrophoneFactory = std::function<std::unique_ptr<IMicrophoneBackend>()>;

  explicit DesktopNativeBackend(const DesktopAdNetworkDef& adDef = {});

  std::string_view name() const override { return "desktop"; }
  std::string Call(std::string_view method, const std::vector<Boxed>& args) override;
  void OpenUrl(const std::string& url) override { urls_.Open(url); }
  void TrackAttributionEvent(const std::string& name, const AttributionValues& values) override;
  IRewardedAdNetwork& ads() override { return ads_; }
  ILocalNotificationService& notifications() override { return notifications_; }
  std::unique_ptr<IMicrophoneBackend> OpenMicrophone() override;

  DesktopAdNetwork& desktopAds() { return ads_; }
  DesktopNotifications& desktopNotifications() { return notifications_; }
  UrlOpener& urls() { return urls_; }
  /// Replaces where microphones come from (tests: a silent stand-in device, or none). Empty: SDL's.
  void set_microphoneFactory(MicrophoneFactory factory) { microphones_ = std::move(factory); }

 private:
  DesktopAdNetwork ads_;
  DesktopNotifications notifications_;
  UrlOpener urls_;
  MicrophoneFactory microphones_;
};

/// The inert backend: every method answers "" and does nothing, addresses are only written to the log,
/// no ad ever loads, no notification shows, and there is no microphone.
class NullNativeBackend final : public INativeBackend {
 public:
  std::string_view name() const override { return "null"; }
  std::string Call(std::string_view, const std::vector<Boxed>&) override { return {}; }
  void OpenUrl(const std::string& url) override;
  void TrackAttributionEvent(const std::string&, const AttributionValues&) override {}
  IRewardedAdNetwork& ads() override { return ads_; }
  ILocalNotificationService& notifications() override { return notifications_; }
  std::unique_ptr<IMicrophoneBackend> OpenMicrophone() override { return nullptr; }

 private:
  NullAdNetwork ads_;
  NullNotificationService notifications_;
};

/// The process's one native backend: a DesktopNativeBackend made on first use unless another was set.
/// Main thread only.
class NativeBridge {
 public:
  NativeBridge() = delete;

  static INativeBackend& backend();
  /// The desktop backend when that is the one in use, else null.
  static DesktopNativeBackend* desktop();
  /// Installs `backend` (null: a fresh desktop backend at the next use) and hands back the one it replaces.
  static std::unique_ptr<INativeBackend> SetBackend(std::unique_ptr<INativeBackend> backend);
};

}  // namespace Vantor::platform
