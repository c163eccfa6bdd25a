/*
 * Plays a video on the raw image of its own scene object. PlayVideo hides the image and starts
 * preparing; once the player is ready, OnPrepared gives its texture to the image, shows it and
 * starts playback. playing_ is set only then, so pausing, resuming and seeking do nothing before
 * that.
 */
#include "shell/ImageVideoPlay.h"

#include <utility>

#include "platform/core/Log.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/RawImage.h"

namespace Vantor {

namespace pf = platform;

namespace {
constexpr const char* kNoRawImage = "RawImage not found";
const pf::ListenerKey kPrepared("ImageVideoPlay.prepared");
const pf::ListenerKey kLoopPoint("ImageVideoPlay.loopPoint");
}  // namespace

void ImageVideoPlay::Register() { pf::ComponentRegistry::Register<ImageVideoPlay>(kTypeName); }

void ImageVideoPlay::PlayVideo(const std::string& path, bool isLoop, bool muteAudio, std::function<void()> onPrepare,
                               std::function<void()> onCompleted) {
  auto* image = sceneObject().GetComponent<pf::RawImage>();
  if (image == nullptr) {
    pf::Log::Error(kNoRawImage);
    return;
  }
  image->set_enabled(false);
  if (!player_) {
    pf::VideoPlayer* made = sceneObject().GetComponent<pf::VideoPlayer>();
    if (made == nullptr) made = sceneObject().AddComponent<pf::VideoPlayer>();
    player_ = pf::Ref<pf::VideoPlayer>(made);
  }
  // The player is reused between calls, so the old listeners go before new ones are added.
  Unlisten();
  player_->loopPointReached.Add(pf::Listener<void(pf::VideoPlayer*)>(pf::ListenerKey(this, kLoopPoint.name),
                                                                     [this](pf::VideoPlayer*) { OnLoopPoint(); }));
  player_->prepareCompleted.Add(pf::Listener<void(pf::VideoPlayer*)>(pf::ListenerKey(this, kPrepared.name),
                                                                     [this](pf::VideoPlayer*) { OnPrepared(); }));
  // Stored before Prepare, because OnPrepared reads them.
  onPrepare_ = std::move(onPrepare);
  onCompleted_ = std::move(onCompleted);
  isLoop_ = isLoop;
  muteAudio_ = muteAudio;
  player_->set_url(path);
  player_->set_isLooping(isLoop);
  player_->set_timeUpdateMode(pf::VideoTimeUpdateMode::UnscaledGameTime);
  player_->Prepare();
}

void ImageVideoPlay::OnPrepared() {
  if (!player_) return;
  // Muting comes before Play, so that no sound of a muted video gets out.
  for (int32_t track = 0; track < player_->audioTrackCount(); ++track) player_->SetDirectAudioMute(track, muteAudio_);
  if (auto* image = sceneObject().GetComponent<pf::RawImage>()) {
    image->set_texture(player_->texture());
    image->SetNativeSize();
    image->set_enabled(true);
  }
  player_->Play();
  playing_ = true;
  if (onPrepare_) onPrepare_();
}

void ImageVideoPlay::OnLoopPoint() {
  // A looping video stays marked as playing and calls onCompleted_ at each loop point. Otherwise
  // the flag falls before the callback, where GetFullTime therefore already gives 0.
  if (!isLoop_) playing_ = false;
  if (onCompleted_) onCompleted_();
}

void ImageVideoPlay::PauseVideo() {
  if (playing_ && player_) player_->Pause();
}

void ImageVideoPlay::RecoveryVideo() {
  if (playing_ && player_) player_->Play();
}

// Does not ask for playing_, so it also reaches a player that is still preparing. onCompleted_ is
// not called from here.
void ImageVideoPlay::StopVideo() {
  playing_ = false;
  if (player_) player_->Stop();
}

void ImageVideoPlay::SetVideoTime(double seconds) {
  if (playing_ && player_) player_->set_time(seconds);
}

double ImageVideoPlay::GetFullTime() const { return playing_ && player_ ? player_->length() : 0.0; }

void ImageVideoPlay::Unlisten() {
  if (!player_) return;
  // The listener is identified by its key, made of this and the name; the empty function only
  // fills the parameter.
  player_->loopPointReached.Remove(
      pf::Listener<void(pf::VideoPlayer*)>(pf::ListenerKey(this, kLoopPoint.name), [](pf::VideoPlayer*) {}));
  player_->prepareCompleted.Remove(
      pf::Listener<void(pf::VideoPlayer*)>(pf::ListenerKey(this, kPrepared.name), [](pf::VideoPlayer*) {}));
}

// The listeners capture this, so they must leave the player before the component is gone.
void ImageVideoPlay::OnDestroy() { Unlisten(); }

}  // namespace Vantor
