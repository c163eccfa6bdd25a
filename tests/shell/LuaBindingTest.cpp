/*
 * Looks up a component on a scene object by its registered type name, first from C++ through
 * LuaCallExtend and then from a script that calls the same function. The object is then destroyed
 * while the script still holds it in globals, and reads through those globals must give nil.
 */
#include <gtest/gtest.h>

#include <string>

#include "LuaFixture.h"
#include "platform/scene/SceneObject.h"
#include "shell/LuaCallExtend.h"
#include "shell/LuaVariables.h"

namespace Vantor::test {
namespace {

using platform::SceneObject;

class LuaBindingTest : public LuaTest {};

TEST_F(LuaBindingTest, ComponentsAreFoundByTheirRegisteredTypeNameAndADestroyedObjectReadsNil) {
  SceneObject* holder = SceneObject::Create("Holder");
  auto* variables = holder->AddComponent<LuaVariables>();
  EXPECT_EQ(LuaCallExtend::GetComponent(holder, "LuaVariables"), variables);
  EXPECT_EQ(LuaCallExtend::GetComponent(holder, "Nothing"), nullptr);
  EXPECT_EQ(LuaCallExtend::GetComponent(nullptr, "LuaVariables"), nullptr);

  Lua().SetGlobal("holder", holder);
  Run(R"(
    found = LuaCallExtend.GetComponent(holder, "LuaVariables")
    missing = LuaCallExtend.GetComponent(holder, "Nothing")
    sameObject = found.gameObject.name
  )");
  EXPECT_EQ(Lua().GetGlobal<LuaVariables*>("found"), variables);
  // A null result reaches Lua as nil, and assigning nil to a global leaves no entry behind.
  EXPECT_FALSE(Lua().Globals().Has("missing"));
  EXPECT_EQ(Lua().GetGlobal<std::string>("sameObject"), "Holder");

  // The script's globals stay set across the destroy, and one frame runs before they are read
  // again.
  platform::Destroy(holder);
  Step();
  Run(R"(gone = holder.name == nil and found.gameObject == nil and tostring(found) == "null")");
  EXPECT_TRUE(Lua().GetGlobal<bool>("gone"));
}

}  // namespace
}  // namespace Vantor::test
