#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::platform {

enum class WebRequestResult : int32_t {
  InProgress = 0,
  Success = 1,
  /// No answer: refused, unreachable, timed out, aborted, a file that cannot be read, a refused protocol.
  ConnectionError = 2,
  /// The server answered with a status of 400 or more; the answer's body is still downloaded.
  ProtocolError = 3,
};

/// One GET or POST over libcurl's multi interface, for file://, http:// and https:// addresses
/// (redirects are followed to http and https only).
///
/// Nothing runs in the background: a sent request advances only inside WebRequest::PollAll(), which the
/// engine calls once a frame; read isDone() afterwards. The caller owns the request through the
/// unique_ptr; destroying it while in flight aborts it.
class WebRequest {
 public:
  static std::unique_ptr<WebRequest> Get(std::string url);
  /// `contentType` goes out as the Content-Type header unless SetRequestHeader sets one.
  static std::unique_ptr<WebRequest> Post(std::string url, std::string body,
                                          std::string contentType = "application/x-www-form-urlencoded");
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  const std::string& method() const { return method_; }

  /// Adds a header; only before Send (later calls are ignored with a warning).
  void SetRequestHeader(std::string name, std::string value);
  /// Whole seconds for the entire transfer; 0 (the default) waits for ever, as libcurl does.
  void set_timeout(int32_t seconds);
  int32_t timeout() const { return timeoutSeconds_; }
  /// The largest body accepted, counted after any content decoding; a larger answer ends as a
  /// ConnectionError ("The answer is larger than N bytes allowed") with no body. 0 (the default): no cap.
  /// Only before Send.
  void set_maxBodyBytes(uint64_t bytes);
  uint64_t maxBodyBytes() const { return maxBodyBytes_; }

  /// Starts the request; the transfer begins at the next PollAll. A second call, or a call after Abort,
  /// is ignored.
  void Send();
  /// Stops a request in flight: it becomes done with ConnectionError and "Request aborted".
  /// Does nothing once the request is done.
  void Abort();

  bool isDone() const { return done_; }
  WebRequestResult result() const { return result_; }
  /// The HTTP status of the last answer (after redirects); 0 for file:// and when nothing answered.
  int64_t responseCode() const { return responseCode_; }
  /// Empty on success; the status line ("HTTP/1.1 404 Not Found") on a protocol error; libcurl's
  /// description on a connection error.
  const std::string& error() const { return error_; }
  /// The body as received so far (the whole body once done), as bytes and as UTF-8 text.
  const std::vector<uint8_t>& downloadedBytes() const { return body_; }
  std::string downloadedText() const { return {body_.begin(), body_.end()}; }
  /// 0 to 1 while in flight when the size is known, 0 when it is not; 1 once done.
  float downloadProgress() const;
  float uploadProgress() const;
  /// A header of the last answer by case-insensitive name (the first of repeated ones); "" when absent.
  std::string GetResponseHeader(std::string_view name) const;

  /// Advances every request in flight and finishes those that ended. Never blocks; the engine calls it
  /// once a frame. Safe to call with nothing in flight.
  static void PollAll();
  /// The number of sent requests that are not done yet.
  static int32_t ActiveCount();

 private:
  WebRequest(std::string method, std::string url);

  void Finish(int curlCode);
  void Release();
  friend struct WebRequestCallbacks;  // libcurl's callbacks, in WebRequest.cpp

  std::string method_;
  std::string url_;
  std::string requestBody_;
  std::vector<std::pair<std::string, std::string>> requestHeaders_;
  int32_t timeoutSeconds_ = 0;
  uint64_t maxBodyBytes_ = 0;
  bool tooLarge_ = false;

  void* easy_ = nullptr;        // CURL*, owned while in flight
  void* headerList_ = nullptr;  // curl_slist*, owned while in flight
  std::unique_ptr<char[]> errorBuffer_;
  bool sent_ = false;
  bool done_ = false;
  WebRequestResult result_ = WebRequestResult::InProgress;
  int64_t responseCode_ = 0;
  std::string error_;
  std::string statusLine_;
  std::vector<uint8_t> body_;
  std::vector<std::pair<std::string, std::string>> responseHeaders_;
  int64_t downTotal_ = 0, downNow_ = 0, upTotal_ = 0, upNow_ = 0;
};

}  // namespace Vantor::platform
