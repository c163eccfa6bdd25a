/*
 * Drives the main camera as an orbit around a followed point, and renders helper views through
 * child cameras. Callers set goals such as distance, angles and offset; each frame the eased
 * _current values move towards them and the camera is placed from the eased values plus any shake.
 * While attached to an anchor the camera follows that instead, and a free camera is left alone.
 * Shakes wait in a queue that Update empties on game time, while the per-frame placement runs on
 * unscaled time. The helper cameras are made on first use and then kept.
 */
#include "scene_effects/CameraCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Quaternion.h"
#include "platform/core/Random.h"
#include "platform/physics/Raycast.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderRecord.h"
#include "platform/render/RenderTexture.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "scene_effects/LayerType.h"
#include "scene_effects/SceneBehaviours.h"
#include "scene_effects/ShadowUtils.h"
#include "scene_effects/TransformUtils.h"

namespace Vantor {

using platform::Camera;
using platform::Matrix4x4;
using platform::Quaternion;
using platform::RenderTexture;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using platform::Vector4;

namespace {

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

// A child of the main camera at zero local placement with a camera copied from the main one.
SceneObject* MakeChildCamera(const char* name, Camera& main) {
  SceneObject* object = SceneObject::Create(name);
  object->transform().SetParent(&main.transform(), false);
  object->transform().set_localPosition(Vector3::zero());
  object->transform().set_localRotation(Quaternion::identity());
  Camera* camera = object->AddComponent<Camera>();
  // The main camera's settings are copied at this point only, so callers change what must differ
  // afterwards.
  camera->CopyFrom(main);
  return object;
}

}  // namespace

// Adds the controller to the main camera on first demand. Without a main camera the result is
// null, so callers must check it.
CameraCtrl* CameraCtrl::inst() {
  if (inst_ == nullptr) {
    if (Camera* main = Camera::main()) inst_ = main->sceneObject().AddComponent<CameraCtrl>();
  }
  return inst_;
}

bool CameraCtrl::HasInScene() { return inst_ != nullptr; }

CameraCtrl::~CameraCtrl() {
  // Only the registered instance clears the pointer; destroying a second controller leaves the
  // first one reachable.
  if (inst_ == this) inst_ = nullptr;
}

// Only the goals and damping rates are stored. The eased values are rebuilt from them by
// setParamsImm.
void CameraCtrl::Serialize(platform::FieldSet& fields) {
  fields.Field("distance", distance);
  fields.Field("angle", angle);
  fields.Field("horAngle", horAngle);
  fields.Field("fov", fov);
  fields.Field("targetOffset", targetOffset);
  fields.Field("movementAxisDamping", movementAxisDamping);
  fields.Field("distanceDamping", distanceDamping);
  fields.Field("rotateHDamping", rotateHDamping);
  fields.Field("rotateVDamping", rotateVDamping);
  fields.Field("offsetDamping", offsetDamping);
  fields.Field("fovDamping", fovDamping);
}

void CameraCtrl::Awake() {
  if (inst_ == nullptr) inst_ = this;
  reflectCullMask = LayerType::waterRefLayerMask;
  overlayCameraActive_ = false;
  mainCamera = GetComponent<Camera>();
  if (mainCamera) mainCamera->set_farClipPlane(cam_far_plane);
}

void CameraCtrl::Start() { setParamsImm(); }

// Copies the goals over the eased values so that the following update has nothing left to ease and
// the camera jumps straight to its place. A free camera is still not moved, because FrameUpdate
// returns at once for it.
void CameraCtrl::setParamsImm() {
  ReadTargetPos();
  _currentAxisPos = _originTargetPos;
  _currentDistance = distance;
  _currentAngle = angle;
  _currentHorAngle = horAngle;
  _currentFov = fov;
  _currentOffset = targetOffset;
  FrameUpdate(platform::Time::unscaledDeltaTime());
}

// With origin set, the value becomes the new limit; otherwise it is capped by the limit. With a
// limit of 500, asking for 800 gives 500, unless origin is set, and then 800 is both applied and
// remembered.
void CameraCtrl::setClip(float dis, bool origin) {
  if (origin)
    cam_far_plane = dis;
  else
    dis = std::min(dis, cam_far_plane);
  if (mainCamera) mainCamera->set_farClipPlane(dis);
}

void CameraCtrl::setLayerMask() {
  if (mainCamera) mainCamera->set_cullingMask(LayerType::renderMask);
}

void CameraCtrl::setTarget(Transform* target, bool targetLess, bool free) {
  _target = target;
  _targetLess = targetLess;
  _free = free;
}

// The given point lasts only if the camera is targetless or has no target; otherwise ReadTargetPos
// replaces it on the next followed frame.
void CameraCtrl::focusPos(bool isTargetLess, bool isFloor, Vector3 pos) {
  _targetLess = isTargetLess;
  _originTargetPos = isFloor ? GroundPoint(pos) : pos;
}

Vector3 CameraCtrl::GroundPoint(Vector3 point) {
  const Vector3 down = Vector3::down();
  // Starts 200 units above the point and reaches 250 down, so ground up to 50 units below it is
  // found. For a point at y = 10 the ray runs from 210 to -40.
  platform::Ray ray(point - down * 200.0f, down);
  platform::RaycastHit hit;
  // A negative layer number cannot be shifted into a mask, so it counts as no ground layer and the
  // height falls back to 0.
  const int32_t mask = LayerType::SCENE >= 0 ? (1 << LayerType::SCENE) : 0;
  if (mask != 0 && platform::Physics::Raycast(ray, hit, 250.0f, mask)) return {point.x, hit.point.y, point.z};
  return {point.x, 0.0f, point.z};
}

void CameraCtrl::attachToAnim(Transform* anchor, float speed) {
  _attached = true;
  _attachedAnchor = anchor;
  _attachSpeed = speed;
}

void CameraCtrl::detatch(float delay, bool smooth) {
  if (smooth) {
    // Expresses the present pose as orbit values, so the damped follow goes on from where the
    // anchor left the camera. Without smooth, the eased values from before the attachment take
    // over again in the next frame.
    ReadTargetPos();
    const Transform& self = transform();
    const Vector3 euler = self.eulerAngles();
    // The heading goal is set as well, so the camera keeps its heading; the pitch and distance
    // goals stay, and the camera eases back to them.
    horAngle = _currentHorAngle = euler.y;
    _currentAngle = euler.x;
    _currentDistance = Vector3::Distance(self.position(), _originTargetPos);
    _lastOffset = targetOffset;
    _currentAxisPos = _originTargetPos;
    // The point straight ahead at the current distance must equal the axis position plus the
    // rotated offset. Turning the difference back by the heading gives that offset, which keeps
    // the camera in place.
    const Vector3 ahead = self.position() + self.forward() * _currentDistance;
    _currentOffset = TransformUtils::rotateByAngle(-_currentHorAngle, ahead - _originTargetPos, Vector3::up());
    distanceDamping = 1.2f;
    rotateVDamping = 1.2f;
    // Update counts this down and then restores the usual rates. A negative delay counts as no
    // restore, so the slow rates would stay.
    restoreDampingIn_ = delay;
  }
  _attached = false;
  _attachedAnchor.reset();
}

Vector3 CameraCtrl::getAxisPos() const {
  // An attached camera has no orbit point, so a point ahead of it stands in.
  if (_attached) return transform().position() + transform().forward() * cam_max_dis;
  return EasedTargetPoint();
}

void CameraCtrl::updateTargetOffsetByWorldPosition(Vector3 worldPos) {
  const Transform* parent = transform().parent();
  targetOffset = parent != nullptr ? parent->InverseTransformPoint(worldPos) : worldPos;
}

void CameraCtrl::restoreFov() {
  fov = cam_fov;
  fovDamping = 5.0f;
}

void CameraCtrl::addFov(float value, float damping) {
  fov += value;
  // A damping of zero applies the change at once; the eased value is set too, or the next frame
  // would start easing from the old one. Another damping stays in use until a restore call.
  if (damping != 0.0f) {
    fovDamping = damping;
  } else {
    _currentFov = fov;
    if (mainCamera) mainCamera->set_fieldOfView(_currentFov);
  }
}

void CameraCtrl::restoreDis() { distance = cam_dis_set; }

void CameraCtrl::restoreAngle() {
  angle = cam_angle;
  horAngle = cam_hor_angle;
}

void CameraCtrl::restoreOffset() { targetOffset = Vector3(0.0f, 1.5f, 0.0f); }

// The rates are multiplied by the frame time and capped at 1. At 0.02 s, 15 closes 30 percent of
// the distance gap per frame, while 50 and 100 reach the angle goals in a single frame. The offset
// rate is not reset here.
void CameraCtrl::restoreDamping() {
  rotateVDamping = 50.0f;
  distanceDamping = 15.0f;
  rotateHDamping = 100.0f;
  movementAxisDamping = cam_mov_damp;
  fovDamping = 5.0f;
}

void CameraCtrl::setSmoothLockTo(Vector3 pos) {
  _smoothLockPos = pos;
  _smoothLock = true;
}

void CameraCtrl::endSmoothLockTo() { _smoothLock = false; }

void CameraCtrl::setOrthographicSize(float size, float time) {
  Camera* camera = mainCamera.get();
  if (camera == nullptr || !camera->orthographic() || camera->orthographicSize() == size) return;
  if (time <= 0.0f) {
    camera->set_orthographicSize(size);
    return;
  }
  orthographicSize = size;
  orthographicSizeTween = true;
  // A constant rate that covers the gap in the given time: from 5 to 8 in 1.5 s is 2 units per
  // second, and shrinking gives a negative rate.
  orthographicSizeDamping = (size - camera->orthographicSize()) / time;
}

void CameraCtrl::startShake(Vector3 amount, Vector3 rtAmount, float time, bool lockShake, float frequency,
                            float delay) {
  // While a locked shake runs, only another locked one is accepted. The test is made at the
  // request, not when the delay ends. The frequency must not be zero, since Update divides by it.
  if (_lockShake && !lockShake) return;
  pending_.push_back({amount, rtAmount, time, frequency, delay, 0.0f, lockShake, platform::Time::frameCount()});
}

// Clearing the offsets matters as much as the timer, since they are added to the pose every frame.
// Queued shakes are not dropped.
void CameraCtrl::endShake() {
  _lockShake = false;
  _shakeTimer = 0.0f;
  _shakeOffset = Vector3::zero();
  _shakeRtOffset = Vector3::zero();
}

// Game-time jobs: the shakes waiting out their delay and a damping restore after a smooth detach.
void CameraCtrl::Update() {
  // Delays run on game time and so stand still while it is stopped, although a shake already
  // running goes on in unscaled time.
  const float dt = platform::Time::deltaTime();
  const int32_t frame = platform::Time::frameCount();
  for (size_t i = 0; i < pending_.size();) {
    PendingShake& job = pending_[i];
    // A job queued in this frame waits for the next one, so its delay does not count time from
    // before the request.
    if (job.frame == frame) {
      ++i;
      continue;
    }
    job.waited += dt;
    if (job.waited < job.delay) {
      ++i;
      continue;
    }
    // Copied first because the erase ends the reference. The index stays, as the next job slides
    // into this position. If several jobs fall due together, the last one overwrites the others.
    const PendingShake fire = job;
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    _shakeTimer = _shakeTime = fire.time;
    _shakeAmount = _shakeAmountR = fire.amount;
    _shakeRtAmount = _shakeRtAmountR = fire.rtAmount;
    _shakePeriod = 1.0f / fire.frequency;
    // Separate random phases keep the three axes from swinging in step.
    _phaseX = platform::Random::Range(0.0f, _shakePeriod);
    _phaseY = platform::Random::Range(0.0f, _shakePeriod);
    _phaseZ = platform::Random::Range(0.0f, _shakePeriod);
    _lockShake = fire.lockShake;
  }
  if (restoreDampingIn_ >= 0.0f) {
    restoreDampingIn_ -= dt;
    if (restoreDampingIn_ <= 0.0f) {
      restoreDampingIn_ = -1.0f;
      restoreDamping();
    }
  }
}

void CameraCtrl::LateUpdate() { FrameUpdate(platform::Time::unscaledDeltaTime()); }

void CameraCtrl::ReadTargetPos() {
  // Without a target, or when targetless, the last known point stays in use.
  if (!_targetLess && _target) _originTargetPos = _target->position();
}

Vector3 CameraCtrl::EasedTargetPoint() const {
  // The offset turns with the heading, so it keeps its place relative to the view instead of the
  // world.
  return _currentAxisPos + TransformUtils::rotateByAngle(_currentHorAngle, _currentOffset, Vector3::up());
}

void CameraCtrl::FrameUpdate(float dt) {
  if (_free) return;
  Transform& self = transform();
  if (_attached) {
    // The pull grows by 50 per second. From a speed of 0 with 0.02 s frames, the first frame
    // closes 2 percent of the gap; after about a second the share reaches 1 and the camera sits on
    // the anchor.
    _attachSpeed += 50.0f * dt;
    const float f = Clamp01(dt * _attachSpeed);
    if (_attachedAnchor) {
      self.set_position(Vector3::Lerp(self.position(), _attachedAnchor->position(), f));
      const Vector3 from = self.eulerAngles(), to = _attachedAnchor->eulerAngles();
      self.set_eulerAngles(from + (to - from) * f);
    }
    // Only the timer and offsets advance here; this branch does not add the offsets to the pose.
    StepShake(dt);
    if (ShadowUtils* shadows = ShadowUtils::getInstance()) shadows->update(self.position() + self.forward() * 10.0f);
    return;
  }
  // The order matters: the heading goal and the target point are brought up to date first, then
  // eased, then used for the pose. ProbeScenery comes last because it looks along the new
  // direction, and its result limits the distance in the next frame.
  if (_smoothLock) StepSmoothLook(dt);
  ReadTargetPos();
  StepDamped(dt);
  StepShake(dt);
  _currentFov += (fov - _currentFov) * Clamp01(dt * fovDamping);
  if (mainCamera) mainCamera->set_fieldOfView(_currentFov);
  self.set_position(EasedTargetPoint() + _currentNativePos + _shakeOffset);
  const Quaternion rotation =
      Quaternion::AngleAxis(_currentHorAngle, Vector3::up()) * Quaternion::AngleAxis(_currentAngle, Vector3::right());
  self.set_eulerAngles(rotation.eulerAngles() + _shakeRtOffset);
  // The orthographic tween runs on game time, unlike the rest of this update.
  StepOrthographic(platform::Time::deltaTime());
  if (ShadowUtils* shadows = ShadowUtils::getInstance()) shadows->update(_currentAxisPos);
  ProbeScenery();
}

void CameraCtrl::StepDamped(float dt) {
  // The cap at 1 keeps a long frame from overshooting: a rate of 15 over 0.1 s would otherwise
  // move 1.5 times the gap.
  auto k = [dt](float d) { return Clamp01(d * dt); };
  _currentOffset = _currentOffset + (targetOffset - _currentOffset) * k(offsetDamping);
  _currentAngle += (angle - _currentAngle) * k(rotateVDamping);
  _currentHorAngle += (horAngle - _currentHorAngle) * k(rotateHDamping);
  _currentAxisPos = _currentAxisPos + (_originTargetPos - _currentAxisPos) * k(movementAxisDamping);
  // A blocked view takes the shorter distance at once. When the block is gone, the distance eases
  // out again from there.
  if (_hitFixDistance >= 0.0f)
    _currentDistance = _hitFixDistance;
  else
    _currentDistance += (distance - _currentDistance) * k(distanceDamping);
  // The arm points straight back, is pitched and then turned by the heading. FrameUpdate builds
  // the rotation in the same order, so the camera faces the eased target point.
  const Vector3 pitched = TransformUtils::rotateByAngle(_currentAngle, Vector3(0.0f, 0.0f, -_currentDistance),
                                                        Vector3::right());
  _currentNativePos = TransformUtils::rotateByAngle(_currentHorAngle, pitched, Vector3::up());
}

// A triangle wave of period T between A and -A: A at t = 0, 0 at T/4, -A at T/2 and A again at T.
// It needs t from zero up, which holds because the running timer and the phases are not negative.
float CameraCtrl::triFun(float t, float A, float T) {
  return 2.0f * A * std::fabs(1.0f - (2.0f / T) * (t - T * std::trunc(t / T))) - A;
}

void CameraCtrl::StepShake(float dt) {
  const float before = _shakeTimer;
  _shakeTimer -= dt;
  // This also runs with no shake active, which keeps the offsets at zero and avoids dividing by a
  // period that was never set.
  if (_shakeTimer <= 0.0f) {
    endShake();
    return;
  }
  const int32_t count = static_cast<int32_t>(std::trunc(_shakeTimer / _shakePeriod));
  const int32_t old = _randCount;
  _randCount = count;
  const float T = _shakePeriod;
  if (_shakeAmount != Vector3::zero()) {
    // The count of whole periods left falls as the timer runs down, so it rises only when a new
    // shake has begun. One shake therefore keeps the random strength drawn at its start.
    if (old < count) {
      _shakeAmountR = Vector3(_shakeAmount.x * platform::Random::Range(0.5f, 1.0f),
                              _shakeAmount.y * platform::Random::Range(0.5f, 1.0f),
                              _shakeAmount.z * platform::Random::Range(0.5f, 1.0f));
    }
    const float falloff = shakeFalloff(before);
    _shakeOffset = Vector3(triFun(_shakeTimer + _phaseX, _shakeAmountR.x, T),
                           triFun(_shakeTimer + _phaseY, _shakeAmountR.y, T),
                           triFun(_shakeTimer + _phaseZ, _shakeAmountR.z, T)) *
                   falloff;
  }
  if (_shakeRtAmount != Vector3::zero()) {
    if (old < count) {
      _shakeRtAmountR = Vector3(_shakeRtAmount.x * platform::Random::Range(0.5f, 1.0f),
                                _shakeRtAmount.y * platform::Random::Range(0.5f, 1.0f),
                                _shakeRtAmount.z * platform::Random::Range(0.0f, 1.0f));
    }
    // The rotation is not scaled by the falloff, unlike the position offset.
    _shakeRtOffset = Vector3(triFun(_shakeTimer + _phaseX, _shakeRtAmountR.x, T),
                             triFun(_shakeTimer + _phaseY, _shakeRtAmountR.y, T),
                             triFun(_shakeTimer + _phaseZ, _shakeRtAmountR.z, T));
  }
}

void CameraCtrl::StepSmoothLook(float dt) {
  const Vector3 reference = _target ? _target->position() : transform().position();
  const Vector3 towards = _smoothLockPos - reference;
  const float a = TransformUtils::getAngleFromToAxixsY(towards);
  float d = a - horAngle;
  // Brings the difference into -180 to 180 so the turn takes the short way: from 10 to 350 the raw
  // 340 becomes -20.
  d -= 360.0f * std::trunc(d / 360.0f);
  if (d > 180.0f)
    d -= 360.0f;
  else if (d < -180.0f)
    d += 360.0f;
  // Moves the heading goal, not the eased heading, by half the gap per second; StepDamped then
  // smooths it once more.
  horAngle += d * Clamp01(0.5f * dt);
}

void CameraCtrl::StepOrthographic(float dt) {
  if (!orthographicSizeTween || !mainCamera) return;
  const float step = orthographicSizeDamping * dt;
  const float size = mainCamera->orthographicSize() + step;
  mainCamera->set_orthographicSize(size);
  // Stops once less than one step remains, so the size ends within a step of the goal. With a zero
  // frame time the step is zero and the tween simply waits.
  if (std::fabs(orthographicSize - size) < std::fabs(step)) orthographicSizeTween = false;
}

void CameraCtrl::ProbeScenery() {
  const Vector3 from = EasedTargetPoint();
  platform::Ray ray(from, -transform().forward().normalized());
  platform::RaycastHit hit;
  // Cleared before the test, so a block holds only until the next probe.
  _hitFixDistance = -1.0f;
  if (!platform::Physics::Raycast(ray, hit, 20.0f, LayerType::sceneTestLayerMask)) return;
  const int32_t layer = hit.collider ? hit.collider->sceneObject().layer() : -1;
  // A hit without a collider gives -1, which must not match a layer constant that is itself
  // negative.
  if (layer == LayerType::SCENE && layer >= 0) {
    // Stays 1 unit in front of the obstacle, never below 0 and never beyond the wanted distance.
    // With a goal of 10, a hit at 6 gives 5, one at 0.4 gives 0 and one at 15 gives 10.
    _hitFixDistance = std::min(std::max(hit.distance - 1.0f, 0.0f), distance);
  }
  // A Test hit fades the object that hides the target for this frame; the distance stays free.
  if (layer == LayerType::TEST && layer >= 0 && hit.collider)
    if (auto* fader = hit.collider->sceneObject().GetComponent<HideOcclusion>()) fader->onOcclusion();
}

void CameraCtrl::setOverlayCamera(bool value) {
  Camera* main = mainCamera.get();
  if (value && !overlayCameraActive_ && main != nullptr) {
    if (!overlayCamera_) {
      SceneObject* object = MakeChildCamera("Overlay_Camera", *main);
      Camera* camera = object->GetComponent<Camera>();
      // Clearing depth alone keeps the main camera's picture, and the higher depth makes this
      // camera draw after it.
      camera->set_clearFlags(platform::CameraClearFlags::Depth);
      camera->set_depth(main->depth() + 1.0f);
      camera->set_cullingMask(LayerType::OVERLAY >= 0 ? (1 << LayerType::OVERLAY) : 0);
      overlayCamera_ = object;
    } else {
      overlayCamera_->SetActive(true);
    }
  } else if (!value && overlayCamera_) {
    overlayCamera_->SetActive(false);
  }
  overlayCameraActive_ = value;
}

void CameraCtrl::setDepthBuffer(bool value) {
  Camera* main = mainCamera.get();
  if (main == nullptr) return;
  const int32_t mode = main->depthTextureMode();
  const int32_t bit = static_cast<int32_t>(platform::DepthTextureMode::Depth);
  // Writes only when the bit differs, and leaves the other mode bits as they are.
  if (((mode & bit) != 0) != value) main->set_depthTextureMode(value ? (mode | bit) : (mode & ~bit));
}

void CameraCtrl::renderSkyBox(const std::shared_ptr<RenderTexture>& rt) {
  if (!mainCamera) return;
  const std::shared_ptr<RenderTexture> previous = RenderTexture::active();
  RenderTexture::set_active(rt);
  platform::Graphics::DrawSkybox(*mainCamera);
  // The active target is shared state, so the previous one must come back for later drawing.
  RenderTexture::set_active(previous);
}

void CameraCtrl::renderOverlaySample(const std::shared_ptr<RenderTexture>& rt, int32_t mask) {
  Camera* main = mainCamera.get();
  if (main == nullptr) return;
  if (!sampleCamera_) {
    SceneObject* object = MakeChildCamera("Test_Camera", *main);
    Camera* camera = object->GetComponent<Camera>();
    // Disabled so that it draws only through the explicit Render call below. The clear colour has
    // zero alpha, so untouched pixels stay transparent.
    camera->set_enabled(false);
    camera->set_depthTextureMode(0);
    camera->set_clearFlags(platform::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(platform::Color(0.0f, 0.0f, 0.0f, 0.0f));
    camera->set_farClipPlane(2048.0f);
    sampleCamera_ = object;
  }
  Camera* camera = sampleCamera_->GetComponent<Camera>();
  camera->set_targetTexture(rt);
  camera->set_cullingMask(mask);
  camera->Render();
}

void CameraCtrl::setReflectCull(int32_t mask) {
  // Kept as well as applied, so a reflection camera created later starts with the same mask.
  reflectCullMask = mask;
  if (reflectCamera_) reflectCamera_->GetComponent<Camera>()->set_cullingMask(mask);
}

void CameraCtrl::renderReflectSample(const std::shared_ptr<RenderTexture>& rt, Vector3 surfacePos,
                                     Vector3 surfaceNormal, float clipPlaneOffset) {
  Camera* main = mainCamera.get();
  if (main == nullptr) return;
  if (!reflectCamera_) {
    SceneObject* object = MakeChildCamera("Reflect_Camera", *main);
    Camera* camera = object->GetComponent<Camera>();
    camera->set_enabled(false);
    camera->set_cullingMask(reflectCullMask);
    reflectCamera_ = object;
  }
  Camera* reflect = reflectCamera_->GetComponent<Camera>();
  const Vector3 n = surfaceNormal;
  // The plane is moved along its normal by the offset. A surface at y = 2 facing up with offset
  // 0.1 gives (0, 1, 0, -2.1), and a camera at y = 5 is mirrored to y = -0.8.
  const Vector4 plane(n.x, n.y, n.z, -Vector3::Dot(n, surfacePos) - clipPlaneOffset);
  const Matrix4x4 R = CalculateReflectionMatrix(Matrix4x4::zero(), plane);
  const Vector3 reflected = R.MultiplyPoint(main->transform().position());
  reflect->set_worldToCameraMatrix(main->worldToCameraMatrix() * R);
  // Must follow the view matrix set above, because the clip plane is expressed in the mirrored
  // camera's space. It becomes the near plane, which cuts off what lies behind the surface.
  const Vector4 clip = CameraSpacePlane(*reflect, surfacePos, n, 1.0f, clipPlaneOffset);
  reflect->set_projectionMatrix(CalculateObliqueMatrix(main->projectionMatrix(), clip, -1.0f));
  if (rt != _reflectRT) {
    _reflectRT = rt;
    reflect->set_targetTexture(rt);
  }
  // Mirroring reverses the winding of triangles, so culling is inverted for this render and must
  // be set back, or later draws would lose their front faces.
  platform::Graphics::set_invertCulling(true);
  const Vector3 euler = main->transform().eulerAngles();
  reflect->transform().set_position(reflected);
  reflect->transform().set_eulerAngles(Vector3(0.0f, euler.y, euler.z));
  reflect->Render();
  platform::Graphics::set_invertCulling(false);
}

// Builds the identity minus twice the normal's outer product, with the shift in the last column.
// The normal must have unit length. Every entry is written, so the matrix passed in only provides
// storage.
Matrix4x4 CameraCtrl::CalculateReflectionMatrix(Matrix4x4 m, Vector4 plane) {
  const float p[4] = {plane.x, plane.y, plane.z, plane.w};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) m(row, column) = (row == column ? 1.0f : 0.0f) - 2.0f * p[row] * p[column];
    m(row, 3) = -2.0f * p[3] * p[row];
  }
  m(3, 0) = m(3, 1) = m(3, 2) = 0.0f;
  m(3, 3) = 1.0f;
  return m;
}

