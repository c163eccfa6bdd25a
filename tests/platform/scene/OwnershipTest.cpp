#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Probe.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

using test::Probe;

class OwnershipTest : public SceneTest {};

// Components are named as their object: a rename reaches them, one named apart is named as its object again
// at the next rename, and a component destroyed on its own keeps the name it had.
TEST_F(OwnershipTest, ComponentsAreNamedAsTheirObject) {
  SceneObject* object = SceneObject::Create("A name longer than a short text buffer");
  Probe* kept = object->AddComponent<Probe>();
  Probe* removed = object->AddComponent<Probe>();
  EXPECT_EQ(object->transform().name(), "A name longer than a short text buffer");
  EXPECT_EQ(kept->name(), "A name longer than a short text buffer");

  object->set_name("Gem");
  EXPECT_EQ(object->transform().name(), "Gem");
  EXPECT_EQ(kept->name(), "Gem");

  kept->set_name("own");
  EXPECT_EQ(kept->name(), "own");
  EXPECT_EQ(object->name(), "Gem");

  DestroyImmediate(removed);  // its memory stays until the end of the frame
  object->set_name("Renamed");
  EXPECT_EQ(kept->name(), "Renamed");
  EXPECT_EQ(removed->name(), "Gem");
  Step();
}

// Objects destroyed in any order leave the others owned and findable; the count follows each destroy, and the
// Refs of the destroyed read as null while the handle outlives the memory.
TEST_F(OwnershipTest, DestroysInAnyOrderKeepTheRestOwned) {
  World& world = World::Get();
  const size_t before = world.objectCount();
  // More than one page of handle blocks (each object and its transform hold one).
  std::vector<SceneObject*> objects;
  std::vector<Ref<SceneObject>> refs;
  for (int32_t i = 0; i < 300; ++i) {
    objects.push_back(SceneObject::Create("O" + std::to_string(i)));
    refs.emplace_back(objects.back());
  }
  EXPECT_EQ(world.objectCount(), before + 300);
  // The first, the last and every third in between.
  std::vector<bool> gone(300, false);
  for (int32_t i : {0, 299}) gone[static_cast<size_t>(i)] = true;
  for (int32_t i = 3; i < 297; i += 3) gone[static_cast<size_t>(i)] = true;  // 3, 6, ..., 294: 98 of them
  size_t destroyed = 0;
  for (size_t i = 0; i < gone.size(); ++i) {
    if (!gone[i]) continue;
    DestroyImmediate(objects[i]);
    ++destroyed;
  }
  EXPECT_EQ(destroyed, 100u);
  EXPECT_EQ(world.objectCount(), before + 200);
  Step();  // the memory of the destroyed goes
  for (size_t i = 0; i < gone.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(static_cast<bool>(refs[i]), !gone[i]);
    if (!gone[i]) {
      EXPECT_EQ(refs[i]->name(), "O" + std::to_string(i));
      EXPECT_EQ(Object::FindByInstanceID(refs[i]->GetInstanceID()), refs[i].get());
    }
  }
  // New objects after the destroys take fresh ids and are owned too.
  const int32_t next = Object::PeekNextInstanceID();
  SceneObject* late = SceneObject::Create("late");
  EXPECT_EQ(late->GetInstanceID(), next);
  EXPECT_EQ(world.objectCount(), before + 201);
  DestroyImmediate(objects[1]);
  DestroyImmediate(late);
  EXPECT_EQ(world.objectCount(), before + 199);
  Step();
  EXPECT_FALSE(refs[1]);
  EXPECT_TRUE(refs[2]);
}

}  // namespace
}  // namespace Vantor::platform
