/*
 * Moves an object from one camera's world to another's by way of viewport coordinates, which both
 * cameras share. Update watches the height and calls SwitchToInterface once; setting currentCamera
 * to the interface camera makes switched() true, which ends the checks and changes how
 * UpdatePositionByUIWorldPosition treats its point. The two cameras are static, so all instances
 * share them.
 */
#include "presentation/CameraSwitch.h"

#include <cmath>

#include "assets/Const.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Time.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Vantor {

using platform::Vector3;

namespace {

const Vector3 kNowhere{-100.0f, -100.0f, -100.0f};
// Cell (0, 0)'s centre lies at y -5.75; a row starts 0.6 below its centre.
constexpr float kBoardBottom = 5.75f;
constexpr float kHalfCell = 0.6f;

}  // namespace

void CameraSwitch::Awake() {
  if (sceneCamera && uiCamera) currentCamera = sceneCamera;
}

bool CameraSwitch::switched() const { return currentCamera && uiCamera && currentCamera.get() == uiCamera.get(); }

Vector3 CameraSwitch::GetUIWorldPos(Vector3 scenePos) {
  platform::Camera* scene = sceneCamera.get();
  platform::Camera* ui = uiCamera.get();
  if (scene == nullptr || ui == nullptr) return kNowhere;
  const Vector3 viewport = scene->WorldToViewportPoint(scenePos);
  if (viewport.z < 0.0f) return kNowhere;
  return ui->ViewportToWorldPoint(viewport);
}

void CameraSwitch::UpdatePositionByUIWorldPosition(Vector3 uiPos) {
  platform::Camera* scene = sceneCamera.get();
  platform::Camera* ui = uiCamera.get();
  if (scene == nullptr || ui == nullptr) return;
  if (switched()) {
    transform().set_position(uiPos);
    return;
  }
  const Vector3 viewport = ui->WorldToViewportPoint(uiPos);
  if (viewport.z < 0.0f) return;
  transform().set_position(scene->ViewportToWorldPoint(viewport));
}

void CameraSwitch::Update() {
  platform::Camera* scene = sceneCamera.get();
  platform::Camera* ui = uiCamera.get();
  if (scene == nullptr || ui == nullptr || switched()) return;
  // Awake leaves this empty when the cameras were not yet set, so it is filled in here.
  if (!currentCamera) currentCamera = sceneCamera;
  // The clock runs at the game's rate: at a gemRunRate of 2 a check comes after 0.025 s of frame
  // time.
  checkTimer += platform::Time::deltaTime() * Const::gemRunRate;
  if (checkTimer < kCheckInterval) return;
  checkTimer = 0.0f;
  const float y = transform().localPosition().y;
  // A local y of -6.35 is the lower edge of row 0, and anything below it floors to a negative row.
  const auto row = static_cast<int32_t>(std::floor((y + kBoardBottom + kHalfCell) / GlobalDefine::GridSize));
  if (row < CellGridManager::rowNum - 1) return;
  // SwitchToInterface relies on this test and on the camera checks above; otherwise GetUIWorldPos
  // would send the object to kNowhere.
  if (scene->WorldToViewportPoint(transform().position()).z < 0.0f) return;
  SwitchToInterface();
}

void CameraSwitch::SwitchToInterface() {
  platform::Camera* scene = sceneCamera.get();
  platform::Camera* ui = uiCamera.get();
  // Read before the tweens are completed, since completing them can move the object.
  Vector3 at = GetUIWorldPos(transform().position());
  at.z = kInterfaceZ;
  // Completed first: a finished tween must not pull the piece back onto the board after the jump.
  platform::TweenManager::Kill(transform(), true);
  currentCamera = uiCamera;
  transform().set_position(at);
  // Keeps the size on screen: board size 10 and interface size 5 give 0.5, so a scale of 1.2
  // becomes 0.6.
  const float ratio = scene->orthographicSize() > 0.0f ? ui->orthographicSize() / scene->orthographicSize() : 1.0f;
  const float uniform = transform().localScale().x * ratio;
  transform().set_localScale({uniform, uniform, uniform});
}

}  // namespace Vantor
