// Transforms set and read with plain numbers; a missing or destroyed object is no failure.

#include <gtest/gtest.h>

#include "platform/scene/SceneObject.h"
#include "shell/EngineProxy.h"
#include "shell/LuaGemData.h"
#include "support/SceneFixture.h"

namespace Vantor::test {
namespace {

using platform::Quaternion;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

class EngineProxyTest : public platform::SceneTest {};

TEST_F(EngineProxyTest, SettersReachTheTransformAndDoNothingForNoneOrADestroyedObject) {
  SceneObject* parent = SceneObject::Create("parent");
  parent->transform().set_position({10, 0, 0});
  SceneObject* object = SceneObject::Create("object");
  object->transform().SetParent(&parent->transform(), false);

  // The parent stands at x = 10, so the local position (1, 2, 3) reads as (11, 2, 3) in the world.
  EngineProxy::SetSceneObjectLocalPosition(object, 1, 2, 3);
  EXPECT_EQ(Vector3(11, 2, 3), object->transform().position());
  // This setter works in world space: to put the object at the world origin under a parent at x =
  // 10, its local x has to become -10.
  EngineProxy::SetTransformPosition(&object->transform(), 0, 0, 0);
  EXPECT_EQ(Vector3(-10, 0, 0), object->transform().localPosition());
  EngineProxy::SetSceneObjectLocalScale(object, 2, 2, 2);
  EXPECT_EQ(Vector3(2, 2, 2), object->transform().localScale());
  // The point x = 0.5 is scaled to 1, and the quarter turn then carries the x axis onto y, giving
  // (0, 1, 0).
  EngineProxy::SetTransformLocalEulerAngles(&object->transform(), 0, 0, 90);
  // At the world origin, scaled 2 and turned a quarter about z.
  EXPECT_EQ(Vector3(0, 1, 0), EngineProxy::TransformPoint(&object->transform(), 0.5f, 0, 0));

  // Both references are taken while the object is alive, so that after DestroyImmediate they point
  // to a destroyed object and not to none.
  EngineProxy::ObjectRef gone = SceneObject::Create("gone");
  EngineProxy::TransformRef goneTransform = &gone->transform();
  platform::DestroyImmediate(gone.get());
  EngineProxy::SetSceneObjectLocalPosition(gone, 1, 1, 1);
  EngineProxy::SetTransformRotation(goneTransform, 0, 0, 0, 1);
  EngineProxy::TransformRotate(goneTransform, 0, 1, 0, 30);
  // Here the turned object is gone while the target is still alive.
  EngineProxy::TransformLookAt(goneTransform, &object->transform());
  EngineProxy::TransformUpLookAt(goneTransform, &object->transform());
  EngineProxy::SetContentSize(nullptr, 4, 4);
  // The input (1, 2, 3) is not zero, so a zero answer shows that the point is not simply handed
  // back.
  EXPECT_EQ(Vector3(0, 0, 0), EngineProxy::TransformPoint(goneTransform, 1, 2, 3));
  EXPECT_EQ(Vector3(0, 0, 0), EngineProxy::TransformPoint(nullptr, 1, 2, 3));
  EXPECT_EQ(Vector3(0, 0, 0), EngineProxy::InverseTransformDirection(nullptr, 1, 2, 3));
  // A destroyed object gets no new component; the caller has to expect null.
  EXPECT_EQ(nullptr, EngineProxy::GetOrAddComponent<LuaGemData>(gone));
}

TEST_F(EngineProxyTest, UpLookAtTurnsTheUpAxisToTheTargetAndLeavesItForTheSamePoint) {
  SceneObject* object = SceneObject::Create("object");
  SceneObject* target = SceneObject::Create("target");
  target->transform().set_position({5, 0, 0});
  EngineProxy::TransformUpLookAt(&object->transform(), &target->transform());
  EXPECT_EQ(Vector3(1, 0, 0), object->transform().TransformDirection(Vector3::up()));

  // The object was turned towards +x just before. The next call does not keep that turn: its up
  // axis reads (0, 1, 0) again.
  target->transform().set_position({0.000001f, 0, 0});  // within 0.00001: the zero vector, no turn
  EngineProxy::TransformUpLookAt(&object->transform(), &target->transform());
  EXPECT_EQ(Vector3(0, 1, 0), object->transform().TransformDirection(Vector3::up()));
}

TEST_F(EngineProxyTest, TheCellRecordKeepsOneTileIdPerItemTypeAndAnswersZeroForAnAbsentOne) {
  SceneObject* cell = SceneObject::Create("cell");
  LuaGemData* data = EngineProxy::GetOrAddComponent<LuaGemData>(cell);
  ASSERT_NE(nullptr, data);
  EXPECT_EQ(data, EngineProxy::GetOrAddComponent<LuaGemData>(cell));  // found, not added again

  // An absent item type answers 0, so a caller cannot tell it from a stored 0 by this getter
  // alone.
  EXPECT_EQ(0, data->getCellItemData(12));
  data->setCellItemData(12, 301);
  data->setCellItemData(14, 402);
  // The second write for 12 replaces 301, which leaves two entries: 12 with 305 and 14 with 402.
  data->setCellItemData(12, 305);
  EXPECT_EQ(305, data->getCellItemData(12));
  EXPECT_EQ(2u, data->getAllCellItemData().size());
  data->removeCellItemData(12);
  // Removing 99, which was never set, has to leave the entry for 14 alone.
  data->removeCellItemData(99);
  EXPECT_EQ(0, data->getCellItemData(12));
  EXPECT_EQ(402, data->getCellItemData(14));
  data->removeAllCellItemData();
  EXPECT_TRUE(data->getAllCellItemData().empty());
}

}  // namespace
}  // namespace Vantor::test
