// LuaUtils: the player's settings, the preference store, device facts, time values, words and the
// application services.
#include <array>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "assets/GameSetting.h"
#include "assets/GameVibration.h"
#include "assets/Global.h"
#include "assets/SoundFxManager.h"
#include "foundation/LogDebugger.h"
#include "foundation/TimeManager.h"
#include "online/HttpManager.h"
#include "online/LuaSDKListener.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/crypto/Md5.h"
#include "platform/data/Json.h"
#include "platform/framework/BinaryFilePreferences.h"
#include "platform/framework/Messenger.h"
#include "platform/input/TouchScreenKeyboard.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Time.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/ISceneService.h"
#include "shell/LuaUtils.h"
#include "shell/LuaUtilsScene.h"
#include "shell/StartupManagerBase.h"
#include "shell/StartupSdk.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

namespace pf = platform;
using pf::Format;
using pf::Log;

namespace {

constexpr std::string_view kDisposeGameWorldTopic = "DisposeGameWorldSubscribe";
constexpr std::string_view kTimeStampFromStrError = "GetTimeStampFromStr:{0} error, msg:{1}";
constexpr std::string_view kSendHttpLogError = "SendHttpLog error:{0}";

// Callbacks handed in by the scripts. Either may be empty, so GetWordById and RunDebugCommand test
// theirs before calling it; Reset swaps in a fresh struct, which drops both together.
struct ScriptHooks {
  std::function<std::string(const std::string&)> getWord;
  std::function<void(int32_t, const std::string&)> debugCommandCallback;
};

// Built on the first call rather than at program start, so it does not depend on the order in
// which static objects of other files are set up.
ScriptHooks& Hooks() {
  static ScriptHooks hooks;
  return hooks;
}

pf::BinaryFilePreferences& Store() { return pf::BinaryFilePreferences::Global(); }

// A century year counts only when 400 divides it: 2000 is a leap year, 1900 is not, 2024 is.
bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must be 1 to 12, since it indexes the table directly. ParseDateTime tests the month
// before it asks, and GetDayOfYearByTimeStamp only passes months before the date's own.
int32_t DaysInMonth(int32_t year, int32_t month) {
  static constexpr std::array<int32_t, 12> kDays = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[static_cast<size_t>(month - 1)];
}

// Reads "yyyy-MM-dd", "yyyy/MM/dd" or "yyyy.MM.dd", optionally followed by " HH:mm" or " HH:mm:ss" (a 'T'
// also separates); blanks around the text are allowed. Throws with the reason on anything else.
pf::DateTime ParseDateTime(std::string_view text) {
  // The one read position, which the helpers below share by reference. Each moves it only past
  // characters it has accepted, so the order of the calls further down is the accepted format
  // itself.
  size_t at = 0;
  auto skipBlanks = [&] {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  };
  // Takes one digit up to `maxDigits`, so "2024-3-7" reads like "2024-03-07". The limit also keeps
  // the value far from overflow: a fifth year digit stays unread and then fails as a missing
  // separator.
  auto number = [&](const char* what, size_t maxDigits) {
    const size_t start = at;
    int32_t value = 0;
    while (at < text.size() && at - start < maxDigits && std::isdigit(static_cast<unsigned char>(text[at])))
      value = value * 10 + (text[at++] - '0');
    if (at == start) throw std::invalid_argument(std::string("the ") + what + " is missing");
    return value;
  };
  // Returns the character it accepted, which lets the date part compare its two separators.
  auto expect = [&](std::string_view allowed, const char* what) {
    if (at >= text.size() || allowed.find(text[at]) == std::string_view::npos)
      throw std::invalid_argument(std::string("a ") + what + " separator is expected at " + std::to_string(at));
    return text[at++];
  };
  skipBlanks();
  pf::DateTime date;
  date.year = number("year", 4);
  const char separator = expect("-/.", "date");
  date.month = number("month", 2);
  if (expect("-/.", "date") != separator) throw std::invalid_argument("the date separators differ");
  date.day = number("day", 2);
  // The order matters: the month is checked before DaysInMonth runs, and the short circuit keeps a
  // month of 0 or 13 out of its table. "2023-02-29" fails here, as 29 is more than 28.
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month))
    throw std::invalid_argument("the date is outside the calendar");
  // A blank here may open a time or merely trail the date. For "2024-03-07 " the text ends after
  // the blanks, no time is read and the time fields keep their initial values.
  if (at < text.size() && (text[at] == 'T' || text[at] == ' ')) {
    ++at;
    skipBlanks();
    if (at < text.size()) {
      date.hour = number("hour", 2);
      expect(":", "time");
      date.minute = number("minute", 2);
      // Seconds are optional, but hour and minute come as a pair: "10" alone fails for want of the
      // ':'.
      if (at < text.size() && text[at] == ':') {
        ++at;
        date.second = number("second", 2);
      }
      if (date.hour > 23 || date.minute > 59 || date.second > 59)
        throw std::invalid_argument("the time is outside the day");
    }
  }
  skipBlanks();
  // Leftover text is refused rather than ignored: "2024-03-07 10:20Z" stops with "unexpected text
  // at 16", the index of the Z.
  if (at != text.size()) throw std::invalid_argument("unexpected text at " + std::to_string(at));
  return date;
}

