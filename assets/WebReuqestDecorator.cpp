/*
 * Polls a web request and gives it up when the download is too slow by the client clock. That
 * clock starts in the constructor, so time spent before SendWebRequest counts as well. A waiting
 * routine calls IsDone until it gives true, and IsTimeout then tells a slow download from a
 * finished request. The other methods pass through to the request and give empty defaults once it
 * is gone.
 */
#include "assets/WebReuqestDecorator.h"

#include "foundation/TimeManager.h"

namespace Vantor {

namespace {
// Outlives every decorator, because downloadedBytes returns a reference and needs something to
// refer to when there is no request.
const std::vector<uint8_t> kNoBytes;
}  // namespace

WebReuqestDecorator::WebReuqestDecorator(std::unique_ptr<platform::WebRequest> request, int32_t timeoutMS)
    : _TimeoutMS(timeoutMS), webRequest_(std::move(request)) {
  if (webRequest_) webRequest_->set_timeout(0);
  _BeginTime = TimeManager::GetCurrentClientTimestamp();
  _CheckTime = _BeginTime;
}

bool WebReuqestDecorator::IsDone() {
  if (!webRequest_ || webRequest_->isDone()) {
    // A request that finishes after an earlier call found it slow counts as finished, not timed
    // out.
    IsTimeout = false;
    return true;
  }
  const int64_t now = TimeManager::GetCurrentClientTimestamp();
  if (now - _BeginTime < _TimeoutMS && (_CheckTime <= _BeginTime || now - _CheckTime < 1000)) return false;
  const uint64_t downloaded = webRequest_->downloadedBytes().size();
  // The counts are unsigned: a total below the last one must give 0, not wrap round to a huge
  // number.
  const uint64_t sinceCheck = downloaded >= downloadBytes ? downloaded - downloadBytes : 0;
  // Seconds as a fraction: a rate below the minimum is slow however the checks fall between whole seconds.
  const double wanted = static_cast<double>(now - _CheckTime) / 1000.0 * static_cast<double>(miniSpeedPerSec);
  // A first check 5000 ms after construction wants 51200 bytes: 51199 time out, 51200 pass.
  if (wanted > static_cast<double>(sinceCheck)) {
    IsTimeout = true;
    return true;
  }
  _CheckTime = now;
  downloadBytes = downloaded;
  return false;
}

void WebReuqestDecorator::SendWebRequest() {
  if (webRequest_) webRequest_->Send();
}

void WebReuqestDecorator::Dispose() { webRequest_.reset(); }

std::string WebReuqestDecorator::error() const { return webRequest_ ? webRequest_->error() : std::string(); }

const std::vector<uint8_t>& WebReuqestDecorator::downloadedBytes() const {
  return webRequest_ ? webRequest_->downloadedBytes() : kNoBytes;
}

std::string WebReuqestDecorator::downloadedText() const {
  return webRequest_ ? webRequest_->downloadedText() : std::string();
}

bool WebReuqestDecorator::isDone() const { return !webRequest_ || webRequest_->isDone(); }

bool WebReuqestDecorator::isNetworkError() const {
  return webRequest_ && webRequest_->result() == platform::WebRequestResult::ConnectionError;
}

bool WebReuqestDecorator::isHttpError() const {
  return webRequest_ && webRequest_->result() == platform::WebRequestResult::ProtocolError;
}

float WebReuqestDecorator::downloadProgress() const { return webRequest_ ? webRequest_->downloadProgress() : 0.0f; }

}  // namespace Vantor
