/*
 * Keeps three process-wide maps of shared, read-only animation documents, one for each kind, so
 * the same name may be used once in each. The Add functions overwrite, the Find functions return
 * null for an unknown name, and ReadFile only loads text without registering it. The maps have no
 * lock, so calls from several threads need outside ordering.
 */
#include "platform/anim/AnimationLibrary.h"

#include <map>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

// The transparent std::less<> lets a string_view be looked up without building a std::string.
struct Store {
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
  std::map<std::string, std::shared_ptr<const AnimationClipSet>, std::less<>> clipSets;
  std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> skeletons;
};

// Built on first call, so it is ready even for code that runs during static initialisation.
Store& store() {
  static Store s;
  return s;
}

// The pointer is returned by value, so a caller's document outlives its replacement or Clear.
template <class Map>
auto FindIn(const Map& map, std::string_view name) -> typename Map::mapped_type {
  auto it = map.find(name);
  return it == map.end() ? nullptr : it->second;
}

}  // namespace

void AnimationLibrary::AddController(std::string name, std::shared_ptr<const AnimatorController> controller) {
  store().controllers[std::move(name)] = std::move(controller);
}
std::shared_ptr<const AnimatorController> AnimationLibrary::FindController(std::string_view name) {
  return FindIn(store().controllers, name);
}
void AnimationLibrary::AddClipSet(std::string name, std::shared_ptr<const AnimationClipSet> clips) {
  store().clipSets[std::move(name)] = std::move(clips);
}
std::shared_ptr<const AnimationClipSet> AnimationLibrary::FindClipSet(std::string_view name) {
  return FindIn(store().clipSets, name);
}
void AnimationLibrary::AddSkeleton(std::string name, std::shared_ptr<const SkeletonData> data) {
  store().skeletons[std::move(name)] = std::move(data);
}
std::shared_ptr<const SkeletonData> AnimationLibrary::FindSkeleton(std::string_view name) {
  return FindIn(store().skeletons, name);
}
void AnimationLibrary::Clear() { store() = Store{}; }

std::optional<std::string> AnimationLibrary::ReadFile(const std::string& path, std::string_view kind) {
  auto text = ReadWholeFile(path);
  if (!text) Log::Error(path + ": " + std::string(kind) + " file not found");
  return text;
}

}  // namespace Vantor::platform
