/*
 * Checks how a ScriptState finds, compiles and runs chunks: modules through require, chunks with
 * an environment of their own, the reduced standard library, and names turned into literals. The
 * fixture's loader serves modules from a map in memory. Its path argument works in both
 * directions: the module name comes in, and the chunk's file name goes out to appear in messages
 * and tracebacks. The map is read at each request, so a test can add a module after the loader is
 * installed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/script/ScriptState.h"
#include "platform/script/ScriptText.h"

namespace Vantor::platform {
namespace {

class ScriptModuleTest : public ::testing::Test {
 protected:
  ScriptModuleTest() {
    // Serves modules from memory under file-like names: "ui.main" is the chunk "ui/main.lua".
    state_.AddLoader([this](std::string& path) -> std::optional<std::string> {
      // The lookup comes before path is rewritten, since the map is keyed by the dotted module
      // names.
      auto it = modules_.find(path);
      // No value means that this loader does not know the module, which require reports as not
      // found.
      if (it == modules_.end()) return std::nullopt;
      // A loader may also throw; the text of the exception then becomes the script's error.
      if (it->second == "<throw>") throw std::runtime_error("the container is unreadable");
      for (char& c : path)
        if (c == '.') c = '/';
      path += ".lua";
      return it->second;
    });
  }

  LogCapture log_;
  // Two entries exist to fail: "bad" is an unfinished expression, and the text of "broken" makes
  // the loader throw.
  std::map<std::string, std::string> modules_{
      {"main", "print('main loaded', ...)\nloaded = true\n"},
      {"ui.main", "local M = {}\nfunction M.fail()\n  error('boom')\nend\nreturn M\n"},
      {"bad", "return ("},
      {"broken", "<throw>"},
  };
  // Declared after the map that its loader reads, so it is destroyed before that map.
  ScriptState state_;
};

TEST_F(ScriptModuleTest, ModulesComeFromTheLoaderAndTheirChunkNameShowsInErrors) {
  ASSERT_TRUE(state_.DoString("require 'main'", "chunk"));
  EXPECT_EQ(true, state_.GetGlobal<bool>("loaded"));
  EXPECT_TRUE(log_.Contains(LogType::Log, "LUA▲▲▲main loaded\tmain\tmain.lua"));  // the name and the path

  // The third line of the module's source is the call to error, and the loader has turned the
  // dotted name into ui/main.lua.
  auto failed = state_.DoString("require('ui.main').fail()", "chunk");
  EXPECT_FALSE(failed);
  EXPECT_EQ("ui/main.lua:3: boom", failed.error);
  EXPECT_TRUE(log_.Contains(LogType::Error,
                            "LUA▲▲▲ui/main.lua:3: boom\n"
                            "stack traceback:\n"
                            "\t[C]: in function 'error'\n"
                            "\tui/main.lua:3: in function 'ui.main.fail'\n"
                            "\t[string \"chunk\"]:1: in main chunk"));
}

TEST_F(ScriptModuleTest, ModulesThatCannotBeLoadedAreScriptErrors) {
  // string.dump yields a real precompiled chunk, which goes into the map as one more module for
  // the cases below.
  auto dumped = state_.DoString("return string.dump(function() return 1 end)", "dump");
  modules_["compiled"] = *dumped.value.at(0).To<std::string>();
  struct Case {
    const char* module;
    const char* error;
  };
  const Case cases[] = {
      {"nope",
       "[string \"require\"]:1: module 'nope' not found:\n\tno field package.preload['nope']\n"
       "\tno module 'nope' in the script loaders"},
      // raised by require itself, as Lua's own loaders do: the line is in the traceback
      {"bad", "error loading module 'bad' from a script loader:\n\tbad.lua:1: unexpected symbol near <eof>"},
      {"compiled",  // precompiled chunks are refused
       "error loading module 'compiled' from a script loader:\n\tattempt to load a binary chunk (mode is 't')"},
      {"broken", "the container is unreadable"},
  };
  for (const Case& c : cases) {
    auto result = state_.DoString(std::string("require '") + c.module + "'", "require");
    EXPECT_FALSE(result) << c.module;
    EXPECT_EQ(c.error, result.error) << c.module;
  }
}

TEST_F(ScriptModuleTest, AChunkInAnEnvironmentKeepsItsGlobalsToItself) {
  // Only the first environment gets target, while x is assigned in both, so a leak would show in
  // the other table or among the globals.
  ScriptTable first = state_.NewEnvironment();
  ScriptTable second = state_.NewEnvironment();
  first.Set("target", 5);
  auto made = state_.DoString(R"(
    x = 1
    local seen = type(print) .. " " .. type(Vector3)
    return { onShow = function() return target + x end, seen = seen }
  )",
                              "LuaSubWindow(Panel)", first);
  ASSERT_TRUE(made) << made.error;
  // Runs between the making of onShow and its call. If both chunks shared one x, onShow would
  // return 5 + 2 = 7 instead of 5 + 1 = 6.
  ASSERT_TRUE(state_.DoString("x = 2", "other", second));

  EXPECT_EQ(1, first.Get<int32_t>("x"));
  EXPECT_EQ(2, second.Get<int32_t>("x"));
  EXPECT_TRUE(state_.GetGlobal<ScriptValue>("x").IsNil());
  EXPECT_TRUE(second.Get<ScriptValue>("target").IsNil());
  ScriptTable returned = *made.value.at(0).To<ScriptTable>();
  EXPECT_EQ("function table", returned.Get<std::string>("seen"));              // the globals still show through
  EXPECT_EQ(6, returned.Get<ScriptFunction>("onShow").Call<int32_t>().value);  // its functions keep it too
}

TEST_F(ScriptModuleTest, PrintIsAnInfoLineAndDangerousLibrariesAreGone) {
  ASSERT_TRUE(state_.DoString("print('a', 1, true, nil, 2.5)", "print"));
  EXPECT_TRUE(log_.Contains(LogType::Log, "LUA▲▲▲a\t1\ttrue\tnil\t2.5"));

  // Lua sees the escape \27 followed by "Lua", the opening bytes of a precompiled chunk. load
  // answers nil and a message, and select(2, ...) keeps the message. The script asks for mode 'b',
  // yet the message names 't', so the request does not lift the refusal.
  auto result = state_.DoString(
      "return #package.searchers, type(os.time), select(2, load('\\27Lua', 'bytes', 'b')), os.exit, os.execute, "
      "io.popen, package.loadlib, dofile, loadfile",
      "libs");
  ASSERT_TRUE(result) << result.error;
  // Nils keep their places in the list of results, so the six removed functions sit at indexes 3
  // to 8, which the loop covers.
  ASSERT_EQ(9u, result.value.size());
  EXPECT_EQ(2, result.value[0].To<int32_t>());  // package.preload, then our loaders
  EXPECT_EQ("function", result.value[1].To<std::string>());
  EXPECT_EQ("attempt to load a binary chunk (mode is 't')", result.value[2].To<std::string>());
  for (size_t i = 3; i < result.value.size(); ++i) EXPECT_TRUE(result.value[i].IsNil()) << i;
}

TEST_F(ScriptModuleTest, ASyntaxErrorIsLoggedAndReported) {
  // The chunk fails while it is compiled, before any of it runs, and is still reported in both the
  // result and the log.
  auto result = state_.DoString("x = = 1", "broken chunk");
  EXPECT_FALSE(result);
  EXPECT_EQ("[string \"broken chunk\"]:1: unexpected symbol near '='", result.error);
  EXPECT_TRUE(log_.Contains(LogType::Error, "LUA▲▲▲[string \"broken chunk\"]:1: unexpected symbol near '='"));
}

// A name spliced into a chunk as a literal reads back as itself, whatever it holds; it never becomes code.
TEST_F(ScriptModuleTest, ALiteralReadsBackAsTheSameBytes) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after the embedded zero; a plain literal would end at "zero". Two
  // other names would close a long bracket or a quoted string if they were spliced in unescaped.
  const std::string names[] = {
      "ui.main",      "",      "say \"hi\"", "back\\slash",       "line\nbreak\r\t",
      "zero\0one"s,   "\0012", "\x7F",       "]]..os.exit()..[[", "\");print('injected')--",
      "h\xC3\xA9llo",
  };
  for (const std::string& name : names) {
    auto result = state_.DoString("return " + ScriptLiteral(name), "literal");
    ASSERT_TRUE(result) << result.error;
    EXPECT_EQ(name, result.value.at(0).To<std::string>()) << ScriptLiteral(name);
  }
  // Lua reads up to three decimal digits after a backslash. Written as \1, the byte would join the
  // 2 that follows and read as \12, a line feed, so it needs all three digits.
  EXPECT_EQ(R"("a\"b\0012")", ScriptLiteral("a\"b\0012"));  // \001 then the digit 2
  EXPECT_FALSE(log_.Contains(LogType::Log, "LUA▲▲▲injected"));
}

}  // namespace
}  // namespace Vantor::platform
