// Colour tags in interface texts: the runs they make, the room they (do not) take, and the colours drawn.

#include "platform/presenter/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/presenter/FontLibrary.h"

namespace Vantor::platform {
namespace {

struct Piece {
  std::string text;
  bool colored;
  int r, g, b, a;
  bool operator==(const Piece&) const = default;
};

std::vector<Piece> Runs(std::string_view line) {
  std::vector<Piece> out;
  for (const ColorRun& run : SplitColorTags(line)) out.push_back({run.text, run.colored, run.r, run.g, run.b, run.a});
  return out;
}

TEST(RichTextTest, TagsSplitALineIntoColouredRuns) {
  auto plain = [&](std::string text) { return Piece{std::move(text), false, 255, 255, 255, 255}; };
  struct Case {
    const char* line;
    std::vector<Piece> runs;
  } cases[] = {
      {"plain", {plain("plain")}},
      {"<color=#FF0000>2</color>/3", {{"2", true, 255, 0, 0, 255}, plain("/3")}},
      {"a<color=#00ff0080>b<color=#0000FF>c</color>d</color>e",
       {plain("a"), {"b", true, 0, 255, 0, 128}, {"c", true, 0, 0, 255, 255}, {"d", true, 0, 255, 0, 128}, plain("e")}},
      {"<color=#112233>open", {{"open", true, 17, 34, 51, 255}}},
      {"x</color>y", {plain("x"), plain("y")}},
      // Not tags: a bad digit, a short colour, a name instead of a number, no closing bracket.
      {"<color=#GG0000>x", {plain("<color=#GG0000>x")}},
      {"<color=#FFF>x", {plain("<color=#FFF>x")}},
      {"<color=red>x", {plain("<color=red>x")}},
      {"<color=#FF0000", {plain("<color=#FF0000")}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.runs, Runs(c.line)) << c.line;
  EXPECT_EQ("2/3", StripColorTags("<color=#FF0000>2</color>/3"));
  EXPECT_EQ("<color=red>x", StripColorTags("<color=red>x"));
}

TEST(RichTextTest, TagsTakeNoRoomAndDrawInTheirColour) {
  EXPECT_EQ(FontLibrary::MeasureLine("DejaVuSans", 32, "Hello"),
            FontLibrary::MeasureLine("DejaVuSans", 32, "He<color=#FF0000>llo</color>"));
  SurfacePtr line = FontLibrary::RenderLine("DejaVuSans", 32, "<color=#FF0000>HHH</color>HHH");
  if (!line) GTEST_SKIP() << "no font to draw with";
  const FontLibrary::Size size = FontLibrary::MeasureLine("DejaVuSans", 32, "HHHHHH");
  ASSERT_EQ(size.width, line->w);
  // The left half holds red glyph pixels only, the right half white ones only.
  int red = 0, white = 0, other = 0;
  const auto* pixels = static_cast<const uint32_t*>(line->pixels);
  for (int y = 0; y < line->h; ++y)
    for (int x = 0; x < line->w; ++x) {
      const uint32_t p = pixels[y * (line->pitch / 4) + x];
      if ((p >> 24) < 200) continue;  // clear or an edge
      const uint32_t rgb = p & 0xFFFFFF;
      const bool left = x < line->w / 2;
      if (rgb == 0xFF0000 && left) ++red;
      else if (rgb == 0xFFFFFF && !left) ++white;
      else ++other;
    }
  EXPECT_GT(red, 0);
  EXPECT_GT(white, 0);
  EXPECT_EQ(0, other);
}

}  // namespace
}  // namespace Vantor::platform
