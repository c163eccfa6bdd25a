#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Fwd.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// A cut scene as data: named tracks of clips. An activation clip shows its target (a path below the
/// player's object) from its start for its duration and hides it outside; others only mark time.
struct TimelineClip {
  double start = 0.0;
  double duration = 0.0;
  std::string target;
  bool activation = false;
};
struct TimelineTrack {
  std::string name;
  std::vector<TimelineClip> clips;
};
struct TimelineAsset {
  std::string name;
  std::vector<TimelineTrack> tracks;
  /// The end of the last clip.
  double duration() const;
  /// From a JSON document {"name", "tracks": [{"name", "clips": [{"start", "duration", "target",
  /// "activation"}]}]}; a bad document logs an error and gives an empty asset.
  static TimelineAsset FromJson(const std::string& text);
  /// The same from a parsed document.
  static TimelineAsset FromDocument(const Json& doc);
  /// The document form that FromDocument reads back.
  Json ToDocument() const;
};

/// Reads or writes a timeline asset as its document in the field `name`; a field that holds no document is
/// logged and keeps the asset.
void SerializeTimelineAsset(FieldSet& fields, std::string_view name, std::shared_ptr<TimelineAsset>& asset);

enum class PlayState : int32_t { Paused = 0, Playing = 1 };

/// Plays a timeline asset on its object, in scaled time; stops at the end (time back to 0).
/// Template field: "playableAsset", the timeline document itself (the form of TimelineAsset::FromDocument).
class TimelinePlayer : public Component {
 public:
  std::shared_ptr<TimelineAsset> playableAsset;

  static void Register();
  void Serialize(FieldSet& fields) override;

  void Play();
  void Play(std::shared_ptr<TimelineAsset> asset);
  void Pause() { state_ = PlayState::Paused; }
  void Stop();
  double time() const { return time_; }
  void set_time(double t);
  PlayState state() const { return state_; }
  double duration() const { return playableAsset ? playableAsset->duration() : 0.0; }
  /// How many times playing started (tests and logs).
  int32_t plays() const { return plays_; }

 protected:
  void Update() override;

 private:
  void Evaluate();
  PlayState state_ = PlayState::Paused;
  double time_ = 0.0;
  int32_t plays_ = 0;
};

}  // namespace Vantor::platform
