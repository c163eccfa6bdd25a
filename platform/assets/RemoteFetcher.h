#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantor::platform {

class WebRequest;

/// One remote file on its way. It moves only when the web requests are polled (once a frame).
class FetchJob {
 public:
  virtual ~FetchJob() = default;
  virtual bool isDone() const = 0;
  /// True once done with the whole file (an HTTP status of 400 or more is a failure).
  virtual bool succeeded() const = 0;
  virtual std::string error() const = 0;
  virtual const std::vector<uint8_t>& bytes() const = 0;
  /// Bytes received so far.
  virtual uint64_t downloadedBytes() const = 0;
};

/// Starts fetches. The asset system uses one for every version, manifest and bundle request; tests put a
/// ScriptedFetcher in its place to script outcomes.
class IRemoteFetcher {
 public:
  virtual ~IRemoteFetcher() = default;
  /// `timeoutSeconds` bounds the whole transfer; 0 waits for ever. A body larger than `maxBytes` (after any
  /// content decoding) fails the fetch; 0 accepts any size.
  virtual std::unique_ptr<FetchJob> Fetch(const std::string& url, int32_t timeoutSeconds, uint64_t maxBytes) = 0;
};

/// GET through the platform's web requests (http://, https://, file://).
class WebFetcher : public IRemoteFetcher {
 public:
  std::unique_ptr<FetchJob> Fetch(const std::string& url, int32_t timeoutSeconds, uint64_t maxBytes) override;
};

/// Passes fetches on to another fetcher, except those it was told to fail or to change:
///
///     auto fetcher = std::make_shared<ScriptedFetcher>();
///     fetcher->FailNext("config_", 2);   // the next two fetches whose URL holds "config_" fail
///     AssetSystem::SetFetcher(fetcher);
class ScriptedFetcher : public IRemoteFetcher {
 public:
  explicit ScriptedFetcher(std::shared_ptr<IRemoteFetcher> inner = std::make_shared<WebFetcher>());

  /// The next `times` fetches whose URL contains `urlPart` fail with `error`, without reaching the inner fetcher.
  void FailNext(std::string urlPart, int32_t times, std::string error = "Scripted failure");
  /// Every later fetch whose URL contains `urlPart` succeeds with these bytes instead (or fails as too large,
  /// as a real answer of that size would).
  void ReplaceBody(std::string urlPart, std::vector<uint8_t> bytes);
  void Clear();

  /// The URLs asked for, in order.
  const std::vector<std::string>& requests() const { return requests_; }

  std::unique_ptr<FetchJob> Fetch(const std::string& url, int32_t timeoutSeconds, uint64_t maxBytes) override;

 private:
  struct Failure {
    std::string urlPart;
    int32_t remaining;
    std::string error;
  };
  struct Replacement {
    std::string urlPart;
    std::vector<uint8_t> bytes;
  };
  std::shared_ptr<IRemoteFetcher> inner_;
  std::vector<Failure> failures_;
  std::vector<Replacement> replacements_;
  std::vector<std::string> requests_;
};

}  // namespace Vantor::platform
