#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Fwd.h"

namespace Vantor {

/// One game message's result as its handlers get it.
struct NetResult {
  std::string Id;
  /// The HTTP status (200), replaced by the result's own "status" when that is not 200.
  int32_t ResponseCode = 0;
  /// 0, or the result's "err_code"; -1 for a message that got no readable answer.
  int32_t ServerCode = 0;
  std::string ErrorMsg;
  /// The result's "data" (an empty JSON string for a failed message).
  platform::OrderedJson ResultData;

  bool IsSuccess() const { return ResponseCode == 200 && ServerCode == 0; }

  /// The result of a message whose request failed: the HTTP status (0 when nothing answered), server code
  /// -1, the transport's error text and an empty JSON string.
  static NetResult Failure(std::string id, int32_t status, std::string error);
};

/// The results of one answer, in the answer's order, and the answer's token ("" when it sent none).
struct NetPackage {
  std::vector<NetResult> results;
  std::string RefreshToken;

  /// Whether a result carries this id.
  bool HasResult(std::string_view id) const;

  /// The answer to "login": one result "login"; "status" other than 200 sets the response code, "err_code"
  /// and "data"."err_message"; on success "data"."refresh_token" becomes the package's token.
  /// Nothing when the text is no JSON object.
  static std::optional<NetPackage> ReadLoginAnswer(int32_t httpStatus, std::string_view text);
  /// The answer to "req": "refresh_token", then one result per element of "msg_list". Nothing when the text
  /// is no JSON object or holds no "msg_list" array; an element that is no object is skipped with an error.
  static std::optional<NetPackage> ReadReqAnswer(int32_t httpStatus, std::string_view text);
};

}  // namespace Vantor
