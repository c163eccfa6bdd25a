/*
 * Turns the native side's text messages into player state, script events and log posts. Init
 * creates the holder object; Awake fills the static slot and connects the bus subscriptions and
 * the named messages. PostJsonEvent and the two start handlers share loginFinish, adid and
 * paramDict. A callback stores its data and posts it if the flag is already up; a login posts what
 * was stored before it, so the two may come in either order.
 */
#include "online/LuaSDKListener.h"

#include <any>
#include <exception>
#include <stdexcept>

#include "online/HttpManager.h"
#include "online/SdkTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/native/NativeNames.h"
#include "platform/runtime/PreferenceStore.h"
#include "platform/scene/SceneObject.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"

namespace Vantor {
namespace {

using platform::Format;
using platform::Log;
using platform::OrderedJson;

std::string Key(std::string_view key) { return std::string(key); }

// A member's value as text: a string as it stands, anything else as compact JSON.
std::string TextOf(const OrderedJson& value) {
  // The string abc comes out as abc, where a dump would add quotes; the number 12 comes out as 12.
  // A JSON null would become the word null, which is why PostJsonEvent tests msg and the account
  // for null first.
  return value.is_string() ? value.get<std::string>() : platform::JsonUtils::Dump(value);
}

// A callback that does not read ends its handling; the reason is what the error line reports.
OrderedJson ParseOrThrow(const std::string& text) {
  std::string error;
  std::optional<OrderedJson> parsed = platform::JsonUtils::TryParseOrdered(text, &error);
  if (!parsed) throw std::runtime_error(error);
  return std::move(*parsed);
}

// The pointer form of any_cast answers null instead of throwing, so an argument that is empty or
// of another type becomes an empty text.
std::string TextArgument(const std::any& argument) {
  if (const auto* text = std::any_cast<std::string>(&argument)) return *text;
  return {};
}

platform::Ref<LuaSDKListener>& instance() {
  static platform::Ref<LuaSDKListener> listener;
  return listener;
}

void SendLog(std::string_view key, const LogCollectorParameters& parameters) {
  HttpManager::Instance()->SendHttpLog(Key(key), "", "", "", parameters);
}

}  // namespace

LuaSDKListener* LuaSDKListener::Instance() { return instance().get(); }

void LuaSDKListener::Init() {
  // The slot tested here is filled by Awake, not by this method.
  if (instance()) return;
  platform::SceneObject* holder = platform::SceneObject::Create(platform::NativeNames::kListenerObject);
  platform::DontDestroyOnLoad(holder);
  holder->AddComponent<LuaSDKListener>();
}

void LuaSDKListener::Awake() {
  instance() = this;
  platform::Ref<LuaSDKListener> self(this);
  // The handler tests its Ref before the call, so a message that finds the listener gone does
  // nothing.
  loginSubscription_ = platform::Messenger::Default().Subscribe(Key(SdkTexts::LoginSuccessCSharp), self, [self] {
    if (self) self->OnLoginSuccess();
  });
  localGameSubscription_ = platform::Messenger::Default().Subscribe(Key(SdkTexts::StartLocalGame), self, [self] {
    if (self) self->OnStartLocalGame();
  });
  OnMessage(platform::NativeNames::kPostJsonEvent,
            [this](const std::any& argument) { PostJsonEvent(TextArgument(argument)); });
  OnMessage(Key(SdkTexts::OnPermissionCheckFinish), [this](const std::any&) { OnPermissionCheckFinish(); });
  OnMessage(Key(SdkTexts::PostEvent), [this](const std::any& argument) { PostEvent(TextArgument(argument)); });
  OnMessage(Key(SdkTexts::OnRewardAdFinish), [this](const std::any&) { OnRewardAdFinish(); });
}

// Order matters here: the account and the advertising id are stored before the event is published,
// the attribution fields after it. A text that cannot be parsed, or is no object, throws before
// the publish, so the scripts do not get it.
void LuaSDKListener::PostJsonEvent(const std::string& json) {
  Log::Info(Format(SdkTexts::PostJsonEventLine, json));
  Log::Info(Format(SdkTexts::LoginFinishLine, loginFinish));
  try {
    const OrderedJson event = ParseOrThrow(json);
    if (!event.is_object()) throw std::runtime_error("the callback is no JSON object");
    const OrderedJson* msgValue = platform::JsonUtils::Find(event, SdkTexts::MsgKey);
    // A missing or null msg becomes an empty text; the event is still published.
    const std::string msg = msgValue != nullptr && !msgValue->is_null() ? TextOf(*msgValue) : std::string();
    const OrderedJson* dataValue = platform::JsonUtils::Find(event, SdkTexts::DataKey);
    std::optional<OrderedJson> data;
    if (dataValue != nullptr && dataValue->is_object()) data = *dataValue;
    const OrderedJson* type = platform::JsonUtils::Find(event, SdkTexts::TypeKey);
    // For this type a data member such as the text "{\"k\":\"v\"}" is parsed a second time into an
    // object. Data that is already an object survives too, since TextOf dumps it and the parse
    // restores it.
    if (type != nullptr && type->is_string() && type->get<std::string>() == SdkTexts::IosType) {
      // This side of the phone sends its data as a JSON text.
      OrderedJson reparsed = ParseOrThrow(dataValue != nullptr ? TextOf(*dataValue) : std::string());
      // Cleared first, so that a text holding something other than an object, such as a number,
      // leaves no data and the branches below are passed over.
      data.reset();
      if (reparsed.is_object()) data = std::move(reparsed);
    }

    if (msg == SdkTexts::LoginGoogleOk && data) {
      // A sign-in without an account id leaves the one the player has.
      const OrderedJson* account = platform::JsonUtils::Find(*data, SdkTexts::GoogleIdKey);
      IUserDataService* user = PlayServices::Resolve<IUserDataService>();
      if (user != nullptr && account != nullptr && !account->is_null()) user->SetGoogleAccount(TextOf(*account));
    }

    if (msg == SdkTexts::AdIdMsg && data) {
      // The member names are not looked at and the last value wins: {"a":"1","b":"2"} leaves "2".
      // An empty object keeps the earlier id.
      for (const auto& [key, value] : data->items()) adid = TextOf(value);
      if (!adid.empty() && loginFinish) PostAdId();
    }

    platform::Messenger::Default().Publish(Key(SdkTexts::SDKEvent), json);

    if (msg == SdkTexts::AdjustInfoMsg && data) {
      LogCollectorParameters fields;
      for (const auto& [key, value] : data->items()) fields.Set(key, TextOf(value));
      // The new set replaces the old one whole, without merging. It is built aside, so an
      // exception during the loop leaves the earlier fields in place.
      paramDict = std::move(fields);
      Log::Info(Format(SdkTexts::ParamDictKeysCount, paramDict->size()));
      if (loginFinish && paramDict->size() > 0) PostAttribution();
    }
  } catch (const std::exception& error) {
    // Steps finished before the exception keep their effect; the rest of this callback is dropped.
    Log::Error(Format(SdkTexts::PostJsonEventError, error.what()));
  }
}

void LuaSDKListener::OnPermissionCheckFinish() {
  platform::Prefs::SetInt(SdkTexts::CheckPermission, 1);
  Log::Info(SdkTexts::PermissionCheckFinish);
}

void LuaSDKListener::OnLoginSuccess() {
  loginFinish = true;
  // Nothing clears the held data after a post, so a second login posts it again.
  if (paramDict && paramDict->size() > 0) {
    Log::Info(Format(SdkTexts::ParamDictCount, paramDict->size()));
    PostAttribution();
  }
  Log::Info(Format(SdkTexts::AdIdLine, adid));
  if (!adid.empty()) PostAdId();
}

void LuaSDKListener::OnStartLocalGame() {
  loginFinish = true;
  // The advertising id waits for a login.
  if (paramDict && paramDict->size() > 0) PostAttribution();
}

// Dereferences paramDict untested: callers must first check that it is present.
void LuaSDKListener::PostAttribution() const { SendLog(SdkTexts::AdjustInfoMsg, *paramDict); }

void LuaSDKListener::PostAdId() const {
  SendLog(SdkTexts::AdIdMsg, LogCollectorParameters{{Key(SdkTexts::AdIdMsg), adid}});
}

}  // namespace Vantor
