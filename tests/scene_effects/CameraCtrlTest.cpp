#include "scene_effects/CameraCtrl.h"

#include <gtest/gtest.h>

#include <cmath>

#include "SceneEffectsTestSupport.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Vantor {
namespace {

using platform::Camera;
using platform::Matrix4x4;
using platform::SceneObject;
using platform::Vector3;
using platform::Vector4;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectMatrix(const Matrix4x4& actual, const float (&rowMajor)[16], float tolerance = 1e-4f) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual(r, c), rowMajor[r * 4 + c], tolerance) << r << "," << c;
}

class CameraCtrlTest : public SceneEffectsTest {
 protected:
  CameraCtrlTest() {
    platform::Random::InitState(7);
    cameraObject = SceneObject::Create("Main Camera");
    cameraObject->set_tag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    camera->set_orthographic(false);
    ctrl = CameraCtrl::inst();
    Step(0.01f);  // the controller starts
  }
  /// A still camera: no offset, no pitch or yaw, `distance` behind the focus point at the origin.
  void Straight(float distance) {
    ctrl->targetOffset = Vector3::zero();
    ctrl->angle = 0.0f;
    ctrl->horAngle = 0.0f;
    ctrl->distance = distance;
    ctrl->focusPos(true, false, Vector3::zero());
    ctrl->setParamsImm();
  }
  SceneObject* Box(Vector3 centre, Vector3 size, int32_t layer) {
    auto* box = SceneObject::Create("box");
    box->set_layer(layer);
    box->transform().set_position(centre);
    box->AddComponent<platform::BoxCollider>()->set_size(size);
    return box;
  }

  SceneObject* cameraObject = nullptr;
  Camera* camera = nullptr;
  CameraCtrl* ctrl = nullptr;
};

TEST_F(CameraCtrlTest, InstanceLivesOnTheMainCamera) {
  ASSERT_NE(ctrl, nullptr);
  EXPECT_EQ(&ctrl->sceneObject(), cameraObject);
  EXPECT_TRUE(CameraCtrl::HasInScene());
  EXPECT_EQ(CameraCtrl::inst(), ctrl);
  EXPECT_EQ(camera->farClipPlane(), CameraCtrl::cam_far_plane);
  EXPECT_EQ(CameraCtrl::reflectCullMask, LayerType::waterRefLayerMask);
}

// Pitch 30 and yaw 90 at distance 10: the camera sits 10·sin 30 = 5 up and 10·cos 30 = 8.660 back along
// −x, and the focus point eases half the way (damping 10 over 0.05 s) to a target that moved.
TEST_F(CameraCtrlTest, FollowsTheTargetWithDamping) {
  auto* figure = SceneObject::Create("figure");
  figure->transform().set_position({2, 0, 0});
  ctrl->setTarget(&figure->transform(), false, false);
  ctrl->targetOffset = Vector3::zero();
  ctrl->angle = 30.0f;
  ctrl->horAngle = 90.0f;
  ctrl->distance = 10.0f;
  ctrl->setParamsImm();
  ExpectNear(cameraObject->transform().position(), {2.0f - 8.66025f, 5.0f, 0.0f});
  ExpectNear(cameraObject->transform().forward(), {0.86603f, -0.5f, 0.0f});

  figure->transform().set_position({4, 0, 0});
  Step(0.05f);
  ExpectNear(cameraObject->transform().position(), {3.0f - 8.66025f, 5.0f, 0.0f});

  // With the target ignored the focus point stays where it was put by hand.
  ctrl->focusPos(true, false, {3, 0, 0});
  Step(0.05f, 20);
  ExpectNear(cameraObject->transform().position(), {3.0f - 8.66025f, 5.0f, 0.0f});
}

// A yaw of exactly 180 turns the offset (1, 2, 3) into (−1, 2, −3) and the camera's (0, 0, −5) into (0, 0, 5).
TEST_F(CameraCtrlTest, HalfTurnNegatesXAndZ) {
  ctrl->targetOffset = Vector3(1, 2, 3);
  ctrl->angle = 0.0f;
  ctrl->horAngle = 180.0f;
  ctrl->distance = 5.0f;
  ctrl->focusPos(true, false, Vector3::zero());
  ctrl->setParamsImm();
  ExpectNear(cameraObject->transform().position(), {-1.0f, 2.0f, 2.0f});
  ExpectNear(ctrl->getAxisPos(), {-1.0f, 2.0f, -3.0f});
}

