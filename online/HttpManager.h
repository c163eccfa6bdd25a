#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "assets/LogCollector.h"
#include "foundation/SceneSingleton.h"
#include "online/HttpClient.h"
#include "online/HttpNetMsg.h"
#include "online/NetResult.h"

namespace Vantor {

/// The game's one connection to the gateway: owns the HttpClient and pumps it every frame (its send step,
/// then its receive step), checks each answer's token, and hands the results to NetEventManager by id.
///
/// Every entry point asks the gate first (CanSendMessage) and drops a message it refuses without a word.
/// A result with server code 1015 means the player's data is stale: a level in play gives its boosters back
/// and is left as from the interface, and the player data is marked for a reload; the result is still
/// delivered. Log records go to the log collector outside the queue (SendHttpLog).
/// The scene singleton lives for the whole run; its first Instance() installs the web-request pump on the
/// running engine.
class HttpManager : public SceneSingleton<HttpManager> {
 public:
  /// Before login only "login" and "reload" pass while the data mode is Refreshing or Readonly.
  static bool CanSendMessage(std::string_view id);

  /// Queues the message as a POST.
  void HttpPost(HttpNetMsgPtr msg);
  /// Queues the message as it is.
  void SendMsg(HttpNetMsgPtr msg);
  /// A new batchable message to `url` with the client's tries.
  void HttpPost(const std::string& url, const std::string& id, std::optional<std::string> text);
  void HttpGet(const std::string& url, const std::string& id, std::optional<std::string> text);
  void HttpGet(const std::string& url, const std::string& id) { HttpGet(url, id, std::nullopt); }
  /// The pairs joined as key=value with "&", in the given order, keys and values percent-encoded; no pairs,
  /// no parameter.
  void HttpGet(const std::string& url, const std::string& id,
               const std::vector<std::pair<std::string, std::string>>& dictionary);

  /// Posts the message at once, outside the queue, as the send step would; `finish` runs only when the
  /// request succeeded. No retry; the answer is neither read nor dispatched.
  void HttpPostImmi(HttpNetMsgPtr msg, std::function<void()> finish);
  /// A request whose body is the text as it stands (not enciphered): no time-out, no retry, no answer
  /// handling. A GET carries the text as its query.
  void SendHttpRequestImmi(const std::string& url, HttpType type, const std::string& text);
  /// Posts one record to the log collector (Global::logUrl); see GameLogUtils for the record.
  void SendHttpLog(const std::string& key, const std::string& cause1, const std::string& cause2,
                   const std::string& cause3, const LogCollectorParameters& parameters);

  void SetDetailLogEnable(bool enabled);
  HttpClient& client() { return *client_; }

  /// Gives back the boosters taken into the level in play, when a result says the data is stale. The booster
  /// code sets it; until then nothing is given back.
  static inline std::function<void()> returnBoosters;

 protected:
  void Init() override;
  void Update() override;

 private:
  void OnReceivePackage(const NetPackage& package);
  void Deliver(const NetResult& result);

  std::unique_ptr<HttpClient> client_;
  // Requests sent outside the queue, kept until they are done.
  std::vector<std::unique_ptr<platform::WebRequest>> unqueued_;
};

/// The level data checker's collector, posting each record through HttpManager::SendHttpLog with the
/// category as its first cause.
class HttpLogCollector final : public ILogCollector {
 public:
  void SendHttpLog(const std::string& type, const LogCollectorParameters& parameters,
                   const std::string& category) override;
};

}  // namespace Vantor
