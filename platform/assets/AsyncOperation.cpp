#include "platform/assets/AsyncOperation.h"

#include <chrono>
#include <exception>
#include <thread>

#include "platform/assets/AssetSystem.h"
#include "platform/net/WebRequest.h"

namespace Vantor::platform {

void AsyncOperation::Completed(Callback callback) {
  if (!callback) return;
  if (isDone()) {
    try {
      callback(*this);
    } catch (const std::exception& error) {
      AssetSystem::LogException(error);
    }
    return;
  }
  callbacks_.push_back(std::move(callback));
}

void AsyncOperation::WaitForAsyncComplete() {
  if (isDone() || status_ == OperationStatus::None) return;
  OnForceComplete();
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int64_t>(waitLimitSeconds() * 1000.0f));
  while (!isDone()) {
    OnUpdate();
    if (isDone()) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      Finish(false, "The operation did not end within its time limit");
      break;
    }
    WebRequest::PollAll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void AsyncOperation::Start(const std::shared_ptr<AsyncOperation>& operation) {
  if (operation->status_ != OperationStatus::None) return;
  operation->status_ = OperationStatus::Processing;
  AssetSystem::AddOperation(operation);
}

void AsyncOperation::Finish(bool succeed, std::string error) {
  if (isDone()) return;
  status_ = succeed ? OperationStatus::Succeed : OperationStatus::Failed;
  error_ = succeed ? std::string() : std::move(error);
  if (succeed) progress_ = 1.0f;
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& callback : callbacks) {
    try {
      callback(*this);
    } catch (const std::exception& e) {
      AssetSystem::LogException(e);
    }
  }
}

}  // namespace Vantor::platform
