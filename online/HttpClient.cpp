/*
 * Sends queued messages in rounds and hands their answers on. SendStep starts a round only when no
 * request is open, packing batchable posts into one carrier; ReceiveStep polls the open requests,
 * and a finished one is read, queued again or failed. A message moves from sendList_ to
 * receiveList_, and its outcome leaves through OnReceivePackage or through failure events of
 * NetEventManager. Both steps have to be called repeatedly, as neither waits for an answer.
 */
#include "online/HttpClient.h"

#include <exception>
#include <utility>

#include "online/NetEventManager.h"
#include "online/NetLogText.h"
#include "online/OnlineTexts.h"
#include "online/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor {
namespace {

using platform::Format;
using platform::Log;
using platform::OrderedJson;
namespace T = OnlineTexts;

constexpr int32_t kStatusOk = 200;
constexpr int32_t kStatusServerError = 500;

// One message of the envelope: its id, its request time and, when it has one, its parameter as JSON.
OrderedJson MessageObject(const HttpNetMsg& msg) {
  OrderedJson object = OrderedJson::object();
  object[std::string(T::IdKey)] = msg.id;
  object[std::string(T::TimestampKey)] = msg.requestTimeStamp;
  if (!msg.param) return object;
  // An unreadable parameter and a bare value such as 5 are both refused; the message then still
  // goes out with its id and time, but without data.
  OrderedJson data =
      platform::JsonUtils::TryParseOrdered(*msg.param).value_or(OrderedJson(OrderedJson::value_t::discarded));
  if (data.is_discarded() || !(data.is_array() || data.is_object())) {
    Log::Error(Format(T::ParamNotJson, msg.id));
    return object;
  }
  object[std::string(T::DataKey)] = std::move(data);
  return object;
}

bool IsJsonObject(const std::string& text) {
  const OrderedJson json =
      platform::JsonUtils::TryParseOrdered(text).value_or(OrderedJson(OrderedJson::value_t::discarded));
  return !json.is_discarded() && json.is_object();
}

}  // namespace

HttpClient::HttpClient(std::string key) : cipher_(std::move(key)) {}

void HttpClient::Enqueue(HttpNetMsgPtr msg) {
  if (msg) sendList_.push_back(std::move(msg));
}

void HttpClient::Clear() {
  // Open requests are released before the lists let go of their messages; no failure event is
  // raised for them.
  for (const auto& msg : receiveList_) msg->ReleaseRequest();
  sendList_.clear();
  receiveList_.clear();
}

std::string HttpClient::RequestText(const HttpNetMsg& carrier) const {
  // A login post is its own parameter text, with no envelope around it.
  if (carrier.id == T::LoginModule) return carrier.param.value_or("");
  OrderedJson list = OrderedJson::array();
  list.push_back(MessageObject(carrier));
  if (carrier.batchMsg)
    for (const HttpNetMsgPtr& batched : *carrier.batchMsg) list.push_back(MessageObject(*batched));
  OrderedJson envelope = OrderedJson::object();
  envelope[std::string(T::UserIdKey)] = UserDataManager::UserId();
  envelope[std::string(T::MsgListKey)] = std::move(list);
  return platform::JsonUtils::Dump(envelope);
}

std::unique_ptr<platform::WebRequest> HttpClient::BuildPost(const HttpNetMsg& msg) const {
  const std::string text = RequestText(msg);
  Log::Info(std::string(T::PostRequest) + msg.url + std::string(T::PostRequestParams) + MaskTokens(text));
  std::string body = cipher_.AESEncrypt(text);
  if (body.empty()) {
    Log::Error(Format(T::BodyNotEnciphered, msg.id));
    return nullptr;
  }
  // The body goes out as it is: the gateway reads no header.
  auto request = platform::WebRequest::Post(msg.url, std::move(body), "");
  request->set_timeout(webReqTimeout);
  return request;
}

void HttpClient::StartPost(const HttpNetMsgPtr& msg) {
  msg->webRequest = BuildPost(*msg);
  // With no request the message never enters receiveList_, so it fails at once with status 0 and
  // is not retried.
  if (!msg->webRequest) {
    RaiseFailures(*msg, 0, std::string(T::BodyNotEncipheredReason));
    return;
  }
  msg->webRequest->Send();
  receiveList_.push_back(msg);
}

void HttpClient::StartGet(const HttpNetMsgPtr& msg) {
  // The parameter is appended as it stands, so it has to be in query form already.
  const std::string address = msg->param ? Format("{0}?{1}", msg->url, *msg->param) : msg->url;
  Log::Info(std::string(T::GetRequest) + MaskTokens(address));
  msg->webRequest = platform::WebRequest::Get(address);
  msg->webRequest->set_timeout(webReqTimeout);
  msg->webRequest->Send();
  receiveList_.push_back(msg);
}

