// A copy of a bare template (its objects get nothing of their own from it) made from a freed copy: the freed
// tree comes to life in place, links and all, and reads exactly as a copy the template builds anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class BareSpareCopiesTest : public SceneTest {
 protected:
  void Free(SceneObject* object) {
    DestroyImmediate(object);
    Step();
  }
};

// Four objects, two levels below the root.
constexpr const char* kBare = R"({"name": "Gem", "children": [
    {"name": "item", "children": [{"name": "glow"}]}, {"name": "shadow"}]})";

// What a copy made under `parent` reads as, given the id and the change count just before it was made.
void ExpectFreshCopy(SceneObject* copy, Transform* parent, int32_t id, uint64_t stamp) {
  ASSERT_NE(copy, nullptr);
  ASSERT_EQ(copy->transform().childCount(), 2);
  Transform& item = *copy->transform().GetChild(0);
  Transform& shadow = *copy->transform().GetChild(1);
  ASSERT_EQ(item.childCount(), 1);
  Transform& glow = *item.GetChild(0);
  // Ids in build order, each object and then its transform.
  EXPECT_EQ(copy->GetInstanceID(), id);
  EXPECT_EQ(copy->transform().GetInstanceID(), id + 1);
  EXPECT_EQ(item.sceneObject().GetInstanceID(), id + 2);
  EXPECT_EQ(item.GetInstanceID(), id + 3);
  EXPECT_EQ(glow.sceneObject().GetInstanceID(), id + 4);
  EXPECT_EQ(glow.GetInstanceID(), id + 5);
  EXPECT_EQ(shadow.sceneObject().GetInstanceID(), id + 6);
  EXPECT_EQ(shadow.GetInstanceID(), id + 7);
  EXPECT_EQ(Object::PeekNextInstanceID(), id + 8);
  // Each object below the root is stamped as it is hung in build order; the root as it goes under the parent.
  EXPECT_EQ(item.changeStamp(), stamp + 1);
  EXPECT_EQ(glow.changeStamp(), stamp + 2);
  EXPECT_EQ(shadow.changeStamp(), stamp + 3);
  EXPECT_EQ(copy->transform().changeStamp(), stamp + 4);
  EXPECT_EQ(copy->name(), "Gem(Clone)");
  EXPECT_EQ(item.name(), "item");
  EXPECT_EQ(glow.sceneObject().name(), "glow");
  EXPECT_EQ(shadow.sceneObject().name(), "shadow");
  EXPECT_EQ(copy->transform().parent(), parent);
  EXPECT_EQ(glow.parent(), &item);
  EXPECT_EQ(shadow.childCount(), 0);
  EXPECT_EQ(glow.childCount(), 0);
  for (Transform* t : {&copy->transform(), &item, &glow, &shadow}) {
    SceneObject& o = t->sceneObject();
    EXPECT_TRUE(o.activeSelf());
    EXPECT_TRUE(o.activeInHierarchy());
    EXPECT_EQ(o.tag(), "Untagged");
    EXPECT_EQ(o.layer(), 0);
    EXPECT_EQ(o.componentCount(), 1u);
    EXPECT_FALSE(o.isDestroying());
    EXPECT_EQ(o.scene(), parent->sceneObject().scene());
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
  }
}

TEST_F(BareSpareCopiesTest, AFreedCopyComesBackAsTheTemplateBuildsIt) {
  auto piece = Template::Parse(kBare);
  ASSERT_NE(piece, nullptr);
  SceneObject* board = SceneObject::Create("board");
  SceneObject* other = SceneObject::Create("other");
  const size_t roots = other->scene().rootCount();

  int32_t id = Object::PeekNextInstanceID();
  uint64_t stamp = Transform::changeCount();
  SceneObject* first = piece->Instantiate(&board->transform());
  ExpectFreshCopy(first, &board->transform(), id, stamp);
  // A life that changes what it can and keeps the shape.
  Transform& item = *first->transform().GetChild(0);
  first->set_tag("Player");
  first->set_layer(3);
  item.set_localPosition(Vector3(1, 2, 3));
  item.GetChild(0)->set_localScale(Vector3(4, 4, 4));
  first->transform().GetChild(1)->sceneObject().SetActive(false);
  const void* memory = first;
  const Ref<SceneObject> oldGlow(&item.GetChild(0)->sceneObject());
  Free(first);
  EXPECT_EQ(piece->SpareCopies(), 1u);

  id = Object::PeekNextInstanceID();
  stamp = Transform::changeCount();
  SceneObject* second = piece->Instantiate(&other->transform());
  EXPECT_EQ(static_cast<const void*>(second), memory);
  EXPECT_EQ(piece->SpareCopies(), 0u);
  ExpectFreshCopy(second, &other->transform(), id, stamp);
  EXPECT_EQ(oldGlow.get(), nullptr);
  EXPECT_EQ(board->transform().childCount(), 0);
  EXPECT_EQ(other->transform().childCount(), 1);
  EXPECT_EQ(other->scene().rootCount(), roots);
}

TEST_F(BareSpareCopiesTest, APieceFreedWithItsBoardComesBackAsARoot) {
  auto piece = Template::Parse(kBare);
  ASSERT_NE(piece, nullptr);
  SceneObject* board = SceneObject::Create("board");
  piece->Instantiate(&board->transform());
  piece->Instantiate(&board->transform());
  Free(board);
  EXPECT_EQ(piece->SpareCopies(), 2u);
  const size_t roots = SceneManager::GetActiveScene().rootCount();
  SceneObject* again = piece->Instantiate();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->transform().parent(), nullptr);
  EXPECT_EQ(SceneManager::GetActiveScene().rootCount(), roots + 1);
  EXPECT_EQ(again->transform().childCount(), 2);
  EXPECT_EQ(piece->SpareCopies(), 1u);
}

}  // namespace
}  // namespace Vantor::platform
