#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class RenderTexture;

/// Which extra textures a camera makes while it renders (bits; effects read them).
enum class DepthTextureMode : int32_t { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

/// The engine's numbers for what a camera clears before drawing.
enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// A camera looks along its object's forward (+z). An orthographic one shows `orthographicSize` world units
/// above and below its centre, as wide as the aspect of its part of the screen allows; a perspective one
/// shows `fieldOfView` degrees from the bottom to the top of its view.
///
/// Spaces: world; viewport (0..1 across the camera's part of the screen, z = distance in front of the
/// camera); screen (pixels from the screen's bottom-left corner, y up, z = distance). The camera's scale
/// does not matter, only its position and rotation. The screen is Screen's (1080 × 1920 headless).
/// Perspective projection comes with the scenery; `orthographic` is kept for the day it does.
class Camera : public Component {
 public:
  /// Every culling-mask bit set: the camera sees all object layers.
  static constexpr int32_t Everything = -1;

  bool orthographic() const { return orthographic_; }
  void set_orthographic(bool on) { orthographic_ = on; }
  /// Half the view's height in world units; a value of 0 or less is refused (kept) with a warning.
  float orthographicSize() const { return orthographicSize_; }
  void set_orthographicSize(float size);
  float nearClipPlane() const { return near_; }
  void set_nearClipPlane(float distance) { near_ = distance; }
  float farClipPlane() const { return far_; }
  void set_farClipPlane(float distance) { far_ = distance; }
  /// Cameras draw in order of depth, the lowest first.
  float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }
  /// Bit n set: objects on layer n are seen (drawn and picked).
  int32_t cullingMask() const { return cullingMask_; }
  void set_cullingMask(int32_t mask) { cullingMask_ = mask; }
  bool Sees(int32_t layer) const;
  CameraClearFlags clearFlags() const { return clearFlags_; }
  void set_clearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
  Color backgroundColor() const { return background_; }
  void set_backgroundColor(Color color) { background_ = color; }
  /// The camera's part of the screen in viewport units ((0, 0, 1, 1): all of it).
  Rect rect() const { return rect_; }
  void set_rect(Rect rect) { rect_ = rect; }
  /// Degrees from the bottom to the top of a perspective view (60 by default); kept within [0.00001, 179].
  float fieldOfView() const { return fieldOfView_; }
  void set_fieldOfView(float degrees);
  int32_t depthTextureMode() const { return depthTextureMode_; }
  void set_depthTextureMode(int32_t mode) { depthTextureMode_ = mode; }
  /// The render texture the camera draws into; null draws to the screen.
  const std::shared_ptr<RenderTexture>& targetTexture() const { return targetTexture_; }
  void set_targetTexture(std::shared_ptr<RenderTexture> texture) { targetTexture_ = std::move(texture); }

  /// World to view space (camera at the origin looking down -z); the hand-set one while there is one.
  Matrix4x4 worldToCameraMatrix() const;
  void set_worldToCameraMatrix(const Matrix4x4& matrix) { worldToCamera_ = matrix; }
  void ResetWorldToCameraMatrix() { worldToCamera_.reset(); }
  /// The inverse of worldToCameraMatrix.
  Matrix4x4 cameraToWorldMatrix() const { return worldToCameraMatrix().inverse(); }
  /// View space to clip space (depth -1 at the near plane, 1 at the far one); the hand-set one while set.
  Matrix4x4 projectionMatrix() const;
  void set_projectionMatrix(const Matrix4x4& matrix) { projection_ = matrix; }
  void ResetProjectionMatrix() { projection_.reset(); }

  /// Renders once now: records the render with this camera's target, culling mask and the culling
  /// inversion in force, after the pre-render callbacks of the camera's components and the will-render
  /// callbacks of the renderers it sees, then hands the image to the enabled image effects on the camera's
  /// object (RenderCallbacks.h).
  void Render();
  /// The same with every renderer drawn by `shader` in place of its own (`replacementTag` recorded as given).
  void RenderWithShader(std::string_view shader, std::string_view replacementTag);
  /// Runs an image effect that lives on another object after this camera's own ones (RenderCallbacks.h),
  /// while it is enabled; attached once, dropped when destroyed or detached.
  void AttachImageEffect(Component& effect);
  void DetachImageEffect(const Component& effect);

  /// Takes every setting of `other` (projection, clip planes, depth, culling, clear, rect, field of view,
  /// depth texture mode, target texture, hand-set matrices); not its placement or enabled state.
  void CopyFrom(const Camera& other);

  /// The camera's part of the screen in pixels.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  /// Width over height of pixelRect.
  float aspect() const;
  /// Screen pixels per world unit (orthographic; a perspective camera's at a distance of 1).
  float pixelsPerUnit() const;
  /// Screen pixels per world unit at `distance` in front of the camera (the same everywhere when
  /// orthographic); 0 at or behind the camera.
  float PixelsPerUnitAt(float distance) const;
  /// The world rectangle the camera shows (on any plane it faces, when it is not turned about x or y).
  Rect worldRect() const;

  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  /// A world point as the camera's own space: x right, y up, z forward from the camera's position.
  Vector3 WorldToCameraPoint(Vector3 world) const;

  /// The enabled camera tagged "MainCamera" on an active object (the first made), or null.
  static Camera* main();
  /// The enabled camera on the first active object with that tag ("UICamera" for the interface), or null.
  static Camera* FindByTag(std::string_view tag);
  /// Every enabled camera on an active object, by depth (equal depths in creation order).
  static std::vector<Camera*> allCameras();

  void Serialize(FieldSet& fields) override;

  ~Camera() override;

 protected:
  /// The camera joins the render list while enabled on an active object.
  void OnEnable() override;
  void OnDisable() override;

 private:
  void RunImageEffects(const std::vector<Ref<Component>>& effects, std::shared_ptr<RenderTexture> source);

  bool orthographic_ = true;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
  int32_t cullingMask_ = Everything;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color background_ = Color(0.19f, 0.3f, 0.47f, 0.0f);
  Rect rect_ = Rect(0, 0, 1, 1);
  float fieldOfView_ = 60.0f;
  int32_t depthTextureMode_ = 0;
  std::shared_ptr<RenderTexture> targetTexture_;
  std::optional<Matrix4x4> worldToCamera_;
  std::optional<Matrix4x4> projection_;
  std::vector<Ref<Component>> attachedEffects_;
};

}  // namespace Vantor::platform
