#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/render/Texture.h"

namespace Vantor::platform {

/// Thrown when the pixels of a texture that keeps no CPU copy are read.
class UnreadableTextureError : public std::runtime_error {
 public:
  explicit UnreadableTextureError(const std::string& what) : std::runtime_error(what) {}
};

/// A texture with a CPU copy of its pixels (bottom row first) that the game can read and write, such as a
/// picture merged from two sprites at run time. A texture made unreadable keeps no copy: reading it
/// throws UnreadableTextureError, as reading an art texture imported without its pixels does.
/// Writes are seen by the presenter after Apply.
class Texture2D : public Texture {
 public:
  /// Cleared to transparent black.
  Texture2D(std::string name, int32_t width, int32_t height, bool readable = true);

  static std::shared_ptr<Texture2D> Create(std::string name, int32_t width, int32_t height, bool readable = true) {
    return std::make_shared<Texture2D>(std::move(name), width, height, readable);
  }

  bool isReadable() const { return readable_; }

  /// Throws UnreadableTextureError when unreadable and ArgumentError outside the texture.
  Color GetPixel(int32_t x, int32_t y) const;
  /// Throws like GetPixel.
  void SetPixel(int32_t x, int32_t y, Color color);
  /// Every pixel, bottom row first; throws when unreadable.
  const std::vector<Color>& GetPixels() const;
  /// Throws when unreadable or when the count is not width × height.
  void SetPixels(std::vector<Color> pixels);

  /// Hands the written pixels to the presenter.
  void Apply() { ++applyCount_; }
  /// How often Apply ran (the presenter uploads when it changed).
  int32_t applyCount() const { return applyCount_; }

 private:
  void CheckReadable() const;

  bool readable_;
  std::vector<Color> pixels_;
  int32_t applyCount_ = 0;
};

}  // namespace Vantor::platform
