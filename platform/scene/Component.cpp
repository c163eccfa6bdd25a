/*
 * Forwards object-level queries to the owning scene object and reports changes that affect frame
 * hooks to the world, which acts on them.
 */
#include "platform/scene/Component.h"

#include <typeinfo>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"

namespace Vantor::platform {

Component::~Component() = default;

void Component::FollowObjectName() { FollowName(*object_); }

void Component::NoteBaseHook(uint8_t hook) {
  baseHooks_ |= hook;
  // typeid of the dereferenced object gives the concrete class, so the world learns which type
  // left the hook to the base.
  World::Get().NoteBaseHooks(typeid(*this), hook);
}

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::tag() const { return object_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return object_->CompareTag(tag); }

void Component::set_enabled(bool enabled) {
  // Transforms cannot be switched off, and an unchanged value causes no refresh.
  if (enabled_ == enabled || isTransform_) return;
  enabled_ = enabled;
  World::Get().RefreshComponent(this);
}

// The null check covers a component not attached to an object.
bool Component::isDestroying() const { return destroyRequested_ || (object_ != nullptr && object_->isDestroying()); }

std::string_view Component::typeName() const { return ComponentRegistry::NameOf(*this); }

void Component::Serialize(FieldSet& fields) { (void)fields; }

// Replaces in place, so each name has at most one entry.
void Component::OnMessage(std::string name, MessageHandler handler) {
  for (auto& entry : messages_) {
    if (entry.first == name) {
      entry.second = std::move(handler);
      return;
    }
  }
  messages_.emplace_back(std::move(name), std::move(handler));
}

}  // namespace Vantor::platform
