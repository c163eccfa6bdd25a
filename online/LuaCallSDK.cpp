/*
 * Puts one class of static functions in front of the SDK singleton for scripts to call. Plain
 * calls pass their arguments on unchanged, while a few add work here: the help desk fills in the
 * player's name and id, the forced update looks up its address before opening it, and the safe
 * area has a test form and a fallback. BindScript registers the functions under the names that
 * scripts use.
 */
#include "online/LuaCallSDK.h"

#include <exception>

#include "assets/Global.h"
#include "online/KLumenSDK.h"
#include "online/KLumenSDKImp.h"
#include "online/SdkTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/native/NativeSdk.h"
#include "platform/runtime/Screen.h"
#include "platform/script/ScriptRegistry.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"

namespace Vantor {
namespace {

using kLumenSDK::KLumenSDK;

// Dereferenced without a test, so the singleton must be there before a script makes its first
// call.
KLumenSDK& Sdk() { return *KLumenSDK::Instance(); }

// The test strip takes 30 of every 1800 units of screen height: a screen 2400 pixels high loses
// 2400 * 30 / 1800 = 40 and reports 2360. The multiplication has to come before the division,
// because 30 / 1800 alone is 0 in whole numbers.
constexpr int32_t kTestSafeAreaStrip = 30;
constexpr int32_t kTestSafeAreaDesign = 1800;

}  // namespace

void LuaCallSDK::Init() { Sdk().init(); }
float LuaCallSDK::GetBottomHeight() { return Sdk().GetBottomHeight(); }
void LuaCallSDK::FinishShowLogo() { Sdk().FinishShowLogo(); }
void LuaCallSDK::SignInGoogleAccount() { Sdk().SignInGoogleAccount(); }

void LuaCallSDK::RequestTimerNotice(const std::string& id, const std::string& title, const std::string& text,
                                    int64_t seconds) {
  Sdk().RequestTimerNotice(id, title, text, seconds);
}

void LuaCallSDK::LogAnalyticsRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
  Sdk().LogAnalyticsRechargeSDKEvent(key, price, currency);
}

void LuaCallSDK::LogAttributionRechargeSDKEvent(const std::string& key, float price, const std::string& currency) {
  Sdk().LogAttributionRechargeSDKEvent(key, price, currency);
}

void LuaCallSDK::LogAnalyticsSDKEvent(const std::string& key, const std::string& value) {
  Sdk().LogAnalyticsSDKEvent(key, value);
}

void LuaCallSDK::LogAttributionSDKEvent(const std::string& key) { Sdk().LogAttributionSDKEvent(key); }
void LuaCallSDK::ShowRewardAd(const std::string& adKey) { Sdk().ShowRewardAd(adKey); }
std::string LuaCallSDK::GetDeviceUUID() { return Sdk().GetDeviceUUID(); }
int32_t LuaCallSDK::GetBuildCode() { return Sdk().GetBuildCode(); }
void LuaCallSDK::CrashReportSetUserSceneTag(int32_t tagNum) { Sdk().CrashReportSetUserSceneTag(tagNum); }

void LuaCallSDK::CrashReportPutUserData(const std::string& key, const std::string& value) {
  Sdk().CrashReportPutUserData(key, value);
}

void LuaCallSDK::EnterGame(const std::string& info) { Sdk().enterGame(info); }
void LuaCallSDK::UpdateRole(const std::string& info) { Sdk().updateRole(info); }
void LuaCallSDK::ExitGame() { Sdk().exitGame(); }

std::string LuaCallSDK::GetConfigValue(const std::string& key, const std::string& defaultValue) {
  return Sdk().GetConfigValue(key, defaultValue);
}

// Scripts supply only the JSON; the identity comes from the player data service. Without that
// service, or while the id or the name is still empty, the call ends silently and no help desk
// opens.
void LuaCallSDK::ShowHelpDesk(const std::string& json) {
  IUserDataService* user = PlayServices::Resolve<IUserDataService>();
  if (user == nullptr) return;
  const std::string userId = user->GetUserId();
  const std::string userName = user->GetUserName();
  if (userId.empty() || userName.empty()) return;
  Sdk().ShowHelpDesk(userName, userId, json);
}

// Reads the stored device context, which init() fills, so the value means something only after
// Init has run. GetBuildCode makes its own SDK call instead.
int32_t LuaCallSDK::GetAppBuildVersion() { return Sdk().GetDeviceContext().AppBuild; }

