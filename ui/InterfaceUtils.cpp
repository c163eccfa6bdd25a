/*
 * Gives screen scripts static helpers that find the interface canvas and cameras, carry points
 * between spaces, and set sizes, colours, sorting and listeners. The conversions chain through
 * screen pixels: one camera projects a world position to the screen, then the canvas camera or the
 * tagged interface camera turns that pixel into a point of the target space. Two function-local
 * statics hold the only state kept here, the fallback canvas size and the scene camera source;
 * cameras and the event system are looked up again on each call. Null or unsuitable objects mostly
 * end in an early return with a zero value or no change, so a zero point can mean failure as well
 * as a real origin.
 */
#include "ui/InterfaceUtils.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Vantor {

using platform::Camera;
using platform::RectTransform;
using platform::SceneObject;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

namespace {

// Handed out by reference, so the setter and the reset write the same object that GetUISize reads.
// As a function-local static it is initialised on first use, whichever source file calls first.
Vector2& UISize() {
  static Vector2 size = InterfaceUtils::kReferenceUISize;
  return size;
}

// Starts as an empty function. Calling an empty std::function throws, so GetSceneCamera tests it
// before the call.
std::function<Camera*()>& SceneCameraSource() {
  static std::function<Camera*()> source;
  return source;
}

// A dynamic_cast of null yields null, so one null test after this call covers both a missing
// transform and a transform that is not a rectangle.
RectTransform* AsRect(Transform* transform) { return dynamic_cast<RectTransform*>(transform); }

/// The toolkit's local point of a screen point in `rect`; (0, 0) when the ray misses its plane.
Vector2 LocalPoint(const RectTransform& rect, Vector2 screen, const Camera* camera) {
  Vector2 local;
  // On a miss a fresh zero vector is returned instead of `local`, so nothing the utility may have
  // written there reaches the caller.
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return {};
  return local;
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

}  // namespace

// ---- canvas and cameras ----

SceneObject* InterfaceUtils::GetCanvasRoot() { return SceneObject::Find(kMasterCanvasName); }

// Every step may fail: no canvas, no child of that name, or a child without a camera all give
// null. The conversions below hand that null on to the toolkit without testing it.
Camera* InterfaceUtils::GetCanvasCamera() {
  SceneObject* root = GetCanvasRoot();
  if (root == nullptr) return nullptr;
  Transform* child = root->transform().Find(kCanvasCameraName);
  return child == nullptr ? nullptr : child->sceneObject().GetComponent<Camera>();
}

Camera* InterfaceUtils::GetUICamera() { return Camera::FindByTag(kUICameraTag); }

Camera* InterfaceUtils::GetSceneCamera() {
  // Without a camera controller in the scene (the city drawn flat), the main camera shows the scene.
  if (SceneCameraSource())
    if (Camera* camera = SceneCameraSource()()) return camera;
  // Also reached when a source is set but answers null, so a source may report that it has no
  // camera for now.
  return Camera::main();
}

void InterfaceUtils::SetSceneCameraSource(std::function<Camera*()> source) { SceneCameraSource() = std::move(source); }

// The stored size counts only while there is no master canvas. Once one exists its own rectangle
// is read, and a size given to SetUISize has no effect on the result until the canvas is gone.
Vector2 InterfaceUtils::GetUISize() {
  SceneObject* root = GetCanvasRoot();
  if (root == nullptr) return UISize();
  RectTransform* rect = AsRect(&root->transform());
  if (rect == nullptr) return Vector2::one();
  return rect->rect().size();
}

void InterfaceUtils::SetUISize(Vector2 size) {
  // Written as a negated "greater than" so that NaN is refused too: every comparison with NaN is
  // false, and `size.x <= 0` would let it through.
  if (!(size.x > 0.0f) || !(size.y > 0.0f)) {
    platform::Log::Error(
        platform::Format("InterfaceUtils.SetUISize: refused the canvas size {0} x {1}", size.x, size.y));
    return;
  }
  UISize() = size;
}

void InterfaceUtils::ResetUISize() { UISize() = kReferenceUISize; }

// The larger ratio wins. With a 1080 x 1920 reference, a 540 x 960 screen gives 2 on both axes; a
// 1080 x 2400 screen gives 0.8 by height and 1 by width, so the result is 1.
float InterfaceUtils::GetCanvasScaleValue() {
  SceneObject* root = GetCanvasRoot();
  auto* scaler = root == nullptr ? nullptr : root->GetComponent<platform::CanvasScaler>();
  if (scaler == nullptr) return 1.0f;
  const Vector2 reference = scaler->referenceResolution();
  // The cast keeps the division in floating point whatever number type the screen reports.
  const float byHeight = reference.y / float(platform::Screen::height());
  const float byWidth = reference.x / float(platform::Screen::width());
  return byHeight > byWidth ? byHeight : byWidth;
}

void InterfaceUtils::SetMainCameraDepth(int32_t depth) {
  if (Camera* camera = Camera::main()) camera->set_depth(float(depth));
}

// ---- conversions ----

Vector2 InterfaceUtils::ScreenToUIPoint(Transform* transform, float screenX, float screenY) {
  RectTransform* rect = AsRect(transform);
  if (rect == nullptr) return {};
  return LocalPoint(*rect, {screenX, screenY}, GetCanvasCamera());
}

Vector3 InterfaceUtils::ScreenToWorld(Transform* transform, float screenX, float screenY) {
  RectTransform* rect = AsRect(transform);
  Vector3 world;
  if (rect == nullptr || !platform::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, {screenX, screenY},
                                                                                             GetCanvasCamera(), world))
    return {};
  return world;
}

