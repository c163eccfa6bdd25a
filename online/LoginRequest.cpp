/*
 * Builds the login object and queues it as a single HTTP message. RequestLogin drives the rest: it
 * clears the logged-in flag, assembles the message, stamps the request time and hands the message
 * to HttpManager. Global::DeviceUUID has to be filled beforehand, as it is sent as it stands.
 */
#include "online/LoginRequest.h"

#include <nlohmann/json.hpp>

#include "assets/Global.h"
#include "assets/NetEventDefine.h"
#include "foundation/TimeManager.h"
#include "online/HttpManager.h"
#include "online/HttpNetMsg.h"
#include "online/OnlineTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/native/NativeSdk.h"

namespace Vantor {
namespace {

namespace T = OnlineTexts;
using platform::Format;
using platform::Log;
using platform::OrderedJson;

}  // namespace

std::string LoginRequest::AppChannel() {
  return platform::NativeSdk::GetConfigValue(T::ChannelSetting, T::DefaultChannel);
}

OrderedJson LoginRequest::LoginObject(const std::string& deviceInfo) {
  OrderedJson login = OrderedJson::object();
  login[T::UuidKey] = Global::DeviceUUID;
  login[T::LoginChannel] = AppChannel();
  // Missing device information is no error: the login goes out with id and channel alone.
  if (deviceInfo.empty()) return login;
  std::optional<OrderedJson> parsed = platform::JsonUtils::TryParseOrdered(deviceInfo);
  if (!parsed || !parsed->is_object()) {
    Log::Error(Format(T::ParseDeviceFailed, !parsed ? T::NotJson : T::NotAnObject, deviceInfo));
    return login;
  }
  OrderedJson& device = *parsed;
  const auto build = device.find(T::AppBuild);
  if (build != device.end() && (build->is_number() || build->is_string())) login[T::AppBuild] = *build;
  // The move comes last because `build` points into this object; the build has to be copied out
  // first.
  login[T::DeviceInfo] = std::move(device);
  return login;
}

void LoginRequest::RequestLogin() {
  Log::Info(Format(T::DeviceIdLine, Global::DeviceUUID));
  // Cleared before sending, so a success left by an earlier login cannot pass for the answer to
  // this one.
  Global::LoginSuccess = false;
  HttpNetMsgPtr msg = NetMsgFactory::CreatePostNetMsg(OnlineTexts::LoginModule, NetEventDefine::Login);
  msg->canBatch = false;
  msg->SetParam(LoginObject(platform::NativeSdk::GetDeviceInfo()));
  requestTimestamp_ = TimeManager::Instance()->GetServerTimeStamp();
  HttpManager::Instance()->HttpPost(std::move(msg));
}

}  // namespace Vantor
