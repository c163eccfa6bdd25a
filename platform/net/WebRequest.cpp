/*
 * Runs HTTP and file transfers through libcurl's multi interface without blocking the caller. Send
 * sets up an easy handle, adds it to the one shared Pump and returns; the transfer then advances
 * as PollAll is called, with libcurl filling in body, headers and progress through the callbacks.
 * Finish settles the result when a transfer ends, and Release gives the handles back after a
 * finish, an abort or destruction. Between Send and Release libcurl and the pump hold the
 * request's address, so the object must stay where it is.
 */
#include "platform/net/WebRequest.h"

#include <algorithm>
#include <cstring>

#include <curl/curl.h>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace Vantor::platform {
namespace {

constexpr char kAllowedProtocols[] = "file,http,https";
// A redirect must never reach a local file, whatever the server says.
constexpr char kRedirectProtocols[] = "http,https";
constexpr long kMaxRedirects = 32;

// The one multi handle and the requests in flight. Kept for the whole run and never torn down, so a
// request destroyed during static destruction still finds it.
struct Pump {
  CURLM* multi = nullptr;
  // Not owned: Send adds a request and Release takes it out, so no pointer outlives its object.
  std::vector<WebRequest*> active;

  Pump() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi = curl_multi_init();
  }
};

Pump& pump() {
  static Pump* instance = new Pump();
  return *instance;
}

float Fraction(int64_t now, int64_t total) {
  // libcurl reports a total of 0 while the size is unknown, which gives 0 here and avoids the
  // division. 50 of 200 bytes gives 0.25.
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(static_cast<double>(now) / static_cast<double>(total)), 0.0f, 1.0f);
}

}  // namespace

// Static functions, since libcurl takes plain function pointers; self is the request that Send
// passes in the matching data options.
struct WebRequestCallbacks {
  static size_t OnBody(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    // The cap counts what arrives after decoding: a small compressed answer may unpack to far more.
    if (request->maxBodyBytes_ > 0 && request->body_.size() + bytes > request->maxBodyBytes_) {
      // libcurl will report just a write error, so this flag is how Finish knows the cap was the
      // cause. With a cap of 100 and 80 bytes held, a piece of 30 is refused whole. A cap of 0
      // means none.
      request->tooLarge_ = true;
      return 0;  // libcurl ends the transfer with a write error
    }
    request->body_.insert(request->body_.end(), data, data + bytes);
    return bytes;
  }

  static size_t OnHeader(char* data, size_t size, size_t count, void* self) {
    auto* request = static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    const std::string_view line = Trim(std::string_view(data, bytes));
    if (line.starts_with("HTTP/")) {
      // A new answer (after a redirect or an interim status): only the last one's headers count.
      request->statusLine_ = std::string(line);
      request->responseHeaders_.clear();
    } else if (const size_t colon = line.find(':'); colon != std::string_view::npos && colon > 0) {
      // Split at the first colon, so a value may hold more of them: "X: a:b" gives "X" and "a:b".
      // The blank line that ends the headers has no colon and is passed over.
      request->responseHeaders_.emplace_back(std::string(Trim(line.substr(0, colon))),
                                             std::string(Trim(line.substr(colon + 1))));
    }
    return bytes;
  }

  static int OnProgress(void* self, curl_off_t downTotal, curl_off_t downNow, curl_off_t upTotal, curl_off_t upNow) {
    auto* request = static_cast<WebRequest*>(self);
    request->downTotal_ = downTotal;
    request->downNow_ = downNow;
    request->upTotal_ = upTotal;
    request->upNow_ = upNow;
    // Any other value would make libcurl end the transfer.
    return 0;
  }
};

WebRequest::WebRequest(std::string method, std::string url) : method_(std::move(method)), url_(std::move(url)) {}

