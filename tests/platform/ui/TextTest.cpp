#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "InterfaceTestSupport.h"
#include "platform/presenter/TextTextures.h"
#include "platform/ui/Text.h"

namespace Vantor::platform {
namespace {

class TextTest : public InterfaceTest {
 protected:
  Text* MakeText(const std::string& text, int32_t size, Vector2 rectSize = {300, 100}) {
    RectTransform* rect = MakeRect("Label", *MakeCanvas("Canvas"), {540, 960}, rectSize);
    Text* label = rect->sceneObject().AddComponent<Text>();
    label->set_fontSize(size);
    label->set_text(text);
    return label;
  }
};

Rect Bounds(const UiQuad& quad) {
  return Rect::MinMaxRect(quad.corners[0].x, quad.corners[0].y, quad.corners[2].x, quad.corners[2].y);
}

// Widths and line skips from SDL_ttf itself (TTF_SizeUTF8, TTF_FontLineSkip on DejaVuSans.ttf), asked
// directly in a separate program.
struct MeasureCase {
  const char* text;
  int32_t size;
  FontStyle style;
  float width;
  float lineHeight;
};

const MeasureCase kMeasures[] = {
    {"Hello, world", 32, FontStyle::Normal, 190, 38},
    {"Hello, world", 20, FontStyle::Normal, 118, 24},
    {"Gr\xC3\xB6\xC3\x9F"
     "e 9",
     20, FontStyle::Normal, 80, 24},  // "Größe 9": UTF-8, 7 characters
    {"Hello, world", 32, FontStyle::Bold, 218, 38},
    {"Moves 20", 24, FontStyle::Normal, 116, 28},
};

TEST_F(TextTest, MeasuresLikeSdlTtf) {
  for (const MeasureCase& c : kMeasures) {
    SCOPED_TRACE(c.text);
    Text* text = MakeText(c.text, c.size);
    text->set_fontStyle(c.style);
    EXPECT_FLOAT_EQ(text->preferredWidth(), c.width);
    EXPECT_FLOAT_EQ(text->lineHeight(), c.lineHeight);
  }
}

struct WrapCase {
  const char* text;
  float width;
  std::vector<std::string> lines;
};

// At 32 pixels: "Hello" 82 wide, "world" 88, "Hello world" 190, "Hel" 53, "Hell" 62.
const WrapCase kWraps[] = {
    {"Hello world", 100, {"Hello", "world"}},
    {"Hello world", 200, {"Hello world"}},
    {"Hello\nworld", 400, {"Hello", "world"}},
    {"Hello", 60, {"Hel", "lo"}},  // a word wider than the line breaks between characters
    {"", 100, {""}},
};

TEST_F(TextTest, WrapsAtTheRectangleWidth) {
  for (const WrapCase& c : kWraps) {
    SCOPED_TRACE(c.text);
    Text* text = MakeText(c.text, 32, {c.width, 100});
    EXPECT_EQ(text->lines(), c.lines);
    EXPECT_FLOAT_EQ(text->preferredHeight(), 38.0f * float(c.lines.size()));
  }
}

struct AlignCase {
  TextAnchor anchor;
  Rect line;  // "Hello" (82 x 38) in the rect (-150, -50) to (150, 50)
};

const AlignCase kAligns[] = {
    {TextAnchor::UpperLeft, {-150, 12, 82, 38}},
    {TextAnchor::MiddleCenter, {-41, -19, 82, 38}},
    {TextAnchor::LowerRight, {68, -50, 82, 38}},
};

TEST_F(TextTest, PlacesItsLinesByTheAlignment) {
  Text* text = MakeText("Hello", 32);
  for (const AlignCase& c : kAligns) {
    SCOPED_TRACE(static_cast<int>(c.anchor));
    text->set_alignment(c.anchor);
    const std::vector<UiQuad>& quads = text->quads(1.0f);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(Bounds(quads[0]), c.line);
    EXPECT_EQ(quads[0].texture, TextTextureName("DejaVuSans", 32, "Hello"));
  }
}

TEST_F(TextTest, IsDrawnAtThePixelSizeItShowsAt) {
  Text* text = MakeText("Hello", 32);
  // Half a screen pixel a unit: drawn at 16 pixels, where "Hello" is 40 x 19, so 80 x 38 units.
  const std::vector<UiQuad>& quads = text->quads(0.5f);
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, TextTextureName("DejaVuSans", 16, "Hello"));
  EXPECT_EQ(Bounds(quads[0]), Rect(-150, 12, 80, 38));
}

TEST_F(TextTest, TruncatesLinesThatDoNotFitWhole) {
  Text* text = MakeText("Hello\nworld", 32, {300, 50});  // room for one 38-unit line
  EXPECT_EQ(text->quads(1.0f).size(), 1u);
  text->set_verticalOverflow(VerticalWrapMode::Overflow);
  EXPECT_EQ(text->quads(1.0f).size(), 2u);
}

}  // namespace
}  // namespace Vantor::platform
