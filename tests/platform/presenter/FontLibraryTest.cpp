/*
 * Checks FontLibrary's text measuring, and the round trip that packs a font, a size and a text
 * into one texture name and takes them apart again. The library is shared static state that
 * remembers which names it has warned about, so the measuring test clears it before counting
 * warnings.
 */
#include "platform/presenter/FontLibrary.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/presenter/TextTextures.h"

namespace Vantor::platform {
namespace {

TEST(FontLibraryTest, MeasuresHeadlessAndFallsBackToTheDefaultFont) {
  FontLibrary::Clear();  // warnings count from a fresh library
  LogCapture log;
  // Widths from SDL_ttf itself on DejaVuSans.ttf at 32 pixels.
  EXPECT_EQ(FontLibrary::MeasureLine("DejaVuSans", 32, "Hello, world"), (FontLibrary::Size{190, 38}));
  EXPECT_EQ(FontLibrary::MeasureLine("", 32, "Hello, world"), (FontLibrary::Size{190, 38}));
  EXPECT_EQ(FontLibrary::MeasureLine("NoSuchFont", 32, "Hello, world"), (FontLibrary::Size{190, 38}));
  EXPECT_EQ(FontLibrary::MeasureLine("NoSuchFont", 32, "Hello"), (FontLibrary::Size{82, 38}));
  EXPECT_EQ(log.Count(LogType::Warning), 1u);  // once per unknown name
  // A name made of path parts ends at the same fallback: 82 is the width "Hello" has under any
  // unknown font above.
  EXPECT_EQ(FontLibrary::MeasureLine("../../etc/passwd", 32, "Hello"), (FontLibrary::Size{82, 38}));
  EXPECT_EQ(FontLibrary::LineSkip("DejaVuSans", 20), 24);
}

TEST(FontLibraryTest, TextTextureNamesCarryAnyText) {
  struct Case {
    const char* font;
    int32_t size;
    std::string text;
  } cases[] = {{"DejaVuSans", 32, "Hello"}, {"DejaVuSans-Bold", 8, "a:b::c"}, {"X", 500, ""}};
  for (const Case& c : cases) {
    std::string name = TextTextureName(c.font, c.size, c.text);
    std::string font, text;
    int32_t size = 0;
    // The text comes last in the name, so its own colons, as in "a:b::c", must not be taken for
    // separators.
    ASSERT_TRUE(ParseTextTextureName(name, font, size, text)) << name;
    EXPECT_EQ(font, c.font);
    EXPECT_EQ(size, c.size);
    EXPECT_EQ(text, c.text);
  }
  std::string font, text;
  int32_t size = 0;
  // Refused in turn: no prefix, nothing after the prefix, a size that is not a number, and a size
  // run into the font name.
  for (const char* bad : {"gems/red", "@text:", "@text:x:DejaVuSans:Hi", "@text:32DejaVuSans"})
    EXPECT_FALSE(ParseTextTextureName(bad, font, size, text)) << bad;
}

}  // namespace
}  // namespace Vantor::platform
