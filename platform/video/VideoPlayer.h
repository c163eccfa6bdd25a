#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Delegate.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoClip.h"

namespace Vantor::platform {

enum class VideoTimeUpdateMode : int32_t { GameTime = 0, UnscaledGameTime = 1 };

/// Plays a VideoClip by time into a VideoTexture, with the events a screen listens to.
///
///  - Source: a clip set directly, or a url (a path to a clip document) that the url loader reads on
///    Prepare. Setting either drops the preparation.
///  - Prepare: the frame after it is asked (or after Play asked for it), the clip is ready, the target
///    texture exists (made at the clip's size when none was set), frame 0 is drawn and prepareCompleted runs.
///    A url that gives no clip runs errorReceived with the reason instead.
///  - Play: starts (or resumes) playback once prepared; started runs each time playback begins.
///  - Each frame while playing, time moves by the frame's scaled or unscaled time and the frame at that time
///    is drawn. At the clip's end loopPointReached runs: a looping player goes on from the start (the time
///    beyond the end carried over), another stops at the end.
///  - Pause keeps the time; Stop ends playback and goes back to time 0 (the preparation stays).
/// A throwing event handler is logged; playback goes on.
class VideoPlayer : public Component {
 public:
  static constexpr const char* kTypeName = "VideoPlayer";
  using UrlLoader = std::function<std::shared_ptr<VideoClip>(const std::string& url)>;

  /// Turns urls into clips; the default reads the file at the url as a clip document. A null loader puts
  /// the default back.
  static void SetUrlLoader(UrlLoader loader);
  /// The default loader: the clip document in the file at `url` (null, with the reason logged, without one).
  static std::shared_ptr<VideoClip> ReadClipFile(const std::string& url);

  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  void set_clip(std::shared_ptr<VideoClip> clip);
  const std::string& url() const { return url_; }
  void set_url(std::string url);

  const std::shared_ptr<VideoTexture>& targetTexture() const { return target_; }
  void set_targetTexture(std::shared_ptr<VideoTexture> texture) { target_ = std::move(texture); }
  /// The texture the frames go to: the target texture (null before preparation made one).
  std::shared_ptr<Texture> texture() const { return target_; }

  bool isLooping() const { return looping_; }
  void set_isLooping(bool looping) { looping_ = looping; }
  VideoTimeUpdateMode timeUpdateMode() const { return timeMode_; }
  void set_timeUpdateMode(VideoTimeUpdateMode mode) { timeMode_ = mode; }

  void Prepare();
  void Play();
  void Pause();
  void Stop();

  bool isPrepared() const { return prepared_; }
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return prepared_ && !playing_ && paused_; }

  /// Seconds into the clip.
  double time() const { return time_; }
  /// Seeks; clamped to 0..length. Draws the frame at once when prepared.
  void set_time(double seconds);
  /// The frame at the current time (clamped to the last one).
  int64_t frame() const;
  int64_t frameCount() const { return clip_ ? clip_->frameCount() : 0; }
  /// Seconds; 0 without a clip.
  double length() const { return clip_ ? clip_->length() : 0.0; }

  int32_t audioTrackCount() const { return clip_ ? clip_->audioTrackCount() : 0; }
  void SetDirectAudioMute(int32_t track, bool mute);
  bool GetDirectAudioMute(int32_t track) const;

  Delegate<void(VideoPlayer*)> prepareCompleted;
  Delegate<void(VideoPlayer*)> started;
  Delegate<void(VideoPlayer*)> loopPointReached;
  Delegate<void(VideoPlayer*, const std::string&)> errorReceived;

  void Serialize(FieldSet& fields) override;

 protected:
  void Update() override;

 private:
  void FinishPrepare();
  void Draw();
  void Begin();
  template <typename Event, typename... Args>
  void Raise(const Event& event, const Args&... args);

  std::shared_ptr<VideoClip> clip_;
  std::string url_;
  std::shared_ptr<VideoTexture> target_;
  bool looping_ = false;
  VideoTimeUpdateMode timeMode_ = VideoTimeUpdateMode::GameTime;
  bool preparing_ = false;
  bool prepared_ = false;
  bool playWhenPrepared_ = false;
  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  std::vector<bool> muted_;
};

/// Registers "VideoPlayer" for templates.
void RegisterVideoComponents();

}  // namespace Vantor::platform
