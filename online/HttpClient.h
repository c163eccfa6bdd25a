#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "online/AESCryto.h"
#include "online/HttpNetMsg.h"
#include "online/NetResult.h"
#include "platform/core/Delegate.h"
#include "platform/net/WebRequest.h"

namespace Vantor {

/// Sends game messages to the gateway one request at a time and reads the answers.
///
/// Each frame the owner calls SendStep, then ReceiveStep:
///  - SendStep starts nothing while any request awaits its answer. Otherwise it walks the send list from its
///    head: a batchable POST becomes the carrier, or rides on it; a POST that may not be batched starts at
///    once as its own request; a GET starts at once when no carrier was taken (and the step ends there), and
///    ends the walk when one was. The carrier then starts with its batch.
///  - ReceiveStep looks at the running requests from the last to the first. An answer with status 200 is read
///    into a NetPackage and handed to OnReceivePackage; an answer that cannot be read gives every carried
///    message a failure result instead. Any other status but 500 (0 for no answer) costs a try, and while tries
///    remain the message goes back to the head of the send list with its batch. Status 500, or the last try,
///    gives each carried message a failure result straight to NetEventManager.
/// Bodies are the enciphered request text (AESCryto). Main thread only; requests advance in WebRequest::PollAll.
class HttpClient {
 public:
  /// `key`: the gateway's 16-character key; it is kept by the cipher and never logged.
  explicit HttpClient(std::string key);

  /// Seconds each request may take; tests shorten it.
  int32_t webReqTimeout = 10;
  int32_t webReqTryCount = 3;
  bool detailLog = true;
  /// Handlers of every readable answer. One that throws is logged and the answer counts as delivered.
  platform::Delegate<void(const NetPackage&)> OnReceivePackage;

  /// Appends a message to the send list.
  void Enqueue(HttpNetMsgPtr msg);
  void SendStep();
  void ReceiveStep();

  /// The request text of a POST: the login object for "login", otherwise the envelope of the carrier and its
  /// batch ({"user_id", "msg_list"}).
  std::string RequestText(const HttpNetMsg& carrier) const;
  /// The POST of a message as the send step makes it (body, no header, time-out), not yet sent; null after
  /// logging when the body cannot be enciphered.
  std::unique_ptr<platform::WebRequest> BuildPost(const HttpNetMsg& msg) const;

  const std::vector<HttpNetMsgPtr>& sendList() const { return sendList_; }
  const std::vector<HttpNetMsgPtr>& receiveList() const { return receiveList_; }
  /// Drops every message and aborts their requests, without results.
  void Clear();

 private:
  void StartPost(const HttpNetMsgPtr& msg);
  void StartGet(const HttpNetMsgPtr& msg);
  void ReadAnswer(const HttpNetMsgPtr& msg, const std::string& text);
  void RaiseFailures(const HttpNetMsg& carrier, int32_t status, const std::string& error) const;

  AESCryto cipher_;
  std::vector<HttpNetMsgPtr> sendList_;
  std::vector<HttpNetMsgPtr> receiveList_;
};

}  // namespace Vantor
