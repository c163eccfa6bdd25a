#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationEvent.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {

/// What a key curve moves on its target transform.
enum class ClipCurveProperty : int32_t { LocalPosition = 0, LocalScale = 1, RotationZ = 2 };

/// One key: the value at a time of the clip (RotationZ uses x, in degrees).
struct ClipKey {
  float time = 0.0f;
  Vector3 value;
};

/// A small key curve: linear between keys, flat before the first and after the last. `path` names the
/// target below the clip's object ("item", "item/icon"; empty for the object itself); a missing target
/// is skipped without a word, as the views expect of their templates.
struct ClipCurve {
  std::string path;
  ClipCurveProperty property = ClipCurveProperty::LocalPosition;
  std::vector<ClipKey> keys;  // sorted by time
  Vector3 Evaluate(float time) const;
};

/// One clip: a length, a loop flag, events and key curves.
struct AnimationClip {
  std::string name;
  float length = 0.0f;
  bool loop = false;
  std::vector<AnimationEvent> events;  // sorted by time
  std::vector<ClipCurve> curves;
};

/// The clips of one view, from a clip document:
///     {"clips": [{"name": "hintUp", "length": 0.5, "loop": false,
///                 "events": [{"time": 0.5, "function": "OnClipEvent", "string": "end"}],
///                 "curves": [{"path": "item", "property": "position",
///                             "keys": [[0, 0, 0, 0], [0.25, 0, 0.1, 0], [0.5, 0, 0, 0]]},
///                            {"path": "", "property": "rotationZ", "keys": [[0, 0], [0.1, 8]]}]}]}
/// A key is [time, x, y, z] ("position", "scale") or [time, degrees] ("rotationZ").
/// Broken clips, curves and keys are logged and dropped; a broken document gives null.
class AnimationClipSet {
 public:
  static std::shared_ptr<const AnimationClipSet> FromJson(const Json& json, std::string_view what);
  static std::shared_ptr<const AnimationClipSet> Parse(std::string_view text, std::string_view what);
  static std::shared_ptr<const AnimationClipSet> Load(const std::string& path);

  const std::vector<AnimationClip>& clips() const { return clips_; }
  const AnimationClip* Find(std::string_view name) const;
  void Add(AnimationClip clip);

 private:
  std::vector<AnimationClip> clips_;
};

/// Plays clips by name (one at a time): `Play(name)` starts the clip, a clip without loop stops at its
/// end, its key curves move their targets at each step (a clip that ends leaves them at its last keys, a
/// stopped one where they were), and its events call their handlers as the play head passes them (see
/// AnimationEventSink).
class ClipAnimation : public AnimatedComponent {
 public:
  /// The clip set's name in the AnimationLibrary, looked up when the component wakes and again at a play
  /// while it was not found (content may register its clips after the object was made); a play that still
  /// finds no set logs an error once.
  std::string clipSetName;
  /// The clip that Play() without a name plays, and that plays on its own when the component starts
  /// with `playAutomatically`.
  std::string clip;
  bool playAutomatically = true;
  float speed = 1.0f;

  /// Replaces the clip set; a clip playing goes on when the new set has it, and stops otherwise.
  void set_clips(std::shared_ptr<const AnimationClipSet> clips);
  /// Adds a clip of this component's own (before those of the set when names match).
  void AddClip(AnimationClip clip);
  const AnimationClip* GetClip(std::string_view name) const;

  /// Plays the default clip; false when there is none.
  bool Play();
  /// Stops any other clip and plays `name` from its start, or goes on when it is already playing.
  /// An unknown name is logged as a warning and gives false.
  bool Play(std::string_view name);
  /// Plays `name` from its start even when it is already playing.
  bool Restart(std::string_view name);
  void Stop();
  void Stop(std::string_view name);
  bool isPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const { return playing_ != nullptr && playing_->name == name; }
  /// The clip playing (empty when none) and its time in seconds.
  std::string playingClip() const { return playing_ ? playing_->name : std::string(); }
  float time() const { return static_cast<float>(time_); }

  AnimationEventSink& events() { return events_; }

  void Serialize(FieldSet& fields) override;

 protected:
  void Awake() override;
  void Start() override;
  void StepAnimation(float dt) override;
  /// Only a playing clip is stepped: a stopped one leaves the frame's list until the next play.
  bool NeedsStep() const override { return playing_ != nullptr; }

 private:
  /// Looks the clip set up while it is missing (the set may come after the object).
  void ResolveClipSet(bool report) const;
  void ApplyCurves(const AnimationClip& clip, float time);

  const AnimationClip* playing_ = nullptr;
  double time_ = 0.0;
  bool fresh_ = false;
  mutable std::shared_ptr<const AnimationClipSet> clips_;
  std::vector<AnimationClip> own_;
  AnimationEventSink events_;
  mutable bool missingReported_ = false;
};

}  // namespace Vantor::platform
