#include "platform/anim/TimelinePlayer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

double TimelineAsset::duration() const {
  double end = 0.0;
  for (const TimelineTrack& track : tracks)
    for (const TimelineClip& clip : track.clips) end = std::max(end, clip.start + clip.duration);
  return end;
}

TimelineAsset TimelineAsset::FromJson(const std::string& text) {
  TimelineAsset asset;
  std::string error;
  std::optional<Json> parsed = JsonUtils::TryParse(text, &error);
  if (!parsed) {
    Log::Error("timeline document refused: " + error);
    return {};
  }
  try {
    const Json& doc = *parsed;
    asset.name = doc.value("name", std::string());
    for (const auto& t : doc.at("tracks")) {
      TimelineTrack track;
      track.name = t.value("name", std::string());
      for (const auto& c : t.value("clips", Json::array())) {
        TimelineClip clip;
        clip.start = std::max(0.0, c.value("start", 0.0));
        clip.duration = std::max(0.0, c.value("duration", 0.0));
        clip.target = c.value("target", std::string());
        clip.activation = c.value("activation", false);
        track.clips.push_back(std::move(clip));
      }
      asset.tracks.push_back(std::move(track));
    }
  } catch (const std::exception& e) {
    Log::Error(std::string("timeline document refused: ") + e.what());
    return {};
  }
  return asset;
}

void TimelinePlayer::Play() {
  state_ = PlayState::Playing;
  time_ = 0.0;
  ++plays_;
  Evaluate();
}

void TimelinePlayer::Play(std::shared_ptr<TimelineAsset> asset) {
  playableAsset = std::move(asset);
  Play();
}

void TimelinePlayer::Stop() {
  state_ = PlayState::Paused;
  time_ = 0.0;
}

void TimelinePlayer::set_time(double t) {
  time_ = std::max(0.0, t);
  Evaluate();
}

void TimelinePlayer::Update() {
  if (state_ != PlayState::Playing) return;
  time_ += Time::deltaTime();
  Evaluate();
  if (time_ >= duration()) Stop();
}

void TimelinePlayer::Evaluate() {
  if (!playableAsset) return;
  for (const TimelineTrack& track : playableAsset->tracks)
    for (const TimelineClip& clip : track.clips) {
      if (!clip.activation || clip.target.empty()) continue;
      Transform* target = transform().Find(clip.target);
      if (target != nullptr)
        target->sceneObject().SetActive(time_ >= clip.start && time_ < clip.start + clip.duration);
    }
}

}  // namespace Vantor::platform
