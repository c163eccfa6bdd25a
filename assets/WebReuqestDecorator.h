#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/WebRequest.h"

namespace Vantor {

/// A web request with a speed-based time-out instead of the request's own: once `timeoutMS` has passed
/// since construction, a download that brought fewer than 10240 bytes a second since the last check counts
/// as timed out, even while bytes still arrive. Before that, a check that passes is repeated once a second.
///
/// Wait on it from a routine with `auto wait = pf::WaitUntil([&] { return decorator.IsDone(); }); co_await wait;`
/// and read IsTimeout afterwards. Times come from the client clock (TimeManager::GetCurrentClientTimestamp).
class WebReuqestDecorator {
 public:
  /// Takes the request and switches its own time-out off.
  WebReuqestDecorator(std::unique_ptr<platform::WebRequest> request, int32_t timeoutMS);

  /// Finished, or timed out (IsTimeout set). Each call may run the speed check.
  bool IsDone();
  /// As a step of a routine: true while not done.
  bool MoveNext() { return !IsDone(); }
  bool IsTimeout = false;

  // --- forwarded to the request
  void SendWebRequest();
  /// Aborts the request if it still runs and lets it go.
  void Dispose();
  std::string error() const;
  const std::vector<uint8_t>& downloadedBytes() const;
  std::string downloadedText() const;
  bool isDone() const;
  bool isNetworkError() const;
  bool isHttpError() const;
  float downloadProgress() const;
  platform::WebRequest* webRequest() const { return webRequest_.get(); }

 private:
  int64_t _BeginTime = 0;
  int64_t _CheckTime = 0;
  int32_t _TimeoutMS = 0;
  uint64_t downloadBytes = 0;
  int32_t miniSpeedPerSec = 10240;
  std::unique_ptr<platform::WebRequest> webRequest_;
};

}  // namespace Vantor
