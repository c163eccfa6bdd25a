/*
 * Reads a video described by a JSON document and holds the pixels it is shown with. Parse checks
 * the document and returns a clip or null; ColorOf then maps a frame number to a colour, and
 * VideoTexture::Fill paints the whole buffer in one colour and remembers the frame number given
 * with it.
 */
#include "platform/video/VideoClip.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor::platform {

std::shared_ptr<VideoClip> VideoClip::Parse(std::string_view text, std::string_view what) {
  const std::optional<Json> document = JsonUtils::Parse(text, what);
  if (!document) return nullptr;
  if (!document->is_object()) {
    Log::Error(std::string(what) + ": a video clip is a JSON object");
    return nullptr;
  }
  auto clip = std::make_shared<VideoClip>();
  clip->set_name(JsonUtils::GetString(*document, "name", std::string(what)));
  clip->width_ = JsonUtils::Get<int32_t>(*document, "width", 0);
  clip->height_ = JsonUtils::Get<int32_t>(*document, "height", 0);
  clip->frameRate_ = JsonUtils::Get<double>(*document, "frameRate", 0.0);
  clip->frameCount_ = JsonUtils::Get<int64_t>(*document, "frameCount", 0);
  clip->audioTracks_ = std::max(0, JsonUtils::Get<int32_t>(*document, "audioTracks", 0));
  // A frame buffer is width * height * 4 bytes: keep it to what a screen shows.
  constexpr int32_t kMaxSide = 8192;
  // The negated comparison also rejects NaN, which would pass a plain test for 0 or less. Once
  // these checks pass, length() can divide by the frame rate.
  if (clip->width_ <= 0 || clip->height_ <= 0 || clip->width_ > kMaxSide || clip->height_ > kMaxSide ||
      !(clip->frameRate_ > 0.0) || !std::isfinite(clip->frameRate_) || clip->frameCount_ <= 0) {
    Log::Error(std::string(what) +
               ": a video clip needs a width and height of 1 to 8192, a frame rate and a frame count above 0");
    return nullptr;
  }
  if (const Json* colors = JsonUtils::Find(*document, "colors")) {
    if (colors->is_array()) {
      for (const Json& entry : *colors) {
        Rgba rgba{0, 0, 0, 255};
        bool good = entry.is_array() && entry.size() == 4;
        // Stops at the first bad channel. Channels already stored by then are dropped when the
        // colour is reset to black below.
        for (size_t i = 0; good && i < 4; ++i) {
          const auto value = JsonUtils::TryAs<int32_t>(entry[i]);
          good = value && *value >= 0 && *value <= 255;
          if (good) rgba[i] = static_cast<uint8_t>(*value);
        }
        if (!good) {
          Log::Error(std::string(what) + ": a frame colour is [r, g, b, a] of 0 to 255; black used");
          rgba = {0, 0, 0, 255};
        }
        // A bad entry still takes its place in the list, so the colours after it keep their
        // frames.
        clip->colors_.push_back(rgba);
      }
    } else {
      Log::Error(std::string(what) + ": \"colors\" is not a list; frames are black");
    }
  }
  return clip;
}

VideoClip::Rgba VideoClip::ColorOf(int64_t frame) const {
  if (colors_.empty() || frame < 0) return {0, 0, 0, 255};
  // The list repeats over the frames: with 2 colours, frame 5 shows colour 1.
  return colors_[static_cast<size_t>(frame % static_cast<int64_t>(colors_.size()))];
}

// Negative sides count as 0 before the conversion to size_t, which would otherwise turn them into
// huge sizes. The buffer starts as transparent black.
VideoTexture::VideoTexture(std::string name, int32_t width, int32_t height)
    : Texture(std::move(name), width, height),
      pixels_(static_cast<size_t>(std::max(0, width)) * static_cast<size_t>(std::max(0, height)) * 4u, 0) {}

VideoClip::Rgba VideoTexture::PixelAt(int32_t x, int32_t y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) return {0, 0, 0, 0};
  // Four bytes a pixel, row after row: at a width of 64, the pixel at x 3, y 2 starts at byte (2 *
  // 64 + 3) * 4 = 524.
  const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(width()) + static_cast<size_t>(x)) * 4u;
  return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void VideoTexture::Fill(VideoClip::Rgba color, int64_t frame) {
  frame_ = frame;
  for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
    pixels_[i] = color[0];
    pixels_[i + 1] = color[1];
    pixels_[i + 2] = color[2];
    pixels_[i + 3] = color[3];
  }
}

}  // namespace Vantor::platform