// Projects with the canvas camera on the plane z = 0. MainCameraWorldToScreenPoint is the
// counterpart for points of the main camera's world, and mixing the two gives pixels of the wrong
// camera.
Vector2 InterfaceUtils::WorldToScreenPoint(float worldX, float worldY) {
  return platform::RectTransformUtility::WorldToScreenPoint(GetCanvasCamera(), {worldX, worldY, 0.0f});
}

// Only x and y of the world position go on; the depth of the transform is replaced by 0 in
// WorldToScreenPoint.
Vector2 InterfaceUtils::UIToScreenPos(Transform* transform) {
  if (transform == nullptr) return {};
  const Vector3 p = transform->position();
  return WorldToScreenPoint(p.x, p.y);
}

Vector2 InterfaceUtils::MainCameraWorldToScreenPoint(float worldX, float worldY, float worldZ) {
  Camera* camera = Camera::main();
  if (camera == nullptr) return {};
  return Flat(camera->WorldToScreenPoint({worldX, worldY, worldZ}));
}

Vector2 InterfaceUtils::SceneObjectToScreenPoint(SceneObject* sceneObject) {
  return sceneObject == nullptr ? Vector2{} : TransformToScreenPoint(&sceneObject->transform());
}

// Keeps the z of the position, unlike UIToScreenPos, because the main camera's projection is given
// the full world point.
Vector2 InterfaceUtils::TransformToScreenPoint(Transform* transform) {
  if (transform == nullptr) return {};
  const Vector3 p = transform->position();
  return MainCameraWorldToScreenPoint(p.x, p.y, p.z);
}

Vector3 InterfaceUtils::WorldToViewportPoint(Vector3 world) {
  Camera* camera = Camera::main();
  if (camera == nullptr) {
    platform::Log::Error("InterfaceUtils.WorldToViewportPoint: no main camera");
    return Vector3{};
  }
  return camera->WorldToViewportPoint(world);
}

Vector3 InterfaceUtils::ViewportToUIWorldPoint(Vector3 viewport) {
  Camera* camera = GetUICamera();
  if (camera == nullptr) {
    platform::Log::Error("InterfaceUtils.ViewportToUIWorldPoint: no UICamera");
    return Vector3{};
  }
  return camera->ViewportToWorldPoint(viewport);
}

// Goes from world to pixel to local point, with the canvas camera in both steps. A `toParent` that
// is null or not a rectangle is caught in ScreenToUIPoint and gives (0, 0).
Vector2 InterfaceUtils::TransformToUILocalPoint(Transform* toParent, Transform* fromTranstform) {
  if (fromTranstform == nullptr) return {};
  const Vector3 p = fromTranstform->position();
  const Vector2 screen = WorldToScreenPoint(p.x, p.y);
  return ScreenToUIPoint(toParent, screen.x, screen.y);
}