// Period 0.5 s, 1 s long, frames of 0.1 s. The first frame draws the amplitude A; with the x phase then set
// to 0, frame k leaves the timer at t = 0.9 − 0.1k and a fall-off of (t + 0.1) / 1:
//   t = 0.8: tri = 2A·|1 − 4·0.3| − A = −0.6A, offset −0.54A;  t = 0.7: −0.6A, −0.48A;
//   t = 0.6: 0.2A, 0.14A;  t = 0.4: 2A·|1 − 1.6| − A = 0.2A, 0.1A.
TEST_F(CameraCtrlTest, PositionShakeFollowsTheTriangleWaveWithFalloff) {
  Straight(5.0f);
  ctrl->startShake({0.1f, 0, 0}, Vector3::zero(), 1.0f, false, 2.0f, 0.0f);
  Step(0.1f);
  const float A = ctrl->_shakeAmountR.x;
  EXPECT_GE(A, 0.05f);
  EXPECT_LE(A, 0.1f);
  EXPECT_NEAR(ctrl->_shakeTimer, 0.9f, 1e-5f);
  ctrl->_phaseX = 0.0f;
  struct Frame {
    int index;
    float factor;
  };
  const Frame frames[] = {{2, -0.54f}, {3, -0.48f}, {4, 0.14f}, {6, 0.1f}};
  int at = 1;
  for (const Frame& f : frames) {
    while (at < f.index) {
      Step(0.1f);
      ++at;
    }
    EXPECT_NEAR(ctrl->_shakeOffset.x, f.factor * A, 1e-4f) << "frame " << f.index;
    EXPECT_EQ(ctrl->_shakeOffset.y, 0.0f);
    EXPECT_EQ(ctrl->_shakeOffset.z, 0.0f);
    ExpectNear(cameraObject->transform().position(), {f.factor * A, 0.0f, -5.0f});
  }
  // One draw per shake.
  EXPECT_EQ(ctrl->_shakeAmountR.x, A);
  Step(0.1f, 5);
  EXPECT_EQ(ctrl->_shakeOffset, Vector3::zero());
  ExpectNear(cameraObject->transform().position(), {0.0f, 0.0f, -5.0f});
}

// A rotation-only shake keeps its full amplitude: at t = 0.8 the yaw offset is −0.6A, at t = 0.6 it is 0.2A.
TEST_F(CameraCtrlTest, RotationShakeHasNoFalloffAndMovesNothingElse) {
  Straight(5.0f);
  ctrl->startShake(Vector3::zero(), {0, 2.0f, 0}, 1.0f, false, 2.0f, 0.0f);
  Step(0.1f);
  const float A = ctrl->_shakeRtAmountR.y;
  EXPECT_GE(A, 1.0f);
  EXPECT_LE(A, 2.0f);
  ctrl->_phaseY = 0.0f;
  Step(0.1f);
  EXPECT_NEAR(ctrl->_shakeRtOffset.y, -0.6f * A, 1e-4f);
  EXPECT_NEAR(cameraObject->transform().eulerAngles().y, 360.0f - 0.6f * A, 1e-3f);
  Step(0.1f, 2);
  EXPECT_NEAR(ctrl->_shakeRtOffset.y, 0.2f * A, 1e-4f);
  EXPECT_EQ(ctrl->_shakeOffset, Vector3::zero());
  ExpectNear(cameraObject->transform().position(), {0.0f, 0.0f, -5.0f});
}

TEST_F(CameraCtrlTest, ShakeWaitsItsDelayOfGameTime) {
  Straight(5.0f);
  ctrl->startShake({1, 0, 0}, Vector3::zero(), 1.0f, false, 2.0f, 0.25f);
  Step(0.1f, 2);
  EXPECT_EQ(ctrl->_shakeTime, 0.0f);
  Step(0.1f);
  EXPECT_EQ(ctrl->_shakeTime, 1.0f);
}

