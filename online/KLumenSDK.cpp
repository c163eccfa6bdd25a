/*
 * Forwards the game's platform calls to KLumenSDKImp, keeps the device details, and reports play
 * time. Timer notices go through NoticeAnSDK instead. Play time rests on two stored stamps,
 * ForegroundTime and BackgroundTime: login and resume open a period, a pause closes it and posts
 * it, and a successful post clears both. Pauses count only after the login message has reached
 * OnLoginSuccess, which OnEnable subscribes.
 */
#include "online/KLumenSDK.h"

#include <charconv>
#include <optional>

#include "assets/Global.h"
#include "assets/NetEventDefine.h"
#include "foundation/TimeManager.h"
#include "online/HttpManager.h"
#include "online/HttpNetMsg.h"
#include "online/KLumenSDKImp.h"
#include "online/NoticeAnSDK.h"
#include "online/SdkTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/data/Json.h"
#include "platform/framework/BinaryFilePreferences.h"

namespace Vantor::kLumenSDK {
namespace {

using platform::Format;
using platform::Log;
using platform::OrderedJson;

KLumenSDKImp& Imp() { return KLumenSDKImp::getInstance(); }

std::string Key(std::string_view key) { return std::string(key); }

// "app_build" comes as a number or as a decimal text.
std::optional<int32_t> BuildNumber(const OrderedJson& value) {
  // The number 120 and the text "120" both give 120. The number 1.0, the texts "" and "+5", and
  // any other kind of value give nothing.
  if (value.is_number_integer()) {
    const auto number = value.get<int64_t>();
    // Checked before narrowing, since 4294967296 would otherwise turn into 0.
    if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
    return int32_t(number);
  }
  if (!value.is_string()) return std::nullopt;
  const auto& text = value.get_ref<const std::string&>();
  int32_t number = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, number);
  // The whole text must be used up: "12a" reads as 12 but stops at "a", so it is refused. A number
  // too large for 32 bits comes back as an error.
  if (text.empty() || error != std::errc() || ptr != end) return std::nullopt;
  return number;
}

}  // namespace

void KLumenSDK::init() {
  Log::Info(SdkTexts::SdkInit);
  Imp().init();
  NoticeAnSDK::Instance()->InitNotice();
  const std::string info = GetDeviceInfo();
  // Without device info, deviceContext and Global::AppBuild stay as they were, and no warning is
  // logged.
  if (info.empty()) return;
  ReadDeviceInfo(info);
}

void KLumenSDK::ReadDeviceInfo(const std::string& info) {
  // Fields are taken one after the other; a fault keeps what was taken before it.
  std::string error = "no JSON object";
  const std::optional<OrderedJson> json = platform::JsonUtils::TryParseOrdered(info, &error);
  if (!json || !json->is_object()) {
    Log::Warning(Format(SdkTexts::DeviceInfoUnreadable, error));
    return;
  }
  const OrderedJson* build = platform::JsonUtils::Find(*json, SdkTexts::AppBuildKey);
  const std::optional<int32_t> appBuild = build != nullptr ? BuildNumber(*build) : std::nullopt;
  if (!appBuild) {
    Log::Warning(Format(SdkTexts::DeviceInfoUnreadable, SdkTexts::AppBuildKey));
    return;
  }
  deviceContext.AppBuild = *appBuild;
  const OrderedJson* version = platform::JsonUtils::Find(*json, SdkTexts::AppVersionKey);
  if (version == nullptr || version->is_null()) {
    Log::Warning(Format(SdkTexts::DeviceInfoUnreadable, SdkTexts::AppVersionKey));
    return;
  }
  // A version that is not a string is kept as its JSON text, so the number 12 becomes "12".
  deviceContext.AppVersion = version->is_string() ? version->get<std::string>() : platform::JsonUtils::Dump(*version);
  deviceContext.Language = GetLanguageCode();
  deviceContext.Country = GetCountryCode();
  // Reached only when both build and version could be read; an earlier return leaves
  // Global::AppBuild at its old value.
  Global::AppBuild = deviceContext.AppBuild;
}

std::string KLumenSDK::GetDeviceInfo() {
  // The first answer that is not empty is kept for the later calls; an empty one is asked for
  // again next time.
  if (deviceInfo.empty()) deviceInfo = Imp().GetDeviceInfo();
  return deviceInfo;
}

std::string KLumenSDK::GetLanguageCode() { return Imp().GetLanguageCode(); }
std::string KLumenSDK::GetCountryCode() { return Imp().GetCountryCode(); }
std::string KLumenSDK::GetDeviceUUID() { return Imp().GetDeviceUUID(); }
int32_t KLumenSDK::GetBuildCode() { return Imp().GetBuildCode(); }

std::string KLumenSDK::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  return Imp().GetConfigValue(key, defaultValue);
}

std::string KLumenSDK::getConfigValue(const std::string& key) { return Imp().GetConfigValue(key, ""); }

void KLumenSDK::PostEventToSdk(const std::string& eventKey, const std::string& param) {
  Imp().PostEventToSdk(eventKey, param);
}

void KLumenSDK::LogAnalyticsSDKEvent(const std::string& key, const std::string& value) {
  Imp().LogAnalyticsSDKEvent(key, value);
}

void KLumenSDK::LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
  Imp().LogAnalyticsRechargeSDKEvent(key, price, currency);
}

void KLumenSDK::LogAttributionSDKEvent(const std::string& key) { Imp().LogAttributionSDKEvent(key); }

void KLumenSDK::LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
  Imp().LogAttributionRechargeSDKEvent(key, price, currency);
}

void KLumenSDK::CrashReportSetUserSceneTag(int32_t tagNum) { Imp().CrashReportSetUserSceneTag(tagNum); }

