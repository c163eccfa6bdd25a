/*
 * Checks scene helpers that scripts call through LuaUtils and native code calls through
 * LuaUtilsScene: shifting sorting orders, keeping values in bundles, playing skeleton steps,
 * reparenting and steering the camera. The tests build small object trees or Lua values, make the
 * call, and read the result from components, callbacks or Lua globals. The camera handlers are
 * static members of LuaUtilsScene, so the test that sets them has to clear them again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LuaFixture.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonAnimationState.h"
#include "platform/anim/SkeletonData.h"
#include "platform/framework/Bundle.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "shell/LuaUtilsScene.h"

namespace Vantor::test {
namespace {

using platform::SceneObject;

class SceneHelpersTest : public LuaTest {};

TEST_F(SceneHelpersTest, ChildrenOrderMovesByTheBaseUnlessTheNodeKeepsItsOrder) {
  struct Tree {
    SceneObject* node;
    platform::SpriteRenderer* sprite;
    platform::SpriteRenderer* hidden;
    platform::Canvas* overriding;
    platform::Canvas* plain;
  };
  // Builds node > a > b, with c and d also directly below the node. b is inactive and a
  // grandchild, c is a canvas that overrides sorting, and d is one that does not. Their starting
  // orders 5, 1, 2 and 3 all differ, so a mixed-up result can be told apart.
  auto make = [](int32_t nodeOrder) {
    Tree t{};
    t.node = SceneObject::Create("node");
    t.node->AddComponent<platform::Canvas>()->set_sortingOrder(nodeOrder);
    SceneObject* a = SceneObject::Create("a");
    a->transform().SetParent(&t.node->transform(), false);
    t.sprite = a->AddComponent<platform::SpriteRenderer>();
    t.sprite->set_sortingOrder(5);
    SceneObject* b = SceneObject::Create("b");
    b->transform().SetParent(&a->transform(), false);
    b->SetActive(false);
    t.hidden = b->AddComponent<platform::SpriteRenderer>();
    t.hidden->set_sortingOrder(1);
    SceneObject* c = SceneObject::Create("c");
    c->transform().SetParent(&t.node->transform(), false);
    t.overriding = c->AddComponent<platform::Canvas>();
    t.overriding->set_overrideSorting(true);
    t.overriding->set_sortingOrder(2);
    SceneObject* d = SceneObject::Create("d");
    d->transform().SetParent(&t.node->transform(), false);
    t.plain = d->AddComponent<platform::Canvas>();
    t.plain->set_sortingOrder(3);
    return t;
  };
  // The two trees differ only in the order of the node's own canvas. With -100 there the call
  // leaves everything below as it was; with 0 the base of 10 is added.
  const Tree kept = make(-100);
  Lua().SetGlobal("kept", kept.node);
  const Tree moved = make(0);
  Lua().SetGlobal("moved", moved.node);
  Run("LuaUtils.UpdateChildrenOrder(10, kept) LuaUtils.UpdateChildrenOrder(10, moved)");

  EXPECT_EQ(5, kept.sprite->sortingOrder());
  EXPECT_EQ(1, kept.hidden->sortingOrder());
  EXPECT_EQ(2, kept.overriding->sortingOrder());
  EXPECT_EQ(-100, kept.node->GetComponent<platform::Canvas>()->sortingOrder());

  // The base is added to the old order and does not replace it: 5 + 10 = 15, 1 + 10 = 11 and 2 +
  // 10 = 12. Relative order within the tree is therefore kept.
  EXPECT_EQ(15, moved.sprite->sortingOrder());
  EXPECT_EQ(11, moved.hidden->sortingOrder());  // inactive ones too
  EXPECT_EQ(12, moved.overriding->sortingOrder());
  EXPECT_EQ(3, moved.plain->sortingOrder());  // a canvas that does not override sorting keeps its order
}

TEST_F(SceneHelpersTest, BundlesGiveTheirValuesAndTheDefaultsForMissingKeys) {
  // Each kind of value goes in and comes out through its own pair of calls. Numbers keep their Lua
  // kind: the integer prints as 3, while the vector's parts come back as floats and print as 1.0.
  // The brackets make the empty text of a missing string visible. Missing tables and functions are
  // nil, so a script must test them before use, whereas a missing vector is a zero vector whose
  // parts can be read.
  Run(R"(
    local b = Bundle()
    LuaUtils.PutIntToBundle(b, "n", 3)
    LuaUtils.PutStringToBundle(b, "s", "x")
    LuaUtils.PutBoolToBundle(b, "f", true)
    LuaUtils.PutFloatToBundle(b, "r", 0.5)
    LuaUtils.PutVectorToBundle(b, "v", Vector3(1, 2, 3))
    LuaUtils.PutTableToBundle(b, "t", {k = 4})
    LuaUtils.PutFunctionToBundle(b, "fn", function() return 9 end)
    local v = LuaUtils.GetVectorFromBundle(b, "v")
    stored = table.concat({LuaUtils.GetIntFromBundle(b, "n"), LuaUtils.GetStringFromBundle(b, "s"),
      tostring(LuaUtils.GetBoolFromBundle(b, "f")), LuaUtils.GetFloatFromBundle(b, "r"), v.x, v.y, v.z,
      LuaUtils.GetTableFromBundle(b, "t").k, LuaUtils.GetFunctionFromBundle(b, "fn")()}, ",")
    local z = LuaUtils.GetVectorFromBundle(b, "none")
    missing = table.concat({LuaUtils.GetIntFromBundle(b, "none"), "[" .. LuaUtils.GetStringFromBundle(b, "none") .. "]",
      tostring(LuaUtils.GetBoolFromBundle(b, "none")), LuaUtils.GetFloatFromBundle(b, "none"), z.x, z.y, z.z,
      tostring(LuaUtils.GetTableFromBundle(b, "none")), tostring(LuaUtils.GetFunctionFromBundle(b, "none"))}, ",")
  )");
  EXPECT_EQ("3,x,true,0.5,1.0,2.0,3.0,4,9", Lua().GetGlobal<std::string>("stored"));
  EXPECT_EQ("0,[],false,0.0,0.0,0.0,0.0,nil,nil", Lua().GetGlobal<std::string>("missing"));
}

TEST_F(SceneHelpersTest, StepsByParamSetTheFirstAndQueueTheRestOrPlayOnlyTheLast) {
  auto data = platform::SkeletonData::Parse(R"({"animations": [
      {"name": "a", "duration": 1.0}, {"name": "b", "duration": 1.0}, {"name": "c", "duration": 1.0}]})",
                                            "steps.json");
  ASSERT_NE(nullptr, data);
  // Each pass makes its own skeleton, so neither listeners nor queued steps of the first pass can
  // reach the second.
  for (bool onlyLast : {false, true}) {
    SCOPED_TRACE(onlyLast);
    SceneObject* object = SceneObject::Create("skeleton");
    auto* skeleton = object->AddComponent<platform::SkeletonAnimation>();
    skeleton->set_skeletonData(data);
    auto* steps = object->AddComponent<SkeletonAnimationParamHolder>();
    // b starts when a completes (delay 0); c at b's track time 0.5, ending b before it completes.
    steps->param.list = {{0, "a", false, 0.0f, "done", "1"}, {0, "b", false, 0.0f, "done", "2"},
                         {0, "c", false, 0.5f, "done", "3"}};
    std::vector<std::string> started;
    // Subscribed before the play call because the first step is already current when that call
    // returns; a later listener could miss its start.
    skeleton->state().Start.Add(platform::Listener<void(platform::TrackEntry&)>(
        platform::ListenerKey("started"), [&started](platform::TrackEntry& e) { started.push_back(e.animationName()); }));
    std::vector<std::string> completed;
    LuaUtilsScene::PlaySkeletonAnimationByParam(
        skeleton, [&completed](const std::string& name, const std::string& param) { completed.push_back(name + param); },
        onlyLast);
    ASSERT_NE(nullptr, skeleton->state().GetCurrent(0));
    // When only the last step is played, it is current at once: its delay of 0.5 counts for the
    // queued case and does not hold it back here.
    EXPECT_EQ(onlyLast ? "c" : "a", skeleton->state().GetCurrent(0)->animationName());
    // 40 updates of 0.1 s make 4 s. The full sequence needs 1 + 0.5 + 1 = 2.5 s, so every step has
    // run out by then.
    for (int i = 0; i < 40; ++i) skeleton->state().Update(0.1f);
    if (onlyLast) {
      EXPECT_EQ(std::vector<std::string>{"c"}, started);
      EXPECT_EQ(std::vector<std::string>{"done3"}, completed);
    } else {
      EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), started);
      // b starts but is cut off by c after half its length, so "done2" never comes. Code that
      // waits for the callback of each step must allow for this.
      EXPECT_EQ((std::vector<std::string>{"done1", "done3"}), completed);
    }
    platform::Destroy(object);
  }
}

TEST_F(SceneHelpersTest, SetParentKeepsTheWorldPositionAndTheLocalScale) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform().set_position({10.0f, 0.0f, 0.0f});
  parent->transform().set_localScale({2.0f, 2.0f, 2.0f});
  SceneObject* child = SceneObject::Create("child");
  child->transform().set_position({3.0f, 4.0f, 0.0f});
  child->transform().set_localScale({1.0f, 0.5f, 1.0f});
  // Keeping the world position (3, 4) under a parent at 10 with scale 2 means a new local position
  // of (-3.5, 2). The local scale is left alone instead, so the child's height in the world
  // doubles from 0.5 to 1.
  LuaUtilsScene::setParent(&child->transform(), &parent->transform());
  EXPECT_EQ(&parent->transform(), child->transform().parent());
  EXPECT_NEAR(3.0f, child->transform().position().x, 1e-5f);
  EXPECT_NEAR(4.0f, child->transform().position().y, 1e-5f);
  EXPECT_FLOAT_EQ(0.5f, child->transform().localScale().y);

  EXPECT_TRUE(LuaUtilsScene::IsNull(nullptr));
  EXPECT_FALSE(LuaUtilsScene::IsNull(child));
  LuaUtilsScene::ClearAllChild(parent);
  // The children are looked up one frame later, so the test does not require them to be gone
  // within the ClearAllChild call itself.
  Step();
  EXPECT_TRUE(LuaUtilsScene::GetAllChildTrans(parent).empty());
}

TEST_F(SceneHelpersTest, TheCameraCallsGoToTheSceneCameraControllerWhenThereIsOne) {
  Run("LuaUtils.MoveCameraCenterTo(Vector3(1, 2, 3)) LuaUtils.SetOrthographicSize(5, 0.5)");  // none: nothing
  std::vector<std::string> calls;
  // Captures the local list by reference, so the handler must be cleared before this test returns.
  // The text joins x and z, which turns (1, 2, 3) into "centre 13".
  LuaUtilsScene::cameraCenter = [&calls](platform::Vector3 p) {
    calls.push_back("centre " + std::to_string(static_cast<int>(p.x)) + std::to_string(static_cast<int>(p.z)));
  };
  LuaUtilsScene::cameraSize = [&calls](float size, float time) {
    // The time is multiplied by 10 before the cast, since 0.5 would otherwise be cut to 0.
    calls.push_back("size " + std::to_string(static_cast<int>(size)) + " " + std::to_string(static_cast<int>(time * 10)));
  };
  Run("LuaUtils.MoveCameraCenterTo(Vector3(1, 2, 3)) LuaUtils.SetOrthographicSize(5, 0.5)");
  LuaUtilsScene::cameraCenter = nullptr;
  LuaUtilsScene::cameraSize = nullptr;
  EXPECT_EQ((std::vector<std::string>{"centre 13", "size 5 5"}), calls);
}

}  // namespace
}  // namespace Vantor::test
