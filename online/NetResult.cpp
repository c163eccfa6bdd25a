/*
 * Reads the game server's two answer shapes into packages of results. Both readers pass through
 * ParseObject and give nullopt when the text has no usable shape, whereas a readable refusal still
 * gives a package with a failed result in it. The status inside the JSON decides success; the HTTP
 * status just fills the response code until then.
 */
#include "online/NetResult.h"

#include <algorithm>
#include <utility>

#include "online/OnlineTexts.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor {
namespace {

using platform::JsonUtils;
using platform::OrderedJson;
namespace T = OnlineTexts;

constexpr std::string_view kAnswerWhat = "game server answer";

std::optional<OrderedJson> ParseObject(std::string_view text) {
  // Quietly: the caller turns an unreadable answer into failure results and says so once.
  OrderedJson json = platform::JsonUtils::TryParseOrdered(text).value_or(OrderedJson(OrderedJson::value_t::discarded));
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

const OrderedJson* Member(const OrderedJson& object, std::string_view key) { return JsonUtils::Find(object, key); }

}  // namespace

NetResult NetResult::Failure(std::string id, int32_t status, std::string error) {
  NetResult result;
  result.Id = std::move(id);
  result.ResponseCode = status;
  // Keeps IsSuccess false even when the HTTP status was 200.
  result.ServerCode = -1;
  result.ErrorMsg = std::move(error);
  result.ResultData = "";
  return result;
}

bool NetPackage::HasResult(std::string_view id) const {
  return std::any_of(results.begin(), results.end(), [id](const NetResult& r) { return r.Id == id; });
}

std::optional<NetPackage> NetPackage::ReadLoginAnswer(int32_t httpStatus, std::string_view text) {
  const auto answer = ParseObject(text);
  if (!answer) return std::nullopt;
  NetResult result;
  result.Id = std::string(T::LoginModule);
  result.ResponseCode = httpStatus;
  // A missing status counts as 0 and so as a failure: {"err_code":7} gives response code 0 and
  // server code 7, even over HTTP 200.
  const int32_t status = JsonUtils::Get<int32_t>(*answer, T::StatusKey, 0);
  const OrderedJson* data = Member(*answer, T::DataKey);
  // Copied for failures too, so handlers can read the details; without the member ResultData stays
  // JSON null.
  if (data != nullptr) result.ResultData = *data;
  NetPackage package;
  if (status != 200) {
    result.ResponseCode = status;
    result.ServerCode = JsonUtils::Get<int32_t>(*answer, T::ErrCodeKey, 0);
    // A login puts its error text inside data, while an element of the other answer has it beside
    // its status.
    if (data != nullptr && data->is_object() && Member(*data, T::ErrMessageKey) != nullptr)
      result.ErrorMsg = JsonUtils::GetString(*data, T::ErrMessageKey);
  } else if (data != nullptr && data->is_object()) {
    package.RefreshToken = JsonUtils::GetString(*data, T::RefreshTokenKey);
  }
  package.results.push_back(std::move(result));
  return package;
}

std::optional<NetPackage> NetPackage::ReadReqAnswer(int32_t httpStatus, std::string_view text) {
  const auto answer = ParseObject(text);
  if (!answer) return std::nullopt;
  const OrderedJson* list = Member(*answer, T::MsgListKey);
  if (list == nullptr || !list->is_array()) return std::nullopt;
  NetPackage package;
  package.RefreshToken = JsonUtils::GetString(*answer, T::RefreshTokenKey);
  for (const OrderedJson& element : *list) {
    if (!element.is_object()) {
      // The package can thus hold fewer results than the list has elements; HasResult shows
      // whether an id was answered.
      platform::Log::Error(std::string(kAnswerWhat) + ": a msg_list element is no object, skipped");
      continue;
    }
    NetResult result;
    result.Id = JsonUtils::GetString(element, T::IdKey);
    result.ResponseCode = httpStatus;
    const OrderedJson* data = Member(element, T::DataKey);
    if (data != nullptr) result.ResultData = *data;
    const int32_t status = JsonUtils::Get<int32_t>(element, T::StatusKey, 0);
    // Each element is judged alone: with statuses 200 and 500, the first stays a success and the
    // second carries 500 and its own err_code.
    if (status != 200) {
      result.ResponseCode = status;
      result.ServerCode = JsonUtils::Get<int32_t>(element, T::ErrCodeKey, 0);
      result.ErrorMsg = JsonUtils::GetString(element, T::ErrMessageKey);
    }
    package.results.push_back(std::move(result));
  }
  return package;
}

}  // namespace Vantor
