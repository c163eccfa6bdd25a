#include "platform/anim/TimelinePlayer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {

double TimelineAsset::duration() const {
  // Clips covering 0 to 2 and 1.5 to 4 give 4. Without clips the result is 0, which ends playing
  // at the first Update.
  double end = 0.0;
  for (const TimelineTrack& track : tracks)
    for (const TimelineClip& clip : track.clips) end = std::max(end, clip.start + clip.duration);
  return end;
}

TimelineAsset TimelineAsset::FromJson(const std::string& text) {
  std::string error;
  std::optional<Json> parsed = JsonUtils::TryParse(text, &error);
  if (!parsed) {
    Log::Error("timeline document refused: " + error);
    return {};
  }
  return FromDocument(*parsed);
}

TimelineAsset TimelineAsset::FromDocument(const Json& doc) {
  TimelineAsset asset;
  try {
    asset.name = doc.value("name", std::string());
    for (const auto& t : doc.at("tracks")) {
      TimelineTrack track;
      track.name = t.value("name", std::string());
      for (const auto& c : t.value("clips", Json::array())) {
        TimelineClip clip;
        // Negative values are raised to 0 separately, so start -1 with duration 2 covers 0 to 2.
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

Json TimelineAsset::ToDocument() const {
  Json tracksOut = Json::array();
  for (const TimelineTrack& track : tracks) {
    Json clipsOut = Json::array();
    for (const TimelineClip& clip : track.clips)
      clipsOut.push_back(
          {{"start", clip.start}, {"duration", clip.duration}, {"target", clip.target}, {"activation", clip.activation}});
    tracksOut.push_back({{"name", track.name}, {"clips", std::move(clipsOut)}});
  }
  return {{"name", name}, {"tracks", std::move(tracksOut)}};
}

void SerializeTimelineAsset(FieldSet& fields, std::string_view name, std::shared_ptr<TimelineAsset>& asset) {
  Json doc = asset ? asset->ToDocument() : Json();
  fields.Field(name, doc);
  // When reading, an object replaces the asset, with an empty one if FromDocument refuses it; null
  // leaves the asset as it was, without a log line.
  if (!fields.reading()) return;
  if (doc.is_object())
    asset = std::make_shared<TimelineAsset>(TimelineAsset::FromDocument(doc));
  else if (!doc.is_null())
    Log::Error("field '" + std::string(name) + "' is not a timeline document; it keeps its value");
}

void TimelinePlayer::Register() { ComponentRegistry::Register<TimelinePlayer>("TimelinePlayer"); }

void TimelinePlayer::Serialize(FieldSet& fields) { SerializeTimelineAsset(fields, "playableAsset", playableAsset); }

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
  // Evaluating before the end test lets the frame that passes the end hide the last clip. Stop
  // then resets the clock without evaluating, so targets keep that final state.
  Evaluate();
  if (time_ >= duration()) Stop();
}

void TimelinePlayer::Evaluate() {
  if (!playableAsset) return;
  for (const TimelineTrack& track : playableAsset->tracks)
    for (const TimelineClip& clip : track.clips) {
      // The start is inclusive and the end exclusive: a clip at 1 lasting 2 is active at 1 but no
      // longer at 3.
      if (!clip.activation || clip.target.empty()) continue;
      Transform* target = transform().Find(clip.target);
      if (target != nullptr)
        target->sceneObject().SetActive(time_ >= clip.start && time_ < clip.start + clip.duration);
    }
}

}  // namespace Vantor::platform