// Goes to KLumenSDKImp directly because KLumenSDK::OpenUrl has an empty body. Routed through Sdk()
// like its neighbours, it would open nothing.
void LuaCallSDK::OpenUrl(const std::string& url) { kLumenSDK::KLumenSDKImp::getInstance().OpenUrl(url); }

void LuaCallSDK::AppForceUpdate() {
  // The empty default stands for "no address configured"; in that case nothing is opened and the
  // caller is not told.
  const std::string url = GetConfigValue(std::string(SdkTexts::UpdateAppUrl), "");
  if (!url.empty()) OpenUrl(url);
}

platform::Rect LuaCallSDK::GetScreenSafeArea() {
  // Read up front because both the test area and the fallback are built from them.
  const int32_t width = platform::Screen::width();
  const int32_t height = platform::Screen::height();
  // Both conditions are needed, so a test switch left on has no effect outside editor mode. When
  // they hold, the native side is not asked at all.
  if (Global::gameMode == Global::GameMode::Editor && Global::TestSafeArea) {
    // A notch stand-in; whole pixels, as the screen counts them.
    return {0.0f, 0.0f, float(width), float(height - height * kTestSafeAreaStrip / kTestSafeAreaDesign)};
  }
  try {
    return platform::NativeSdk::GetScreenSafeArea();
  } catch (const std::exception& error) {
    platform::Log::Warning(platform::Format("LuaCallSDK: the safe area could not be read: {0}", error.what()));
    // After a failed read the whole screen counts as usable, so the layout carries on as on a
    // screen without a notch.
    return {0.0f, 0.0f, float(width), float(height)};
  }
}

void LuaCallSDK::BindScript(platform::ScriptRegistry& registry) {
  // Rect must be known to the registry because GetScreenSafeArea returns one to the script. The
  // test avoids registering it a second time when another binding has already done so.
  if (registry.Find(typeid(platform::Rect)) == nullptr) {
    registry.Class<platform::Rect>("Rect")
        .Constructor<float, float, float, float>()
        .Property("x", &platform::Rect::x)
        .Property("y", &platform::Rect::y)
        .Property("width", &platform::Rect::width)
        .Property("height", &platform::Rect::height);
  }
  // The quoted names are what scripts depend on: a C++ function can be renamed freely if its text
  // here stays, but changing the text breaks the scripts that call it. A new function needs its
  // own entry here before scripts can reach it through this class.
  registry.Class<LuaCallSDK>("LuaCallSDK")
      .Static("Init", &LuaCallSDK::Init)
      .Static("GetBottomHeight", &LuaCallSDK::GetBottomHeight)
      .Static("FinishShowLogo", &LuaCallSDK::FinishShowLogo)
      .Static("SignInGoogleAccount", &LuaCallSDK::SignInGoogleAccount)
      .Static("RequestTimerNotice", &LuaCallSDK::RequestTimerNotice)
      .Static("LogAnalyticsRechargeSDKEvent", &LuaCallSDK::LogAnalyticsRechargeSDKEvent)
      .Static("LogAttributionRechargeSDKEvent", &LuaCallSDK::LogAttributionRechargeSDKEvent)
      .Static("LogAnalyticsSDKEvent", &LuaCallSDK::LogAnalyticsSDKEvent)
      .Static("LogAttributionSDKEvent", &LuaCallSDK::LogAttributionSDKEvent)
      .Static("ShowRewardAd", &LuaCallSDK::ShowRewardAd)
      .Static("GetDeviceUUID", &LuaCallSDK::GetDeviceUUID)
      .Static("GetBuildCode", &LuaCallSDK::GetBuildCode)
      .Static("CrashReportSetUserSceneTag", &LuaCallSDK::CrashReportSetUserSceneTag)
      .Static("CrashReportPutUserData", &LuaCallSDK::CrashReportPutUserData)
      .Static("EnterGame", &LuaCallSDK::EnterGame)
      .Static("UpdateRole", &LuaCallSDK::UpdateRole)
      .Static("ExitGame", &LuaCallSDK::ExitGame)
      .Static("GetConfigValue", &LuaCallSDK::GetConfigValue)
      .Static("ShowHelpDesk", &LuaCallSDK::ShowHelpDesk)
      .Static("GetAppBuildVersion", &LuaCallSDK::GetAppBuildVersion)
      .Static("OpenUrl", &LuaCallSDK::OpenUrl)
      .Static("AppForceUpdate", &LuaCallSDK::AppForceUpdate)
      .Static("IsTest", &LuaCallSDK::IsTest)
      .Static("GetScreenSafeArea", &LuaCallSDK::GetScreenSafeArea);
}

}  // namespace Vantor