std::unique_ptr<WebRequest> WebRequest::Get(std::string url) {
  return std::unique_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::unique_ptr<WebRequest> WebRequest::Post(std::string url, std::string body, std::string contentType) {
  std::unique_ptr<WebRequest> request(new WebRequest("POST", std::move(url)));
  request->requestBody_ = std::move(body);
  // With no type given here, libcurl adds its own default form type to a POST.
  if (!contentType.empty()) request->requestHeaders_.emplace_back("Content-Type", std::move(contentType));
  return request;
}

// Also ends a transfer still in flight, so libcurl is not left with a pointer to a dead object.
WebRequest::~WebRequest() { Release(); }

void WebRequest::SetRequestHeader(std::string name, std::string value) {
  // Send builds libcurl's header list once, so a later change could not reach the transfer.
  if (sent_) {
    Log::Warning("WebRequest: header \"" + name + "\" set after Send is ignored");
    return;
  }
  // A header set by the caller replaces one of the same name (the POST content type among them).
  for (auto& header : requestHeaders_) {
    if (EqualsIgnoreCaseAscii(header.first, name)) {
      header.second = std::move(value);
      return;
    }
  }
  requestHeaders_.emplace_back(std::move(name), std::move(value));
}

// Negative values become 0, which libcurl takes as no time limit. Send reads the value, so it must
// be set before.
void WebRequest::set_timeout(int32_t seconds) { timeoutSeconds_ = std::max(seconds, 0); }

void WebRequest::set_maxBodyBytes(uint64_t bytes) {
  if (sent_) {
    Log::Warning("WebRequest: a body cap set after Send is ignored");
    return;
  }
  maxBodyBytes_ = bytes;
}

void WebRequest::Send() {
  // A request runs once; one aborted before Send is already done and never starts.
  if (sent_ || done_) return;
  sent_ = true;
  Pump& state = pump();
  CURL* easy = curl_easy_init();
  if (easy == nullptr || state.multi == nullptr) {
    // easy_ is not set yet, so Release would not find this handle.
    if (easy) curl_easy_cleanup(easy);
    done_ = true;
    result_ = WebRequestResult::ConnectionError;
    error_ = "WebRequest: libcurl could not be set up";
    return;
  }
  easy_ = easy;
  // libcurl writes here for as long as the handle lives. The empty start lets Finish tell whether
  // it left a message.
  errorBuffer_ = std::make_unique<char[]>(CURL_ERROR_SIZE);
  errorBuffer_[0] = '\0';

  curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
  // PollAll uses this to get from a finished handle back to its request.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer_.get());
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kRedirectProtocols);
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");  // every encoding libcurl can undo
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_) * 1000L);
  // OnBody still has to count, since a server may announce no size or send a compressed body.
  if (maxBodyBytes_ > 0)  // refused up front when the server announces a larger body
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBodyBytes_));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequestCallbacks::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &WebRequestCallbacks::OnHeader);
  curl_easy_setopt(easy, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &WebRequestCallbacks::OnProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
  // Without this libcurl never calls OnProgress.
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  if (method_ == "POST") {
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(requestBody_.size()));
    // libcurl keeps the pointer and makes no copy, so requestBody_ must not change until Release.
    // The size set above lets the body contain zero bytes.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, requestBody_.data());
  }

  curl_slist* list = nullptr;
  for (const auto& [name, value] : requestHeaders_) {
    list = curl_slist_append(list, (name + ": " + value).c_str());
  }
  // No "Expect: 100-continue" round trip before larger bodies; few servers need it.
  list = curl_slist_append(list, "Expect:");
  // libcurl uses the list during the transfer without copying it, so it is kept for Release to
  // free.
  headerList_ = list;
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);

  if (curl_multi_add_handle(state.multi, easy) != CURLM_OK) {
    Finish(CURLE_FAILED_INIT);
    return;
  }
  state.active.push_back(this);
}

void WebRequest::Abort() {
  if (done_) return;
  // Body and headers received so far are kept; only the transfer ends.
  Release();
  done_ = true;
  result_ = WebRequestResult::ConnectionError;
  error_ = "Request aborted";
}

float WebRequest::downloadProgress() const { return done_ ? 1.0f : Fraction(downNow_, downTotal_); }
float WebRequest::uploadProgress() const { return done_ ? 1.0f : Fraction(upNow_, upTotal_); }

// Gives the first match; a missing header and an empty one both give an empty string.
std::string WebRequest::GetResponseHeader(std::string_view name) const {
  for (const auto& [key, value] : responseHeaders_) {
    if (EqualsIgnoreCaseAscii(key, name)) return value;
  }
  return {};
}

void WebRequest::PollAll() {
  Pump& state = pump();
  if (state.multi == nullptr || state.active.empty()) return;
  int running = 0;
  // Does what can be done at once and returns without waiting for the network.
  curl_multi_perform(state.multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    WebRequest* request = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &request);
    // Finish frees the handle, and the message is not valid after that; its result is read before
    // the call.
    if (request != nullptr) request->Finish(message->data.result);
  }
}

int32_t WebRequest::ActiveCount() { return static_cast<int32_t>(pump().active.size()); }

void WebRequest::Finish(int curlCode) {
  auto* easy = static_cast<CURL*>(easy_);
  if (easy != nullptr) {
    long code = 0;
    // Read while the handle still exists; Release below frees it.
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    responseCode_ = code;
  }
  // Tested first, because a body over the cap otherwise looks like a plain write error. The
  // partial body is dropped.
  if (tooLarge_ || curlCode == CURLE_FILESIZE_EXCEEDED) {
    result_ = WebRequestResult::ConnectionError;
    error_ = "The answer is larger than the " + std::to_string(maxBodyBytes_) + " bytes allowed";
    body_.clear();
  } else if (curlCode == CURLE_OK) {
    // To libcurl an HTTP error page is a completed transfer, so a 404 arrives here as CURLE_OK.
    // Its body is kept. A file transfer has code 0 and counts as success.
    if (responseCode_ >= 400) {
      result_ = WebRequestResult::ProtocolError;
      error_ = statusLine_.empty() ? "HTTP " + std::to_string(responseCode_) : statusLine_;
    } else {
      result_ = WebRequestResult::Success;
    }
  } else {
    result_ = WebRequestResult::ConnectionError;
    error_ = errorBuffer_ && errorBuffer_[0] != '\0' ? std::string(errorBuffer_.get())
                                                     : curl_easy_strerror(static_cast<CURLcode>(curlCode));
  }
  Release();
  done_ = true;
}

void WebRequest::Release() {
  if (easy_ != nullptr) {
    Pump& state = pump();
    auto* easy = static_cast<CURL*>(easy_);
    std::erase(state.active, this);
    // The handle must leave the multi handle before its cleanup, and the header list is freed
    // after the handle that uses it. Setting both pointers to null makes a second call do nothing.
    if (state.multi != nullptr) curl_multi_remove_handle(state.multi, easy);
    curl_easy_cleanup(easy);
    easy_ = nullptr;
  }
  if (headerList_ != nullptr) {
    curl_slist_free_all(static_cast<curl_slist*>(headerList_));
    headerList_ = nullptr;
  }
}

}  // namespace Vantor::platform
