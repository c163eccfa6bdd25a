// The content tool's script packing as a user runs it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/Files.h"
#include "platform/script/ScriptContainer.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace Vantor::test {
namespace {

namespace fs = std::filesystem;
using Vantor::testing::ProgramRun;
using Vantor::testing::RunProgram;

// The tool is looked up under the folder named by VANTOR_BINARY_DIR; without that variable the
// test finds it only when started from the folder that holds apps/contenttool.
std::string Contenttool() {
  const char* dir = std::getenv("VANTOR_BINARY_DIR");
  return ((dir ? fs::path(dir) : fs::current_path()) / "apps" / "contenttool" / "contenttool").string();
}

TEST(ContenttoolScripts, PacksTheFolderIntoOneContainerAndRefusesTwoFilesWithOneEntryName) {
  Vantor::testing::ScratchFolder scratch{"vantor-scripts"};
  const fs::path folder = scratch.path() / "scripts", out = scratch.path() / "out" / "LuaAssetContainer.asset";
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "main.lua", "require 'ui.shop'"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "ui" / "shop.lua", "return {}"));

  ProgramRun run = RunProgram({Contenttool(), "scripts", "--folder", folder.string(), "--out", out.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "contenttool: packed 2 scripts into " + out.string() + "\n");
  // These bytes serve twice: they are decoded here and compared with the file again after the
  // refused run.
  auto bytes = platform::ReadWholeFileBytes(out);
  ASSERT_TRUE(bytes.has_value());
  auto entries = platform::ScriptContainer::Decode(*bytes);
  ASSERT_TRUE(entries.has_value());
  // A fatal check, because the lines below index both entries.
  ASSERT_EQ(entries->size(), 2u);
  // An entry name is the path below the folder with its separators turned into dashes, between
  // "LuaScripts-" and ".bytes": ui/shop.lua gives LuaScripts-ui-shop.lua.bytes.
  EXPECT_EQ((*entries)[0].name, "LuaScripts-main.lua.bytes");
  EXPECT_EQ((*entries)[1].name, "LuaScripts-ui-shop.lua.bytes");

  // A dash in a file name looks just like a turned separator, so this file collides with
  // ui/shop.lua, which is still there.
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "ui-shop.lua", "return 2"));
  run = RunProgram({Contenttool(), "scripts", "--folder", folder.string(), "--out", out.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "contenttool: scripts ui-shop.lua and ui/shop.lua both pack as LuaScripts-ui-shop.lua.bytes\n");
  // Both sides are optionals, so a deleted container fails here as surely as a rewritten one.
  EXPECT_EQ(platform::ReadWholeFileBytes(out), bytes) << "the container of the last good run stays";
}

}  // namespace
}  // namespace Vantor::test
