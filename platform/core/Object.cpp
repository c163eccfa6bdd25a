#include "platform/core/Object.h"

#include <unordered_map>

namespace Vantor::platform {
namespace {

struct Registry {
  int32_t nextId = 1;
  std::unordered_map<int32_t, Object*> live;  // look-ups only, never iterated
};

Registry& registry() {
  static Registry instance;
  return instance;
}

}  // namespace

Object::Object() : instanceId_(registry().nextId++), handle_(std::make_shared<ObjectHandle>()) {
  handle_->object = this;
  registry().live.emplace(instanceId_, this);
}

Object::~Object() { MarkDestroyed(); }

void Object::MarkDestroyed() {
  if (handle_->object == nullptr) return;
  handle_->object = nullptr;
  registry().live.erase(instanceId_);
}

Object* Object::FindByInstanceID(int32_t id) {
  auto& live = registry().live;
  auto it = live.find(id);
  return it == live.end() ? nullptr : it->second;
}

int32_t Object::PeekNextInstanceID() { return registry().nextId; }

}  // namespace Vantor::platform
