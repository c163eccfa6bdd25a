#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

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
  const std::string& name() const {
    if (follows_ != nullptr) return follows_->name();
    return lastingName_ != nullptr ? *lastingName_ : name_;
  }
  /// Gives the object a name of its own (one that followed another object's name stops following it).
  void set_name(std::string name) {
    name_ = std::move(name);
    lastingName_ = nullptr;
    follows_ = nullptr;
  }
  /// Names the object with a text that lasts the whole run (one of LastingName's), read in place: no copy.
  void set_lastingName(const std::string& name) {
    name_.clear();
    lastingName_ = &name;
    follows_ = nullptr;
  }
  /// The one lasting copy of a text: the same text gives the same copy, kept until the program ends (for the
  /// few names objects are made with over and over, as template copies).
  static const std::string& LastingName(std::string_view text);
  /// The lasting text the object is named with (set_lastingName), or null when it has a name of its own or
  /// reads another object's.
  const std::string* lastingName() const { return follows_ == nullptr ? lastingName_ : nullptr; }

  /// What the object is, for the scene graph's checks without a dynamic_cast.
  enum class Kind : uint8_t { Other, SceneObject, Component };
  Kind kind() const { return kind_; }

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
    follows_ = &source;
    lastingName_ = nullptr;
    name_.clear();
  }

  /// Set once by the constructors of the kinds the scene graph tells apart.
  void set_kind(Kind kind) { kind_ = kind; }

  /// Marks the object dead for every Ref before its memory goes away.
  /// The scene graph calls it when a deferred destroy completes.
  void MarkDestroyed();

  /// A destroyed object whose memory is kept for reuse comes to life again as a new object would: the next
  /// instance id, and a handle that no Ref of its former life holds (those keep reading null). The handle is
  /// kept when nothing else holds it. The name and the kind stay.
  void Revive();

 private:
  int32_t instanceId_;
  Kind kind_ = Kind::Other;
  std::string name_;
  const std::string* lastingName_ = nullptr;
  const Object* follows_ = nullptr;
  std::shared_ptr<ObjectHandle> handle_;
};

}  // namespace Vantor::platform
