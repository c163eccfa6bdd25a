/*
 * Turns a login or reload answer into player data in two phases: the answer is first read into
 * local values, and globals and services change only once that reading has succeeded. Reader
 * remembers the first failure, so a parsing function can read on and test ok() once at the end. An
 * accepted login sets the session globals and passes the data to the player data service; an
 * accepted reload passes the data and then makes it read-only. Login outcomes also go to the login
 * trace, with -1 for both codes when the answer held no data.
 */
#include "online/LoginResponse.h"

#include <limits>

#include <nlohmann/json.hpp>

#include "assets/Global.h"
#include "online/GameLogUtils.h"
#include "online/HttpManager.h"
#include "online/OnlineTexts.h"
#include "online/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"

namespace Vantor {
namespace {

namespace T = OnlineTexts;
using platform::Format;
using platform::Log;
using platform::OrderedJson;

// Members of the login data are read strictly: a member present with another kind refuses the whole answer,
// so that nothing of a half-read answer reaches the player data.
class Reader {
 public:
  // Neither argument is copied: `data` must outlive the reader, and `error` may be null, in which
  // case the reason is dropped.
  Reader(const OrderedJson& data, std::string* error) : data_(data), error_(error) {}

  bool ok() const { return ok_; }

  // A null member counts as absent, so it is never a failure by itself.
  const OrderedJson* Find(std::string_view key) const {
    auto it = data_.find(key);
    return it == data_.end() || it->is_null() ? nullptr : &*it;
  }
  // Gives nothing in two cases: an absent member leaves ok() true, while a wrong kind or a number
  // outside the range of Int makes it false. Callers that apply value_or see the same default for
  // both and depend on the final ok() test to refuse the second.
  template <typename Int>
  std::optional<Int> Integer(std::string_view key) {
    const OrderedJson* value = Find(key);
    if (value == nullptr) return std::nullopt;
    std::optional<Int> n = IntegerOf<Int>(*value);
    if (!n) Fail(Format(T::MemberNotInteger, key));
    return n;
  }
  std::optional<std::string> Text(std::string_view key) {
    const OrderedJson* value = Find(key);
    if (value == nullptr) return std::nullopt;
    if (!value->is_string()) {
      Fail(Format(T::MemberNotText, key));
      return std::nullopt;
    }
    return value->get<std::string>();
  }
  /// An array of objects, each handed to `entry`, which returns false for an entry it cannot read.
  template <typename F>
  bool List(std::string_view key, F&& entry) {
    const OrderedJson* value = Find(key);
    // An absent list returns false without recording a failure, so the caller keeps its field as
    // it was. An empty array returns true and does replace the field.
    if (value == nullptr) return false;
    if (!value->is_array()) return Fail(Format(T::MemberNotList, key));
    // Entries before a bad one have already been handed over by the time this fails. Callers
    // therefore fill a local container and move it into the result only on true.
    for (const OrderedJson& element : *value)
      if (!element.is_object() || !entry(element)) return Fail(Format(T::MemberBadEntry, key, element.dump()));
    return true;
  }

  // The unsigned test must come first, because is_number_integer() is true for unsigned numbers
  // too, and reading a very large one as int64_t would change its value. For int32_t, 2147483647
  // is accepted and 2147483648 gives nothing instead of wrapping. A fraction type such as 5.0
  // matches neither branch and is refused.
  template <typename Int>
  static std::optional<Int> IntegerOf(const OrderedJson& value) {
    if (value.is_number_unsigned()) {
      const uint64_t n = value.get<uint64_t>();
      if (n <= static_cast<uint64_t>(std::numeric_limits<Int>::max())) return static_cast<Int>(n);
    } else if (value.is_number_integer()) {
      const int64_t n = value.get<int64_t>();
      if (n >= std::numeric_limits<Int>::min() && n <= std::numeric_limits<Int>::max()) return static_cast<Int>(n);
    }
    return std::nullopt;
  }
  // Records no failure itself: the entry callback returns false and List reports the whole
  // element. Unlike in Find, a null member is not treated as absent; it is no integer, so it makes
  // the entry bad.
  template <typename Int>
  static std::optional<Int> MemberOf(const OrderedJson& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? std::nullopt : IntegerOf<Int>(*it);
  }

