#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/SmallBlocks.h"

namespace Vantor::platform {

class Object;

/// Shared between an object and every Ref to it; cleared when the object dies.
struct ObjectHandle {
  Object* object = nullptr;
};

/// Base of every engine object that game code may hold weakly (scene objects, components, assets).
/// Each object gets an instance id from 1, increasing, never reused in a run. Objects come and go in bursts
/// (a board's pieces), so their memory comes from the small-block free lists.
class Object : public SmallBlockAllocated {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int32_t GetInstanceID() const { return instanceId_; }
  const std::string& name() const { return nameSource_ != nullptr ? *nameSource_ : name_; }
  /// Gives the object a name of its own (one that followed another object's name stops following it).
  void set_name(std::string name) {
    name_ = std::move(name);
    nameSource_ = nullptr;
  }

  /// False once the object has been destroyed (Refs read as null from then on).
  bool IsAlive() const { return handle_->object != nullptr; }

  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

  /// Finds a live object by instance id; null when none.
  static Object* FindByInstanceID(int32_t id);

  /// The id the next object will get (tests use it to check the sequence).
  static int32_t PeekNextInstanceID();

 protected:
  /// From now on the name reads as `source`'s name (a component is named as its scene object), without a copy;
  /// `source` must outlive this object or be unfollowed first (set_name, or following another).
  void FollowName(const Object& source) {
    nameSource_ = &source.name_;
    name_.clear();
  }

  /// Marks the object dead for every Ref before its memory goes away.
  /// The scene graph calls it when a deferred destroy completes.
  void MarkDestroyed();

 private:
  int32_t instanceId_;
  std::string name_;
  const std::string* nameSource_ = nullptr;
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace Vantor::platform
