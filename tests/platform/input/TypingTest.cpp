#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputState.h"
#include "platform/input/TextInput.h"
#include "platform/input/TouchScreenKeyboard.h"

namespace Vantor::platform {
namespace {

// Typing is a stream: a Backspace pressed twice in one frame counts twice there (the key's own up and second
// down wait a frame each, its typing does not), text after it keeps its place, and nothing is typed again.
TEST(Typing, TheFramesTypedTextKeepsItsOrderAndNeverWaits) {
  InputState input;
  input.Push(InputEvent::Text("ab"));
  input.Push(InputEvent::KeyDown("Backspace"));
  input.Push(InputEvent::KeyUp("Backspace"));
  input.Push(InputEvent::KeyDown("Backspace"));
  input.Push(InputEvent::Text("c"));
  input.Push(InputEvent::KeyDown("Keypad Enter"));
  input.Push(InputEvent::KeyDown("Return"));
  input.BeginFrame();
  EXPECT_EQ(input.inputString(), "ab\b\bc\n\n");
  EXPECT_TRUE(input.GetKeyDown("backspace"));
  input.BeginFrame();
  EXPECT_EQ(input.inputString(), "");
  EXPECT_TRUE(input.GetKeyUp("backspace"));
  input.BeginFrame();
  EXPECT_EQ(input.inputString(), "");
  EXPECT_TRUE(input.GetKeyDown("backspace")) << "the key's second press, two frames later";

  input.Push(InputEvent::Text("x"));
  input.Reset();
  input.BeginFrame();
  EXPECT_EQ(input.inputString(), "");
}

TEST(Typing, TheWalkNamesCharactersBackspacesAndReturns) {
  struct Case {
    const char* name;
    std::string typed;
    std::string walked;  // the steps between bars: characters as they are, B for a Backspace, R for a Return
  };
  const std::vector<Case> cases = {
      {"plain letters", "ab", "a|b"},
      {"a two-byte letter is one step", "h\xC3\xA9", "h|\xC3\xA9"},
      {"edits in place", "a\bb\nc", "a|B|b|R|c"},
      {"tabs and other control characters are skipped", "a\tb\x7F", "a|b"},
      {"a broken byte is the replacement character", "a\xFF", "a|\xEF\xBF\xBD"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string walked;
    ForEachTyped(c.typed, [&walked](TypedKind kind, std::string_view character) {
      if (!walked.empty()) walked += "|";
      walked += kind == TypedKind::Backspace ? "B" : kind == TypedKind::Return ? "R" : std::string(character);
      return true;
    });
    EXPECT_EQ(walked, c.walked);
  }
  int steps = 0;
  ForEachTyped("abc", [&steps](TypedKind, std::string_view) { return ++steps < 2; });
  EXPECT_EQ(steps, 2) << "the walk stops when told";
}

TEST(Typing, AnOpenKeyboardTakesTheTypingAndReturnIsItsDoneKey) {
  TouchScreenKeyboard::Type("lost");  // closed: nothing
  TouchScreenKeyboard::Open("hi");
  EXPECT_TRUE(TextInput::wanted());
  TouchScreenKeyboard::Type("a\b\b!");
  EXPECT_EQ(TouchScreenKeyboard::text(), "h!");
  TouchScreenKeyboard::Type("x\nzz");
  EXPECT_EQ(TouchScreenKeyboard::text(), "h!x") << "what follows the done key is dropped";
  EXPECT_EQ(TouchScreenKeyboard::status(), TouchScreenKeyboardStatus::Done);
  EXPECT_FALSE(TouchScreenKeyboard::visible());
  EXPECT_FALSE(TextInput::wanted());
}

}  // namespace
}  // namespace Vantor::platform
