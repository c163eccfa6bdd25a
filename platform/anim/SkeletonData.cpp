/*
 * Builds a table of named animations, with their lengths and timed events, from a JSON document.
 * `Load` reads the text and passes it to `Parse`, which passes the parsed tree to `FromJson`; a
 * failure at one of these steps gives null. Single bad animations do not fail the document: they
 * are dropped or corrected with a log entry. `Add` keeps names unique and events in time order,
 * which the player relies on when it queues events in stored order.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>

#include "platform/anim/AnimationLibrary.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"

namespace Vantor::platform {

std::shared_ptr<const SkeletonData> SkeletonData::FromJson(const Json& json, std::string_view what) {
  const Json* animations = JsonUtils::Find(json, "animations");
  if (!animations || !animations->is_array()) {
    Log::Error(std::string(what) + ": skeleton data needs an \"animations\" array");
    return nullptr;
  }
  auto data = std::make_shared<SkeletonData>();
  for (const Json& a : *animations) {
    Animation animation;
    animation.name = JsonUtils::GetString(a, "name");
    if (animation.name.empty()) {
      Log::Error(std::string(what) + ": an animation without a name is dropped");
      continue;
    }
    animation.duration = JsonUtils::Get<float>(a, "duration", 0.0f);
    // Written as a negated test so that NaN, which fails every comparison, is also replaced by 0.
    if (!(animation.duration >= 0.0f)) {
      Log::Error(std::string(what) + ": animation \"" + animation.name + "\" has a negative duration; 0 is used");
      animation.duration = 0.0f;
    }
    if (const Json* events = JsonUtils::Find(a, "events"); events && events->is_array()) {
      for (const Json& e : *events) {
        SkeletonEvent event;
        event.name = JsonUtils::GetString(e, "name");
        // A negative time is raised to 0, since the player never looks before the start of an
        // animation.
        event.time = std::max(0.0f, JsonUtils::Get<float>(e, "time", 0.0f));
        event.intValue = JsonUtils::Get<int32_t>(e, "int", 0);
        event.floatValue = JsonUtils::Get<float>(e, "float", 0.0f);
        event.stringValue = JsonUtils::GetString(e, "string");
        animation.events.push_back(std::move(event));
      }
    }
    data->Add(std::move(animation));
  }
  return data;
}

std::shared_ptr<const SkeletonData> SkeletonData::Parse(std::string_view text, std::string_view what) {
  auto json = JsonUtils::Parse(text, what);
  return json ? FromJson(*json, what) : nullptr;
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(const std::string& path) {
  auto text = AnimationLibrary::ReadFile(path, "skeleton data");
  return text ? Parse(*text, path) : nullptr;
}

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const Animation& a : animations_)
    if (a.name == name) return &a;
  return nullptr;
}

void SkeletonData::Add(Animation animation) {
  // The stable sort keeps events that share a time in document order, which is also the order
  // listeners hear them in.
  std::stable_sort(animation.events.begin(), animation.events.end(),
                   [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
  // A repeated name replaces the earlier animation in its place, so the last one in a document
  // wins. Adding can change or move stored animations, so a pointer from `FindAnimation` should
  // not be held across it.
  for (Animation& a : animations_)
    if (a.name == animation.name) {
      a = std::move(animation);
      return;
    }
  animations_.push_back(std::move(animation));
}

}  // namespace Vantor::platform
