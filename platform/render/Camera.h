#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

/// The engine's numbers for what a camera clears before drawing.
enum class CameraClearFlags : int32_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// An orthographic camera: it looks along its object's forward (+z) and shows `orthographicSize` world
/// units above and below its centre, as wide as the aspect of its part of the screen allows.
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

  /// The camera's part of the screen in pixels.
  Rect pixelRect() const;
  float pixelWidth() const { return pixelRect().width; }
  float pixelHeight() const { return pixelRect().height; }
  /// Width over height of pixelRect.
  float aspect() const;
  /// Screen pixels per world unit.
  float pixelsPerUnit() const;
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
  bool orthographic_ = true;
  float orthographicSize_ = 5.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  float depth_ = 0.0f;
  int32_t cullingMask_ = Everything;
  CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
  Color background_ = Color(0.19f, 0.3f, 0.47f, 0.0f);
  Rect rect_ = Rect(0, 0, 1, 1);
};

}  // namespace Vantor::platform
