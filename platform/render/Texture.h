#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Object.h"

namespace Vantor::platform {

/// A texture as the model knows it: a name the presenter resolves to pixels, and a size in pixels.
/// Sprites share their texture through a shared_ptr; the texture lives as long as its last sprite.
class Texture : public Object {
 public:
  Texture(std::string name, int32_t width, int32_t height);

  static std::shared_ptr<Texture> Create(std::string name, int32_t width, int32_t height) {
    return std::make_shared<Texture>(std::move(name), width, height);
  }

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }

 private:
  int32_t width_;
  int32_t height_;
};

}  // namespace Vantor::platform
