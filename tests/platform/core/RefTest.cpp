/*
 * Checks that objects register under rising ids and that a Ref notices when its object is
 * destroyed. References do not keep the object alive: a unique_ptr owns it, and once that is
 * reset, copies and base-typed references read as null too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Ref.h"

namespace Vantor::platform {
namespace {

class Thing : public Object {};
class Special : public Thing {};

TEST(RefTest, InstanceIdsIncreaseFromTheRegistry) {
  // Peeking does not use up the id, so the next object made takes it; creating another one in
  // between would break the counts below.
  int32_t next = Object::PeekNextInstanceID();
  Thing a;
  Thing b;
  EXPECT_EQ(a.GetInstanceID(), next);
  EXPECT_EQ(b.GetInstanceID(), next + 1);
  EXPECT_EQ(Object::FindByInstanceID(a.GetInstanceID()), &a);
}

TEST(RefTest, ReadsAsNullOnceItsObjectDies) {
  auto special = std::make_unique<Special>();
  Ref<Special> ref(special.get());
  Ref<Thing> base = ref;
  Ref<Object> copy = base;
  // Read while the object still lives, for the lookup after its end.
  int32_t id = special->GetInstanceID();
  EXPECT_TRUE(ref);
  EXPECT_EQ(base, ref);
  EXPECT_EQ(base.As<Special>().get(), special.get());

  special.reset();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(base);
  EXPECT_EQ(copy, nullptr);
  EXPECT_EQ(Object::FindByInstanceID(id), nullptr);
  // Using a dead reference throws instead of reaching into freed memory.
  EXPECT_THROW(ref->GetInstanceID(), NullReferenceError);
  EXPECT_THROW(*base, NullReferenceError);
}

TEST(RefTest, EmptyRefsAreEqualAndThrowOnUse) {
  Ref<Thing> empty;
  Ref<Thing> other = nullptr;
  EXPECT_EQ(empty, other);
  EXPECT_THROW(empty->name(), NullReferenceError);
}

}  // namespace
}  // namespace Vantor::platform
