#pragma once

// The online layer's texts: endpoints, wire keys, settings keys and log lines. Tests assert the log lines as
// they stand.

#include <string_view>

namespace Vantor::OnlineTexts {

// endpoints, appended to the gateway address as they stand
inline constexpr std::string_view LoginModule = "login";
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
inline constexpr std::string_view GatewaySetting = "application.{0}.gateway";
inline constexpr std::string_view LogSetting = "application.{0}.log";
inline constexpr std::string_view GatewayKeySetting = "application.{0}.gateway_key";

// cipher
inline constexpr std::string_view AesDecryptError = "AESDecrypt error:{0}";
inline constexpr std::string_view AesKeyRefused = "AESCryto: the gateway key is not 16 characters";

// message factory
inline constexpr std::string_view ParamNotObject =
    "NetMsgFactory: the parameter of \"{0}\" is no JSON object, the message is not sent";
inline constexpr std::string_view ParamNotJson = "HttpClient: the parameter of \"{0}\" is no JSON, sent without data";

// client
inline constexpr std::string_view AddPostBatch = "HttpClient Add Post Batch id:{0}";
inline constexpr std::string_view SendPostBatch = "HttpClient Send Post Batch";
inline constexpr std::string_view GetRequest = "HttpClient Login request :  ";
inline constexpr std::string_view PostRequest = "HttpClient url  =  ";
inline constexpr std::string_view PostRequestParams = "?params=";
inline constexpr std::string_view NullRequest = "HttpClient Found null webRquest http pack, remove it";
inline constexpr std::string_view ResponseJson = "======responseJson== length:{0} {1} ";
inline constexpr std::string_view ResultLine = "HttpClient Id:{0} ResponseCode:{1} ServerCode:{2}";
inline constexpr std::string_view TryAgain = "HttpClient Try {0} {1}";
inline constexpr std::string_view ErrorStatus = "HttpClient error status:{0} response:{1}";
inline constexpr std::string_view TransportError = "HttpClient {0}: {1}";
inline constexpr std::string_view BodyNotEnciphered = "HttpClient: the body of \"{0}\" cannot be enciphered";
inline constexpr std::string_view BodyNotEncipheredReason = "the body cannot be enciphered";
inline constexpr std::string_view NotSent = "HttpClient: \"{0}\" is neither GET nor POST and is not sent";
inline constexpr std::string_view AnswerNotJson = "the answer is no JSON";
inline constexpr std::string_view AnswerWithoutList = "the answer holds no msg_list";
inline constexpr std::string_view AnswerUnreadable = "HttpClient: the answer to \"{0}\" is unreadable: {1}";

// dispatch
inline constexpr std::string_view AddNetEvent = "==Add Net Event Msg";
inline constexpr std::string_view HandlerFailed = "NetEventManager: a handler of \"{0}\" failed: {1}";
inline constexpr std::string_view ReceiveFailed = "HttpClient: a package handler failed: {0}";
inline constexpr std::string_view TokenDiffers = "HttpManager: the package token differs from the local token, reload";
inline constexpr std::string_view NoAddress = "HttpManager: an unqueued request has no address";

// log collector
inline constexpr std::string_view SendHttpLog = "SendHttpLog:{0}, data:{1}";
inline constexpr std::string_view LevelResultSkipped = "Error LevelResult Log";
inline constexpr std::string_view LevelResultLine = "Result:{0}";
inline constexpr std::string_view SpecialReplaceLine =
    "replace newGemType {0} , targetGemType {1} , col {2} row {3} , {4}";
inline constexpr std::string_view NoContentVersion = "0-0-0-0";
inline constexpr std::string_view CauseUser = "User";
inline constexpr std::string_view CauseToken = "token";

// log record keys
inline constexpr std::string_view LoginTraceKey = "LoginTrace";
inline constexpr std::string_view LoginResultStage = "LoginResult";
inline constexpr std::string_view LevelResultKey = "LevelResult";
inline constexpr std::string_view SpecialReplaceKey = "Special_Replace";
inline constexpr std::string_view ItemKey = "item";
inline constexpr std::string_view GoldEventKey = "gold_event";
inline constexpr std::string_view UnlimitedItemKey = "unlimited_item";
inline constexpr std::string_view RefreshUserDataKey = "RefreshUserData";

}  // namespace Vantor::OnlineTexts
