#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Bounds.h"
#include "platform/core/Color.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector.h"

namespace Vantor::platform {
class Button;
class Camera;
class Canvas;
class Graphic;
class Image;
class Material;
class RectTransform;
class SceneObject;
class Slider;
class Sprite;
class Text;
class Texture2D;
class Transform;
}  // namespace Vantor::platform

namespace Vantor {

/// Helpers of the script-driven screens: the interface canvas and cameras, conversions between screen,
/// world, viewport and interface space, layout next to other rectangles, keeping a panel on screen, pivots
/// and sizes, image blending and alpha hit tests, and listeners.
///
/// The reference objects are looked up by name or tag on every call (nothing is cached): the master canvas
/// "Canvas - MasterCanvas", the interface camera on its child "Camera", the tagged interface camera
/// "UICamera", the main camera, the scene camera (the 3D camera controller's, see SetSceneCameraSource)
/// and the event system "EventSystem". A missing rectangle, image or texture makes an operation do nothing.
class InterfaceUtils {
 public:
  // Layout bits of AutoLayout with two rectangles; per axis the first bit in the order of the steps wins.
  static constexpr int32_t LAYOUT_LEFT_INSIDE = 1;
  static constexpr int32_t LAYOUT_RIGHT_INSIDE = 2;
  static constexpr int32_t LAYOUT_TOP_INSIDE = 4;
  static constexpr int32_t LAYOUT_BOTTOM_INSIDE = 8;
  static constexpr int32_t LAYOUT_CENTER_X = 16;
  static constexpr int32_t LAYOUT_CENTER_Y = 32;
  static constexpr int32_t LAYOUT_LEFT_OUTSIDE = 64;
  static constexpr int32_t LAYOUT_RIGHT_OUTSIDE = 128;
  static constexpr int32_t LAYOUT_TOP_OUTSIDE = 256;
  static constexpr int32_t LAYOUT_BOTTOM_OUTSIDE = 512;

  static constexpr const char* kUICameraTag = "UICamera";
  static constexpr const char* kMasterCanvasName = "Canvas - MasterCanvas";
  static constexpr const char* kCanvasCameraName = "Camera";
  static constexpr const char* kEventSystemName = "EventSystem";
  static constexpr const char* kGrayMaterialPath = "Assets/GameResources/UI/mat/UIGray.mat";
  static constexpr const char* kMaskNotReadable =
      "Mask texture not readable, set your sprite to Texture Type 'Advanced' and check 'Read/Write Enabled'";
  /// SetCanvasLayer's order that keeps the canvas's sorting order.
  static constexpr int32_t kKeepOrder = 9999;
  static constexpr platform::Vector2 kReferenceUISize{1080.0f, 1920.0f};

  // Canvas and cameras.

  /// The master canvas, or null.
  static platform::SceneObject* GetCanvasRoot();
  /// The camera on the master canvas's child "Camera", or null.
  static platform::Camera* GetCanvasCamera();
  /// The interface camera (tagged "UICamera"), or null when the scene has none.
  static platform::Camera* GetUICamera();
  /// The 3D scene's camera: what the source set by the camera controller answers, else (no source, or no
  /// camera controller in the scene) the main camera.
  static platform::Camera* GetSceneCamera();
  /// The camera controller hands its camera over here; an empty function goes back to the main camera.
  static void SetSceneCameraSource(std::function<platform::Camera*()> source);

  /// The master canvas's rectangle size; (1, 1) when the master canvas has no rectangle. Without a master
  /// canvas (the board played on its own) the size set by SetUISize, the 1080 x 1920 reference by default.
  static platform::Vector2 GetUISize();
  /// Sizes with a side of 0 or less are refused (logged) and leave the size as it was.
  static void SetUISize(platform::Vector2 size);
  /// Back to the reference canvas.
  static void ResetUISize();
  /// With the master canvas's scaler, max(reference height / screen height, reference width / screen width);
  /// 1 without a scaler.
  static float GetCanvasScaleValue();
  static void SetMainCameraDepth(int32_t depth);

