/*
 * Plays a clip by turning elapsed time into a frame number and drawing that frame's colour into a
 * texture. Play and Prepare only mark an unprepared player; the next Update loads the clip in
 * FinishPrepare, and later updates advance the time, draw and handle the end. Changing the clip or
 * url stops playback and calls for a new preparation. The url loader is shared by all players.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"

namespace Vantor::platform {
namespace {

// A clip document is a few lines; anything far larger is not one.
constexpr uint64_t kMaxClipDocumentBytes = 1u << 20;

VideoPlayer::UrlLoader& urlLoader() {
  static VideoPlayer::UrlLoader loader = &VideoPlayer::ReadClipFile;
  return loader;
}

}  // namespace

std::shared_ptr<VideoClip> VideoPlayer::ReadClipFile(const std::string& url) {
  std::string error;
  const auto text = ReadWholeFile(url, &error, kMaxClipDocumentBytes);
  if (!text) {
    Log::Error("Video " + url + ": " + error);
    return nullptr;
  }
  return VideoClip::Parse(*text, url);
}

void VideoPlayer::SetUrlLoader(UrlLoader loader) {
  // An empty loader brings back the default file reader, so there is a function to call when a url
  // is opened.
  urlLoader() = loader ? std::move(loader) : UrlLoader(&VideoPlayer::ReadClipFile);
}

template <typename Event, typename... Args>
void VideoPlayer::Raise(const Event& event, const Args&... args) {
  // A listener's standard exception is logged here and goes no further, so the method that raised
  // the event runs on to its end.
  try {
    event.Invoke(this, args...);
  } catch (const std::exception& e) {
    Log::Exception(e);
  }
}

void VideoPlayer::set_clip(std::shared_ptr<VideoClip> clip) {
  Stop();
  clip_ = std::move(clip);
  url_.clear();
  prepared_ = false;
  preparing_ = false;
}

void VideoPlayer::set_url(std::string url) {
  Stop();
  url_ = std::move(url);
  // FinishPrepare loads from the url only when no clip is set, so an old clip left here would be
  // played in place of the new url.
  clip_.reset();
  prepared_ = false;
  preparing_ = false;
}

void VideoPlayer::Prepare() {
  if (prepared_ || preparing_) return;
  preparing_ = true;
}

void VideoPlayer::FinishPrepare() {
  // Cleared first, so a failed load is not tried again on every update; another Prepare or Play
  // has to ask for it.
  preparing_ = false;
  if (!clip_ && !url_.empty()) clip_ = urlLoader()(url_);
  if (!clip_) {
    playWhenPrepared_ = false;
    const std::string why =
        url_.empty() ? std::string("No video clip or url to play.") : "Cannot open the video at " + url_;
    Raise(errorReceived, why);
    return;
  }
  if (!target_ || target_->width() != clip_->width() || target_->height() != clip_->height())
    target_ = std::make_shared<VideoTexture>(clip_->name(), clip_->width(), clip_->height());
  // Preparing sizes the mute list to the clip's tracks and unmutes them all, so mutes set earlier
  // are lost.
  muted_.assign(static_cast<size_t>(clip_->audioTrackCount()), false);
  // Set before the event is raised, so a listener that calls Play starts at once instead of asking
  // for another preparation.
  prepared_ = true;
  Draw();
  Raise(prepareCompleted);
  if (std::exchange(playWhenPrepared_, false)) Begin();
}

void VideoPlayer::Play() {
  if (playing_) return;
  if (!prepared_) {
    playWhenPrepared_ = true;
    Prepare();
    return;
  }
  Begin();
}

void VideoPlayer::Begin() {
  playing_ = true;
  paused_ = false;
  Raise(started);
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  // A preparation under way still finishes after a Stop, but no longer starts playback.
  playWhenPrepared_ = false;
  time_ = 0.0;
  if (prepared_) Draw();
}

void VideoPlayer::set_time(double seconds) {
  // NaN would pass through the clamp and reach the integer conversion in frame(), where it has no
  // defined result.
  if (!std::isfinite(seconds)) return;
  time_ = std::clamp(seconds, 0.0, length());
  if (prepared_) Draw();
}

int64_t VideoPlayer::frame() const {
  if (!clip_) return 0;
  const auto at = static_cast<int64_t>(std::floor(time_ * clip_->frameRate()));
  // At 25 frames a second and 50 frames, 0.5 s is frame 12; the end at 2 s would be frame 50 and
  // is held at 49, the last one.
  return std::clamp<int64_t>(at, 0, clip_->frameCount() - 1);
}

void VideoPlayer::Draw() {
  if (!target_ || !clip_) return;
  const int64_t now = frame();
  if (target_->frame() != now) target_->Fill(clip_->ColorOf(now), now);
}

void VideoPlayer::SetDirectAudioMute(int32_t track, bool mute) {
  if (track < 0 || track >= static_cast<int32_t>(muted_.size())) return;
  muted_[static_cast<size_t>(track)] = mute;
}

bool VideoPlayer::GetDirectAudioMute(int32_t track) const {
  if (track < 0 || track >= static_cast<int32_t>(muted_.size())) return false;
  return muted_[static_cast<size_t>(track)];
}

void VideoPlayer::Update() {
  if (preparing_) {
    FinishPrepare();
    return;  // the first frame is shown before time moves
  }
  if (!playing_) return;
  const double dt = timeMode_ == VideoTimeUpdateMode::UnscaledGameTime ? Time::unscaledDeltaTime() : Time::deltaTime();
  time_ += dt;
  const double end = length();
  if (time_ >= end) {
    if (looping_ && end > 0.0) {
      // Keeps the overshoot so that loops do not drift: with a length of 2 s, a time of 2.1
      // becomes 0.1. A step spanning several loops still raises the event once.
      time_ = std::fmod(time_, end);
    } else {
      time_ = end;
      playing_ = false;
    }
    Draw();
    // Raised after the time, playing state and picture are settled, so listeners see the final
    // state and what they change is not overwritten here.
    Raise(loopPointReached);
    return;
  }
  Draw();
}

void VideoPlayer::Serialize(FieldSet& fields) {
  fields.Field("url", url_);
  fields.Field("isLooping", looping_);
  fields.Field("timeUpdateMode", timeMode_);
}

void RegisterVideoComponents() { ComponentRegistry::Register<VideoPlayer>(VideoPlayer::kTypeName); }

}  // namespace Vantor::platform
