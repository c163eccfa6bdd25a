#pragma once

// The native bridge's texts: messenger topics, callback messages and keys, settings keys, preference keys
// and log lines. Tests assert the log lines as they stand.

#include <string_view>

namespace Vantor::SdkTexts {

// messenger topics
inline constexpr std::string_view SDKEvent = "SDKEvent";
inline constexpr std::string_view LoginSuccessCSharp = "LoginSuccessCSharp";
inline constexpr std::string_view StartLocalGame = "StartLocalGame";

// callbacks of the listener object, called by message
inline constexpr std::string_view OnPermissionCheckFinish = "OnPermissionCheckFinish";
inline constexpr std::string_view PostEvent = "PostEvent";
inline constexpr std::string_view OnRewardAdFinish = "OnRewardAdFinish";

// callback members and messages
inline constexpr std::string_view MsgKey = "msg";
inline constexpr std::string_view DataKey = "data";
inline constexpr std::string_view TypeKey = "type";
inline constexpr std::string_view IosType = "ios";
inline constexpr std::string_view LoginGoogleOk = "login_google_ok";
inline constexpr std::string_view GoogleIdKey = "googleid";
inline constexpr std::string_view AdIdMsg = "AdId";
inline constexpr std::string_view AdjustInfoMsg = "adjust_info";
inline constexpr std::string_view RewardAdMsg = "RewardAd";
inline constexpr std::string_view EventKey = "event";
inline constexpr std::string_view KeyKey = "key";

// device information
inline constexpr std::string_view AppBuildKey = "app_build";
inline constexpr std::string_view AppVersionKey = "app_version";

// attribution events
inline constexpr std::string_view AttributionPurchase = "af_purchase";
inline constexpr std::string_view AttributionCurrency = "af_currency";
inline constexpr std::string_view AttributionRevenue = "af_revenue";
inline constexpr std::string_view AttributionCurrencyUsd = "USD";
inline constexpr std::string_view AttributionOn = "1";

// configuration values
inline constexpr std::string_view UpdateAppUrl = "UpdateAppUrl";

// settings of the build, read through the native bridge; the defaults stand beside them
inline constexpr std::string_view AdSdkKeySetting = "ads.sdk_key";
inline constexpr std::string_view AdUnitSetting = "ads.reward_unit";
inline constexpr std::string_view AdUnitDefault = "7b05e6fa1d8c0e2f";
inline constexpr std::string_view SpeechClientIdSetting = "speech.client_id";
inline constexpr std::string_view SpeechClientIdDefault = "Hm3kPz8WnB2xLq6Rt9YcVa4E";
inline constexpr std::string_view SpeechClientSecretSetting = "speech.client_secret";
inline constexpr std::string_view SpeechClientSecretDefault = "e0c4a9d2b7f1038e6a5d2c9b4f70e1a8";
/// Host (and port) of the recognition service and of its token service; no default.
inline constexpr std::string_view SpeechServerHostSetting = "speech.server_host";
inline constexpr std::string_view SpeechTokenHostSetting = "speech.token_host";

// preferences
inline constexpr std::string_view ForegroundTime = "ForegroundTime";
inline constexpr std::string_view BackgroundTime = "BackgroundTime";
inline constexpr std::string_view CheckPermission = "CheckPermission";

// play time message members
inline constexpr std::string_view StartTimeKey = "start_time";
inline constexpr std::string_view EndTimeKey = "end_time";

// notifications
inline constexpr std::string_view ChannelName = "my_channel";
inline constexpr std::string_view ChannelDescription = "m_ChannelDescription";
inline constexpr std::string_view SmallIcon = "icon_small";
inline constexpr std::string_view LargeIcon = "icon_large";

// scene objects
inline constexpr std::string_view AdObjectName = "AdMediationAdScript";
inline constexpr std::string_view VoiceObjectName = "VoiceHelperGO";
inline constexpr std::string_view VoicePlayObjectName = "Play";

// speech service
inline constexpr std::string_view VoiceTokenFile = "voicetoken";
inline constexpr std::string_view ServerPath = "/server_api";
inline constexpr std::string_view TokenPath = "/oauth/2.0/token";
inline constexpr std::string_view GrantTypeKey = "grant_type";
inline constexpr std::string_view GrantType = "client_credentials";
inline constexpr std::string_view ClientIdKey = "client_id";
inline constexpr std::string_view ClientSecretKey = "client_secret";
inline constexpr std::string_view AccessTokenKey = "access_token";
inline constexpr std::string_view ResultKey = "result";
inline constexpr std::string_view Cuid = "xxxxxxxxxxxx";

// log lines
inline constexpr std::string_view SdkInit = "KLumenSDK init";
inline constexpr std::string_view DeviceInfoUnreadable = "KLumenSDK: the device information is unreadable: {0}";
inline constexpr std::string_view NativeCallFailed = "NativeCallAndroid: {0} failed: {1}";
inline constexpr std::string_view NumberUnreadable = "NativeCallAndroid: the answer '{1}' of {0} is no whole number";
inline constexpr std::string_view SendPlayTime = "SendPlayTime, for:{0} to:{1}";
inline constexpr std::string_view PostJsonEventLine = "PostJsonEvent:{0}";
inline constexpr std::string_view LoginFinishLine = "loginFinish:{0}";
inline constexpr std::string_view PostJsonEventError = "PostJsonEvent Error:{0}";
inline constexpr std::string_view ParamDictKeysCount = "paramDict keys count:{0}";
inline constexpr std::string_view ParamDictCount = "paramDict count:{0}";
inline constexpr std::string_view AdIdLine = "AdId:{0}";
inline constexpr std::string_view PermissionCheckFinish = "OnPermissionCheckFinish";
inline constexpr std::string_view PermissionFinish = "===permission finish======";
inline constexpr std::string_view NoticeLine = "=========aaaa==========";
inline constexpr std::string_view NoticeIdNotNumber = "NoticeAnSDK: the notice id '{0}' is no decimal integer, ignored";
inline constexpr std::string_view NoMicDevice = "no mic device";
inline constexpr std::string_view ClipNull = "GetClipData audio.clip is null";
inline constexpr std::string_view IntDataNull = "GetClipData intData is null";
inline constexpr std::string_view MicrophoneSilent = "VoiceHelper: the microphone delivered nothing within {0} s";
inline constexpr std::string_view TokenFileUnreadable = "VoiceHelper: the token file is unreadable, asking anew";
inline constexpr std::string_view TokenFailed = "VoiceHelper: no token from the token service: {0}";
inline constexpr std::string_view TokenNotSaved = "VoiceHelper: the token could not be kept: {0}";
inline constexpr std::string_view NoSpeechServer = "VoiceHelper: no speech service is configured";
inline constexpr std::string_view NoToken = "VoiceHelper: no token, nothing recognised";
inline constexpr std::string_view RecognitionFailed = "VoiceHelper: the recognition failed: {0}";
inline constexpr std::string_view VoiceDataShort = "VoiceHelper: the voice data holds no samples";

}  // namespace Vantor::SdkTexts
