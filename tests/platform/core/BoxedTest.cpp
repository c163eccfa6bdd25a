/*
 * Checks which types a Boxed value can be taken out as. Unbox asks for the exact type of a plain
 * value, but lets object pointers move along their class hierarchy; Convert also allows widening
 * between numbers. A wrong type raises CastError, while an empty value raises NullReferenceError
 * if the wanted type cannot be null.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Boxed.h"

namespace Vantor::platform {
namespace {

struct Piece : Object {};
struct Bomb : Piece {};
// A polymorphic class outside the Object hierarchy, for the casts of plain pointers.
struct Shape {
  virtual ~Shape() = default;
};
struct Square : Shape {};

TEST(BoxedTest, ExactTypesUnboxAndOthersAreCastErrors) {
  EXPECT_EQ(Boxed(7).Unbox<int32_t>(), 7);
  EXPECT_EQ(Boxed(2.5f).Unbox<float>(), 2.5f);
  EXPECT_EQ(Boxed("text").Unbox<std::string>(), "text");
  EXPECT_TRUE(Boxed(true).Unbox<bool>());
  EXPECT_EQ(Boxed(7).TypeName(), "int");

  // Unboxing never widens: an int is not a long.
  EXPECT_THROW(Boxed(7).Unbox<int64_t>(), CastError);
  EXPECT_THROW(Boxed(std::string("7")).Unbox<int32_t>(), CastError);
  try {
    Boxed(std::string("7")).Unbox<int32_t>();
    // Reached only if the cast did not throw; without it the test would pass with no text
    // compared.
    FAIL();
  } catch (const CastError& e) {
    EXPECT_EQ(CastErrorText(e), "CastError: Unable to cast object of type 'string' to type 'int'.");
  }
}

// The types decide, not the value: an unsigned 3 would fit an int and is still refused. A 64-bit
// integer may become a float although digits can be lost, but a double may not.
TEST(BoxedTest, ConvertWidensNumbersOnly) {
  struct Case {
    Boxed value;
    bool toLong, toDouble, toFloat, toInt, toUint;
  };
  const Case cases[] = {
      {Boxed(int32_t{-3}), true, true, true, true, false}, {Boxed(uint32_t{3}), true, true, true, false, true},
      {Boxed(int16_t{3}), true, true, true, true, false},  {Boxed(int64_t{3}), true, true, true, false, false},
      {Boxed(1.5f), false, true, true, false, false},      {Boxed(1.5), false, true, false, false, false},
      {Boxed(true), false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.TypeName());
    // Turns a CastError into false so that the table can be compared; any other exception escapes
    // and fails the test.
    auto ok = [](auto f) {
      try {
        f();
        return true;
      } catch (const CastError&) {
        return false;
      }
    };
    EXPECT_EQ(ok([&] { c.value.Convert<int64_t>(); }), c.toLong);
    EXPECT_EQ(ok([&] { c.value.Convert<double>(); }), c.toDouble);
    EXPECT_EQ(ok([&] { c.value.Convert<float>(); }), c.toFloat);
    EXPECT_EQ(ok([&] { c.value.Convert<int32_t>(); }), c.toInt);
    EXPECT_EQ(ok([&] { c.value.Convert<uint32_t>(); }), c.toUint);
  }
  EXPECT_EQ(Boxed(int32_t{-3}).Convert<int64_t>(), -3);
  EXPECT_EQ(Boxed(1.5f).Convert<double>(), 1.5);
}

TEST(BoxedTest, ObjectsCastToTheirBaseAndBackByRealType) {
  Bomb bomb;
  Piece piece;
  Boxed boxedBomb(&bomb);
  EXPECT_EQ(boxedBomb.Unbox<Piece*>(), &bomb);
  EXPECT_EQ(boxedBomb.Unbox<Object*>(), &bomb);
  EXPECT_EQ(Boxed(static_cast<Piece*>(&bomb)).Unbox<Bomb*>(), &bomb);  // the real type decides
  EXPECT_THROW(Boxed(&piece).Unbox<Bomb*>(), CastError);
  EXPECT_EQ(Boxed(Ref<Bomb>(&bomb)).Unbox<Ref<Piece>>().get(), &bomb);
  EXPECT_EQ(Boxed(&bomb).Unbox<Ref<Piece>>().get(), &bomb);

  // Plain classes: a derived pointer goes to a base pointer.
  Square square;
  EXPECT_EQ(Boxed(&square).Unbox<Shape*>(), &square);
  // Square has no relation to Piece, so the cast must be refused and not reinterpret the address.
  EXPECT_THROW(Boxed(&square).Unbox<Piece*>(), CastError);
  EXPECT_THROW(Boxed(7).Unbox<Shape*>(), CastError);
}

TEST(BoxedTest, EmptyValuesGoToReferenceTypesOnly) {
  Boxed empty;
  EXPECT_TRUE(empty.IsNull());
  // A typed null pointer counts as empty, just like a Boxed made from nothing.
  EXPECT_TRUE(Boxed(static_cast<Piece*>(nullptr)).IsNull());
  EXPECT_EQ(empty.Unbox<Piece*>(), nullptr);
  EXPECT_FALSE(empty.Unbox<Ref<Piece>>());
  // Strings behave as a reference type here: an empty value gives an empty string and does not
  // throw.
  EXPECT_EQ(empty.Unbox<std::string>(), "");
  EXPECT_THROW(empty.Unbox<int32_t>(), NullReferenceError);
  EXPECT_THROW(empty.Convert<double>(), NullReferenceError);
}

}  // namespace
}  // namespace Vantor::platform