// Scales the milliseconds to ticks, then shifts them by the epoch offset. GetTimeStampFromStr
// undoes both steps in reverse order, so a change here must be mirrored there.
int64_t TicksOf(const pf::DateTime& date) {
  return date.ToUtcMs() * LuaUtils::kTicksPerMillisecond + LuaUtils::kEpochTicks;
}

}  // namespace

// ---- settings and preferences ----

void LuaUtils::OperationMusic(bool isOn) {
  // The switch goes first, so that the volume read on the next line is the one in force after it.
  GameSetting::SetSwitch(GameSetting::Switch::Music, isOn);
  SoundFxManager::Instance().setMusicVol(GameSetting::sound_music_vol);
}

void LuaUtils::OperationSoundEffect(bool isOn) { GameSetting::SetSwitch(GameSetting::Switch::Fx, isOn); }
void LuaUtils::OperationVibration(bool isOn) { GameSetting::SetSwitch(GameSetting::Switch::Vibration, isOn); }
void LuaUtils::OperationHint(bool isOn) { GameSetting::SetSwitch(GameSetting::Switch::Hint, isOn); }

float LuaUtils::GetMusicVol() { return GameSetting::sound_music_vol; }
float LuaUtils::GetSoundEffVol() { return GameSetting::sound_fx_vol; }
float LuaUtils::GetVibration() { return GameSetting::vibration; }
int32_t LuaUtils::GetHint() { return GameSetting::hint; }

// A key that was never stored reads as false, "" or 0 in these three getters, so a caller cannot
// tell it from a stored value of the same content.
bool LuaUtils::GetBoolPreferences(const std::string& key) { return Store().GetBool(key, false); }
std::string LuaUtils::GetStringPreferences(const std::string& key) { return Store().GetString(key, ""); }
int32_t LuaUtils::GetIntPreferences(const std::string& key) { return Store().GetInt(key, 0); }

// This setter and the two below save the whole store after each value, so a script that sets ten
// keys causes ten saves.
void LuaUtils::SetBoolPreferences(const std::string& key, bool value) {
  Store().SetBool(key, value);
  Store().Save();
}

void LuaUtils::SetStringPreferences(const std::string& key, const std::string& value) {
  Store().SetString(key, value);
  Store().Save();
}

void LuaUtils::SetIntPreferences(const std::string& key, int32_t value) {
  Store().SetInt(key, value);
  Store().Save();
}

// ---- device ----

std::string LuaUtils::GetLanguageCode() { return StartupSdk::Current().GetLanguageCode(); }
bool LuaUtils::GetHasNetwork() { return StartupSdk::Current().HasNetwork(); }

// Only the first failure is absorbed; an exception from the second attempt reaches the caller.
pf::Vector2 LuaUtils::GetScreenSize() {
  try {
    return InterfaceUtils::GetUISize();
  } catch (const std::exception&) {
    // Asked once more, as the interface may have been settling.
    return InterfaceUtils::GetUISize();
  }
}

void LuaUtils::VibrationThePhone(int64_t time) { GameVibration::VibratePop(time); }

void LuaUtils::VibrationThePhoneTimes(int32_t times, float interval, int64_t vibrateTime) {
  GameVibration::VibrationTimes(times, interval, vibrateTime);
}

// Scripts compare these exact texts, and only the last one keeps the "ReachableVia" prefix of its
// enumerator. A value outside the three cases gives no name at all.
std::optional<std::string> LuaUtils::GetNetworkName() {
  switch (pf::Application::internetReachability()) {
    case pf::NetworkReachability::NotReachable: return "NotReachable";
    case pf::NetworkReachability::ReachableViaCarrierDataNetwork: return "CarrierDataNetwork";
    case pf::NetworkReachability::ReachableViaLocalAreaNetwork: return "ReachableViaLocalAreaNetwork";
  }
  return std::nullopt;
}

