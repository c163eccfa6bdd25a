#include "scene_effects/LayerType.h"

#include <gtest/gtest.h>

#include "SceneEffectsTestSupport.h"

namespace Vantor {
namespace {

class LayerTypeTest : public SceneEffectsTest {};

// The content's table puts Role on 8, Hero 9, Scene 10, SceneMisc 11, SceneInteract 13, SceneObject 14,
// IgnoreMon 15, Drama 18, Water 19, Test 21 and _UI 23; UI is built in on 5.
TEST_F(LayerTypeTest, MasksFromTheContentTable) {
  EXPECT_EQ(LayerType::SCENE, 10);
  EXPECT_EQ(LayerType::TEST, 21);
  EXPECT_EQ(LayerType::MAP_OBJECT, 26);
  EXPECT_EQ(LayerType::sceneTestLayerMask, 0x200400);
  EXPECT_EQ(LayerType::actorShadowLayerMask, 0x40300);
  EXPECT_EQ(LayerType::sceneLayerMask, 0xC00);
  EXPECT_EQ(LayerType::waterRefLayerMask, 0xAF00);
  EXPECT_EQ(LayerType::renderMask, 0xCEF01);  // layer 0 included
  EXPECT_EQ(LayerType::GUILayerMask, 0x800020);
  EXPECT_EQ(LayerType::interactObjLayerMask, 0x8100);

  // Without the content's names only the built-in ones count.
  platform::LayerMask::Reset();
  LayerType::Load();
  EXPECT_EQ(LayerType::SCENE, -1);
  EXPECT_EQ(LayerType::sceneTestLayerMask, 0);
  EXPECT_EQ(LayerType::renderMask, 1);
  EXPECT_EQ(LayerType::GUILayerMask, 0x20);
}

}  // namespace
}  // namespace Vantor
