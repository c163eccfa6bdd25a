#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/Texture.h"

namespace Vantor::platform {

/// A video as a document, since no frames are decoded here: its size, frame rate, frame count, audio
/// tracks, and the colours its frames show in turn (frame n shows colour n modulo their number).
///
///     {"name": "intro", "width": 64, "height": 36, "frameRate": 25, "frameCount": 50, "audioTracks": 1,
///      "colors": [[16, 32, 48, 255], [255, 255, 255, 255]]}
class VideoClip : public Object {
 public:
  using Rgba = std::array<uint8_t, 4>;

  /// Null, with an error naming `what`, for a document that is not an object or lacks a positive width,
  /// height, frame rate or frame count. Missing colours are black; a colour of another form is logged and
  /// black.
  static std::shared_ptr<VideoClip> Parse(std::string_view text, std::string_view what);

  int32_t width() const { return width_; }
  int32_t height() const { return height_; }
  double frameRate() const { return frameRate_; }
  int64_t frameCount() const { return frameCount_; }
  int32_t audioTrackCount() const { return audioTracks_; }
  /// frameCount / frameRate seconds.
  double length() const { return static_cast<double>(frameCount_) / frameRate_; }
  Rgba ColorOf(int64_t frame) const;

 private:
  int32_t width_ = 0;
  int32_t height_ = 0;
  double frameRate_ = 0.0;
  int64_t frameCount_ = 0;
  int32_t audioTracks_ = 0;
  std::vector<Rgba> colors_;
};

/// The texture a video player draws into: a CPU buffer of RGBA pixels, rows from the bottom.
class VideoTexture : public Texture {
 public:
  VideoTexture(std::string name, int32_t width, int32_t height);
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  VideoClip::Rgba PixelAt(int32_t x, int32_t y) const;
  /// The frame last drawn, -1 before the first.
  int64_t frame() const { return frame_; }
  void Fill(VideoClip::Rgba color, int64_t frame);

 private:
  std::vector<uint8_t> pixels_;
  int64_t frame_ = -1;
};

}  // namespace Vantor::platform
