/*
 * Keeps the shared lists of joined renderers and cameras and counts the changes to them. A
 * renderer stores its slot's index in registrySlot_, below zero while it is out, so joining and
 * leaving need no search; cameras are searched for instead. The version grows with each join or
 * leave that changes a list, and maskVersion with those of sprite masks, so a reader can compare
 * numbers to notice a change.
 */
#include "platform/render/RenderRegistry.h"

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/render/RenderList.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteMask.h"

namespace Vantor::platform {
namespace {

struct State {
  std::vector<RenderSlot> slots;  // a renderer knows its slot; leaving moves the last slot into the gap
  std::vector<Camera*> cameras;
  uint64_t version = 0;
  uint64_t maskVersion = 0;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

size_t RenderRegistry::rendererCount() { return state().slots.size(); }

// The index is not checked, and the reference holds only until a renderer next joins or leaves,
// which may move the slots.
RenderSlot& RenderRegistry::slotAt(size_t index) { return state().slots[index]; }

const std::vector<Camera*>& RenderRegistry::cameras() { return state().cameras; }

uint64_t RenderRegistry::version() { return state().version; }

uint64_t RenderRegistry::maskVersion() { return state().maskVersion; }

void RenderRegistry::Join(Renderer* renderer) {
  State& s = state();
  if (renderer->registrySlot_ >= 0) return;
  renderer->registrySlot_ = static_cast<int32_t>(s.slots.size());
  RenderSlot& slot = s.slots.emplace_back();
  slot.renderer = renderer;
  ++s.version;
  if (dynamic_cast<SpriteMask*>(renderer) != nullptr) ++s.maskVersion;
}

void RenderRegistry::Leave(Renderer* renderer) {
  State& s = state();
  const int32_t index = renderer->registrySlot_;
  if (index < 0) return;
  renderer->registrySlot_ = -1;
  auto at = static_cast<size_t>(index);
  // With slots 0 to 3, removing 1 moves slot 3 there and gives its renderer the new index 1. When
  // the last slot leaves it is just popped, which avoids moving it onto itself.
  if (at + 1 != s.slots.size()) {
    s.slots[at] = std::move(s.slots.back());
    s.slots[at].renderer->registrySlot_ = index;
  }
  s.slots.pop_back();
  ++s.version;
  if (dynamic_cast<SpriteMask*>(renderer) != nullptr) ++s.maskVersion;
}

void RenderRegistry::Join(Camera* camera) {
  State& s = state();
  if (std::find(s.cameras.begin(), s.cameras.end(), camera) != s.cameras.end()) return;
  s.cameras.push_back(camera);
  ++s.version;
}

void RenderRegistry::Leave(Camera* camera) {
  State& s = state();
  const size_t before = s.cameras.size();
  std::erase(s.cameras, camera);
  if (s.cameras.size() != before) ++s.version;
}

}  // namespace Vantor::platform
