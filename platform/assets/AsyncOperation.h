#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/AssetTypes.h"

namespace Vantor::platform {

/// Base of the asset system's operations (package set-up, version and manifest updates, downloads, cache
/// clean-up, scene loads). A started operation advances once a frame in the asset system's update; await it
/// with `co_await WaitFor(*operation)` or register a completion callback.
///
/// The asset system keeps a started operation alive until it is done; keep the shared_ptr to read its result.
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
 public:
  using Callback = std::function<void(AsyncOperation&)>;

  virtual ~AsyncOperation() = default;
  AsyncOperation(const AsyncOperation&) = delete;
  AsyncOperation& operator=(const AsyncOperation&) = delete;

  OperationStatus status() const { return status_; }
  /// Empty unless failed.
  const std::string& error() const { return error_; }
  float progress() const { return progress_; }
  bool isDone() const { return status_ == OperationStatus::Succeed || status_ == OperationStatus::Failed; }

  /// Called once when the operation ends, or at once when it has ended already. A throwing callback is
  /// logged; the other callbacks still run.
  void Completed(Callback callback);

  /// Finishes the operation now. Local work ends at once; work that waits on the network polls the web
  /// requests in a loop until it ends or its time-out passes (this blocks the frame, so keep it for tools).
  void WaitForAsyncComplete();

 protected:
  AsyncOperation() = default;
  /// Called from the asset system's update while processing.
  virtual void OnUpdate() = 0;
  /// Called first by WaitForAsyncComplete, to hurry inner work along.
  virtual void OnForceComplete() {}
  /// Seconds WaitForAsyncComplete waits at most for network work.
  virtual float waitLimitSeconds() const { return 60.0f; }

  /// Marks the operation processing and hands it to the asset system's update.
  static void Start(const std::shared_ptr<AsyncOperation>& operation);
  void Finish(bool succeed, std::string error = {});
  void set_progress(float progress) { progress_ = progress; }

 private:
  friend class AssetSystem;
  OperationStatus status_ = OperationStatus::None;
  std::string error_;
  float progress_ = 0.0f;
  std::vector<Callback> callbacks_;
};

}  // namespace Vantor::platform
