/*
 * Holds the fixed strings of the start-up as compile-time constants, with no logic of its own.
 * Each string is a view of a literal, so it lives as long as the program and can be passed on
 * without a copy. Some are whole texts, some are patterns with numbered places such as {0}, and
 * some are pieces with a colon or blank at the edge where a value is joined on. The places and the
 * edge blanks are part of the text, so keep them when rewording.
 */
#pragma once

// The start-up's texts: settings and preference keys, resource names and paths, text keys of the start-up
// language file, and log lines. Tests assert the log lines as they stand.

#include <string_view>

namespace Vantor::ShellTexts {

// settings read through the native bridge; {0} is the group, "develop" or "release"
inline constexpr std::string_view ConfigGroupKey = "application.config-group";
// Has no {0}, so one value serves both groups.
inline constexpr std::string_view OpenLogKey = "application.openlog";
inline constexpr std::string_view DevelopGroup = "develop";
inline constexpr std::string_view ReleaseGroup = "release";
inline constexpr std::string_view OpenLogOn = "1";
// Two spellings of on are in use: OpenLogOn is "1" and this is "true". They cannot stand in for
// each other in a comparison.
inline constexpr std::string_view SwitchOn = "true";
// With the group "develop" filled in, this reads application.develop.gateway. The key needs a
// group put in before it can be looked up.
inline constexpr std::string_view GatewaySetting = "application.{0}.gateway";
inline constexpr std::string_view WebsocketSetting = "application.{0}.websocket";
inline constexpr std::string_view LogSetting = "application.{0}.log";
inline constexpr std::string_view CrashReportAppIdSetting = "application.{0}.crash_report_android_appid";
inline constexpr std::string_view RemoteResSetting = "application.{0}.remote_res_url";
inline constexpr std::string_view AutoVideoSetting = "application.{0}.auto_video";
inline constexpr std::string_view InitAdsSetting = "application.{0}.init_ads";
// The release group is written out here, so unlike its neighbours this key is used as it stands,
// without formatting.
inline constexpr std::string_view RemoteResTestSetting = "application.release.remote_res_test_url";
/// The attribution SDK's developer key (22 characters); it lives only in the settings.
inline constexpr std::string_view AttributionDevKeySetting = "attribution.dev-key";
// The number 22 is also written into the AttributionKeyMissing text; change both together.
inline constexpr size_t AttributionDevKeyLength = 22;

// the global preference store
inline constexpr std::string_view DeviceUUIDPref = "DeviceUUID";
inline constexpr std::string_view TestResUpdatePref = "TestResUpdate";
// the engine preference of the chosen language
inline constexpr std::string_view DefaultLanguagePref = "DefaultLanguage";

// events sent at the end of the logo
inline constexpr std::string_view OpenOnceEvent = "open_once";
inline constexpr std::string_view LoadingStartEvent = "loading_start";
// The same text as OpenLogOn but a constant of its own, so a change to the setting's value leaves
// the event's value alone.
inline constexpr std::string_view EventValueOn = "1";

// start-up log lines
inline constexpr std::string_view PersistentPathLog = "缓存目录:{0}";
inline constexpr std::string_view TemporaryPathLog = "临时缓存目录:{0}";
// In English: test mode, all logs are written.
inline constexpr std::string_view DevelopModeLog = "当前是测试模式, LOG全部输出";
// In English: release mode, only logs of Error level are written.
inline constexpr std::string_view ReleaseModeLog = "当前是正式模式, 只输出Error级别LOG";
// In English: the test mode of a release package, all logs are written.
inline constexpr std::string_view ReleaseOpenLogModeLog = "当前是正式包的测试模式, LOG全部输出";
inline constexpr std::string_view DeviceUUIDLog = "DeviceUUID {0}";
// Has no numbered place: the address is joined on after the colon, whereas DeviceUUIDLog above
// takes its value through {0}.
inline constexpr std::string_view TestResUrlLog = "已转向测试资源地址:";
inline constexpr std::string_view SdkInitLog = "KLumenSDK init";
inline constexpr std::string_view SdkInitFailed = "SDK init failed:{0}";
inline constexpr std::string_view NoGlobalWindowManager = "Not found the GlobalWindowManager.";
inline constexpr std::string_view AttributionKeyMissing =
    "Attribution: the developer key setting is missing or not 22 characters long; attribution stays off";

// the loading screen
inline constexpr std::string_view LoadingResource = "Loading/Loading";
inline constexpr std::string_view SliderPath = "Bottom/Slider";
// Repeats the whole of SliderPath, so renaming a node on the way to the slider means changing
// both.
inline constexpr std::string_view SliderLabelPath = "Bottom/Slider/Text";
inline constexpr std::string_view TipPath = "Bottom/Tip";
inline constexpr std::string_view MessageBoxPath = "ConfirmPopup";
// This path and those of the title and buttons begin at content and leave out ConfirmPopup, so
// they are relative to the box.
inline constexpr std::string_view BoxTextPath = "content/contextDes";
inline constexpr std::string_view BoxTitlePath = "content/PopupWindowBase/PopupTitle";
inline constexpr std::string_view OkButtonPath = "content/Btn/okBtn";
inline constexpr std::string_view CancelButtonPath = "content/Btn/cancelBtn";
inline constexpr std::string_view ButtonTextPath = "Text";
inline constexpr std::string_view UICameraTag = "UICamera";
inline constexpr std::string_view InitializingTip = "Initializing configuration data";
inline constexpr std::string_view DefaultOkText = "Confirm";
inline constexpr std::string_view DefaultCancelText = "Cancle";  // the box has always spelled it so
inline constexpr std::string_view PercentSign = "%";

// the start-up language files
inline constexpr std::string_view EnglishCode = "en";
inline constexpr std::string_view LanguageFolder = "lang/";
// Folder, language code and ending join up to a path such as lang/en.lua.
inline constexpr std::string_view LanguageFileEnding = ".lua";
inline constexpr std::string_view EntryOpen = "=[[";
// With EntryOpen this frames one entry, as in L70030001=[[some text]], where the key stands before
// the opening mark and the text between the two.
inline constexpr std::string_view EntryClose = "]],";
inline constexpr std::string_view CommentMark = "#";
inline constexpr std::string_view DuplicateKeyLog = "重复的多语言Key:";
inline constexpr std::string_view LanguageFileFailedStart = "LanguageFile ";
inline constexpr std::string_view LanguageFileFailedEnd = " load failed";
inline constexpr std::string_view LanguageTypeStart = "LanguageType ";
// The blanks inside the start and end pieces separate the value: with en between them the line
// reads "LanguageType en not found".
inline constexpr std::string_view LanguageTypeEnd = " not found";

// text keys of the start-up language file
inline constexpr std::string_view CheckingVersionTip = "L70030001";
inline constexpr std::string_view UpdateErrorTitle = "L70030002";
inline constexpr std::string_view UpdateErrorText = "L70030003";
inline constexpr std::string_view DownloadTip = "L70030004";
inline constexpr std::string_view StoreBoxTitle = "L70030005";
// The numbers are not consecutive, 0005 being followed here by 0009, so a key cannot be found by
// counting on.
inline constexpr std::string_view DownloadOverTip = "L70030009";

// content update
inline constexpr std::string_view BuiltinBuildPipeline = "BuiltinBuildPipeline";
inline constexpr std::string_view VersionSeparator = "-";
inline constexpr std::string_view CheckVersionLog = "检查版本";
inline constexpr std::string_view UpdateVersionError = "UpdatePackageVersion error:";
inline constexpr std::string_view UpdatedVersionLog = "Updated package Version : ";
inline constexpr std::string_view NoPackageError = "the default package is not started";
inline constexpr std::string_view UpdateManifestLog = "更新资源清单！！！";
inline constexpr std::string_view ManifestErrorTitle = "Check Resources Update Failed, Click OK to Retry";
inline constexpr std::string_view ManifestErrorText = "Tips";
inline constexpr std::string_view CreateDownloaderLog = "创建补丁下载器";
inline constexpr std::string_view NoDownloaderError = "No downloader: the default package is not started";
inline constexpr std::string_view NothingToDownloadLog = "Not found any download files !";
// The closing mark is the full-width one, while NothingToDownloadLog ends in the plain one. Keep
// such marks, and keep the file in UTF-8, or the asserted lines no longer match.
inline constexpr std::string_view FoundFilesLog = "Found total {0} files that need download ！";
// Rounds to one decimal: 12.34 gives 12.3.
inline constexpr std::string_view OneDecimalFormat = "{0:f1}";
inline constexpr std::string_view BeginDownloadLog = "开始下载更新文件！";
// The percent sign is plain text and scales nothing, so the third value must already run from 0 to
// 100: 12.5 gives 12.50%.
inline constexpr std::string_view ProgressCountLog = "正在更新，已更新 {0}/{1} ({2:F2}%)";
// The unit is fixed in the text, so both values must be given in megabytes.
inline constexpr std::string_view ProgressSizeLog = "已更新大小 {0}MB/{1}MB";
// Only "/s" is added here, so the speed must bring its own unit: "1.50 MB" gives "1.50 MB/s".
inline constexpr std::string_view ProgressSpeedLog = "当前网速 {0}/s，剩余时间 {1}";
inline constexpr std::string_view DownloadOverLog = "下载完成!!!";
// A byte count is whole and gets no decimals; the larger units below show two. The patterns do not
// convert, so the value must be divided beforehand.
inline constexpr std::string_view BytesFormat = "{0} Bytes";
inline constexpr std::string_view KilobytesFormat = "{0:F2} KB";
inline constexpr std::string_view MegabytesFormat = "{0:F2} MB";
inline constexpr std::string_view GigabytesFormat = "{0:F2} GB";
// The doubled backslash leaves a single one in the string, which marks the colon as plain text.
// Only minutes and seconds have a place, so 75 seconds reads 01:15 and hours are not shown.
inline constexpr std::string_view RemainingTimeFormat = "{0:mm\\:ss}";

// until the login comes: the chain hands over to the level play here (messenger channel, no payload)
inline constexpr std::string_view LevelPlayChannel = "StartupHandOver";
inline constexpr std::string_view HandOverLog = "Login: no login yet; the level play takes over";

}  // namespace Vantor::ShellTexts
