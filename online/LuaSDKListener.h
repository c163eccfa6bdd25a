#pragma once

#include <optional>
#include <string>

#include "assets/LogCollector.h"
#include "platform/core/Ref.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/Component.h"

namespace Vantor {

/// Hears the native side's callbacks, sent by message to the scene object "LuaSDKListener" as JSON texts
/// {"msg": ..., "data": {...}, "type": ...}, and republishes every one to the scripts on "SDKEvent".
/// Besides: "login_google_ok" keeps the player's account, "AdId" the advertising id and "adjust_info" the
/// attribution fields, both posted to the log collector once the game has logged in or started a local game
/// (data that arrives before is held until then; the advertising id goes out on a login only).
/// One instance on a persistent object, made by Init.
class LuaSDKListener : public platform::Component {
 public:
  /// Makes the persistent object "LuaSDKListener" with the listener when there is none.
  static void Init();
  static LuaSDKListener* Instance();

  void PostJsonEvent(const std::string& json);
  /// Stores the engine preference "CheckPermission" = 1.
  void OnPermissionCheckFinish();
  void PostEvent(const std::string&) {}
  void OnRewardAdFinish() {}

  bool loginFinish = false;
  std::string adid;
  /// The shop data text the native side last delivered; the scripts read it (LuaUtils.GetSdkShopData). The
  /// store's purchase calls are not part of this build, so nothing sets it here yet.
  std::string shopData;
  /// The attribution fields, absent until the first "adjust_info".
  std::optional<LogCollectorParameters> paramDict;

 protected:
  void Awake() override;

 private:
  void OnLoginSuccess();
  void OnStartLocalGame();
  void PostAttribution() const;
  void PostAdId() const;

  platform::ScopedSubscription loginSubscription_;
  platform::ScopedSubscription localGameSubscription_;
};

}  // namespace Vantor
