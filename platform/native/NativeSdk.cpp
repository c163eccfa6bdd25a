/*
 * Answers the native methods by name from settings, the system locale and stored preferences, and
 * records the calls that have no value. All of it works on one NativeState: a look-up asks the
 * overrides, then the settings file, then a fallback that depends on the key. Callbacks take a
 * separate path: SendToListener queues them, Install hooks delivery into the engine's Input phase,
 * and DeliverCallbacks sends the queue to the listener object. Callbacks queued while no engine
 * exists stay in the queue until Install is called for one or a later callback finds one running.
 */
#include "platform/native/NativeSdk.h"

#include <any>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/data/Json.h"
#include "platform/core/KeyValueSettings.h"
#include "platform/native/NativeNames.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Engine.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"

namespace Vantor::platform {
namespace {

namespace N = NativeNames;

constexpr int32_t kDefaultBuildCode = 1;
constexpr const char* kDefaultAppVersion = "1.0.0";
constexpr const char* kDefaultLanguage = "en";
constexpr const char* kDefaultCountry = "US";

struct PendingCallback {
  std::string method;
  std::string payload;
};

// Lives as long as the delivery hook: the engine drops its hooks when it goes, and with them this token,
// so a later engine (even at the same address) is seen as not installed.
struct HookToken {};

struct NativeState {
  std::string configPath;                  // empty: the default
  std::optional<KeyValueSettings> config;  // read on first use
  KeyValueSettings overrides;
  std::vector<NativeEvent> events;
  std::vector<PendingCallback> pending;
  // Both fields together tell whether the hook is in place: the address names the engine, and the
  // token shows that its hook still exists.
  const Engine* hookEngine = nullptr;
  std::weak_ptr<HookToken> hookToken;
};

NativeState& state() {
  static NativeState instance;
  return instance;
}

const KeyValueSettings& Config() {
  auto& s = state();
  // Resetting the optional is all it takes to have the file read again. The returned reference
  // does not outlive such a reset, which is why Configured hands out values instead.
  if (!s.config) s.config = KeyValueSettings::Load(NativeSdk::ConfigPath());
  return *s.config;
}

// An override hides the file's value for the same key. Empty when neither source has the key, so
// callers can tell a missing key from an empty value.
std::optional<std::string> Configured(std::string_view key) {
  if (auto value = state().overrides.Find(key)) return value;
  return Config().Find(key);
}

// "en_US.UTF-8" -> ("en", "US"); "C" and "POSIX" name no language.
std::pair<std::string, std::string> SystemLocale() {
  // The first variable that is set and not empty decides, even when it names no language: with
  // LC_ALL=C, LANG is not looked at.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string_view locale(value);
    // Cuts the encoding and modifier, so "de_DE@euro" becomes "de_DE" and "C.UTF-8" becomes "C"
    // before the test below.
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale == "C" || locale == "POSIX") return {};
    const size_t underscore = locale.find('_');
    const std::string language = ToLowerAscii(locale.substr(0, underscore));
    // A locale without an underscore, such as "en", gives a language and an empty country;
    // GetContryCode then falls back to its default.
    const std::string country = underscore == std::string_view::npos ? "" : ToUpperAscii(locale.substr(underscore + 1));
    return {language, country};
  }
  return {};
}

std::string NewDeviceId() {
  std::random_device device;
  std::array<uint8_t, 16> bytes{};
  for (size_t i = 0; i < bytes.size(); i += 4) {
    const uint32_t word = device();
    // Each 32-bit word fills four bytes, lowest first, so four draws fill all sixteen.
    for (size_t k = 0; k < 4; ++k) bytes[i + k] = static_cast<uint8_t>(word >> (8 * k));
  }
  // Keeps the low four random bits and forces the high ones: 0xAB becomes 0x4B, so the third group
  // of the id starts with 4. In the same way 0xFF in byte 8 becomes 0xBF.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3F) | 0x80);  // the usual variant
  const std::string hex = ToHex(bytes);
  // 8-4-4-4-12 digits.
  return hex.substr(0, 8) + '-' + hex.substr(8, 4) + '-' + hex.substr(12, 4) + '-' + hex.substr(16, 4) + '-' +
         hex.substr(20);
}

