/*
 * Holds the player data's fixed texts in a namespace of their own beside OnlineTexts. Many texts
 * stand in both headers, at times under another name: "Level" is LevelKey here and PrefLevel
 * there. A shared text has to change in both places, or code using one header no longer agrees
 * with code using the other. Some names are equal while their texts differ, so the namespace in
 * front of a constant decides which key is meant.
 */
#pragma once

// The player data's texts: preference keys, the members of the stored lists, the server's members, the
// message members, messenger channels, configuration keys and log lines. Saved data and the server refer to
// these names, so every text is fixed.

#include <string_view>

namespace Vantor::PlayerDataTexts {

// preference keys
inline constexpr std::string_view DeviceUUIDKey = "DeviceUUID";
// The preference key "UserId". OnlineTexts::UserIdKey has the same name but holds the wire member
// "user_id"; the constant for that text here is MsgUserId.
inline constexpr std::string_view UserIdKey = "UserId";
inline constexpr std::string_view TokenKey = "Token";
inline constexpr std::string_view LevelKey = "Level";
inline constexpr std::string_view KingsLevelKey = "kingsLevel";
inline constexpr std::string_view ButlersGitLvKey = "ButlersGitLv";
inline constexpr std::string_view LifeTimeKey = "LifeTime";
inline constexpr std::string_view BagItemKey = "BagItem";
inline constexpr std::string_view UnlimitedItemKey = "UnlimitedItem";
inline constexpr std::string_view FreeLivesKey = "FreeLives";
inline constexpr std::string_view RewardedAdLevelKey = "RewardedAdLevel";
inline constexpr std::string_view SuperBallLevelKey = "SuperBallLevel";

// members of the stored lists
inline constexpr std::string_view PairKey = "Key";
inline constexpr std::string_view PairValue = "Value";
inline constexpr std::string_view HelpIdMember = "HelpId";
// Equal in text to UserIdKey but in another role: this names a member inside a stored list entry,
// that one a whole preference. Two constants let either change without touching the other.
inline constexpr std::string_view UserIdMember = "UserId";
inline constexpr std::string_view UserNameMember = "UserName";

// members of the player data messages and of the server's player data
inline constexpr std::string_view MsgLevel = "level";
inline constexpr std::string_view MsgButlerGiftLevel = "butler_gift_level";
inline constexpr std::string_view MsgKingsLevel = "kings_level";
inline constexpr std::string_view MsgSuperballLevel = "superball_level";
inline constexpr std::string_view MsgType = "type";
inline constexpr std::string_view MsgItems = "items";
inline constexpr std::string_view MsgLimitItems = "limit_items";
inline constexpr std::string_view MsgHelpLifes = "help_lifes";
inline constexpr std::string_view MsgId = "id";
inline constexpr std::string_view MsgCount = "count";
inline constexpr std::string_view MsgTimestamp = "timestamp";
/// A free life is "help_id" in the messages the client sends and "id" in the server's answers.
inline constexpr std::string_view MsgHelpId = "help_id";
// A free life changes its member names between the server's answer and the store: "id", "user_id"
// and "user_name" on the wire stand against "HelpId", "UserId" and "UserName" in the stored list.
inline constexpr std::string_view MsgUserId = "user_id";
inline constexpr std::string_view MsgUserName = "user_name";

// messenger channels
inline constexpr const char* EventUpdateLife = "EventUpdateLife";
// Channels are told apart by their text, so a sender using this constant and a listener using the
// one in OnlineTexts meet as long as both texts are equal.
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
// {0} is the local user id and {1} the one from the server. The brackets make an empty id visible
// as [].
inline constexpr std::string_view InitBaseDataLine =
    "UserDataManager.UserId=[{0}], 后台返回值userBaseData.UserId=[{1}]";
inline constexpr std::string_view UpdateFreeLifeFailed = "UpdateFreeLifeByJson:{0} {1}";
inline constexpr std::string_view FreeLifeWithoutId = "a free life without an integer \"id\"";
inline constexpr std::string_view NotJson = "it is not JSON";

// login
inline constexpr std::string_view DeviceIdLine = "Device ID:{0}";
inline constexpr std::string_view ParseDeviceFailed = "Parse device json failed:{0} {1}";
// Three things share the word here: this is a settings key, DefaultChannel is a value, and
// LoginChannel names a message member. None of them is a messenger channel like those further up.
inline constexpr std::string_view ChannelSetting = "native.channel";
inline constexpr std::string_view DefaultChannel = "desktop";
inline constexpr std::string_view LoginUuid = "uuid";
inline constexpr std::string_view LoginChannel = "channel";
inline constexpr std::string_view AppBuild = "app_build";
inline constexpr std::string_view DeviceInfo = "device_info";
inline constexpr std::string_view RegisterTime = "register_time";
inline constexpr std::string_view Platform = "platform";
inline constexpr std::string_view PlatformId = "platform_id";
inline constexpr std::string_view Name = "name";
inline constexpr std::string_view RefreshToken = "refresh_token";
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
inline constexpr std::string_view LoginDataUnreadable =
    "LoginResponse: the player data of the answer is unreadable ({0}); the local data is kept";
// PlayerSession registers IUserDataService before it requests the login, so an answer to that
// request comes when a service has been registered.
inline constexpr std::string_view NoUserDataService =
    "LoginResponse: no player data service is registered; the server's data is not merged";
inline constexpr std::string_view MemberNotInteger = "\"{0}\" is not an integer";
inline constexpr std::string_view MemberNotText = "\"{0}\" is not a text";
inline constexpr std::string_view MemberNotList = "\"{0}\" is not a list";
// Wraps one reason in another. With "items" as {0} and MemberNotInteger filled in for "count" as
// {1}, it reads: an entry of "items" is unreadable: "count" is not an integer. The quotes belong
// to the patterns, so names are passed bare.
inline constexpr std::string_view MemberBadEntry = "an entry of \"{0}\" is unreadable: {1}";
inline constexpr std::string_view NotAnObject = "it is not a JSON object";

// a desktop run
inline constexpr std::string_view PlayerPreferencesFile = "player.prefs";
inline constexpr std::string_view SessionLevelWon = "PlayerSession: level {0} won, the player goes on to level {1}";
inline constexpr std::string_view SessionLevelLost = "PlayerSession: the level is lost, {0} lives left";

// stored data that cannot be read
inline constexpr std::string_view StoredListUnreadable =
    "UserDataManager: the stored \"{0}\" is unreadable ({1}); read as empty";
inline constexpr std::string_view StoredEntrySkipped =
    "UserDataManager: an entry of the stored \"{0}\" is skipped: {1}";
// Fits {1} of StoredListUnreadable; for the key "BagItem" the line becomes: UserDataManager: the
// stored "BagItem" is unreadable (it is not a JSON array); read as empty.
inline constexpr std::string_view NotAnArray = "it is not a JSON array";

}  // namespace Vantor::PlayerDataTexts
