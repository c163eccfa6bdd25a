#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenManager.h"
#include "shell/CityBackground.h"
#include "support/SceneFixture.h"
#include "ui/DoBezierTween.h"

namespace Vantor {
namespace {

namespace pf = platform;

// The city's trail: each call flies its own copy of the hidden "Effect" child to the target and removes it
// when it lands; the child itself stays hidden where it is.
class CityTrailTest : public pf::SceneTest {
 protected:
  CityTrailTest() {
    pf::SceneObject* root = pf::SceneObject::Create("CityBackground");
    effect = pf::SceneObject::Create("Effect");
    effect->transform().SetParent(&root->transform(), false);
    effect->transform().set_position({0, -6, 0});
    effect->AddComponent<DoBezierTween>()->moveTime = 0.5f;
    effect->SetActive(false);
    background = root->AddComponent<CityBackground>();
  }
  ~CityTrailTest() override { pf::TweenManager::Clear(); }

  std::vector<DoBezierTween*> Flying() const { return pf::SceneObject::FindObjectsOfType<DoBezierTween>(); }

  pf::SceneObject* effect = nullptr;
  CityBackground* background = nullptr;
};

TEST_F(CityTrailTest, EachTrailFliesItsOwnCopyAndGoesWhenItLands) {
  background->PlayTuoweiMove({0, 4, 0});
  background->PlayTuoweiMove({2, 4, 0});
  ASSERT_EQ(Flying().size(), 2u);
  Step(0.25f);
  for (DoBezierTween* trail : Flying()) {
    EXPECT_TRUE(trail->isRunning());
    EXPECT_GT(trail->transform().position().y, -6.0f);  // on its way up
  }
  Step(0.25f, 3);
  EXPECT_TRUE(Flying().empty());
  EXPECT_FALSE(effect->activeSelf());
  EXPECT_EQ(effect->transform().position().y, -6.0f);
}

}  // namespace
}  // namespace Vantor