// Turns a boxed argument into the text that is recorded and logged. A type not tested here yields
// its type name, not its value.
std::string ArgText(const Boxed& arg) {
  if (arg.IsNull()) return "null";
  if (arg.Is<std::string>()) return arg.Unbox<std::string>();
  if (arg.Is<bool>()) return arg.Unbox<bool>() ? "True" : "False";
  if (arg.Is<int32_t>()) return std::to_string(arg.Unbox<int32_t>());
  if (arg.Is<int64_t>()) return std::to_string(arg.Unbox<int64_t>());
  if (arg.Is<float>()) return FloatToString(arg.Unbox<float>());
  if (arg.Is<double>()) return DoubleToString(arg.Unbox<double>());
  return arg.TypeName();
}

bool IsRecordedMethod(std::string_view method) {
  for (const char* known :
       {N::kPostEventToSdk, N::kLogAnalyticsSDKEvent, N::kLogAnalyticsRechargeSDKEvent, N::kCrashReportSetUserSceneTag,
        N::kCrashReportPutUserData, N::kShowFAQs, N::kSignInGoogleAccount, N::kFinishShowLogo, N::kOpenRate}) {
    if (method == known) return true;
  }
  return false;
}

}  // namespace

std::string NativeSdk::ConfigPath() {
  const auto& custom = state().configPath;
  if (!custom.empty()) return custom;
  return (std::filesystem::path(Application::dataPath()) / N::kConfigFileName).string();
}

void NativeSdk::SetConfigPath(std::string path) {
  state().configPath = std::move(path);
  // Drops the settings already read; without this, look-ups would go on answering from the former
  // file.
  state().config.reset();
}

void NativeSdk::ReloadConfig() { state().config.reset(); }

void NativeSdk::SetConfigValue(std::string key, std::string value) {
  state().overrides.Set(std::move(key), std::move(value));
}

std::string NativeSdk::GetConfigValue(std::string_view key, std::string_view defaultValue) {
  // A key configured with an empty value returns that empty text; the default is for missing keys
  // and is returned as given, without marker replacement.
  auto value = Configured(key);
  if (!value) return std::string(defaultValue);
  // The desktop program packs its content into its build tree, so a settings file cannot name that folder
  // itself: it writes the marker and the folder of this run is put in.
  constexpr std::string_view kMarker = N::kStreamingAssetsMarker;
  for (size_t at = value->find(kMarker); at != std::string::npos; at = value->find(kMarker, at)) {
    const std::string folder = Application::streamingAssetsPath();
    value->replace(at, kMarker.size(), folder);
    // Continues behind the inserted folder, so a folder path that held the marker itself would not
    // be expanded again and again. Later markers in the same value are still found.
    at += folder.size();
  }
  return *value;
}

std::string NativeSdk::GetDeviceUUID() {
  // An empty configured id counts as not configured, and a configured one is returned without
  // being written to the preferences.
  if (auto configured = Configured(N::kConfigDeviceId); configured && !configured->empty()) return *configured;
  std::string id = Prefs::GetString(N::kPrefDeviceId);
  if (!id.empty()) return id;
  id = NewDeviceId();
  Prefs::SetString(N::kPrefDeviceId, id);
  Prefs::Save();  // at once: a crash before quit must not hand out another id next run
  Log::Info(Format("NativeSdk: new device id {0}", id));
  return id;
}

int32_t NativeSdk::GetBuildCode() {
  const auto text = Configured(N::kConfigBuildCode);
  // A missing build code gives the default silently; text that does not parse as a 32-bit integer
  // gives it with an error in the log.
  if (!text) return kDefaultBuildCode;
  const auto value = ParseInteger<int32_t>(*text);
  if (!value) {
    Log::Error(
        Format("NativeSdk: {0} '{1}' is not a whole number, using {2}", N::kConfigBuildCode, *text, kDefaultBuildCode));
    return kDefaultBuildCode;
  }
  return *value;
}

std::string NativeSdk::GetAppVersion() { return GetConfigValue(N::kConfigAppVersion, kDefaultAppVersion); }

std::string NativeSdk::GetLanguageCode() {
  // Unlike GetConfigValue, an empty setting is passed over here and the system locale is asked.
  // GetContryCode follows the same order.
  if (auto configured = Configured(N::kConfigLanguage); configured && !configured->empty()) return *configured;
  std::string language = SystemLocale().first;
  return language.empty() ? kDefaultLanguage : language;
}

std::string NativeSdk::GetContryCode() {
  if (auto configured = Configured(N::kConfigCountry); configured && !configured->empty()) return *configured;
  std::string country = SystemLocale().second;
  return country.empty() ? kDefaultCountry : country;
}

