#pragma once

#include <string>

#include "platform/core/Ref.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/Component.h"

#include "scene_effects/InteractGrassUtils.h"

namespace Vantor {

/// The scene's post-effect host, on the camera's object: puts the post effects on it at start, steps them
/// once per frame, and writes a debug line (on a TextMesh of a child, when there is one) with the active
/// effects, the requests and the passes recorded since the last frame; a changed line is also logged, at
/// most once a second.
class PostFXHost : public platform::Component {
 public:
  static constexpr const char* kTypeName = "PostFXHost";
  /// "post: <active effects> | requests N | passes <shader:pass ...>".
  const std::string& debugLine() const { return line_; }

 protected:
  void Start() override;
  void Update() override;

 private:
  std::string line_;
  std::string logged_;
  float loggedAt_ = -1.0f;
  size_t seen_ = 0;
};

/// Pushes the scene's grass field away from its object each frame, and grows the field at start when it
/// is empty.
class GrassPush : public platform::Component {
 public:
  static constexpr const char* kTypeName = "GrassPush";
  float power = 1.0f;
  int32_t range = 1;
  float lerp = 5.0f;
  void Serialize(platform::FieldSet& fields) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  platform::Ref<InteractGrassUtils> grass_;
};

}  // namespace Vantor
