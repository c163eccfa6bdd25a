#include <gtest/gtest.h>

#include <vector>

#include "foundation/AdvancedRotator.h"
#include "platform/core/Mathf.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Vector3;

class AdvancedRotatorTest : public platform::SceneTest {
 protected:
  AdvancedRotatorTest() { rotator = platform::SceneObject::Create("turret")->AddComponent<AdvancedRotator>(); }
  float Z() const { return platform::Mathf::DeltaAngle(0.0f, rotator->transform().localEulerAngles().z); }
  AdvancedRotator::Callback Record() {
    return [this](int32_t code) { codes.push_back(code); };
  }

  AdvancedRotator* rotator = nullptr;
  std::vector<int32_t> codes;
};

TEST_F(AdvancedRotatorTest, TurnsAtFullSpeedAndReportsWithoutSwing) {
  rotator->StartRotate({0.0f, 0.0f, 90.0f}, false, Record());
  EXPECT_TRUE(rotator->IsActive());
  Step(0.125f);  // 45 degrees
  EXPECT_NEAR(Z(), 45.0f, 1e-3f);
  EXPECT_TRUE(codes.empty());
  Step(0.125f);
  EXPECT_NEAR(Z(), 90.0f, 0.5f);
  EXPECT_EQ(codes, std::vector<int32_t>{AdvancedRotator::SWING_FINISH});
  EXPECT_FALSE(rotator->IsActive());
  Step(0.1f);
  EXPECT_EQ(codes.size(), 1u);
}

TEST_F(AdvancedRotatorTest, SwingReportsRotateFinishThenSettlesOnTheTarget) {
  rotator->StartRotate({0.0f, 0.0f, -30.0f}, true, Record());
  Step(1.0f / 12.0f);  // 30 degrees
  EXPECT_EQ(codes, std::vector<int32_t>{AdvancedRotator::ROTATE_FINISH});
  EXPECT_TRUE(rotator->isSwinging());
  EXPECT_TRUE(rotator->IsActive());

  // The first sway goes on past the target in the direction of the turn.
  Step(AdvancedRotator::kSwingTimes[0] / 2.0f);
  EXPECT_LT(Z(), -30.0f - 1.0f);
  float total = AdvancedRotator::kSwingTimes[0] + AdvancedRotator::kSwingTimes[1] + AdvancedRotator::kSwingTimes[2];
  Step(total);
  EXPECT_EQ(codes, (std::vector<int32_t>{AdvancedRotator::ROTATE_FINISH, AdvancedRotator::SWING_FINISH}));
  EXPECT_NEAR(Z(), -30.0f, 1e-3f);
  EXPECT_FALSE(rotator->IsActive());
}

TEST_F(AdvancedRotatorTest, RestartTowardsTheSameTargetIsIgnored) {
  // Already there: nothing starts, nothing is reported.
  rotator->StartRotate({0.0f, 0.0f, 0.3f}, true, Record());
  EXPECT_FALSE(rotator->IsActive());

  rotator->StartRotate({0.0f, 0.0f, 180.0f}, false, Record());
  Step(0.25f);
  int32_t calls = 0;
  // Aiming again at the same target neither restarts the turn nor replaces the callback.
  rotator->StartRotate({0.0f, 0.0f, 180.0f}, true, [&calls](int32_t) { ++calls; });
  Step(0.25f);
  EXPECT_EQ(codes, std::vector<int32_t>{AdvancedRotator::SWING_FINISH});
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(rotator->isSwinging());  // the ignored start did not switch the swing on

  // While swaying, the same target is ignored too; a new one turns away at once.
  rotator->StartRotate({0.0f, 0.0f, 90.0f}, true, Record());
  Step(0.25f);
  ASSERT_TRUE(rotator->isSwinging());
  rotator->StartRotate({0.0f, 0.0f, 90.0f}, false, Record());
  EXPECT_TRUE(rotator->isSwinging());
  rotator->StartRotate({0.0f, 0.0f, 0.0f}, false, Record());
  EXPECT_TRUE(rotator->isRotating());
  EXPECT_FALSE(rotator->isSwinging());

  rotator->StopRotate();
  EXPECT_FALSE(rotator->IsActive());
  size_t reported = codes.size();
  Step(1.0f);
  EXPECT_EQ(codes.size(), reported);
}

}  // namespace
}  // namespace Vantor
