/*
 * Keeps one program-wide set of gesture options and an ordered list of pick cameras. Entries whose
 * camera reference has become empty are pruned before the list is read or changed.
 */
#include "platform/input/TouchGestures.h"

#include <algorithm>

namespace Vantor::platform {
namespace {

struct State {
  TouchGestureOptions options;
  std::vector<TouchGestures::PickCamera> cameras;
};

State& state() {
  static State s;
  return s;
}

void Prune() {
  std::erase_if(state().cameras, [](const TouchGestures::PickCamera& c) { return !c.camera; });
}

}  // namespace

TouchGestureOptions& TouchGestures::options() { return state().options; }

std::vector<TouchGestures::PickCamera> TouchGestures::cameras() {
  Prune();
  return state().cameras;
}

void TouchGestures::AddCamera(Object* camera, bool guiCamera) {
  if (camera == nullptr) return;
  Prune();
  for (PickCamera& listed : state().cameras) {
    // Adding a listed camera again only updates its flag and keeps its place.
    if (listed.camera.get() == camera) {
      listed.guiCamera = guiCamera;
      return;
    }
  }
  state().cameras.push_back(PickCamera{Ref<Object>(camera), guiCamera});
}

bool TouchGestures::RemoveCamera(int32_t index) {
  Prune();
  auto& list = state().cameras;
  // The index counts entries after pruning, so one remembered from earlier may have shifted.
  if (index < 0 || index >= static_cast<int32_t>(list.size())) return false;
  list.erase(list.begin() + index);
  return true;
}

bool TouchGestures::RemoveCamera(const Object* camera) {
  Prune();
  return std::erase_if(state().cameras, [camera](const PickCamera& c) { return c.camera.get() == camera; }) > 0;
}

// Assigns in place, so references obtained from options() stay valid and then show the defaults.
void TouchGestures::Reset() { state() = State{}; }

}  // namespace Vantor::platform
