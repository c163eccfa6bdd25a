#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/TextMesh.h"

namespace Vantor::platform {

enum class FontStyle : int32_t { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };
/// Wrap breaks lines to the rectangle's width; Overflow lets them run past it.
enum class HorizontalWrapMode : int32_t { Wrap = 0, Overflow = 1 };
/// Truncate drops the lines that do not fit the rectangle's height whole; Overflow keeps them.
enum class VerticalWrapMode : int32_t { Truncate = 0, Overflow = 1 };

/// The font file name of a family in a style: "DejaVuSans" + Bold gives "DejaVuSans-Bold" (the DejaVu names:
/// -Bold, -Oblique, -BoldOblique). An empty or invalid family is the default font.
std::string FontFileName(std::string_view family, FontStyle style);

/// The lines of a text: broken at each '\n', and, when `wrapWidth` is above 0, at spaces so that no line is
/// wider than it (measured by the font at `pixelSize`); a word wider than that alone breaks between
/// characters. The space at a wrap is dropped; other spaces are kept.
std::vector<std::string> BreakLines(std::string_view font, int32_t pixelSize, std::string_view text, float wrapWidth);

/// The widest line, in pixels at `pixelSize`.
float WidestLine(std::string_view font, int32_t pixelSize, const std::vector<std::string>& lines);

/// Where a block or line of that size starts in a rectangle, by the anchor: the left x of a line
/// and the top y of a block.
float AlignedLeft(TextAnchor anchor, float rectXMin, float rectWidth, float lineWidth);
float AlignedTop(TextAnchor anchor, float rectYMin, float rectHeight, float blockHeight);

}  // namespace Vantor::platform
