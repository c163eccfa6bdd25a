/*
 * Builds gateway messages and manages what they carry. NetMsgFactory turns a parameter text or
 * object into one message, with the device id added to a parameter it keeps, and refuses other
 * parameters with null. HttpNetMsg then holds its batch and its running request.
 */
#include "online/HttpNetMsg.h"

#include "assets/Global.h"
#include "online/OnlineTexts.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor {
namespace {

using platform::OrderedJson;

// The gateway address is read now, so a later change of Global::gatewayUrl does not reach messages
// already made.
HttpNetMsgPtr Make(std::string_view module, std::string_view msgId, HttpType type) {
  return std::make_shared<HttpNetMsg>(std::string(msgId), Global::gatewayUrl + std::string(module), type);
}

void Refuse(std::string_view msgId) { platform::Log::Error(platform::Format(OnlineTexts::ParamNotObject, msgId)); }

}  // namespace

HttpNetMsg::HttpNetMsg(std::string msgId, std::string msgUrl, HttpType type)
    : id(std::move(msgId)), url(std::move(msgUrl)), httpType(type) {}

void HttpNetMsg::SetParam(const OrderedJson& value) { param = platform::JsonUtils::Dump(value); }

void HttpNetMsg::AddBatch(HttpNetMsgPtr msg) {
  if (!batchMsg) batchMsg.emplace();
  batchMsg->push_back(std::move(msg));
}

void HttpNetMsg::ReleaseRequest() {
  // Aborts before letting go; a second call finds no request and does nothing.
  if (webRequest) webRequest->Abort();
  webRequest.reset();
}

HttpNetMsgPtr NetMsgFactory::CreatePostNetMsg(std::string_view module, std::string_view msgId) {
  return Make(module, msgId, HttpType::Post);
}

HttpNetMsgPtr NetMsgFactory::CreateGetNetMsg(std::string_view module, std::string_view msgId) {
  return Make(module, msgId, HttpType::Get);
}

HttpNetMsgPtr NetMsgFactory::CreateGameMsg(std::string_view msgId, std::string_view param) {
  if (param.empty()) return CreatePostNetMsg(OnlineTexts::ReqModule, msgId);
  // The text `""` parses to a JSON string, which the object check below would refuse, so it is
  // caught here.
  if (param == "{}" || param == "\"\"") return CreateGameMsg(msgId, OrderedJson::object());
  // The text is parsed rather than spliced: "{ }", arrays and a quote in the device id stay sound.
  OrderedJson parsed =
      platform::JsonUtils::TryParseOrdered(param).value_or(OrderedJson(OrderedJson::value_t::discarded));
  // A failed parse arrives as a discarded value; "[1]" parses but is no object, and both are
  // refused.
  if (parsed.is_discarded() || !parsed.is_object()) {
    Refuse(msgId);
    return nullptr;
  }
  return CreateGameMsg(msgId, std::move(parsed));
}

HttpNetMsgPtr NetMsgFactory::CreateGameMsg(std::string_view msgId, OrderedJson param) {
  if (!param.is_object()) {
    Refuse(msgId);
    return nullptr;
  }
  // Assigning to an existing member would leave it in its old place, so it is erased first:
  // {"uuid": "x", "lv": 3} becomes {"lv": 3, "uuid": id}.
  param.erase(std::string(OnlineTexts::UuidKey));
  param[std::string(OnlineTexts::UuidKey)] = Global::DeviceUUID;
  HttpNetMsgPtr msg = CreatePostNetMsg(OnlineTexts::ReqModule, msgId);
  msg->SetParam(param);
  return msg;
}

}  // namespace Vantor
