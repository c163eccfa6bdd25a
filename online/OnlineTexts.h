/*
 * Names the fixed texts of the online layer, grouped by where they are used, from wire members to
 * log lines. Being inline constexpr, a constant has one definition however many sources include
 * the header, and its view points at a literal that lives for the whole run. Texts with {0} or {1}
 * are patterns for platform::Format, whose arguments go in by position. Preference keys, wire
 * members and stored members are names agreed with saved data or with the server, so changing one
 * cuts the code off from what was written under the old text.
 */
#pragma once

// The online layer's texts: endpoints, wire keys, settings keys, the player data's preference keys and log lines. Tests
// assert the log lines as they stand.

#include <string_view>

namespace Vantor::OnlineTexts {

// endpoints, appended to the gateway address as they stand
inline constexpr std::string_view LoginModule = "login";
// Neither endpoint begins with a slash, so a separator has to come from the end of the gateway
// address setting.
inline constexpr std::string_view ReqModule = "req";

// request and answer members
inline constexpr std::string_view UserIdKey = "user_id";
inline constexpr std::string_view MsgListKey = "msg_list";
inline constexpr std::string_view IdKey = "id";
inline constexpr std::string_view TimestampKey = "timestamp";
inline constexpr std::string_view DataKey = "data";
inline constexpr std::string_view UuidKey = "uuid";
inline constexpr std::string_view StatusKey = "status";
inline constexpr std::string_view ErrCodeKey = "err_code";
inline constexpr std::string_view ErrMessageKey = "err_message";
inline constexpr std::string_view RefreshTokenKey = "refresh_token";

// settings read through the native bridge; <group> is "develop" or "release"
inline constexpr std::string_view ConfigGroupKey = "application.config-group";
inline constexpr std::string_view DevelopGroup = "develop";
inline constexpr std::string_view ReleaseGroup = "release";
// {0} takes OnlineSettings::Group(), which yields only "develop" or "release"; this pattern
// therefore ends up as "application.develop.gateway" or "application.release.gateway", and the two
// below follow suit.
inline constexpr std::string_view GatewaySetting = "application.{0}.gateway";
inline constexpr std::string_view LogSetting = "application.{0}.log";
inline constexpr std::string_view GatewayKeySetting = "application.{0}.gateway_key";

// cipher
inline constexpr std::string_view AesDecryptError = "AESDecrypt error:{0}";
// Sixteen one-byte characters make 128 bits, the shortest key AES takes. The line has no
// placeholder, in keeping with the rule that the key is never logged.
inline constexpr std::string_view AesKeyRefused = "AESCryto: the gateway key is not 16 characters";

// message factory
inline constexpr std::string_view ParamNotObject =
    "NetMsgFactory: the parameter of \"{0}\" is no JSON object, the message is not sent";
// Tells of a milder outcome than the line above: there the message is dropped, here it still goes
// out, only without its data.
inline constexpr std::string_view ParamNotJson = "HttpClient: the parameter of \"{0}\" is no JSON, sent without data";

// client
inline constexpr std::string_view AddPostBatch = "HttpClient Add Post Batch id:{0}";
inline constexpr std::string_view SendPostBatch = "HttpClient Send Post Batch";
// Has no placeholder, so a value can only be joined on behind it; passed to Format as an argument
// it would not show up. The two blanks at the end are part of the text and keep the value apart.
inline constexpr std::string_view GetRequest = "HttpClient Login request :  ";
inline constexpr std::string_view PostRequest = "HttpClient url  =  ";
inline constexpr std::string_view PostRequestParams = "?params=";
inline constexpr std::string_view NullRequest = "HttpClient Found null webRquest http pack, remove it";
inline constexpr std::string_view ResponseJson = "======responseJson== length:{0} {1} ";
// Two codes stand side by side: {1} is the response code of the HTTP exchange, {2} the one the
// server reports. They are separate results, so the arguments must not change places.
inline constexpr std::string_view ResultLine = "HttpClient Id:{0} ResponseCode:{1} ServerCode:{2}";
inline constexpr std::string_view TryAgain = "HttpClient Try {0} {1}";
inline constexpr std::string_view ErrorStatus = "HttpClient error status:{0} response:{1}";
inline constexpr std::string_view TransportError = "HttpClient {0}: {1}";
inline constexpr std::string_view BodyNotEnciphered = "HttpClient: the body of \"{0}\" cannot be enciphered";
inline constexpr std::string_view BodyNotEncipheredReason = "the body cannot be enciphered";
inline constexpr std::string_view NotSent = "HttpClient: \"{0}\" is neither GET nor POST and is not sent";
// This text and the next are bare reasons without a prefix. Set as {1} of AnswerUnreadable, with
// "login" as {0}, this one gives: HttpClient: the answer to "login" is unreadable: the answer is
// no JSON.
inline constexpr std::string_view AnswerNotJson = "the answer is no JSON";
inline constexpr std::string_view AnswerWithoutList = "the answer holds no msg_list";
inline constexpr std::string_view AnswerUnreadable = "HttpClient: the answer to \"{0}\" is unreadable: {1}";

// dispatch
inline constexpr std::string_view AddNetEvent = "==Add Net Event Msg";
// {0} ties the failure to one event, {1} gives the cause. ReceiveFailed below takes the cause
// alone, so its line cannot say which event was being handled.
inline constexpr std::string_view HandlerFailed = "NetEventManager: a handler of \"{0}\" failed: {1}";
inline constexpr std::string_view ReceiveFailed = "HttpClient: a package handler failed: {0}";
inline constexpr std::string_view TokenDiffers = "HttpManager: the package token differs from the local token, reload";
inline constexpr std::string_view NoAddress = "HttpManager: an unqueued request has no address";

// log collector
inline constexpr std::string_view SendHttpLog = "SendHttpLog:{0}, data:{1}";
inline constexpr std::string_view LevelResultSkipped = "Error LevelResult Log";
inline constexpr std::string_view LevelResultLine = "Result:{0}";
// The column is {2} and the row {3}, so the column argument goes first; swapped integers would
// still format and point at the wrong cell.
inline constexpr std::string_view SpecialReplaceLine =
    "replace newGemType {0} , targetGemType {1} , col {2} row {3} , {4}";
inline constexpr std::string_view NoContentVersion = "0-0-0-0";
inline constexpr std::string_view CauseUser = "User";
inline constexpr std::string_view CauseToken = "token";

// log record keys
inline constexpr std::string_view LoginTraceKey = "LoginTrace";
inline constexpr std::string_view LoginResultStage = "LoginResult";
inline constexpr std::string_view LevelResultKey = "LevelResult";
// The record keys follow no common style ("LevelResult", "Special_Replace", "gold_event"). Each is
// a fixed name and cannot be derived from the others by a rule.
inline constexpr std::string_view SpecialReplaceKey = "Special_Replace";
inline constexpr std::string_view ItemKey = "item";
inline constexpr std::string_view GoldEventKey = "gold_event";
// PlayerDataTexts has a constant of this name too, but there it is the preference key
// "UnlimitedItem". Changing the namespace in front of it compiles and silently picks the other
// text; the preference key in this header is PrefUnlimitedItem.
inline constexpr std::string_view UnlimitedItemKey = "unlimited_item";
inline constexpr std::string_view RefreshUserDataKey = "RefreshUserData";

// ---- the player data ----

// preference keys
inline constexpr std::string_view PrefDeviceUUID = "DeviceUUID";
inline constexpr std::string_view PrefUserId = "UserId";
inline constexpr std::string_view PrefToken = "Token";
inline constexpr std::string_view PrefLevel = "Level";
// The lower-case start is part of the key. The message member for the kings level is
// MsgKingsLevel, "kings_level", so the two constants cannot stand in for each other.
inline constexpr std::string_view PrefKingsLevel = "kingsLevel";
inline constexpr std::string_view PrefButlersGitLv = "ButlersGitLv";
inline constexpr std::string_view PrefLifeTime = "LifeTime";
inline constexpr std::string_view PrefBagItem = "BagItem";
inline constexpr std::string_view PrefUnlimitedItem = "UnlimitedItem";
inline constexpr std::string_view PrefFreeLives = "FreeLives";
inline constexpr std::string_view PrefRewardedAdLevel = "RewardedAdLevel";
inline constexpr std::string_view PrefSuperBallLevel = "SuperBallLevel";

// members of the stored lists
inline constexpr std::string_view PairKey = "Key";
// Stored members begin with a capital, while the message members below are in lower case. Both
// sets are plain views, so the compiler does not notice when one is used in place of the other.
inline constexpr std::string_view PairValue = "Value";
inline constexpr std::string_view HelpIdMember = "HelpId";
inline constexpr std::string_view UserIdMember = "UserId";
inline constexpr std::string_view UserNameMember = "UserName";

// members of the player data messages and of the server's player data
inline constexpr std::string_view MsgLevel = "level";
inline constexpr std::string_view MsgButlerGiftLevel = "butler_gift_level";
inline constexpr std::string_view MsgKingsLevel = "kings_level";
// "superball" is one word here but two in the preference key "SuperBallLevel". Turning that key
// into snake case would give "super_ball_level", which is a different member.
inline constexpr std::string_view MsgSuperballLevel = "superball_level";
inline constexpr std::string_view MsgType = "type";
inline constexpr std::string_view MsgItems = "items";
inline constexpr std::string_view MsgLimitItems = "limit_items";
inline constexpr std::string_view MsgHelpLifes = "help_lifes";
inline constexpr std::string_view MsgCount = "count";
/// A free life is "help_id" in the messages the client sends and "id" (IdKey) in the server's answers.
inline constexpr std::string_view MsgHelpId = "help_id";
inline constexpr std::string_view MsgUserName = "user_name";

// messenger channels
inline constexpr const char* EventUpdateLife = "EventUpdateLife";
// A const char* turns into a std::string by itself, where a string_view needs an explicit
// std::string(...), as PlayerSession writes for its channel and event names. It also promises a
// terminating null, which a view does not.
inline constexpr const char* ReloadUserBaseData = "ReloadUserBaseData";

// configuration constants
inline constexpr const char* DefaultGold = "default_gold";
inline constexpr const char* ButlerGiftOpenLevel = "butler_gift_open_level";

// the developer board configuration
inline constexpr std::string_view GemstoneConfigFile = "config.txt";
inline constexpr std::string_view ConfigFileLine = "@@@@@ configFile ";
inline constexpr std::string_view ConfigFileStopped = "config.txt: line {0} ends the reading: {1}";
inline constexpr std::string_view ConfigDuplicateKey = "the key \"{0}\" is there already";
inline constexpr std::string_view ConfigMissingValue = "it has no value";

// boosters
inline constexpr std::string_view GetBoosterLine = "@@@@@ GetBooster ";
inline constexpr std::string_view SetBoosterLine = "@@@@@ SetBooster ";

// the player data service
inline constexpr const char* SyncHandlerKey = "UserDataService.sync";
// The Chinese words mean "value returned by the backend". Those five characters take three bytes
// each in UTF-8, so size() counts 15 for them and not 5; the source has to keep its encoding for
// the line to stay readable.
inline constexpr std::string_view InitBaseDataLine =
    "UserDataManager.UserId=[{0}], 后台返回值userBaseData.UserId=[{1}]";
inline constexpr std::string_view UpdateFreeLifeFailed = "UpdateFreeLifeByJson:{0} {1}";
inline constexpr std::string_view FreeLifeWithoutId = "a free life without an integer \"id\"";
inline constexpr std::string_view NotJson = "it is not JSON";

// login
inline constexpr std::string_view DeviceIdLine = "Device ID:{0}";
inline constexpr std::string_view ParseDeviceFailed = "Parse device json failed:{0} {1}";
inline constexpr std::string_view ChannelSetting = "native.channel";
inline constexpr std::string_view DefaultChannel = "desktop";
inline constexpr std::string_view LoginChannel = "channel";
inline constexpr std::string_view AppBuild = "app_build";
inline constexpr std::string_view DeviceInfo = "device_info";
inline constexpr std::string_view RegisterTime = "register_time";
inline constexpr std::string_view Platform = "platform";
inline constexpr std::string_view PlatformId = "platform_id";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view RefreshType = "refresh_type";
inline constexpr std::string_view RequireAppBuild = "require_app_build";
inline constexpr std::string_view AbMode = "ab_mode";
inline constexpr std::string_view AiMode = "ai_mode";
inline constexpr std::string_view Ability = "ability";
inline constexpr std::string_view IsGm = "is_gm";
inline constexpr std::string_view RequireAppBuildLine = "RequireAppBuild:{0}";
inline constexpr std::string_view NoResponseData = "no response data";
inline constexpr std::string_view CoreDataMissing = "core data missing";
inline constexpr std::string_view LoginSucceeded = "success";
inline constexpr std::string_view ReloadWithoutToken = "Reload Event with empty token";
inline constexpr std::string_view ReloadIgnored =
    "LoginResponse: a reload answer without \"id\" and \"level\" is ignored";
// {0} takes a finished reason, not a member name. With MemberNotInteger already filled in for
// "level", the brackets hold: "level" is not an integer.
inline constexpr std::string_view LoginDataUnreadable =
    "LoginResponse: the player data of the answer is unreadable ({0}); the local data is kept";
inline constexpr std::string_view NoUserDataService =
    "LoginResponse: no player data service is registered; the server's data is not merged";
inline constexpr std::string_view MemberNotInteger = "\"{0}\" is not an integer";
inline constexpr std::string_view MemberNotText = "\"{0}\" is not a text";
inline constexpr std::string_view MemberNotList = "\"{0}\" is not a list";
inline constexpr std::string_view MemberBadEntry = "an entry of \"{0}\" is unreadable: {1}";
inline constexpr std::string_view NotAnObject = "it is not a JSON object";

// a desktop run
inline constexpr std::string_view PlayerPreferencesFile = "player.prefs";
// PlayerSession passes the level played and that level plus one, so a win of level 12 is logged
// with 12 and 13.
inline constexpr std::string_view SessionLevelWon = "PlayerSession: level {0} won, the player goes on to level {1}";
// {0} is the count after the loss, since PlayerSession asks for it once SubLife(1) has run.
inline constexpr std::string_view SessionLevelLost = "PlayerSession: the level is lost, {0} lives left";

// stored data that cannot be read
inline constexpr std::string_view StoredListUnreadable =
    "UserDataManager: the stored \"{0}\" is unreadable ({1}); read as empty";
// Reports a smaller loss than the line above: one entry is left out, whereas an unreadable list
// counts as empty altogether. {0} is the preference key in both lines, {1} the reason.
inline constexpr std::string_view StoredEntrySkipped =
    "UserDataManager: an entry of the stored \"{0}\" is skipped: {1}";
inline constexpr std::string_view NotAnArray = "it is not a JSON array";

}  // namespace Vantor::OnlineTexts