void KLumenSDK::CrashReportPutUserData(const std::string& key, const std::string& value) {
  Imp().CrashReportPutUserData(key, value);
}

void KLumenSDK::ShowHelpDesk(const std::string& name, const std::string& userId, const std::string& json) {
  Imp().ShowHelpDesk(name, userId, json);
}

void KLumenSDK::SignInGoogleAccount() { Imp().SignInGoogleAccount(); }
void KLumenSDK::FinishShowLogo() { Imp().FinishShowLogo(); }
void KLumenSDK::OpenRate() { Imp().OpenRate(); }
void KLumenSDK::ShowRewardAd(const std::string& adKey) { Imp().ShowRewardAd(adKey); }
bool KLumenSDK::IsRewardAdAvailable() { return Imp().IsRewardAdAvailable(); }

void KLumenSDK::RequestTimerNotice(const std::string& id, const std::string& title, const std::string& text,
                                   int64_t seconds) {
  NoticeAnSDK::Instance()->SendAnNotice(id, title, text, seconds);
}

void KLumenSDK::createRole(const std::string& gameRoleInfo) {
  Imp().UpdateRoleInfo(gameRoleInfo, 1, KLumenSDKImp::CREATE_ROLE);
}

void KLumenSDK::enterGame(const std::string& gameRoleInfo) {
  Imp().UpdateRoleInfo(gameRoleInfo, 0, KLumenSDKImp::ENTER_SERVER);
}

void KLumenSDK::updateRole(const std::string& gameRoleInfo) {
  Imp().UpdateRoleInfo(gameRoleInfo, 0, KLumenSDKImp::LEVEL_UP);
}

void KLumenSDK::OnEnable() {
  (void)KLumenSDKImp::getInstance();
  // One subscription per object: a repeated OnEnable leaves the first in place.
  if (subscribed_) return;
  subscribed_ = true;
  platform::Ref<KLumenSDK> self(this);
  // The handler holds its own reference and tests it at each message, so a login that arrives when
  // the reference is empty is ignored.
  loginSubscription_ = platform::Messenger::Default().Subscribe(Key(SdkTexts::LoginSuccessCSharp), self, [self] {
    if (self) self->OnLoginSuccess();
  });
}

void KLumenSDK::OnLoginSuccess() {
  // From here on OnApplicationPause records periods; before login there is no start stamp from
  // this run to measure from.
  loginSuccess = true;
  platform::BinaryFilePreferences* store = &platform::BinaryFilePreferences::Global();
  const int64_t start = store->GetLong(SdkTexts::ForegroundTime);
  // A BackgroundTime of 0 marks a period that is still open. Stamps 1000 and 1600 are sent as a
  // finished period; 1000 and 0 fail start < end, and the cleared pair 0 and 0 fails start > 0, so
  // neither is sent.
  const int64_t end = store->GetLong(SdkTexts::BackgroundTime);
  // A period the previous run ended with a pause and did not get to clear.
  if (start > 0 && start < end) SendPlayTime(start, end);
  // Opens the period of this run, after the old stamps were read and passed on. If the post above
  // succeeds later, its callback finds BackgroundTime at 0 instead of its own end and leaves the
  // new start alone.
  store->SetLong(SdkTexts::ForegroundTime, TimeManager::GetCurrentClientTimestamp());
  store->SetLong(SdkTexts::BackgroundTime, 0);
  store->Save();
}

void KLumenSDK::OnApplicationPause(bool paused) {
  if (!loginSuccess) return;
  platform::BinaryFilePreferences* store = &platform::BinaryFilePreferences::Global();
  const int64_t now = TimeManager::GetCurrentClientTimestamp();
  if (paused) {
    const int64_t start = store->GetLong(SdkTexts::ForegroundTime);
    // The end is saved before the post for two reasons: the period can still be found at the next
    // login if the app ends while paused, and the callback in SendPlayTime clears the stamps only
    // when it finds this same value.
    store->SetLong(SdkTexts::BackgroundTime, now);
    store->Save();
    SendPlayTime(start, now);
  } else {
    // Resuming starts a new period and marks it open with a BackgroundTime of 0. The paused time
    // between the two stamps belongs to no period.
    store->SetLong(SdkTexts::ForegroundTime, now);
    store->SetLong(SdkTexts::BackgroundTime, 0);
    store->Save();
  }
}

void KLumenSDK::SendPlayTime(int64_t start, int64_t end) {
  Log::Info(Format(SdkTexts::SendPlayTime, start, end));
  // Start and end go in first and CreateGameMsg adds "uuid" after them. The stamps are sent as
  // they are; no duration is worked out here.
  OrderedJson period = OrderedJson::object();
  period[Key(SdkTexts::StartTimeKey)] = start;
  period[Key(SdkTexts::EndTimeKey)] = end;
  HttpNetMsgPtr msg = NetMsgFactory::CreateGameMsg(NetEventDefine::SyncUserPlayTime, std::move(period));
  if (!msg) return;  // kept for the next login
  // Goes past the queue, so there is no retry. The callback runs only after success, so a refused
  // or failed post clears nothing. It captures the end by value and fetches the store anew, and so
  // does not depend on this object still being there.
  HttpManager::Instance()->HttpPostImmi(std::move(msg), [end] {
    platform::BinaryFilePreferences* store = &platform::BinaryFilePreferences::Global();
    // A newer pause keeps its own period.
    if (store->GetLong(SdkTexts::BackgroundTime) != end) return;
    // With both stamps at 0 the next login has no period to send, so this one is not reported a
    // second time.
    store->SetLong(SdkTexts::ForegroundTime, 0);
    store->SetLong(SdkTexts::BackgroundTime, 0);
    store->Save();
  });
}

}  // namespace Vantor::kLumenSDK