TEST_F(CameraCtrlTest, LockingShakeRefusesAnotherUnlessItLocks) {
  Straight(5.0f);
  ctrl->startShake({1, 0, 0}, Vector3::zero(), 2.0f, true, 2.0f, 0.0f);
  Step(0.1f);
  ASSERT_TRUE(ctrl->_lockShake);
  ctrl->startShake({0, 5, 0}, Vector3::zero(), 2.0f, false, 2.0f, 0.0f);
  Step(0.1f, 2);
  EXPECT_EQ(ctrl->_shakeAmount, Vector3(1, 0, 0));
  ctrl->startShake({0, 0, 3}, Vector3::zero(), 2.0f, true, 2.0f, 0.0f);
  Step(0.1f);
  EXPECT_EQ(ctrl->_shakeAmount, Vector3(0, 0, 3));
  ctrl->endShake();
  EXPECT_FALSE(ctrl->_lockShake);
  EXPECT_EQ(ctrl->_shakeOffset, Vector3::zero());
  ctrl->startShake({0, 5, 0}, Vector3::zero(), 2.0f, false, 2.0f, 0.0f);
  Step(0.1f);
  EXPECT_EQ(ctrl->_shakeAmount, Vector3(0, 5, 0));
}

// The camera 7 behind the origin looking +z; the probe runs from the origin towards the camera.
TEST_F(CameraCtrlTest, SceneryBetweenPullsTheCameraIn) {
  struct Case {
    const char* what;
    float nearFace;  // distance from the focus point to the box's face
    bool sceneLayer;
    float fix;  // the forced distance, −1 for none
  };
  const Case cases[] = {
      {"box 3.5 away", 3.5f, true, 2.5f},     {"box beyond the distance", 12.0f, true, 7.0f},
      {"box closer than 1", 0.5f, true, 0.0f}, {"box past the 20-unit probe", 25.0f, true, -1.0f},
      {"Test layer", 3.5f, false, -1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Straight(7.0f);
    SceneObject* box =
        Box({0, 0, -(c.nearFace + 0.5f)}, {4, 4, 1}, c.sceneLayer ? LayerType::SCENE : LayerType::TEST);
    Step(0.02f);
    EXPECT_NEAR(ctrl->_hitFixDistance, c.fix, 1e-4f);
    Step(0.02f);
    const float expected = c.fix >= 0.0f ? c.fix : 7.0f;
    EXPECT_NEAR(cameraObject->transform().position().z, -expected, 1e-4f);
    platform::DestroyImmediate(box);
    Step(0.02f);
    EXPECT_EQ(ctrl->_hitFixDistance, -1.0f);
    if (c.fix == 2.5f) {
      // Clear again: the distance eases back at damping 15 over 0.02 s: 2.5 + 4.5·0.3.
      Step(0.02f);
      EXPECT_NEAR(cameraObject->transform().position().z, -3.85f, 1e-4f);
    }
  }
}

TEST_F(CameraCtrlTest, OrthographicTweenStopsWithinOneStepUnsnapped) {
  Straight(5.0f);
  camera->set_orthographic(true);
  camera->set_orthographicSize(5.0f);
  ctrl->setOrthographicSize(6.0f, 1.0f);
  EXPECT_TRUE(ctrl->orthographicSizeTween);
  const float sizes[] = {5.3f, 5.6f, 5.9f, 5.9f};
  for (float size : sizes) {
    Step(0.3f);
    EXPECT_NEAR(camera->orthographicSize(), size, 1e-4f);
  }
  EXPECT_FALSE(ctrl->orthographicSizeTween);

  // At once with no time; nothing on the present size or on a perspective camera.
  ctrl->setOrthographicSize(4.0f, 0.0f);
  EXPECT_EQ(camera->orthographicSize(), 4.0f);
  ctrl->setOrthographicSize(4.0f, 1.0f);
  EXPECT_FALSE(ctrl->orthographicSizeTween);
  camera->set_orthographic(false);
  ctrl->setOrthographicSize(8.0f, 1.0f);
  EXPECT_FALSE(ctrl->orthographicSizeTween);
  EXPECT_EQ(camera->orthographicSize(), 4.0f);
}

TEST_F(CameraCtrlTest, FieldOfViewAtOnceOrDamped) {
  Straight(5.0f);
  ASSERT_EQ(camera->fieldOfView(), 60.0f);
  ctrl->addFov(15.0f, 0.0f);
  EXPECT_EQ(camera->fieldOfView(), 75.0f);
  ctrl->addFov(10.0f, 5.0f);
  Step(0.1f);  // half the way: 75 + 10·0.5
  EXPECT_NEAR(camera->fieldOfView(), 80.0f, 1e-4f);
  ctrl->restoreFov();
  EXPECT_EQ(ctrl->fov, 60.0f);
}

TEST_F(CameraCtrlTest, DirectionsTurnWithTheCameraOnTheGround) {
  cameraObject->transform().set_eulerAngles({30, 90, 0});  // looking along +x, tilted down
  ctrl->_free = true;
  ExpectNear(CameraCtrl::fixDirByCam(Vector3::forward()), {1, 0, 0});
  ExpectNear(CameraCtrl::fixDirByCam(Vector3::back()), {-1, 0, 0});
  ExpectNear(CameraCtrl::fixDirByCam(Vector3::right()), {0, 0, -1});
  EXPECT_EQ(CameraCtrl::fixDirByCam(Vector3::zero()), Vector3::zero());
}

TEST_F(CameraCtrlTest, ReflectionAndObliqueMatrices) {
  // The plane y = 2: y → 4 − y.
  const float mirrorY[16] = {1, 0, 0, 0, 0, -1, 0, 4, 0, 0, 1, 0, 0, 0, 0, 1};
  ExpectMatrix(CameraCtrl::CalculateReflectionMatrix(Matrix4x4::identity(), Vector4(0, 1, 0, -2)), mirrorY);
  ExpectNear(CameraCtrl::CalculateReflectionMatrix(Matrix4x4::zero(), Vector4(0, 1, 0, -2)).MultiplyPoint({1, 5, 3}),
             {1, -1, 3});
  // A tilted plane through the origin, normal (0.6, 0.8, 0).
  const float tilted[16] = {0.28f, -0.96f, 0, 0, -0.96f, -0.28f, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  ExpectMatrix(CameraCtrl::CalculateReflectionMatrix(Matrix4x4::zero(), Vector4(0.6f, 0.8f, 0, 0)), tilted);

  // Elements 8 and 9 are row 0 and row 1 of the third column.
  const Matrix4x4 shifted = CameraCtrl::CalculateObliqueMatrix(Matrix4x4::identity(), 0.25f, -0.5f);
  const float shiftedRows[16] = {1, 0, 0.25f, 0, 0, 1, -0.5f, 0, 0, 0, 1, 0, 0, 0, 0, 1};
  ExpectMatrix(shifted, shiftedRows);

  // Perspective 90°, aspect 1, near 1, far 10; the clip plane 2 in front (camera space (0, 0, −1, −2)):
  // q = P⁻¹·(0, 0, 1, 1) = (0, 0, −1, 0.1), s = 2 / 0.8 = 2.5, the third row becomes (0, 0, −2.5 + 1, −5).
  const Matrix4x4 P = Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 10.0f);
  const float oblique[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1.5f, -5.0f, 0, 0, -1, 0};
  const Matrix4x4 O = CameraCtrl::CalculateObliqueMatrix(P, Vector4(0, 0, -1, -2), -1.0f);
  ExpectMatrix(O, oblique);
  const Vector4 onPlane = O * Vector4(0.5f, 0.3f, -2.0f, 1.0f);
  EXPECT_NEAR(onPlane.z / onPlane.w, -1.0f, 1e-5f);  // the new near plane

  // The camera 10 back on −z looking +z: the plane z = 0 with normal +z is 10 in front, facing the camera.
  ctrl->_free = true;
  cameraObject->transform().SetPositionAndRotation({0, 0, -10}, platform::Quaternion::identity());
  const Vector4 plane = CameraCtrl::CameraSpacePlane(*camera, Vector3::zero(), {0, 0, 1}, 1.0f, 0.0f);
  EXPECT_NEAR(plane.x, 0.0f, 1e-5f);
  EXPECT_NEAR(plane.y, 0.0f, 1e-5f);
  EXPECT_NEAR(plane.z, -1.0f, 1e-5f);
  EXPECT_NEAR(plane.w, -10.0f, 1e-4f);
  // Offset 0.5 along the normal (10.5 in front), other side: w = −dot((0, 0, −10.5), (0, 0, 1)).
  const Vector4 other = CameraCtrl::CameraSpacePlane(*camera, Vector3::zero(), {0, 0, 1}, -1.0f, 0.5f);
  EXPECT_NEAR(other.z, 1.0f, 1e-5f);
  EXPECT_NEAR(other.w, 10.5f, 1e-4f);
}

// View = identity and the projection above; an object 2 in front: its origin maps to (1, 1, 1.1111, 2),
// the centre of the screen, and its local (1, 1, 0) to (1.5, 1.5, 1.1111, 2), three quarters across.
TEST_F(CameraCtrlTest, ProjectiveTextureMatrix) {
  ctrl->_free = true;
  camera->set_worldToCameraMatrix(Matrix4x4::identity());
  camera->set_projectionMatrix(Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 10.0f));
  auto* surface = SceneObject::Create("surface");
  surface->transform().set_position({0, 0, -2});
  const Matrix4x4 M = CameraCtrl::UV_Tex2DProj2Tex2D(surface->transform());
  const Vector4 centre = M * Vector4(0, 0, 0, 1);
  const Vector4 corner = M * Vector4(1, 1, 0, 1);
  const float expectCentre[4] = {1, 1, 1.11111f, 2}, expectCorner[4] = {1.5f, 1.5f, 1.11111f, 2};
  const float gotCentre[4] = {centre.x, centre.y, centre.z, centre.w}, gotCorner[4] = {corner.x, corner.y, corner.z, corner.w};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(gotCentre[i], expectCentre[i], 1e-4f);
    EXPECT_NEAR(gotCorner[i], expectCorner[i], 1e-4f);
  }
}

