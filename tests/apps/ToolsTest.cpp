// The tools as a user runs them: bad input gets a message naming the field or the file and a non-zero exit,
// never an abort.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "assets/LevelEditorWriter.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "support/ChildProcess.h"
#include "support/ScratchFolder.h"

namespace Vantor::test {
namespace {

namespace fs = std::filesystem;
using Vantor::testing::ProgramRun;
using Vantor::testing::RunProgram;

// VANTOR_BINARY_DIR names the folder the built programs lie under. Without it the working
// directory serves, so a run started by hand has to start from the folder that holds apps/.
fs::path BinaryDir() {
  const char* dir = std::getenv("VANTOR_BINARY_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}
fs::path SourceDir() {
  const char* dir = std::getenv("VANTOR_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}
// The name appears twice because each tool sits in a folder of its own name: "leveltool" gives
// apps/leveltool/leveltool under BinaryDir().
std::string Tool(const std::string& name) { return (BinaryDir() / "apps" / name / name).string(); }

class ToolsTest : public ::testing::Test {
 protected:
  // Returns the full path as text, ready for a command line or for comparison with a message that
  // quotes it. The name may carry folders, as in "content/gems/ok.txt"; no test creates them
  // beforehand.
  std::string Write(const std::string& name, const std::string& text) {
    const fs::path path = root_ / name;
    EXPECT_TRUE(platform::WriteFileAtomically(path, text));
    return path.string();
  }

  Vantor::testing::ScratchFolder scratch_{"vantor-tools"};
  // Initialised from scratch_, so it must stay declared below it: members are built in the order
  // of their declaration.
  const fs::path root_ = scratch_.path();
};

// A sound 2x1 level table with one more member (or one replaced).
std::string Level(const std::string& member = "") {
  // The closing brace is held back so that a further member can follow. Level(R"("a": 1)") yields
  // {"size": [2, 1], "items": [1, 2], "MoveNum": 20, "a": 1}; an empty argument adds no comma.
  std::string text = R"({"size": [2, 1], "items": [1, 2], "MoveNum": 20)";
  if (!member.empty()) text += ", " + member;
  return text + "}";
}

TEST_F(ToolsTest, LeveltoolRefusesBadTablesNamingTheField) {
  struct Case {
    const char* what;
    std::string table;
    // A fragment to look for in standard error, not the whole text. That is why the last case can
    // stop after " is not JSON: " and leave the parser's own wording open.
    std::string message;
  };
  // Apart from the text that is no JSON, each table has one fault. In "too few items", for
  // instance, a 2x1 board has 2 cells but only 1 id is listed, while the size and the moves are
  // sound.
  const std::vector<Case> cases = {
      {"moves as text", R"({"size": [2, 1], "items": [1, 2], "MoveNum": "abc"})",
       "\"MoveNum\" is \"abc\", not a whole number"},
      {"negative moves", R"({"size": [2, 1], "items": [1, 2], "MoveNum": -3})",
       "\"MoveNum\" is -3; it cannot be less than 0"},
      {"an unknown tile id", R"({"size": [2, 1], "items": [1, 31337], "MoveNum": 20})",
       "\"items[1]\" is 31337, which is no tile id"},
      {"an unknown target kind", Level(R"("TargetData": [{"gemstoneType": 999, "count": 5}])"),
       "\"TargetData[0].gemstoneType\" is 999, which is no target kind"},
      {"an unknown preset tile", Level(R"("PredefinedData": [{"tiledId": 123456}])"),
       "\"PredefinedData[0].tiledId\" is 123456, which is no tile id"},
      {"too few items", R"({"size": [2, 1], "items": [1], "MoveNum": 20})",
       "\"items\" holds 1 tile ids for a board of 2 cells"},
      {"no JSON", "{\"size\": [2, 1],", " is not JSON: "},
  };
  for (const Case& c : cases) {
    const std::string input = Write("level.json", c.table), output = (root_ / "out.bytes").string();
    // The cases share one output path. Clearing it first makes the last check of the loop speak of
    // this run alone; removing a file that does not exist is no error.
    fs::remove(output);
    const ProgramRun run = RunProgram({Tool("leveltool"), "pack", input, output});
    EXPECT_EQ(run.exitCode, 1) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find("leveltool: " + input), std::string::npos) << c.what << ": " << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.what << ": " << run.err;
    EXPECT_FALSE(fs::exists(output)) << c.what;
  }
}

TEST_F(ToolsTest, LeveltoolPacksASoundTableAndDumpsItBack) {
  // The folder "out" does not exist yet, so packing succeeds only if the tool creates the output's
  // parent folder.
  const std::string input = Write("level.json", Level()), output = (root_ / "out" / "1.bytes").string();
  const ProgramRun pack = RunProgram({Tool("leveltool"), "pack", input, output});
  ASSERT_EQ(pack.exitCode, 0) << pack.err;
  const ProgramRun dump = RunProgram({Tool("leveltool"), "dump", output});
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  // Standard output has to be one JSON text and nothing else: parse throws on stray words around
  // it, and that fails the test.
  const auto records = nlohmann::json::parse(dump.out);
  EXPECT_EQ(records["MoveNum"], 20);
}

TEST_F(ToolsTest, LeveltoolPrintsTheCheckersFindingsAsWarningsAndStillPacks) {
  // Five gems of colour 46 to collect on a board that holds none of them.
  const std::string input = Write("level.json", Level(R"("TargetData": [{"gemstoneType": 46, "count": 5}])"));
  const std::string output = (root_ / "1.bytes").string();
  const ProgramRun run = RunProgram({Tool("leveltool"), "pack", input, output});
  EXPECT_EQ(run.exitCode, 0);
  // The whole of standard error is compared, so a second finding or any other message would fail
  // here. The 46 at the end is the gemstoneType from the table above.
  EXPECT_EQ(run.err, "leveltool: warning: 通关目标数量不足, Type:46\n");
  EXPECT_TRUE(fs::exists(output));
}

TEST_F(ToolsTest, LeveltoolRefusesToWriteOverItsInputAndNamesMissingFiles) {
  const std::string input = Write("level.json", Level());
  ProgramRun run = RunProgram({Tool("leveltool"), "pack", input, input});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "leveltool: the output " + input + " is the input itself\n");
  // The input must still hold its exact text, which shows that the tool refused before it wrote
  // anything to that path.
  EXPECT_EQ(platform::ReadWholeFile(input), Level());

  const std::string missing = (root_ / "missing.bytes").string();
  run = RunProgram({Tool("leveltool"), "dump", missing});
  EXPECT_EQ(run.exitCode, 1);
  // The ending is the system's text for a missing file, so the message carries the real cause of
  // the failed read.
  EXPECT_EQ(run.err, "leveltool: cannot read " + missing + ": No such file or directory\n");
}

TEST_F(ToolsTest, LeveltoolDumpsANameThatIsNoUtf8WithAReplacementCharacter) {
  nlohmann::json table = nlohmann::json::parse(Level());
  // The bad byte is set in code because the JSON parser refuses invalid UTF-8 in its input, while
  // a string assigned to a value is not checked. E9 starts a three-byte sequence in UTF-8, and
  // here nothing follows it.
  table["SetData"] = {{{"name", "caf\xE9"}, {"items", {1, 2}}, {"cols", {1}}, {"CreateRatio", 10}}};
  const auto bytes = LevelEditorWriter::BuildLevelDocument(table);
  ASSERT_TRUE(bytes);
  const fs::path file = root_ / "latin1.bytes";
  ASSERT_TRUE(platform::WriteFileAtomically(file, *bytes));
  const ProgramRun run = RunProgram({Tool("leveltool"), "dump", file.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(platform::IsValidUtf8(run.out));
  // EF BF BD is U+FFFD, the replacement character, in UTF-8. It takes the place of the single byte
  // E9, and the letters before it survive.
  EXPECT_NE(run.out.find("caf\xEF\xBF\xBD"), std::string::npos) << run.out;
}

TEST_F(ToolsTest, ContenttoolRefusesMissingFoldersAndNamesThatAreNoUtf8) {
  const std::string content = (root_ / "content").string(), out = (root_ / "out").string();
  Write("content/gems/ok.txt", "ok");
  Write("content/content.json", R"({"package": "DefaultPackage", "version": "1",
      "bundles": [{"name": "gems", "folders": [{"source": "gems"}]}]})");

  const std::string nowhere = (root_ / "nowhere").string();
  ProgramRun run = RunProgram({Tool("contenttool"), "pack", "--content", content, "--out", out, "--root",
                               "levels=" + nowhere});
  // A missing --root folder ends with 1, while a missing --content folder ends with 2 below; the
  // two codes are checked separately on purpose.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "contenttool: --root levels=" + nowhere + ": no such folder\n");

  run = RunProgram({Tool("contenttool"), "pack", "--content", nowhere, "--out", out});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find(nowhere + ": no such folder"), std::string::npos) << run.err;

  // Needs a file system that accepts any bytes in a name, as the usual Linux ones do.
  Write("content/gems/caf\xE9.txt", "latin-1");
  run = RunProgram({Tool("contenttool"), "pack", "--content", content, "--out", out});
  EXPECT_EQ(run.exitCode, 1);
  // The name is printed with the replacement character, so the message itself stays valid UTF-8
  // although the name on disk is not.
  EXPECT_EQ(run.err, "contenttool: " + content + "/content.json: the file name caf\xEF\xBF\xBD.txt in " + content +
                         "/gems is not UTF-8\n");
  EXPECT_FALSE(fs::exists(out + "/bundles/DefaultPackage"));

  // With just this one file gone the same command succeeds, which proves that its name was the
  // sole reason for the refusal.
  fs::remove(root_ / "content" / "gems" / "caf\xE9.txt");
  run = RunProgram({Tool("contenttool"), "pack", "--content", content, "--out", out});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(fs::exists(out + "/bundles/DefaultPackage/PackageManifest_DefaultPackage.version"));
}

TEST_F(ToolsTest, ArttoolFailsWhenItRefusedEveryEntry) {
  const ProgramRun run = RunProgram({Tool("arttool"), "--out", (root_ / "art").string(), "../up", "gem:axb"});
  EXPECT_EQ(run.exitCode, 1);
  // Searched for rather than compared whole, which leaves room for messages about the single
  // entries.
  EXPECT_NE(run.err.find("arttool: no texture written: every entry was refused"), std::string::npos) << run.err;
}

TEST_F(ToolsTest, EveryToolExplainsItselfAndRefusesUnknownOptions) {
  // The first list spells out its type so that the others, plain braces, can be converted to it.
  // Each list has at least two elements, which the failure message relies on when it reads
  // help[1].
  for (const std::vector<std::string>& help :
       {std::vector<std::string>{Tool("leveltool"), "--help"}, {Tool("leveltool"), "pack", "--help"},
        {Tool("contenttool"), "pack", "--help"}, {Tool("arttool"), "--help"}}) {
    const ProgramRun run = RunProgram(help);
    EXPECT_EQ(run.exitCode, 0) << help[0] << " " << help[1];
    EXPECT_NE(run.out.find("Usage:"), std::string::npos) << run.out;
  }
  const ProgramRun run = RunProgram({Tool("leveltool"), "pack", "--frobnicate"});
  // For leveltool, 2 stands for a wrong command line and 1 for bad input, as in the tests above.
  // The hint goes to standard error, whereas requested help goes to standard output.
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("--help"), std::string::npos) << run.err;
}

// Without --level-dir the automatic player plays the packed built-in levels of this build: level 1 is one play.
TEST_F(ToolsTest, AutoplayPlaysTheBuiltInLevelsByDefault) {
  const ProgramRun run =
      RunProgram({Tool("autoplay"), "--levels", "1", "--runs", "1", "--seed", "1", "--data-dir", root_.string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "autoplay: 1 plays; results in " + root_.string() + "\n") << run.err;
  EXPECT_TRUE(fs::exists(root_ / "TestDataAllLevel" / "TestRunAllLevel.json"));
}

// The lint over a small tree of its own: a file stream in a game folder, an include that climbs a floor.
TEST_F(ToolsTest, LintFindsFileAccessAndIncludesThatClimbAFloor) {
  // The order of the folders sets the floors from the bottom up. platform/core and platform/data
  // count as one floor, platform, as the expected message shows.
  Write("CMakeLists.txt", "set(VANTOR_FOLDERS\n  platform/core platform/data\n  foundation play\n  apps)\n");
  Write("platform/core/Files.cpp", "#include <fstream>\nstd::ifstream in(path);\n");  // the file module may
  Write("platform/data/Json.cpp", "auto d = J::parse(text);\n");                      // the JSON module may
  // The forbidden words stand only in a comment and in a string, and the include points downwards,
  // so this file must yield no finding.
  Write("foundation/Fine.cpp",
        "#include \"platform/core/Files.h\"\n// never std::ofstream here\nconst char* t = \"fopen(\";\n");
  Write("play/Save.cpp", "#include \"foundation/Fine.h\"\n\nvoid Save() {\n  std::ofstream out(\"x\");\n}\n");
  Write("foundation/Up.h", "#pragma once\n#include \"play/Save.h\"\nauto d = nlohmann::json::parse(s);\n");
  Write("tests/play/T.cpp", "std::ofstream out(\"x\");\n");  // tests are outside the rules

  const std::string lint = (SourceDir() / ".ci" / "lint.py").string();
  ProgramRun run = RunProgram({"/usr/bin/python3", lint, "--root", root_.string()});
  EXPECT_EQ(run.exitCode, 1) << run.err;
  // An exact match also proves that the permitted files stay silent. The numbers follow from the
  // texts above: in play/Save.cpp the stream comes after an include, a blank line and the function
  // head, hence 4.
  EXPECT_EQ(run.out,
            "foundation/Up.h:2: includes play/, a floor above foundation/ (floors from the bottom: platform, "
            "foundation, play, apps)\n"
            "foundation/Up.h:3: parses JSON; JSON text goes through platform/data/Json.h\n"
            "play/Save.cpp:4: uses a file stream; files go through platform/core/Files.h\n");

  // What remains are the permitted uses, so the lint must now pass on the same tree.
  fs::remove(root_ / "play" / "Save.cpp");
  fs::remove(root_ / "foundation" / "Up.h");
  run = RunProgram({"/usr/bin/python3", lint, "--root", root_.string()});
  EXPECT_EQ(run.exitCode, 0) << run.out;
}

}  // namespace
}  // namespace Vantor::test