  // Conversions. Screen points are pixels from the bottom left. A local point of a screen point that misses
  // the rectangle's plane is (0, 0).

  static platform::Vector2 ScreenToUIPoint(platform::Transform* transform, float screenX, float screenY);
  static platform::Vector3 ScreenToWorld(platform::Transform* transform, float screenX, float screenY);
  static platform::Vector2 WorldToScreenPoint(float worldX, float worldY);
  static platform::Vector2 UIToScreenPos(platform::Transform* transform);
  static platform::Vector2 MainCameraWorldToScreenPoint(float worldX, float worldY, float worldZ);
  static platform::Vector2 SceneObjectToScreenPoint(platform::SceneObject* sceneObject);
  static platform::Vector2 TransformToScreenPoint(platform::Transform* transform);
  /// A board-space world point to the main camera's viewport. Without a main camera: logged, zero.
  static platform::Vector3 WorldToViewportPoint(platform::Vector3 world);
  static platform::Vector3 WorldToViewportPoint(float worldX, float worldY, float worldZ) {
    return WorldToViewportPoint(platform::Vector3{worldX, worldY, worldZ});
  }
  /// A viewport point (z: distance from the camera) to the interface camera's world space. Without an
  /// interface camera: logged, zero.
  static platform::Vector3 ViewportToUIWorldPoint(platform::Vector3 viewport);
  static platform::Vector3 ViewportToUIWorldPoint(float x, float y, float z) {
    return ViewportToUIWorldPoint(platform::Vector3{x, y, z});
  }
  static platform::Vector2 TransformToUILocalPoint(platform::Transform* toParent, platform::Transform* fromTranstform);
  static platform::Vector2 MainCameraTransformToUILocalPoint(platform::Transform* toParent,
                                                             platform::Transform* fromTranstform);
  /// Without a tagged interface camera the point unchanged.
  static platform::Vector3 MainCameraPosToUICameraPos(platform::Vector3 pos);
  static platform::Vector2 FromPointToTransformPoint(platform::Transform* rectTransform1, float x, float y,
                                                     platform::Transform* targetRectTransform);
  /// Moves only when the screen point lands on the parent's plane.
  static void SetUIPosition(platform::Transform* transform, float globalX, float globalY, float globalZ, float offsetX,
                            float offsetY);

  // Layout.

  /// Moves transform1 relative to transform2 by the layout bits, then by the offset in its local space.
  static void AutoLayout(platform::Transform* transform1, platform::Transform* transform2, int32_t layout,
                         float offsetX, float offsetY);
  /// Places a rectangle beside a world-space target seen by the scene camera, kept within the canvas's height.
  static void AutoLayout(platform::Transform* transform, float targetX, float targetY, float targetZ, float distance);
  /// Pushes the target back inside the screen; true when the push was not negligible.
  static bool UIAreaLimit(platform::Transform* target);
  /// The vertical normalised position that brings the item's centre to the middle of the viewport, or
  /// `current` when the content is not taller than the viewport (nothing to scroll).
  static float ScrollVerticalToItem(platform::RectTransform* content, platform::RectTransform* viewport,
                                    platform::Transform* itemTransform, float current);
  static bool CheckBoundsContains(platform::Transform* rectTransform1, platform::Transform* rectTransform2);
  static platform::Bounds CalculateWorldBounds(platform::Transform* content);
  /// Widens min and max by the world corners of content and of every descendant, in order.
  static void GetRect(platform::Transform* content, platform::Vector2& min, platform::Vector2& max);
  /// min and max start at (0, 0) and take the world corners of content alone.
  static void GetWorldCorners(platform::Transform* content, platform::Vector2& min, platform::Vector2& max);
  /// Throws std::out_of_range "Invalid Vector2 index!" for an axis other than 0 or 1.
  static void SetPivotSmart(platform::RectTransform* rect, float value, int32_t axis, bool parentSpace);
  static void SetPivotWithoutChangePos(platform::Transform* rectTransform, platform::Vector2 pivot);