// Differs from TransformToUILocalPoint in the first step, which uses the main camera. The target's
// z is taken as 0 here, so the result can differ from feeding TransformToScreenPoint into
// ScreenToUIPoint.
Vector2 InterfaceUtils::MainCameraTransformToUILocalPoint(Transform* toParent, Transform* fromTranstform) {
  if (fromTranstform == nullptr) return {};
  const Vector3 p = fromTranstform->position();
  const Vector2 screen = MainCameraWorldToScreenPoint(p.x, p.y, 0.0f);
  return ScreenToUIPoint(toParent, screen.x, screen.y);
}

Vector3 InterfaceUtils::MainCameraPosToUICameraPos(Vector3 pos) {
  Camera* ui = GetUICamera();
  Camera* main = Camera::main();
  if (ui == nullptr || main == nullptr) return pos;
  // The whole screen point is passed on, z included, so the depth measured by the main camera
  // becomes the depth at which the interface camera places the point.
  return ui->ScreenToWorldPoint(main->WorldToScreenPoint(pos));
}

// Works through world space without any camera, so plain transforms serve as well as rectangles.
// The z in the target's space is dropped.
Vector2 InterfaceUtils::FromPointToTransformPoint(Transform* rectTransform1, float x, float y,
                                                  Transform* targetRectTransform) {
  if (rectTransform1 == nullptr || targetRectTransform == nullptr) return {};
  const Vector3 world = rectTransform1->TransformPoint({x, y, 0.0f});
  return Flat(targetRectTransform->InverseTransformPoint(world));
}

// The scene camera projects the target, and the canvas camera reads the pixel back in the parent's
// space. The parent must be a rectangle; otherwise nothing moves.
void InterfaceUtils::SetUIPosition(Transform* transform, float globalX, float globalY, float globalZ, float offsetX,
                                   float offsetY) {
  Camera* scene = GetSceneCamera();
  if (transform == nullptr || scene == nullptr) return;
  RectTransform* parent = AsRect(transform->parent());
  if (parent == nullptr) return;
  const Vector2 screen = Flat(scene->WorldToScreenPoint({globalX, globalY, globalZ}));
  Vector2 local;
  // Calls the toolkit directly instead of LocalPoint, which turns a miss into (0, 0) and would
  // make the object jump to the parent's origin.
  if (!platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, screen, GetCanvasCamera(), local))
    return;
  // The offset is in the parent's local units, not pixels: a local point (120, -40) with offset
  // (10, 5) gives (130, -35). Local z is reset to 0 on every call.
  transform->set_localPosition({local.x + offsetX, local.y + offsetY, 0.0f});
}

// ---- sizes, positions, colours ----

void InterfaceUtils::SetWindthAndHeight(Transform* rectTrans, Vector2 size) {
  if (RectTransform* rect = AsRect(rectTrans)) rect->set_sizeDelta(size);
}

void InterfaceUtils::SetWindthAndHeight(Transform* rectTrans, float width, float height) {
  SetWindthAndHeight(rectTrans, Vector2{width, height});
}

// Zero, negative and NaN widths leave the rectangle alone, whereas SetWindthAndHeight writes
// whatever it is given. The value goes into sizeDelta with no account of the anchors.
void InterfaceUtils::SetRectTransformWidth(Transform* rectTrans, float width) {
  RectTransform* rect = AsRect(rectTrans);
  if (rect == nullptr || !(width > 0.0f)) return;
  rect->set_sizeDelta({width, rect->sizeDelta().y});
}

void InterfaceUtils::SetRectTransformHeight(Transform* rectTrans, float height) {
  RectTransform* rect = AsRect(rectTrans);
  if (rect == nullptr || !(height > 0.0f)) return;
  rect->set_sizeDelta({rect->sizeDelta().x, height});
}

void InterfaceUtils::SetAnchoredPosition(Transform* transform, float x, float y) {
  if (RectTransform* rect = AsRect(transform)) rect->set_anchoredPosition({x, y});
}