std::string NativeSdk::GetDeviceInfo() {
  // The ordered object keeps the keys in the order they are added below.
  OrderedJson info = OrderedJson::object();
  info["app_build"] = GetBuildCode();
  info["app_version"] = GetAppVersion();
  info["platform"] = "desktop";
  info["language"] = GetLanguageCode();
  info["country"] = GetContryCode();
  return JsonUtils::Dump(info);
}

Rect NativeSdk::GetScreenSafeArea() { return Screen::safeArea(); }

std::string NativeSdk::Call(std::string_view method, const std::vector<Boxed>& args) {
  // An argument the caller left out reads as "", so GetConfigValue without arguments looks up an
  // empty key instead of reading past the end.
  const auto arg = [&](size_t index) { return index < args.size() ? ArgText(args[index]) : std::string(); };
  if (method == N::kGetDeviceInfo) return GetDeviceInfo();
  if (method == N::kGetLanguageCode) return GetLanguageCode();
  if (method == N::kGetContryCode) return GetContryCode();
  if (method == N::kGetDeviceUUID) return GetDeviceUUID();
  if (method == N::kGetBuildCode) return std::to_string(GetBuildCode());
  if (method == N::kGetConfigValue) return GetConfigValue(arg(0), args.size() > 1 ? arg(1) : std::string());
  // The warning does not end the call: an unknown method is recorded below like a known one.
  if (!IsRecordedMethod(method)) Log::Warning(Format("NativeSdk: no native method {0}", method));
  std::vector<std::string> texts;
  texts.reserve(args.size());
  for (const auto& a : args) texts.push_back(ArgText(a));
  RecordEvent(std::string(method), std::move(texts));
  return {};
}

void NativeSdk::RecordEvent(std::string method, std::vector<std::string> args) {
  std::string joined;
  for (size_t i = 0; i < args.size(); ++i) joined += (i == 0 ? "" : ", ") + args[i];
  Log::Info(Format("NativeSdk event {0}({1})", method, joined));
  // Comes after the log line because the name and arguments are moved into the event here.
  state().events.push_back({std::move(method), std::move(args), Clock::NowUtcMs()});
}

// Refers to the live list: recording another event can move its elements, and ClearEvents or Reset
// empties it.
const std::vector<NativeEvent>& NativeSdk::events() { return state().events; }

void NativeSdk::ClearEvents() { state().events.clear(); }

void NativeSdk::SendToListener(std::string method, std::string payload) {
  state().pending.push_back({std::move(method), std::move(payload)});
  // Queuing comes first, so the callback is kept even when no engine is running yet.
  if (Engine* engine = Engine::Current()) Install(*engine);
}

void NativeSdk::PostJsonEvent(std::string_view msg, const OrderedJson& data) {
  OrderedJson event = OrderedJson::object();
  event["msg"] = std::string(msg);
  event["data"] = data;
  SendToListener(N::kPostJsonEvent, JsonUtils::Dump(event));
}

size_t NativeSdk::pendingCallbacks() { return state().pending.size(); }

void NativeSdk::Install(Engine& engine) {
  auto& s = state();
  // The address alone is not enough, since a new engine may be created where an old one was. An
  // expired token shows that the old hook is gone, and a new one is added.
  if (s.hookEngine == &engine && !s.hookToken.expired()) return;
  auto token = std::make_shared<HookToken>();
  s.hookEngine = &engine;
  s.hookToken = token;
  // The hook's copy of the token is the one that lasts after this method returns, because the
  // state holds just a weak reference.
  engine.AddHook(FramePhase::Input, [token] { DeliverCallbacks(); });
}

void NativeSdk::DeliverCallbacks() {
  // Callbacks queued by the handlers below wait for the next frame.
  std::vector<PendingCallback> due = std::exchange(state().pending, {});
  for (auto& callback : due) {
    // Looked up anew for each callback, because an earlier handler may have removed or created the
    // object.
    SceneObject* listener = SceneObject::Find(N::kListenerObject);
    if (listener == nullptr) {
      Log::Warning(
          Format("NativeSdk: no scene object {0} for the callback {1}, dropped", N::kListenerObject, callback.method));
      continue;
    }
    listener->SendMessage(callback.method, std::any(std::move(callback.payload)));
  }
}

void NativeSdk::Reset() {
  // The hook fields are left alone: the engine still holds its hook, and forgetting it would make
  // the next Install add a second one, with two deliveries per frame.
  auto& s = state();
  s.configPath.clear();
  s.config.reset();
  s.overrides = {};
  s.events.clear();
  s.pending.clear();
}

}  // namespace Vantor::platform
