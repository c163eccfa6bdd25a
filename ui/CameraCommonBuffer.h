#pragma once

#include <memory>

#include "platform/core/Ref.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RawImage.h"

namespace Vantor {

/// A camera that renders the scene behind the interface into a half-size buffer, which grabbing
/// materials read ("_GrabScreenTexture"). It rides along with `FollowCamera`.
class CameraCommonBuffer : public platform::Component {
 public:
  static void Register();
  /// The live one, or null.
  static CameraCommonBuffer* Instance();

  /// The buffer: half the camera's pixel size, 16-bit depth, the default format. Null before creation.
  const std::shared_ptr<platform::RenderTexture>& target() const { return target_; }

  void Serialize(platform::FieldSet& fields) override;

  platform::Ref<platform::Transform> FollowCamera;
  /// Shows the buffer when set (for checking it by eye).
  platform::Ref<platform::RawImage> testRawImage;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<platform::RenderTexture> target_;
  platform::Vector3 followed_;
  bool hasFollowed_ = false;
};

/// Hands the common buffer to its renderer's material as "_GrabScreenTexture" at start.
class GrabTextureInstance : public platform::Component {
 public:
  static void Register();
  static constexpr const char* kGrabTexture = "_GrabScreenTexture";

 protected:
  void Start() override;
};

}  // namespace Vantor
