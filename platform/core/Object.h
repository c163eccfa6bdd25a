#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Vantor::platform {

class Object;

/// Shared between an object and every Ref to it; cleared when the object dies.
struct ObjectHandle {
  Object* object = nullptr;
};

/// Base of every engine object that game code may hold weakly (scene objects, components, assets).
/// Each object gets an instance id from 1, increasing, never reused in a run.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  int32_t GetInstanceID() const { return instanceId_; }
  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }

  /// False once the object has been destroyed (Refs read as null from then on).
  bool IsAlive() const { return handle_->object != nullptr; }

  const std::shared_ptr<ObjectHandle>& handle() const { return handle_; }

  /// Finds a live object by instance id; null when none.
  static Object* FindByInstanceID(int32_t id);

  /// The id the next object will get (tests use it to check the sequence).
  static int32_t PeekNextInstanceID();

 protected:
  /// Marks the object dead for every Ref before its memory goes away.
  /// The scene graph calls it when a deferred destroy completes.
  void MarkDestroyed();

 private:
  int32_t instanceId_;
  std::string name_;
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace Vantor::platform
