#include "platform/assets/RemoteFetcher.h"

#include "platform/net/WebRequest.h"

namespace Vantor::platform {
namespace {

class WebFetchJob : public FetchJob {
 public:
  WebFetchJob(const std::string& url, int32_t timeoutSeconds, uint64_t maxBytes) : request_(WebRequest::Get(url)) {
    request_->set_timeout(timeoutSeconds);
    request_->set_maxBodyBytes(maxBytes);
    request_->Send();
  }
  bool isDone() const override { return request_->isDone(); }
  bool succeeded() const override { return request_->isDone() && request_->result() == WebRequestResult::Success; }
  std::string error() const override {
    if (!request_->isDone() || succeeded()) return {};
    return request_->error().empty() ? std::string("Request failed") : request_->error();
  }
  const std::vector<uint8_t>& bytes() const override { return request_->downloadedBytes(); }
  uint64_t downloadedBytes() const override { return request_->downloadedBytes().size(); }

 private:
  std::unique_ptr<WebRequest> request_;
};

class FixedJob : public FetchJob {
 public:
  FixedJob(bool ok, std::string error, std::vector<uint8_t> bytes)
      : ok_(ok), error_(std::move(error)), bytes_(std::move(bytes)) {}
  bool isDone() const override { return true; }
  bool succeeded() const override { return ok_; }
  std::string error() const override { return error_; }
  const std::vector<uint8_t>& bytes() const override { return bytes_; }
  uint64_t downloadedBytes() const override { return bytes_.size(); }

 private:
  bool ok_;
  std::string error_;
  std::vector<uint8_t> bytes_;
};

}  // namespace

std::unique_ptr<FetchJob> WebFetcher::Fetch(const std::string& url, int32_t timeoutSeconds, uint64_t maxBytes) {
  return std::make_unique<WebFetchJob>(url, timeoutSeconds, maxBytes);
}

ScriptedFetcher::ScriptedFetcher(std::shared_ptr<IRemoteFetcher> inner) : inner_(std::move(inner)) {}

void ScriptedFetcher::FailNext(std::string urlPart, int32_t times, std::string error) {
  failures_.push_back(Failure{std::move(urlPart), times, std::move(error)});
}

void ScriptedFetcher::ReplaceBody(std::string urlPart, std::vector<uint8_t> bytes) {
  replacements_.push_back(Replacement{std::move(urlPart), std::move(bytes)});
}

void ScriptedFetcher::Clear() {
  failures_.clear();
  replacements_.clear();
  requests_.clear();
}

std::unique_ptr<FetchJob> ScriptedFetcher::Fetch(const std::string& url, int32_t timeoutSeconds, uint64_t maxBytes) {
  requests_.push_back(url);
  for (Failure& failure : failures_) {
    if (failure.remaining > 0 && url.find(failure.urlPart) != std::string::npos) {
      --failure.remaining;
      return std::make_unique<FixedJob>(false, failure.error, std::vector<uint8_t>{});
    }
  }
  for (const Replacement& replacement : replacements_) {
    if (url.find(replacement.urlPart) == std::string::npos) continue;
    if (maxBytes > 0 && replacement.bytes.size() > maxBytes)
      return std::make_unique<FixedJob>(false,
                                        "The answer is larger than the " + std::to_string(maxBytes) + " bytes allowed",
                                        std::vector<uint8_t>{});
    return std::make_unique<FixedJob>(true, std::string(), replacement.bytes);
  }
  return inner_->Fetch(url, timeoutSeconds, maxBytes);
}

}  // namespace Vantor::platform
