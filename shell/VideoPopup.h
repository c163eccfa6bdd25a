#pragma once

#include <memory>
#include <string>

#include "platform/video/VideoClip.h"

namespace Vantor {

/// A short video in a pop-up over the city (its script "ui.VideoPopup" shows the title and the close button):
/// the content's clip plays once, muted, on the pop-up's screen, and the pop-up closes at its end. Main thread
/// only.
class VideoPopup {
 public:
  static constexpr const char* kName = "VideoPopup";
  static constexpr const char* kAsset = "Assets/ArtRes/UI/Prefab/VideoPopup";
  static constexpr const char* kScreenPath = "Panel/Screen";
  static constexpr const char* kClip = "Assets/GameResources/City2/Common/Video/intro.json";

  VideoPopup() = delete;

  /// Opens the pop-up and plays the clip; nothing while it is open or loading, or outside the city.
  static void Open();
  static bool IsOpen();
  /// Video players read a url that names a content asset from the content (a clip document among the text
  /// assets) and any other url as a file.
  static void UseContentClips();
  /// The clip at `url` as UseContentClips reads it.
  static std::shared_ptr<platform::VideoClip> LoadClip(const std::string& url);
};

}  // namespace Vantor