 private:
  // Only the first reason is kept, since later failures leave the text alone. The constant false
  // lets List fail and return in one statement.
  bool Fail(std::string reason) {
    if (ok_ && error_ != nullptr) *error_ = std::move(reason);
    ok_ = false;
    return false;
  }

  const OrderedJson& data_;
  std::string* error_;
  bool ok_ = true;
};

// Null or an empty text means that nothing was answered. An empty object is not caught here; it
// fails CheckLoginRespone and is traced as missing core data.
bool HasNoData(const OrderedJson& data) {
  return data.is_null() || (data.is_string() && data.get_ref<const std::string&>().empty());
}

// What the login data says beyond the server's copy of the player data.
struct LoginExtras {
  std::optional<int32_t> registerTime;
  std::optional<std::string> accountId;
  std::optional<int32_t> requireAppBuild;
  int32_t isGm = 0;
};

std::optional<LoginExtras> ReadExtras(const OrderedJson& data, std::string* error) {
  Reader read(data, error);
  LoginExtras extras;
  extras.registerTime = read.Integer<int32_t>(T::RegisterTime);
  // Read leniently, unlike its neighbours: a platform that is no object, or an id that is not
  // text, is skipped and does not refuse the login.
  if (const OrderedJson* platform = read.Find(T::Platform); platform != nullptr && platform->is_object()) {
    auto id = platform->find(T::PlatformId);
    if (id != platform->end() && id->is_string()) extras.accountId = id->get<std::string>();
  }
  extras.requireAppBuild = read.Integer<int32_t>(T::RequireAppBuild);
  extras.isGm = read.Integer<int32_t>(T::IsGm).value_or(0);
  if (!read.ok()) return std::nullopt;
  return extras;
}

IUserDataService* Service() { return PlayServices::Resolve<IUserDataService>(); }

}  // namespace

// Tests presence only; kinds are judged later. A null level passes here and is then read as 0.
bool LoginResponse::CheckLoginRespone(const OrderedJson& data) {
  return data.is_object() && data.contains(T::IdKey) && data.contains(T::MsgLevel);
}

std::optional<UserBaseData> LoginResponse::ParseUserDataBase(const OrderedJson& data, std::string* error) {
  if (!data.is_object()) {
    if (error != nullptr) *error = std::string(T::NotAnObject);
    return std::nullopt;
  }
  Reader read(data, error);
  UserBaseData base;
  // The user id is text; a server that sends it as a number means the same id.
  if (const OrderedJson* id = read.Find(T::IdKey); id != nullptr && id->is_number_integer())
    base.UserId = id->dump();
  else
    base.UserId = read.Text(T::IdKey).value_or("");
  base.UserName = read.Text(T::Name).value_or("");
  base.RefreshToken = read.Text(T::RefreshTokenKey).value_or("");
  base.RefreshType = read.Integer<int32_t>(T::RefreshType).value_or(0);
  base.Level = read.Integer<int32_t>(T::MsgLevel).value_or(0);
  base.BulterGiftLevel = read.Integer<int32_t>(T::MsgButlerGiftLevel).value_or(0);
  ItemCounts items;
  if (read.List(T::MsgItems, [&items](const OrderedJson& e) {
        const auto id = Reader::MemberOf<int32_t>(e, T::IdKey);
        const auto count = Reader::MemberOf<int32_t>(e, T::MsgCount);
        if (!id || !count) return false;
        items.Set(*id, *count);
        return true;
      }))
    base.BagItemDict = std::move(items);
  ItemEndTimes timedItems;
  if (read.List(T::MsgLimitItems, [&timedItems](const OrderedJson& e) {
        const auto id = Reader::MemberOf<int32_t>(e, T::IdKey);
        const auto end = Reader::MemberOf<int64_t>(e, T::TimestampKey);
        if (!id || !end) return false;
        timedItems.Set(*id, *end);
        return true;
      }))
    base.UnlimitedItemDict = std::move(timedItems);
  std::vector<FreeLife> lives;
  if (read.List(T::MsgHelpLifes, [&lives](const OrderedJson& e) {
        const auto id = Reader::MemberOf<int32_t>(e, T::IdKey);
        if (!id) return false;
        FreeLife life;
        life.set_HelpId(*id);
        auto user = e.find(T::UserIdKey);
        auto name = e.find(T::MsgUserName);
        // Only the help id is required. A user id or name that is missing or not text is left
        // unset, and the entry still counts.
        if (user != e.end() && user->is_string()) life.set_UserId(user->get<std::string>());
        if (name != e.end() && name->is_string()) life.set_UserName(name->get<std::string>());
        lives.push_back(std::move(life));
        return true;
      }))
    base.FreeLives = std::move(lives);
  base.SuperBallLevel = read.Integer<int32_t>(T::MsgSuperballLevel).value_or(0);
  // Passed on without a default, so "not sent" stays distinct from a sent value, whereas the
  // levels above fall back to 0.
  base.ABMode = read.Text(T::AbMode);
  base.AIMode = read.Text(T::AiMode);
  base.Ability = read.Integer<int32_t>(T::Ability);
  if (!read.ok()) return std::nullopt;
  return base;
}

bool LoginResponse::ParseLoginRespone(const NetResult& result) {
  const OrderedJson& data = result.ResultData;
  if (HasNoData(data)) {
    LoginProcedure::LoginResult(-1, -1, std::string(T::NoResponseData));
    return false;
  }
  std::string error;
  std::optional<UserBaseData> base;
  std::optional<LoginExtras> extras;
  if (CheckLoginRespone(data)) {
    base = ParseUserDataBase(data, &error);
    if (base) extras = ReadExtras(data, &error);
    if (!base || !extras) Log::Error(Format(T::LoginDataUnreadable, error));
  }
  // Three cases meet here: id or level is absent, the player data is unreadable, or the extras
  // are. The trace is the same for all; the exact reason for the last two is in the error log.
  // Nothing global has changed yet.
  if (!base || !extras) {
    LoginProcedure::LoginResult(result.ResponseCode, result.ServerCode, std::string(T::CoreDataMissing));
    return false;
  }
  // The answer is accepted from here on. Flag, mode and register time are set before InitBaseData,
  // so code running inside it already sees a logged-in session in Net mode.
  Global::LoginSuccess = true;
  Global::dataMode = Global::DataMode::Net;
  IUserDataService* service = Service();
  if (extras->registerTime && service != nullptr) service->SetRegisterTime(*extras->registerTime);
  if (extras->accountId) UserDataManager::googleAccount = *extras->accountId;
  if (extras->requireAppBuild) {
    Global::RequireAppBuild = *extras->requireAppBuild;
    Log::Info(Format(T::RequireAppBuildLine, Global::RequireAppBuild));
  }
  // Only ever switches the detailed log on; a value of 0 leaves the setting as it was.
  if (extras->isGm > 0) HttpManager::Instance()->SetDetailLogEnable(true);
  if (service != nullptr)
    service->InitBaseData(*base);
  else
    Log::Error(std::string(T::NoUserDataService));
  // Replaced only by an accepted login; a refused answer or a reload keeps the earlier text.
  resultData_ = data.dump();
  LoginProcedure::LoginResult(result.ResponseCode, result.ServerCode, std::string(T::LoginSucceeded));
  return true;
}

void LoginResponse::ParseReloadResponse(const NetResult& result) {
  if (!CheckLoginRespone(result.ResultData)) {
    Log::Warning(std::string(T::ReloadIgnored));
    return;
  }
  std::string error;
  std::optional<UserBaseData> base = ParseUserDataBase(result.ResultData, &error);
  if (!base) {
    Log::Error(Format(T::LoginDataUnreadable, error));
    return;
  }
  // Tested before the merge, so an answer without a token changes nothing.
  if (base->RefreshToken.empty()) {
    Log::Warning(std::string(T::ReloadWithoutToken));
    return;
  }
  IUserDataService* service = Service();
  if (service == nullptr) {
    Log::Error(std::string(T::NoUserDataService));
    return;
  }
  // The order matters: listeners to the published event find the new data merged and the read-only
  // mode set. Global::LoginSuccess is not touched, and no login trace is sent.
  service->InitBaseData(*base);
  Global::dataMode = Global::DataMode::Readonly;
  platform::Messenger::Default().Publish(T::ReloadUserBaseData, std::string());
}

void LoginProcedure::LoginTrace(int32_t stage, int32_t subIndex) { GameLogUtils::LogLoginTrace(stage, subIndex); }

void LoginProcedure::LoginResult(int32_t httpCode, int32_t serverCode, const std::string& msg) {
  GameLogUtils::LogLoginResult(httpCode, serverCode, msg);
}

}  // namespace Vantor
