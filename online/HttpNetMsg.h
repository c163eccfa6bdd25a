#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/data/Fwd.h"
#include "platform/net/WebRequest.h"

namespace Vantor {

enum class HttpType : int32_t { Get = 0, Post = 1, Put = 2 };

class HttpNetMsg;
/// Messages are shared: the queue holds them, and so may the code that made them.
using HttpNetMsgPtr = std::shared_ptr<HttpNetMsg>;

/// One queued game message: where it goes, its parameter text, its tries, the request while it runs, and
/// the batchable messages that ride on it when it is a carrier.
class HttpNetMsg {
 public:
  HttpNetMsg(std::string msgId, std::string msgUrl, HttpType type);

  /// The parameter as compact JSON text.
  void SetParam(const platform::OrderedJson& value);
  void SetParam(std::optional<std::string> text) { param = std::move(text); }
  /// Adds a message to this carrier's batch (the list is made on the first addition).
  void AddBatch(HttpNetMsgPtr msg);
  /// Aborts the running request, if any, and lets it go.
  void ReleaseRequest();

  std::string id;
  std::string url;
  HttpType httpType = HttpType::Post;
  std::optional<std::string> param;
  int32_t tryCount = 3;
  int64_t requestTimeStamp = 0;
  std::unique_ptr<platform::WebRequest> webRequest;
  bool canBatch = true;
  std::optional<std::vector<HttpNetMsgPtr>> batchMsg;
};

/// Builds messages for the gateway: `url` is the gateway address (Global::gatewayUrl) followed by the
/// module ("login", "req") with nothing between.
class NetMsgFactory {
 public:
  NetMsgFactory() = delete;

  static HttpNetMsgPtr CreatePostNetMsg(std::string_view module, std::string_view msgId);
  static HttpNetMsgPtr CreateGetNetMsg(std::string_view module, std::string_view msgId);

  /// A game message (POST on "req") whose parameter carries the device id as its last member "uuid":
  ///  - "" gives no parameter at all;
  ///  - "{}" and `""` (a JSON empty string) give {"uuid": id};
  ///  - a JSON object gets "uuid" added last (an earlier "uuid" is replaced);
  ///  - any other text is refused: logged, and null is returned (the message is not sent).
  static HttpNetMsgPtr CreateGameMsg(std::string_view msgId, std::string_view param);
  // Texts are texts, not JSON strings: these keep a literal or a std::string off the JSON form.
  static HttpNetMsgPtr CreateGameMsg(std::string_view msgId, const char* param) {
    return CreateGameMsg(msgId, std::string_view(param));
  }
  static HttpNetMsgPtr CreateGameMsg(std::string_view msgId, const std::string& param) {
    return CreateGameMsg(msgId, std::string_view(param));
  }
  /// The same from an object; a value that is no object is refused likewise.
  static HttpNetMsgPtr CreateGameMsg(std::string_view msgId, platform::OrderedJson param);
};

}  // namespace Vantor