  static void SetWindthAndHeight(platform::Transform* rectTrans, platform::Vector2 size);
  static void SetWindthAndHeight(platform::Transform* rectTrans, float width, float height);
  /// Only a width above 0 is taken.
  static void SetRectTransformWidth(platform::Transform* rectTrans, float width);
  /// Only a height above 0 is taken.
  static void SetRectTransformHeight(platform::Transform* rectTrans, float height);
  static void SetAnchoredPosition(platform::Transform* transform, float x, float y);
  static void SetAnchoredPositionX(platform::Transform* transform, float x);
  static void SetAnchoredPositionY(platform::Transform* transform, float y);
  static void SetTransformAnchoredPosition(platform::Transform* transform, float x, float y);
  static void SetSceneObjectAnchoredPosition(platform::SceneObject* sceneObject, float x, float y);

  static void SetTextColor(platform::Text* text, float r, float g, float b);
  static void SetImageColor(platform::Graphic* image, float r, float g, float b, float a);

  // Geometry.

  static float Cross(platform::Vector2 a, platform::Vector2 b) { return a.x * b.y - a.y * b.x; }
  /// Whether segment ab crosses segment cd; segments that only touch do not. IntrPos is written only on true.
  static bool SegmentsInterPoint(platform::Vector2 a, platform::Vector2 b, platform::Vector2 c, platform::Vector2 d,
                                 platform::Vector2& IntrPos);
  /// Where a segment with one end inside the rectangle leaves it, edges tried left, bottom, right, top;
  /// (-1, -1) when both ends are inside, both outside, or no edge is crossed.
  static platform::Vector2 LineRectIntersection(platform::Vector2 lineStartPoint, platform::Vector2 lineEndPoint,
                                                platform::Rect rectangle);

  // Images.

  /// Blends every pixel of the append texture into the base at (offsetX + i, offsetY + j): base · base.a +
  /// append · append.a on all four channels; pixels that fall outside the base are skipped. The base is
  /// applied once. False (nothing written) when either is missing or unreadable.
  static bool MergeImage(platform::Texture2D* base, const platform::Texture2D* append, int32_t offsetX,
                         int32_t offsetY);
  /// The same at (offsetX − width · trunc(anchorX), offsetY − height · trunc(anchorY)).
  static bool MergeImage(platform::Texture2D* base, const platform::Texture2D* append, int32_t offsetX, int32_t offsetY,
                         float anchorX, float anchorY);
  /// The same with the sprite loaded from a path (through the sprite loader); its texture must keep pixels.
  static bool MergeImage(platform::Texture2D* base, const std::string& appendImagePath, int32_t offsetX,
                         int32_t offsetY, float anchorX, float anchorY);
  /// Alpha hit test of a touch on a sprite drawn over spriteTransform: true when the texture pixel under the
  /// touch has alpha above 0.5. False outside the sprite's rectangle, and false with kMaskNotReadable logged
  /// when the texture keeps no pixels.
  static bool IsRaycastLocationValid(platform::Vector2 touchPos, const platform::Sprite* sprite,
                                     platform::Transform* spriteTransform, const platform::Camera* eventCamera);
  /// How sprites are loaded by path: the shell hands over the resource manager's loads at start (this
  /// layer sits below the assets). Without them the image loads log an error and do nothing.
  using SpriteLoader = std::function<platform::Sprite*(const std::string& path)>;
  using AsyncSpriteLoader =
      std::function<void(const std::string& path, std::function<void(platform::Sprite*)> arrived)>;
  static void SetSpriteLoaders(SpriteLoader load, AsyncSpriteLoader loadAsync);
  /// A sprite through the sprite loader; null (logged) without a loader, null for an empty path.
  static platform::Sprite* LoadSprite(const std::string& path);