// The speed grows by 50·dt before the step: 0 → 5 over 0.1 s, so the camera covers half the way to the
// anchor, its angles too; the next frame (speed 10) covers all of what is left.
TEST_F(CameraCtrlTest, AnchorModeEasesTowardsTheAnchor) {
  Straight(5.0f);
  auto* anchor = SceneObject::Create("anchor");
  anchor->transform().set_position({4, 2, -5});
  anchor->transform().set_eulerAngles({20, 40, 0});
  cameraObject->transform().SetPositionAndRotation({0, 0, -5}, platform::Quaternion::identity());
  ctrl->attachToAnim(&anchor->transform(), 0.0f);
  Step(0.1f);
  ExpectNear(cameraObject->transform().position(), {2, 1, -5});
  ExpectNear(cameraObject->transform().eulerAngles(), {10, 20, 0}, 1e-3f);
  Step(0.1f);
  ExpectNear(cameraObject->transform().position(), {4, 2, -5});
  // Ten units ahead of the camera while attached.
  ExpectNear(ctrl->getAxisPos(), Vector3(4, 2, -5) + anchor->transform().forward() * 10.0f);

  ctrl->detatch(0.5f, true);
  EXPECT_FALSE(ctrl->_attached);
  EXPECT_EQ(ctrl->distanceDamping, 1.2f);
  EXPECT_EQ(ctrl->rotateVDamping, 1.2f);
  EXPECT_NEAR(ctrl->horAngle, 40.0f, 1e-3f);
  Step(0.2f, 3);  // the damping comes back after half a second of game time
  EXPECT_EQ(ctrl->distanceDamping, 15.0f);
  EXPECT_EQ(ctrl->rotateVDamping, 50.0f);
}

