#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Matrix4x4.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

/// Drives the main camera of the 3D scenes: eases towards a focus point with damped distance, pitch, yaw,
/// offset and field of view, adds a screen shake, tweens the orthographic size, moves the shadow projector
/// with the focus and pulls the camera in front of scenery that would hide the target. It can instead
/// follow an animated anchor, or be left free for scripting. One per run, reached through inst().
/// The frame update runs after the others' (LateUpdate) on unscaled time, so a paused game still moves it.
class CameraCtrl : public platform::Component {
 public:
  static constexpr const char* kTypeName = "CameraCtrl";

  // Shared restore values (one set for the whole run).
  static inline float cam_fov = 60.0f, cam_max_dis = 10.0f, cam_min_dis = 2.0f, cam_dis_set = 10.0f,
                      cam_hor_angle = 0.0f, cam_angle = 26.0f, cam_mov_damp = 10.0f, cam_far_plane = 150.0f;
  // Preset shake amounts the scripts pass back to startShake.
  static inline platform::Vector3 vShake{0.0f, 0.1f, 0.0f}, hShake{0.08f, 0.0f, 0.08f}, rShake{0.1f, 0.1f, 0.0f};
  static inline platform::Ref<platform::Camera> mainCamera;
  static inline int32_t reflectCullMask = 0;
  static inline std::shared_ptr<platform::RenderTexture> _reflectRT;

  // Target and goals.
  platform::Ref<platform::Transform> _target;
  bool _targetLess = false;
  bool _free = false;
  platform::Vector3 targetOffset{0.0f, 1.5f, 0.0f};
  platform::Vector3 _lastOffset, _currentOffset;
  float movementAxisDamping = 10.0f, distanceDamping = 15.0f, rotateHDamping = 100.0f, rotateVDamping = 50.0f,
        offsetDamping = 10.0f, fovDamping = 5.0f;
  float distance = 7.0f, angle = 5.0f, horAngle = 0.0f, fov = 60.0f;
  bool renderOverlay = false;
  float orthographicSize = 0.0f;
  bool orthographicSizeTween = false;
  float orthographicSizeDamping = 0.1f;
  float _hitFixDistance = -1.0f;

  // Shake state.
  platform::Vector3 _shakeOffset, _shakeRtOffset, _shakeAmount, _shakeRtAmount, _shakeAmountR, _shakeRtAmountR;
  int32_t _randCount = 0;
  float _shakeTimer = 0.0f, _shakeTime = 0.0f, _phaseX = 0.0f, _phaseY = 0.0f, _phaseZ = 0.0f, _shakePeriod = 1.0f;
  bool _lockShake = false;

  // Current state.
  platform::Vector3 _originTargetPos, _currentAxisPos, _currentNativePos;
  float _currentDistance = 7.0f, _currentAngle = 0.0f, _currentHorAngle = 0.0f, _currentFov = 60.0f;

  // Anchor and smooth look.
  bool _attached = false;
  float _attachSpeed = 0.0f;
  platform::Ref<platform::Transform> _attachedAnchor;
  platform::Vector3 _smoothLockPos;
  bool _smoothLock = false;

  /// The instance; made on the main camera's object when there is a main camera and no instance yet.
  static CameraCtrl* inst();
  static bool HasInScene();

  void setParamsImm();
  void setClip(float dis, bool origin);
  void setLayerMask();
  void setTarget(platform::Transform* target, bool targetLess, bool free);
  void focusPos(bool isTargetLess, bool isFloor, platform::Vector3 pos);
  void attachToAnim(platform::Transform* anchor, float speed);
  void detatch(float delay, bool smooth);
  platform::Vector3 getAxisPos() const;
  void updateTargetOffsetByWorldPosition(platform::Vector3 worldPos);
  void restoreFov();
  void addFov(float value, float damping);
  void restoreDis();
  void restoreAngle();
  void restoreOffset();
  void restoreDamping();
  void setSmoothLockTo(platform::Vector3 pos);
  void endSmoothLockTo();
  void setOrthographicSize(float size, float time);

  /// Refused while a locking shake runs, unless this one locks too; starts after `delay` seconds of game
  /// time (at least one frame).
  void startShake(platform::Vector3 amount, platform::Vector3 rtAmount, float time, bool lockShake, float frequency,
                  float delay);
  void endShake();

  static void setOverlayCamera(bool value);
  static void setDepthBuffer(bool value);
  void renderSkyBox(const std::shared_ptr<platform::RenderTexture>& rt);
  void renderOverlaySample(const std::shared_ptr<platform::RenderTexture>& rt, int32_t mask);
  void setReflectCull(int32_t mask);
  void renderReflectSample(const std::shared_ptr<platform::RenderTexture>& rt, platform::Vector3 surfacePos,
                           platform::Vector3 surfaceNormal, float clipPlaneOffset);

  /// The reflection through `plane` (normal xyz, w): I − 2·n·nᵀ with translation −2·w·n.
  static platform::Matrix4x4 CalculateReflectionMatrix(platform::Matrix4x4 m, platform::Vector4 plane);
  /// The plane through pos + normal·offset with that normal, in `cam`'s space, the normal times sideSign.
  static platform::Vector4 CameraSpacePlane(const platform::Camera& cam, platform::Vector3 pos,
                                            platform::Vector3 normal, float sideSign, float clipPlaneOffset);
  /// The projection with its near plane moved onto `clipPlane` (camera space).
  static platform::Matrix4x4 CalculateObliqueMatrix(platform::Matrix4x4 projection, platform::Vector4 clipPlane,
                                                    float sideSign);
  /// The projection with elements 8 and 9 (column-major) replaced by the two values.
  static platform::Matrix4x4 CalculateObliqueMatrix(platform::Matrix4x4 projMatrix, float horizObl, float vertObl);
  /// Maps `transform`'s points to projective screen texture coordinates in [0, 1] of the main camera.
  static platform::Matrix4x4 UV_Tex2DProj2Tex2D(const platform::Transform& transform);
  /// An input direction relative to forward, as a ground direction relative to the camera's view.
  static platform::Vector3 fixDirByCam(platform::Vector3 dir);
  /// `point` with its height taken from the Scene layer below it (0 when nothing is there).
  static platform::Vector3 GroundPoint(platform::Vector3 point);

  /// The triangle wave of period T between −A and +A.
  static float triFun(float t, float A, float T);
  float shakeFalloff(float time) const { return time / _shakeTime; }

  void Serialize(platform::FieldSet& fields) override;
  ~CameraCtrl() override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

 private:
  void FrameUpdate(float dt);
  void StepDamped(float dt);
  void StepShake(float dt);
  void StepSmoothLook(float dt);
  void StepOrthographic(float dt);
  void ProbeScenery();
  void ReadTargetPos();
  platform::Vector3 EasedTargetPoint() const;

  struct PendingShake {
    platform::Vector3 amount, rtAmount;
    float time, frequency, delay, waited;
    bool lockShake;
    int32_t frame;
  };
  std::vector<PendingShake> pending_;
  float restoreDampingIn_ = -1.0f;

  static inline platform::Ref<platform::SceneObject> overlayCamera_, sampleCamera_, reflectCamera_;
  static inline bool overlayCameraActive_ = false;
  static inline CameraCtrl* inst_ = nullptr;
};

}  // namespace Vantor