  /// How material assets are loaded by path, handed over by the shell like the sprite loaders. Without
  /// them the material helpers log an error and do nothing.
  using MaterialLoader = std::function<std::shared_ptr<platform::Material>(const std::string& path)>;
  using AsyncMaterialLoader =
      std::function<void(const std::string& path, std::function<void(std::shared_ptr<platform::Material>)> arrived)>;
  static void SetMaterialLoaders(MaterialLoader load, AsyncMaterialLoader loadAsync);
  /// The material asset at `path`, or null (logged) when it cannot be loaded.
  static std::shared_ptr<platform::Material> LoadMaterial(const std::string& path);
  /// `arrived` gets the material, or null when it cannot be loaded.
  static void LoadMaterialAsync(const std::string& path,
                                std::function<void(std::shared_ptr<platform::Material>)> arrived);

  /// On: the image draws with the grey material kGrayMaterialPath (nothing when it cannot be loaded).
  /// Off: back to the default material.
  static void SetImageGray(platform::Image* image, bool enable);
  /// A new readable texture of the sprite's texture size with all its pixels, applied and set as the main
  /// texture of the image's material (the image gets a material of its own when it has none). Nothing when
  /// the sprite or its pixels are missing.
  static void LoadAndCopyTexture(platform::Image* image, const std::string& spritePath);
  /// Drops the main texture of the image's material, when it has one.
  static void ReleaseTexture(platform::Image* image);
  /// Blends the append image's sprite texture into the main texture of the base image's material (see the
  /// texture form). False when an image, the material, or a readable texture is missing.
  static bool MergeImage(platform::Image* baseImage, platform::Image* appendImage, int32_t offsetX, int32_t offsetY);
  static bool MergeImage(platform::Image* baseImage, const std::string& appendImagePath, int32_t offsetX,
                         int32_t offsetY, float anchorX, float anchorY);

  /// Loads a sprite (a null or empty path does nothing) and shows it, at its native size when asked.
  static void LoadImage(platform::Image* image, const std::string& spritePath, bool setNativeSize);
  /// The same on arrival, when both the image and the sprite still exist.
  static void LoadImageAysnc(platform::Image* image, const std::string& spritePath, bool setNativeSize);
  /// Shows the sprite at its native size, shrunk with its aspect kept to fit a width × height box.
  static void LoadImageWithMaxSize(platform::Image* image, const std::string& spritePath, float width, float height);
  /// Takes the sprite off the image. The sprite stays with whoever made it (its atlas).
  static void ReleaseSprite(platform::Image* image);
  /// Forgets the cached sprites.
  static void ClearCache();

  /// The size an image of `nativeSize` takes in a width × height box: unchanged when it fits, else scaled
  /// by min(width / bounds width, height / bounds height) of the sprite's bounds size.
  static platform::Vector2 FitSizeInBox(platform::Vector2 nativeSize, platform::Vector2 boundsSize, float width,
                                        float height);

  // Input and sorting.

  static void CloseAllEventCheck();
  static void OpenAllEventCheck();
  static void CanvasOverrideSort(platform::SceneObject* go, bool isOverrideSort, int32_t sortOrder);
  static void CanvasOverrideSort(platform::Canvas* canvas, bool isOverrideSort, int32_t sortOrder);
  /// An empty name keeps the layer; order kKeepOrder keeps the order.
  static void SetCanvasLayer(platform::Canvas* canvas, std::string_view layerName, int32_t order);

  // Listeners.

  static void SetListener(platform::Button* button, std::function<void()> callBack);
  static void AddListener(platform::Button* button, std::function<void()> callBack);
  static void SetListener(platform::Slider* silder, std::function<void(float)> callBack);
};

}  // namespace Vantor