Vector4 CameraCtrl::CameraSpacePlane(const Camera& cam, Vector3 pos, Vector3 normal, float sideSign,
                                     float clipPlaneOffset) {
  const Vector3 offsetPos = pos + normal * clipPlaneOffset;
  const Matrix4x4 m = cam.worldToCameraMatrix();
  const Vector3 cpos = m.MultiplyPoint(offsetPos);
  const Vector3 cnormal = m.MultiplyVector(normal).normalized() * sideSign;
  // The fourth component makes the plane equation zero at the transformed point; sideSign chooses
  // which way the normal faces.
  return Vector4(cnormal.x, cnormal.y, cnormal.z, -Vector3::Dot(cpos, cnormal));
}

Matrix4x4 CameraCtrl::CalculateObliqueMatrix(Matrix4x4 projection, Vector4 clipPlane, float sideSign) {
  // Finds the view-space point for the far corner on the clip plane's side. Scaling the plane by 2
  // over its dot product with that point keeps the far plane as close as possible while the near
  // plane is replaced.
  const Vector4 q = projection.inverse() * Vector4(Sign(clipPlane.x), Sign(clipPlane.y), 1.0f, 1.0f);
  const float dot = clipPlane.x * q.x + clipPlane.y * q.y + clipPlane.z * q.z + clipPlane.w * q.w;
  const float s = 2.0f / dot;
  const float side = sideSign < 0.0f ? -1.0f : 1.0f;
  // Indices 2, 6, 10 and 14 are the depth row and 3, 7, 11 and 15 the w row, so x and y projection
  // stay unchanged.
  projection.m[2] = clipPlane.x * s + side * projection.m[3];
  projection.m[6] = clipPlane.y * s + side * projection.m[7];
  projection.m[10] = clipPlane.z * s + side * projection.m[11];
  projection.m[14] = clipPlane.w * s + side * projection.m[15];
  return projection;
}

