#pragma once

#include <functional>
#include <string>

#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoPlayer.h"

namespace Vantor {

/// Plays a video on the object's raw image. PlayVideo hides the image, prepares the clip at `path` on a video
/// player of the object (made once) on unscaled time, and once it is prepared mutes or unmutes its audio,
/// shows the frames on the image at their own size, starts and calls `onPrepare`. At each end of the clip
/// `onCompleted` runs, and a clip that does not loop stops counting as playing. Pause, resume, seek and the
/// length act only while playing; Stop always. Without a raw image it logs "RawImage not found".
class ImageVideoPlay : public platform::Component {
 public:
  static constexpr const char* kTypeName = "ImageVideoPlay";
  static void Register();

  void PlayVideo(const std::string& path, bool isLoop, bool muteAudio, std::function<void()> onPrepare,
                 std::function<void()> onCompleted);
  void PauseVideo();
  void RecoveryVideo();
  void StopVideo();
  void SetVideoTime(double seconds);
  /// The clip's length in seconds; 0 when not playing.
  double GetFullTime() const;
  bool playing() const { return playing_; }

 protected:
  void OnDestroy() override;

 private:
  void OnPrepared();
  void OnLoopPoint();
  void Unlisten();

  platform::Ref<platform::VideoPlayer> player_;
  bool playing_ = false;
  bool isLoop_ = false;
  bool muteAudio_ = false;
  std::function<void()> onPrepare_;
  std::function<void()> onCompleted_;
};

}  // namespace Vantor