void InterfaceUtils::SetAnchoredPositionX(Transform* transform, float x) {
  if (RectTransform* rect = AsRect(transform)) rect->set_anchoredPosition({x, rect->anchoredPosition().y});
}

void InterfaceUtils::SetAnchoredPositionY(Transform* transform, float y) {
  if (RectTransform* rect = AsRect(transform)) rect->set_anchoredPosition({rect->anchoredPosition().x, y});
}

void InterfaceUtils::SetTransformAnchoredPosition(Transform* transform, float x, float y) {
  SetAnchoredPosition(transform, x, y);
}

void InterfaceUtils::SetSceneObjectAnchoredPosition(SceneObject* sceneObject, float x, float y) {
  if (sceneObject != nullptr) SetAnchoredPosition(&sceneObject->transform(), x, y);
}

// Alpha is forced to 1, so a text that was faded out becomes opaque again. SetImageColor takes the
// alpha from the caller.
void InterfaceUtils::SetTextColor(platform::Text* text, float r, float g, float b) {
  if (text != nullptr) text->set_color({r, g, b, 1.0f});
}

void InterfaceUtils::SetImageColor(platform::Graphic* image, float r, float g, float b, float a) {
  if (image != nullptr) image->set_color({r, g, b, a});
}

// ---- input, sorting, listeners ----

namespace {
platform::EventSystem* NamedEventSystem() {
  SceneObject* object = SceneObject::Find(InterfaceUtils::kEventSystemName);
  return object == nullptr ? nullptr : object->GetComponent<platform::EventSystem>();
}
}  // namespace

// Switches off the component and not its object, so OpenAllEventCheck can look the object up by
// the same name afterwards. Calls are not counted: one open undoes any number of closes.
void InterfaceUtils::CloseAllEventCheck() {
  if (platform::EventSystem* events = NamedEventSystem()) events->set_enabled(false);
}

void InterfaceUtils::OpenAllEventCheck() {
  if (platform::EventSystem* events = NamedEventSystem()) events->set_enabled(true);
}

void InterfaceUtils::CanvasOverrideSort(SceneObject* go, bool isOverrideSort, int32_t sortOrder) {
  if (go != nullptr) CanvasOverrideSort(go->GetComponent<platform::Canvas>(), isOverrideSort, sortOrder);
}

// Both values are written as given. kKeepOrder has no special meaning here, so 9999 becomes the
// sorting order.
void InterfaceUtils::CanvasOverrideSort(platform::Canvas* canvas, bool isOverrideSort, int32_t sortOrder) {
  if (canvas == nullptr) return;
  canvas->set_overrideSorting(isOverrideSort);
  canvas->set_sortingOrder(sortOrder);
}

void InterfaceUtils::SetCanvasLayer(platform::Canvas* canvas, std::string_view layerName, int32_t order) {
  if (canvas == nullptr) return;
  if (!layerName.empty()) canvas->set_sortingLayerName(layerName);
  // Because 9999 is the marker for "keep", that order cannot be set through this method.
  if (order != kKeepOrder) canvas->set_sortingOrder(order);
}

// Clearing comes first, so the new callback ends up as the only one added through the button's
// onClick. An empty callback just clears, since AddListener ignores it.
void InterfaceUtils::SetListener(platform::Button* button, std::function<void()> callBack) {
  if (button == nullptr) return;
  button->onClick().RemoveAllListeners();
  AddListener(button, std::move(callBack));
}

void InterfaceUtils::AddListener(platform::Button* button, std::function<void()> callBack) {
  if (button == nullptr || !callBack) return;
  // The callback was tested before being moved into the lambda, so the wrapper calls it without a
  // test.
  button->onClick().AddListener(platform::Listener<void()>([callBack = std::move(callBack)] { callBack(); }));
}

void InterfaceUtils::SetListener(platform::Slider* silder, std::function<void(float)> callBack) {
  if (silder == nullptr) return;
  silder->onValueChanged().RemoveAllListeners();
  silder->onValueChanged().AddListener(platform::Listener<void(float)>([callBack = std::move(callBack)](float value) {
    // The slider form registers its wrapper even for an empty callback, so the test has to happen
    // on each value change; without it the call would throw.
    if (callBack) callBack(value);
  }));
}

}  // namespace Vantor