void HttpClient::SendStep() {
  // A new round waits until the last one is fully answered.
  if (sendList_.empty() || !receiveList_.empty()) return;
  HttpNetMsgPtr carrier;
  size_t at = 0;
  while (at < sendList_.size()) {
    HttpNetMsgPtr msg = sendList_[at];
    if (msg->httpType == HttpType::Get) {
      // A Get ends the round: posts gathered before it go first and it stays in the queue for a
      // later step. With batchable posts A and B, then Get C, A carries B now and C follows once
      // they are answered.
      if (carrier) break;
      sendList_.erase(sendList_.begin() + static_cast<std::ptrdiff_t>(at));
      StartGet(msg);
      return;
    }
    sendList_.erase(sendList_.begin() + static_cast<std::ptrdiff_t>(at));
    if (msg->httpType != HttpType::Post) {
      Log::Warning(Format(T::NotSent, msg->id));
      continue;
    }
    // Starts within the loop, so it leaves before a carrier gathered earlier, which is sent only
    // after the loop.
    if (!msg->canBatch) {
      StartPost(msg);
      continue;
    }
    if (!carrier)
      carrier = msg;
    else
      carrier->AddBatch(msg);
    if (detailLog) Log::Info(Format(T::AddPostBatch, msg->id));
  }
  if (!carrier) return;
  StartPost(carrier);
  if (detailLog) Log::Info(T::SendPostBatch);
}

void HttpClient::ReceiveStep() {
  // Going backwards, an erase shifts only entries already visited.
  for (size_t i = receiveList_.size(); i-- > 0;) {
    if (i >= receiveList_.size()) continue;  // a handler emptied the list
    HttpNetMsgPtr msg = receiveList_[i];
    if (!msg->webRequest) {
      Log::Info(T::NullRequest);
      receiveList_.erase(receiveList_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const platform::WebRequest& request = *msg->webRequest;
    if (!request.isDone()) continue;
    // The message leaves the list before any handler runs, as a handler may change the list.
    receiveList_.erase(receiveList_.begin() + static_cast<std::ptrdiff_t>(i));
    // Status, text and error are copied out because ReleaseRequest is called before they are used.
    const auto status = static_cast<int32_t>(request.responseCode());
    const std::string text = request.downloadedText();
    const std::string error = request.error();
    if (request.result() != platform::WebRequestResult::Success)
      Log::Warning(Format(T::TransportError, msg->id, error));
    if (status == kStatusOk) {
      msg->ReleaseRequest();
      ReadAnswer(msg, text);
      continue;
    }
    // A 500 fails at once; other statuses use up tryCount. With tryCount 3 a message is sent three
    // times in all: the count drops to 2, then to 1, and at 0 the failure is raised. A retry goes
    // to the front of the queue.
    if (status != kStatusServerError) {
      --msg->tryCount;
      if (msg->tryCount > 0) {
        Log::Info(Format(T::TryAgain, msg->id, msg->tryCount));
        msg->ReleaseRequest();
        sendList_.insert(sendList_.begin(), msg);
        continue;
      }
    }
    Log::Error(Format(T::ErrorStatus, status, MaskTokens(text)));
    msg->ReleaseRequest();
    RaiseFailures(*msg, status, error);
  }
}

void HttpClient::ReadAnswer(const HttpNetMsgPtr& msg, const std::string& text) {
  if (detailLog) Log::Info(Format(T::ResponseJson, text.size(), MaskTokens(text)));
  const bool login = msg->id == T::LoginModule;
  std::optional<NetPackage> package =
      login ? NetPackage::ReadLoginAnswer(kStatusOk, text) : NetPackage::ReadReqAnswer(kStatusOk, text);
  if (!package) {
    // An unreadable answer still reaches every message it was meant for, as a failure.
    const std::string reason(IsJsonObject(text) ? T::AnswerWithoutList : T::AnswerNotJson);
    Log::Error(Format(T::AnswerUnreadable, msg->id, reason));
    RaiseFailures(*msg, kStatusOk, reason);
    return;
  }
  if (detailLog && !login)
    for (const NetResult& result : package->results)
      Log::Info(Format(T::ResultLine, result.Id, result.ResponseCode, result.ServerCode));
  // A std::exception from a receiver is logged here, so ReceiveStep can go on with the other
  // answers.
  try {
    OnReceivePackage.Invoke(*package);
  } catch (const std::exception& error) {
    Log::Exception(Format(T::ReceiveFailed, error.what()));
  }
}

void HttpClient::RaiseFailures(const HttpNetMsg& carrier, int32_t status, const std::string& error) const {
  // Listeners are told by message id, so the carrier and each message batched in it get a failure
  // under their own id.
  NetEventManager::RaiseEvent(carrier.id, NetResult::Failure(carrier.id, status, error));
  if (!carrier.batchMsg) return;
  for (const HttpNetMsgPtr& batched : *carrier.batchMsg)
    NetEventManager::RaiseEvent(batched->id, NetResult::Failure(batched->id, status, error));
}

}  // namespace Vantor
