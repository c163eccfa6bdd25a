/*
 * Loads named clips and plays one at a time on a scene object, moving transforms by keyed curves
 * and firing timed events. A clip comes from the component's own list or from a shared set found
 * by name, and playing_ points straight into whichever holds it, so changes to either list look
 * the clip up again by name. Restart sets the clip, its time and fresh_; StepAnimation then
 * advances the time, applies the curves and fires the events passed. Handlers may stop or restart
 * playback during a step, and playing_ and fresh_ are how the step notices.
 */
#include "platform/anim/ClipAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor::platform {
namespace {

// Limits the work of one step when a looping clip is very short and the frame long.
constexpr int32_t kMaxLoopsPerStep = 64;

// Fills `curve` and returns whether to keep it. A broken key is skipped on its own; an unknown
// property or a curve left without keys loses the whole curve.
bool ReadCurve(const Json& c, std::string_view what, const std::string& clipName, ClipCurve& curve) {
  curve.path = JsonUtils::GetString(c, "path");
  const std::string property = JsonUtils::GetString(c, "property");
  // Numbers per key after the time: three for a vector, one for an angle.
  size_t width = 3;
  if (property == "position") {
    curve.property = ClipCurveProperty::LocalPosition;
  } else if (property == "scale") {
    curve.property = ClipCurveProperty::LocalScale;
  } else if (property == "rotationZ") {
    curve.property = ClipCurveProperty::RotationZ;
    width = 1;
  } else {
    Log::Error(std::string(what) + ": clip \"" + clipName + "\" has a curve of unknown property \"" + property +
               "\"; it is dropped");
    return false;
  }
  const Json* keys = JsonUtils::Find(c, "keys");
  if (!keys || !keys->is_array()) {
    Log::Error(std::string(what) + ": clip \"" + clipName + "\" has a curve without keys; it is dropped");
    return false;
  }
  for (const Json& k : *keys) {
    // A position key has four entries, as in [0.5, 1, 2, 3], and a rotationZ key two, as in [0.5,
    // 90]. Size and types are checked before the values are read below.
    bool numbers = k.is_array() && k.size() == width + 1;
    for (size_t i = 0; numbers && i < k.size(); ++i) numbers = k[i].is_number();
    if (!numbers) {
      Log::Error(std::string(what) + ": clip \"" + clipName + "\" has a broken key; it is dropped");
      continue;
    }
    ClipKey key;
    key.time = k[0].get<float>();
    // For rotationZ the angle travels in x, where ApplyCurves picks it up.
    key.value.x = k[1].get<float>();
    if (width == 3) key.value = {k[1].get<float>(), k[2].get<float>(), k[3].get<float>()};
    curve.keys.push_back(key);
  }
  // Evaluate needs keys in time order. Two keys at the same time keep their document order and
  // make a jump: at that very time the earlier value applies, after it the later one.
  std::stable_sort(curve.keys.begin(), curve.keys.end(),
                   [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  return !curve.keys.empty();
}

}  // namespace

Vector3 ClipCurve::Evaluate(float time) const {
  if (keys.empty()) return Vector3::zero();
  // Holds the first value up to the first key; the negated test sends a NaN time here too.
  if (!(time > keys.front().time)) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const ClipKey& a = keys[i - 1];
    const ClipKey& b = keys[i];
    if (time > b.time) continue;
    const float span = b.time - a.time;
    const float t = span > 0.0f ? (time - a.time) / span : 1.0f;
    // Linear between neighbours: with x = 10 at time 1 and x = 20 at time 3, time 2.5 gives t =
    // 0.75 and x = 17.5.
    return a.value + (b.value - a.value) * t;
  }
  return keys.back().value;
}

// Null only when there is no "clips" array; broken clips, curves and keys are logged and left out
// of the set. Events need no sorting here, as Add does it.
std::shared_ptr<const AnimationClipSet> AnimationClipSet::FromJson(const Json& json, std::string_view what) {
  const Json* clips = JsonUtils::Find(json, "clips");
  if (!clips || !clips->is_array()) {
    Log::Error(std::string(what) + ": a clip document needs a \"clips\" array");
    return nullptr;
  }
  auto set = std::make_shared<AnimationClipSet>();
  for (const Json& c : *clips) {
    AnimationClip clip;
    clip.name = JsonUtils::GetString(c, "name");
    if (clip.name.empty()) {
      Log::Error(std::string(what) + ": a clip without a name is dropped");
      continue;
    }
    // A clip that gives no length gets 0, so it ends on its first step even if marked as looping.
    clip.length = JsonUtils::Get<float>(c, "length", 0.0f);
    if (!(clip.length >= 0.0f)) {
      Log::Error(std::string(what) + ": clip \"" + clip.name + "\" has a negative length; 0 is used");
      clip.length = 0.0f;
    }
    clip.loop = JsonUtils::Get<bool>(c, "loop", false);
    if (const Json* events = JsonUtils::Find(c, "events"); events && events->is_array())
      for (const Json& e : *events) clip.events.push_back(AnimationEvent::FromJson(e, what));
    if (const Json* curves = JsonUtils::Find(c, "curves"); curves && curves->is_array()) {
      for (const Json& entry : *curves) {
        ClipCurve curve;
        if (ReadCurve(entry, what, clip.name, curve)) clip.curves.push_back(std::move(curve));
      }
    }
    set->Add(std::move(clip));
  }
  return set;
}

std::shared_ptr<const AnimationClipSet> AnimationClipSet::Parse(std::string_view text, std::string_view what) {
  auto json = JsonUtils::Parse(text, what);
  return json ? FromJson(*json, what) : nullptr;
}

std::shared_ptr<const AnimationClipSet> AnimationClipSet::Load(const std::string& path) {
  auto text = AnimationLibrary::ReadFile(path, "clip");
  return text ? Parse(*text, path) : nullptr;
}

// The pointer leads into the set's own storage: it is good while the set lives and is not added
// to.
const AnimationClip* AnimationClipSet::Find(std::string_view name) const {
  for (const AnimationClip& c : clips_)
    if (c.name == name) return &c;
  return nullptr;
}

// A clip with a name already present replaces the earlier one in its place, so the last of two
// duplicates in a document counts.
void AnimationClipSet::Add(AnimationClip clip) {
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  for (AnimationClip& c : clips_)
    if (c.name == clip.name) {
      c = std::move(clip);
      return;
    }
  clips_.push_back(std::move(clip));
}

void ClipAnimation::Serialize(FieldSet& fields) {
  fields.Field("clipSet", clipSetName);
  fields.Field("clip", clip);
  fields.Field("playAutomatically", playAutomatically);
  fields.Field("speed", speed);
  fields.Field("unscaledTime", unscaledTime);
}

// Stays silent about a missing set, because it may still be found when a clip is looked up or
// played.
void ClipAnimation::Awake() { ResolveClipSet(false); }

// Looks the set up late and keeps it once found. A missing set is reported once, and only when the
// caller asks for it; otherwise each lookup would try again without a message.
void ClipAnimation::ResolveClipSet(bool report) const {
  if (clips_ || clipSetName.empty()) return;
  clips_ = AnimationLibrary::FindClipSet(clipSetName);
  if (clips_ || !report || missingReported_) return;
  missingReported_ = true;
  Log::Error("ClipAnimation: no clip set named \"" + clipSetName + "\"");
}

void ClipAnimation::ApplyCurves(const AnimationClip& clip, float time) {
  for (const ClipCurve& curve : clip.curves) {
    // An empty path means this object's own transform. A path that leads nowhere skips its curve
    // and leaves the others working.
    Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
    if (target == nullptr) continue;
    const Vector3 value = curve.Evaluate(time);
    switch (curve.property) {
      case ClipCurveProperty::LocalPosition: target->set_localPosition(value); break;
      case ClipCurveProperty::LocalScale: target->set_localScale(value); break;
      case ClipCurveProperty::RotationZ: {
        // Reads the current angles first so that x and y keep their values.
        Vector3 euler = target->localEulerAngles();
        euler.z = value.x;
        target->set_localEulerAngles(euler);
        break;
      }
    }
  }
}

void ClipAnimation::Start() {
  // Does not interrupt a clip that code started before Start ran.
  if (playAutomatically && !clip.empty() && !playing_) Play(clip);
}

void ClipAnimation::set_clips(std::shared_ptr<const AnimationClipSet> clips) {
  // The name is copied first, since replacing the set may free the clip playing_ points to. A clip
  // of the same name in the new set goes on at the current time; without one, playback ends.
  std::string playingName = playingClip();
  clips_ = std::move(clips);
  if (playing_ != nullptr) playing_ = GetClip(playingName);
}

void ClipAnimation::AddClip(AnimationClip clip) {
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  // Growing the list may move the clips: keep what plays by name.
  std::string playingName = playingClip();
  bool replaced = false;
  for (AnimationClip& c : own_)
    if (c.name == clip.name) {
      c = std::move(clip);
      replaced = true;
      break;
    }
  if (!replaced) own_.push_back(std::move(clip));
  if (playing_ != nullptr) playing_ = GetClip(playingName);
}

// The component's own clips hide those of the same name in the set. A set not found earlier is
// looked for again here.
const AnimationClip* ClipAnimation::GetClip(std::string_view name) const {
  for (const AnimationClip& c : own_)
    if (c.name == name) return &c;
  ResolveClipSet(false);
  return clips_ ? clips_->Find(name) : nullptr;
}

bool ClipAnimation::Play() {
  if (clip.empty()) return false;
  return Play(clip);
}

// Leaves a clip that is already playing where it is and reports success; Restart is the way to
// begin again.
bool ClipAnimation::Play(std::string_view name) {
  if (IsPlaying(name)) return true;
  return Restart(name);
}

bool ClipAnimation::Restart(std::string_view name) {
  ResolveClipSet(true);
  // Looked up before anything changes, so an unknown name leaves the current clip playing.
  const AnimationClip* found = GetClip(name);
  if (found == nullptr) {
    Log::Warning("ClipAnimation: the clip \"" + std::string(name) + "\" could not be found");
    return false;
  }
  playing_ = found;
  time_ = 0.0;
  // Makes events at time 0 due on the first step, and tells a step in progress that playback began
  // anew, which the clip pointer alone cannot show when the same clip is restarted.
  fresh_ = true;
  // An idle component may have left the stepped list and would not advance without this.
  Wake();
  return true;
}

// Transforms stay as the curves last left them.
void ClipAnimation::Stop() {
  playing_ = nullptr;
  time_ = 0.0;
}

void ClipAnimation::Stop(std::string_view name) {
  if (IsPlaying(name)) Stop();
}

void ClipAnimation::StepAnimation(float dt) {
  if (playing_ == nullptr) return;
  Ref<ClipAnimation> self(this);
  const AnimationClip* clip = playing_;
  double from = time_;
  double to = from + static_cast<double>(dt) * speed;
  bool inclusive = fresh_;
  // Cleared before any handler runs; if it is set again during this step, a handler has called
  // Restart.
  fresh_ = false;
  if (to < from) return;  // no backward play
  // Stored before the events fire, so that a handler's Stop or Restart has the last word on the
  // time. For a looping clip it keeps growing and is not wrapped.
  time_ = to;
  // Fires the events after `a` up to and including `b`, plus those at `a` itself when `incl` is
  // set. False means the step must end at once, because the clip or the component is no longer
  // what it began with.
  auto fire = [&](double a, double b, bool incl) {
    for (const AnimationEvent& e : clip->events) {
      double t = e.time;
      if ((incl ? t >= a : t > a) && t <= b) {
        events_.Dispatch(e, &sceneObject());
        // A handler may stop or replace the clip, or destroy the component.
        if (!self || playing_ != clip || fresh_) return false;
      }
    }
    return true;
  };
  double length = clip->length;
  // Curves go first, so event handlers see the transforms of this frame.
  if (!clip->curves.empty()) {
    // A looping clip wraps: 2.5 s into a length of 1 shows 0.5. Others hold their end.
    const double at = !clip->loop || length <= 0.0 ? std::min(to, length) : std::fmod(to, length);
    ApplyCurves(*clip, static_cast<float>(at));
  }
  // A looping clip without length is handled here too, since the code below divides by the length.
  if (!clip->loop || length <= 0.0) {
    if (!fire(from, std::min(to, length), inclusive)) return;
    // Stops after the last events have fired: with length 1, a step from 0.9 to 1.2 fires those
    // after 0.9 up to 1 and then clears the clip.
    if (to >= length) Stop();
    return;
  }
  double loopStart = std::floor(from / length) * length;
  double cursor = from;
  // Walks the step loop by loop: with length 2, going from 1.5 to 4.5 covers 1.5 to 2, 0 to 2 and
  // 0 to 0.5 in clip time. Events in loops beyond the cap are not fired, though time_ has moved
  // past them.
  for (int32_t loops = 0; cursor < to && loops < kMaxLoopsPerStep; ++loops) {
    double loopEnd = loopStart + length;
    double segEnd = std::min(to, loopEnd);
    // A segment starting on a loop border includes time 0, so events there fire in each loop
    // walked.
    if (!fire(cursor - loopStart, segEnd - loopStart, inclusive || cursor == loopStart)) return;
    inclusive = false;
    cursor = segEnd;
    loopStart = loopEnd;
  }
}

}  // namespace Vantor::platform
