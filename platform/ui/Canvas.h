#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/presenter/DrawList.h"
#include "platform/render/Camera.h"
#include "platform/scene/Component.h"

namespace Vantor::platform {

class RectTransform;

/// Where a canvas draws: over everything in screen pixels, in front of a camera (the interface camera) at
/// its plane distance, or as an object in the world seen by a camera.
enum class RenderMode : int32_t { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of an interface tree: the graphics below it are drawn together in hierarchy order (later siblings
/// on top) and their canvas decides where that batch falls among everything else.
///
/// A root canvas in a screen-space mode fills its screen area: the whole screen for an overlay, the camera's
/// part of the screen in camera mode (a camera mode canvas without a camera acts as an overlay). Its rectangle
/// is that area divided by the scale factor, which a CanvasScaler on the same object sets. An overlay canvas's
/// world space is screen pixels; a camera canvas stands `planeDistance` in front of its camera, facing it.
///
/// Draw order among canvases: overlays after every camera; camera and world canvases with their camera's
/// items by sorting layer, order in layer and distance. Then sorting layer, then sorting order; equal keys
/// keep the order in which the canvases were made. A nested canvas draws with its root's key unless it
/// overrides the sorting.
class Canvas : public Component {
 public:
  RenderMode renderMode() const { return renderMode_; }
  void set_renderMode(RenderMode mode) { renderMode_ = mode; }
  /// The camera of camera and world canvases (the main camera for a world canvas without one).
  Camera* worldCamera() const { return worldCamera_.get(); }
  void set_worldCamera(Camera* camera) { worldCamera_ = camera; }
  float planeDistance() const { return planeDistance_; }
  void set_planeDistance(float distance) { planeDistance_ = distance; }

  int32_t sortingOrder() const { return sortingOrder_; }
  void set_sortingOrder(int32_t order) { sortingOrder_ = order; }
  /// Only for nested canvases: draw with their own layer and order instead of the root's.
  bool overrideSorting() const { return overrideSorting_; }
  void set_overrideSorting(bool on) { overrideSorting_ = on; }
  int32_t sortingLayerID() const { return sortingLayerID_; }
  void set_sortingLayerID(int32_t id);
  std::string sortingLayerName() const;
  /// An unknown name is logged and Default used.
  void set_sortingLayerName(std::string_view name);

  /// Canvas units to screen pixels of a root canvas in a screen-space mode (1 unless a scaler sets it).
  float scaleFactor() const { return scaleFactor_; }
  /// Values of 0 or less (or not finite) are refused with a warning.
  void set_scaleFactor(float factor);
  /// Sprite pixels per canvas unit at a sprite's own pixels per unit (sliced borders, native sizes).
  float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
  void set_referencePixelsPerUnit(float value);

  /// No enabled canvas above it.
  bool isRootCanvas() const;
  /// The top canvas of its tree (itself for a root).
  Canvas* rootCanvas() const;
  /// The canvas whose sorting this one's graphics use: itself for roots and overriding ones, else the
  /// nearest such canvas above.
  const Canvas& sortingCanvas() const;
  /// The camera that draws this canvas and turns pointer positions into it; null for an overlay.
  Camera* eventCamera() const;
  /// True when the canvas draws in screen pixels without a camera.
  bool isOverlay() const { return eventCamera() == nullptr && rootCanvas()->renderMode_ != RenderMode::WorldSpace; }
  /// The screen pixels a root screen-space canvas covers.
  Rect pixelRect() const;

  /// The key of the items drawn with this canvas's sorting.
  SortKey sortKey() const;

  /// Fits a root screen-space canvas to its screen area and scale (a CanvasScaler on the object sets the
  /// scale first). Cheap when nothing changed; the interface system calls it every frame.
  void Refresh();

  /// The enabled canvases on active objects, in the order they were made.
  static std::vector<Canvas*> allCanvases();

  void Serialize(FieldSet& fields) override;

 protected:
  void OnEnable() override;

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
  Ref<Camera> worldCamera_;
  float planeDistance_ = 100.0f;
  int32_t sortingOrder_ = 0;
  bool overrideSorting_ = false;
  int32_t sortingLayerID_ = 0;
  float scaleFactor_ = 1.0f;
  float referencePixelsPerUnit_ = 100.0f;
};

}  // namespace Vantor::platform
