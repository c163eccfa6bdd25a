#pragma once

// Names shared with the phone's native layer: method names the bridge calls, the scene object that
// receives callbacks, and the settings our desktop stand-in reads in place of the phone.

namespace Vantor::platform::NativeNames {

// Named native methods that return a value.
inline constexpr const char* kGetDeviceInfo = "GetDeviceInfo";
inline constexpr const char* kGetLanguageCode = "GetLanguageCode";
inline constexpr const char* kGetContryCode = "GetContryCode";  // the phone side spells it so
inline constexpr const char* kGetDeviceUUID = "GetDeviceUUID";
inline constexpr const char* kGetConfigValue = "GetConfigValue";
inline constexpr const char* kGetBuildCode = "GetBuildCode";

// Named native methods without a value: the stand-in records them as events.
inline constexpr const char* kPostEventToSdk = "PostEventToSdk";
inline constexpr const char* kLogAnalyticsSDKEvent = "LogAnalyticsSDKEvent";
inline constexpr const char* kLogAnalyticsRechargeSDKEvent = "LogAnalyticsRechargeSDKEvent";
inline constexpr const char* kCrashReportSetUserSceneTag = "CrashReportSetUserSceneTag";
inline constexpr const char* kCrashReportPutUserData = "CrashReportPutUserData";
inline constexpr const char* kShowFAQs = "showFAQs";
inline constexpr const char* kSignInGoogleAccount = "SignInGoogleAccount";
inline constexpr const char* kFinishShowLogo = "FinishShowLogo";
inline constexpr const char* kOpenRate = "OpenRate";

// What the desktop stand-in records for an event sent to the attribution SDK.
inline constexpr const char* kAttributionEvent = "Attribution";

// Callbacks: methods of the listener object, called by message.
inline constexpr const char* kListenerObject = "LuaSDKListener";
inline constexpr const char* kPostJsonEvent = "PostJsonEvent";

// The settings file under the application's data folder, and the keys the stand-in itself reads there.
inline constexpr const char* kConfigFileName = "native.properties";
inline constexpr const char* kConfigDeviceId = "native.device-id";
inline constexpr const char* kConfigBuildCode = "native.build-code";
inline constexpr const char* kConfigAppVersion = "native.app-version";
inline constexpr const char* kConfigLanguage = "native.language";
inline constexpr const char* kConfigCountry = "native.country";

// Written in a settings value, stands for the built-in content folder of the run (Application's streaming
// assets path): "file://${streaming-assets}/remote".
inline constexpr const char* kStreamingAssetsMarker = "${streaming-assets}";

// The engine preference that keeps this machine's device id once made.
inline constexpr const char* kPrefDeviceId = "NativeDeviceUUID";

}  // namespace Vantor::platform::NativeNames