// The yaw goal turns 0.5·dt of the signed way to the looked-at point: 45 · 0.05 = 2.25; from 170 to a point
// at −170 the way is +20 across the back, not −340.
TEST_F(CameraCtrlTest, SmoothLookTurnsTheShortWay) {
  Straight(5.0f);
  ctrl->_free = false;
  auto* figure = SceneObject::Create("figure");
  ctrl->setTarget(&figure->transform(), true, false);
  ctrl->rotateHDamping = 0.0f;
  ctrl->setSmoothLockTo({1, 0, 1});
  Step(0.1f);
  EXPECT_NEAR(ctrl->horAngle, 2.25f, 1e-4f);
  ctrl->horAngle = 170.0f;
  const float rad = -170.0f * 3.14159265f / 180.0f;
  ctrl->setSmoothLockTo({std::sin(rad), 0, std::cos(rad)});
  Step(0.1f);
  EXPECT_NEAR(ctrl->horAngle, 171.0f, 1e-3f);
  ctrl->endSmoothLockTo();
  Step(0.1f);
  EXPECT_NEAR(ctrl->horAngle, 171.0f, 1e-3f);
}

TEST_F(CameraCtrlTest, GroundProbeTakesTheSceneHeight) {
  Box({0, 1.5f, 0}, {10, 1, 10}, LayerType::SCENE);  // top at 2
  Box({20, 4.5f, 0}, {10, 1, 10}, LayerType::TEST);  // not ground
  ExpectNear(CameraCtrl::GroundPoint({1, 50, 2}), {1, 2, 2});
  ExpectNear(CameraCtrl::GroundPoint({20, 3, 0}), {20, 0, 0});
  ctrl->focusPos(true, true, {1, 9, 2});
  ExpectNear(ctrl->_originTargetPos, {1, 2, 2});
}

}  // namespace
}  // namespace Vantor
