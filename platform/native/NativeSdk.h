#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Boxed.h"
#include "platform/core/Rect.h"
#include "platform/data/Fwd.h"

namespace Vantor::platform {

class Engine;

/// One call of a native method without a value, as the stand-in recorded it.
struct NativeEvent {
  std::string method;
  std::vector<std::string> args;  // each argument as text ("True"/"False", numbers as the logs print them)
  int64_t timeMs = 0;             // Clock::NowUtcMs() at the call
};

/// The desktop stand-in for the phone's native SDK layer: what the native bridge calls by method name,
/// answered from this machine and a settings file instead of a phone.
///
///  - Settings: "key=value" lines in "<data path>/native.properties" (see KeyValueSettings), read on first
///    use. The application's own properties ("application.config-group", ...) are read through
///    GetConfigValue like any other key. The stand-in itself reads "native.device-id", "native.build-code",
///    "native.app-version", "native.language" and "native.country".
///  - The device id is made once per machine and kept in the engine preference store, so it survives runs.
///  - Methods without a value (analytics, crash-report data, help desk, ...) do nothing but are recorded as
///    events, each also written to the engine log as "NativeSdk event <method>(<args>)".
///  - Callbacks to the game go by message to the scene object "LuaSDKListener", queued and delivered at the
///    start of the next frame, as a phone delivers them between frames.
/// Single-threaded like the engine; all state is global to the process (Reset for tests).
class NativeSdk {
 public:
  /// The settings file: "<data path>/native.properties" unless SetConfigPath chose another.
  static std::string ConfigPath();
  /// "" returns to the default path. The file is read again at the next look-up.
  static void SetConfigPath(std::string path);
  /// Reads the settings file again at the next look-up (values set by SetConfigValue stay).
  static void ReloadConfig();
  /// Sets a value over the file's (the desktop program's command line, tests).
  static void SetConfigValue(std::string key, std::string value);

  /// "GetConfigValue": the configured value of `key`, else `defaultValue`. In a configured value the marker
  /// "${streaming-assets}" reads as the built-in content folder (Application::streamingAssetsPath()).
  static std::string GetConfigValue(std::string_view key, std::string_view defaultValue);
  /// "GetDeviceUUID": "native.device-id" when configured; else the id kept in the preference store, made
  /// (a random version-4 UUID) and saved on first use.
  static std::string GetDeviceUUID();
  /// "GetBuildCode": "native.build-code" (default 1). A value that is not a whole number is logged as an
  /// error and gives the default.
  static int32_t GetBuildCode();
  /// "native.app-version" (default "1.0.0").
  static std::string GetAppVersion();
  /// "GetLanguageCode": "native.language", else the language of the system locale (LANG and friends),
  /// else "en".
  static std::string GetLanguageCode();
  /// "GetContryCode": "native.country", else the region of the system locale, else "US".
  static std::string GetContryCode();
  /// "GetDeviceInfo": a JSON object with "app_build" (number), "app_version", "platform" ("desktop"),
  /// "language" and "country".
  static std::string GetDeviceInfo();
  /// The screen's safe area (Screen::safeArea).
  static Rect GetScreenSafeArea();

  /// Calls a native method by name, as the bridge does: the methods with a value answer as text (the build
  /// code in decimal), "GetConfigValue" takes (key, default); the others are recorded and answer "".
  /// An unknown name is logged as a warning, recorded all the same, and answers "".
  static std::string Call(std::string_view method, const std::vector<Boxed>& args = {});
  /// Records a call of a method without a value.
  static void RecordEvent(std::string method, std::vector<std::string> args);
  static const std::vector<NativeEvent>& events();
  static void ClearEvents();

  /// Queues a callback: at the start of the next frame, `method` is sent by message to the scene object
  /// "LuaSDKListener" with `payload` (a std::string) as argument. Callbacks keep their order; one queued
  /// while callbacks are delivered waits for the following frame. With no such object at delivery, the
  /// callback is dropped with a warning.
  static void SendToListener(std::string method, std::string payload);
  /// Queues the usual callback: "PostJsonEvent" with {"msg": msg, "data": data}.
  static void PostJsonEvent(std::string_view msg, const OrderedJson& data);
  static size_t pendingCallbacks();

  /// Hooks callback delivery into the engine's frames (the Input phase, first in the frame). Queuing a
  /// callback installs it on the live engine by itself; the desktop program also calls it at start so
  /// callbacks queued before any engine existed are delivered. Installing twice on one engine does nothing.
  static void Install(Engine& engine);

  /// Forgets settings, overrides, events and queued callbacks (tests).
  static void Reset();

 private:
  static void DeliverCallbacks();
};

}  // namespace Vantor::platform