void LuaUtils::OpenAndroidKeyboard() { pf::TouchScreenKeyboard::Open("", pf::TouchScreenKeyboardType::Default); }

// Gives empty text while there is no listener.
std::string LuaUtils::GetSdkShopData() {
  LuaSDKListener* listener = LuaSDKListener::Instance();
  return listener != nullptr ? listener->shopData : std::string();
}

// ---- time ----

int64_t LuaUtils::GetTimestamp() { return TimeManager::Instance()->GetServerTimeStamp(); }
void LuaUtils::SetServerTimeStamp(int64_t ms) { TimeManager::Instance()->SetServerTimeStamp(ms); }

// Local wall-clock time in ticks, not milliseconds. The offset is widened to 64 bits before it is
// multiplied; an offset of 120 minutes adds 7,200,000 ms.
int64_t LuaUtils::GetClientLocalTimeStamp() {
  const int64_t localMs = pf::Clock::NowUtcMs() + static_cast<int64_t>(pf::DateTime::LocalOffsetMinutes()) * 60 * 1000;
  return localMs * kTicksPerMillisecond + kEpochTicks;
}

// The result is in ticks with the epoch offset included, whereas GetTimeStampFromStr gives plain
// milliseconds; the two must not be compared directly.
int64_t LuaUtils::GetTimeStamp(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second) {
  pf::DateTime date;
  date.year = year, date.month = month, date.day = day, date.hour = hour, date.minute = minute, date.second = second;
  return TicksOf(date);
}

int64_t LuaUtils::GetTimeStampFromStr(const std::string& text) {
  try {
    // Takes the offset and the scale of TicksOf off again, which leaves the date's UTC
    // milliseconds.
    return (TicksOf(ParseDateTime(text)) - kEpochTicks) / kTicksPerMillisecond;
  } catch (const std::exception& error) {
    Log::Error(Format(kTimeStampFromStrError, text, error.what()));
    // Zero is the answer for any text that cannot be read; the reason is found only in the log.
    return 0;
  }
}

// Counts from 1 by adding the full months before the date to its day: 1 March gives 1 + 31 + 29 =
// 61 in a leap year and 60 otherwise. The date is taken in UTC, so the day changes at UTC
// midnight, not at the player's.
int32_t LuaUtils::GetDayOfYearByTimeStamp(int64_t ms) {
  const pf::DateTime date = pf::DateTime::FromUtcMs(ms);
  int32_t day = date.day;
  for (int32_t month = 1; month < date.month; ++month) day += DaysInMonth(date.year, month);
  return day;
}

// The fixed step follows the scale, so 0.5 halves both. It is worked out from the constant rather
// than from the current step, so repeated calls do not add up.
void LuaUtils::changeTimeScale(float scale) {
  pf::Time::set_timeScale(scale);
  pf::Time::set_fixedDeltaTime(kFixedStep * scale);
}

void LuaUtils::RegisterLuaUpdateCallbacks(std::function<void(float, float, float)> update,
                                          std::function<void()> lateUpdate) {
  TimeManager::Instance()->RegisterLuaUpdateCallbacks(std::move(update), std::move(lateUpdate));
}

// The callback is passed on only if the scene service is registered at this moment; otherwise it
// is dropped, not kept for later.
void LuaUtils::RegisterSceneEvent(std::function<void(int32_t, int32_t)> callback) {
  if (auto* scenes = PlayServices::Container().Resolve<ISceneService>())
    scenes->RegisterSceneEvent(std::move(callback));
}

// ---- words, logs and application ----

void LuaUtils::SetGetWordFrom(std::function<std::string(const std::string&)> lookup) {
  Hooks().getWord = std::move(lookup);
}

// Without a lookup the id itself comes back, so a text is still shown before the scripts have set
// one.
std::string LuaUtils::GetWordById(const std::string& id) {
  const auto& lookup = Hooks().getWord;
  return lookup ? lookup(id) : id;
}

std::string LuaUtils::UserMd5(const std::string& text) { return pf::Md5::ToHex(pf::Md5::Hash(text), true); }