Matrix4x4 CameraCtrl::CalculateObliqueMatrix(Matrix4x4 projMatrix, float horizObl, float vertObl) {
  // These two entries scale with view depth, so the view volume slants sideways or upwards while
  // the camera stays put.
  projMatrix.m[8] = horizObl;
  projMatrix.m[9] = vertObl;
  return projMatrix;
}

Matrix4x4 CameraCtrl::UV_Tex2DProj2Tex2D(const Transform& transform) {
  // Maps clip coordinates from -1..1 to texture coordinates 0..1: -1 becomes 0 and 1 stays 1. It
  // stands leftmost because it applies last.
  const Matrix4x4 B = Matrix4x4::Translate(Vector3(0.5f, 0.5f, 0.5f)) * Matrix4x4::Scale(Vector3(0.5f, 0.5f, 0.5f));
  Camera* main = mainCamera.get();
  if (main == nullptr) return B * transform.localToWorldMatrix();
  return B * main->projectionMatrix() * main->worldToCameraMatrix() * transform.localToWorldMatrix();
}

Vector3 CameraCtrl::fixDirByCam(Vector3 dir) {
  Camera* main = mainCamera.get();
  if (main == nullptr || dir == Vector3::zero()) return dir;
  Vector3 f = main->transform().forward();
  f.y = 0.0f;
  // A camera looking straight up or down has no heading; zero is used, and the result is then zero
  // as well.
  f = f.magnitude() < 0.00001f ? Vector3::zero() : f.normalized();
  // Opposite vectors have no single rotation axis, so the backward case is answered directly.
  // Otherwise the input's length is dropped: right, with the camera facing +x, gives (0, 0, -1).
  if (dir == Vector3::back()) return -f;
  return Quaternion::FromToRotation(Vector3::forward(), dir) * f;
}

}  // namespace Vantor
