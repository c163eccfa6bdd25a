#pragma once

#include "platform/presenter/Presenter.h"

namespace Vantor::platform {

/// Draws nothing: headless runs and tests. Counts frames and remembers how many items the last frame had.
class NullPresenter : public Presenter {
 public:
  explicit NullPresenter(int32_t width = 1080, int32_t height = 1920) {
    width_ = width;
    height_ = height;
  }

  std::string_view name() const override { return "null"; }
  void Present(const DrawList& list) override {
    ++frameCount_;
    lastItemCount_ = list.size();
  }

  size_t lastItemCount() const { return lastItemCount_; }

 private:
  size_t lastItemCount_ = 0;
};

}  // namespace Vantor::platform