void LuaUtils::SendHttpLog(const std::string& key, const std::string& json, const std::string& cause1,
                           const std::string& cause2, const std::string& cause3) {
  // Bad JSON, a wrong shape and a failure while sending all end in the one log line below; no
  // exception derived from std::exception reaches the script.
  try {
    std::string error;
    std::optional<pf::OrderedJson> parsed = pf::JsonUtils::TryParseOrdered(json, &error);
    if (!parsed.has_value()) throw std::invalid_argument(error);
    const pf::OrderedJson& document = *parsed;
    // A list or a bare number is valid JSON but has no keys to turn into fields.
    if (!document.is_object()) throw std::invalid_argument("the record is not one JSON object");
    LogCollectorParameters fields;
    // Text goes in without its JSON quotes, other values as JSON text: {"a":"x","n":5,"o":{"k":1}}
    // gives x, 5 and {"k":1}.
    for (auto it = document.begin(); it != document.end(); ++it)
      fields.Set(it.key(), it->is_string() ? it->get<std::string>() : it->dump());
    HttpManager::Instance()->SendHttpLog(key, cause1, cause2, cause3, fields);
  } catch (const std::exception& error) {
    Log::Error(Format(kSendHttpLogError, error.what()));
  }
}

// Here and in the next two switches, a call made while there is no LogDebugger has no effect and
// is not remembered.
void LuaUtils::ChangeLogPrint(bool on) {
  if (LogDebugger::HasInstance()) LogDebugger::Instance().IsOpenLogPrint = on;
}

void LuaUtils::ChangeLogStackTrace(bool on) {
  if (LogDebugger::HasInstance()) LogDebugger::Instance().IsPrintStackTrace = on;
}

void LuaUtils::ChangePrintLogLevel(bool onlyErrors) {
  if (LogDebugger::HasInstance()) LogDebugger::Instance().IsOnlyPrintError = onlyErrors;
}

void LuaUtils::OpenLog() { Log::SetErrorsOnly(false); }

// There is one slot, so a second registration replaces the first.
void LuaUtils::RegisterDebugCommand(std::function<void(int32_t, const std::string&)> callback) {
  Hooks().debugCommandCallback = std::move(callback);
}

void LuaUtils::RunDebugCommand(int32_t id, const std::string& param) {
  if (const auto& command = Hooks().debugCommandCallback) command(id, param);
}

bool LuaUtils::IsReleaseMode() { return Global::gameMode == Global::GameMode::Release; }
bool LuaUtils::IsAutoVideoMode() { return Global::AutoVideoMode; }
// Flags, whole numbers and fractions live in separate tables, so the same name can hold one of
// each without a clash.
void LuaUtils::SetBoolValue(const std::string& name, bool value) { Global::BoolData[name] = value; }
void LuaUtils::SeIntValue(const std::string& name, int32_t value) { Global::IntData[name] = value; }
void LuaUtils::SeFloatValue(const std::string& name, float value) { Global::FloatData[name] = value; }
void LuaUtils::SetVersion(bool isNew) { Global::newVersion = isNew; }
bool LuaUtils::IsNewVersion() { return Global::newVersion; }
void LuaUtils::ExitGame() { pf::Application::Quit(); }

// The names BackToLogin unregisters. The list is built once, so the returned reference stays
// valid.
const std::vector<std::string>& LuaUtils::ScriptServiceNames() {
  static const std::vector<std::string> names = {
      "GamePropsService", "GameService",   "ActivityService", "PlayerService",  "GuideService",
      "TeamService",      "PuzzleService", "CityService",     "GemFileService", "RankingService"};
  return names;
}

void LuaUtils::BackToLogin() {
  // Published while the services are still registered, so a subscriber that runs during the call
  // can still reach them.
  pf::Messenger::Default().Publish(std::string(kDisposeGameWorldTopic), std::string());
  pf::ServiceContainer& container = PlayServices::Container();
  // PatchState::OnEnter registers a new one on its next entry.
  container.Unregister<IUserDataService>();
  for (const std::string& name : ScriptServiceNames()) container.Unregister(name);
  // Comes last, so loading starts with the old services gone; without a startup screen only the
  // cleanup happens.
  if (StartupManagerBase* screen = StartupManagerBase::Instance()) screen->newLoading();
}

void LuaUtils::Reset() {
  ClearImageConfig();
  // From here GetWordById returns bare ids and RunDebugCommand does nothing until the scripts
  // register again.
  Hooks() = ScriptHooks{};
  LuaUtilsScene::ResetScriptState();
}

}  // namespace Vantor
