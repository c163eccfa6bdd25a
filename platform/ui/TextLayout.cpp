/*
 * Turns text into lines and works out where they sit in a rectangle. BreakLines cuts the text at
 * newlines and, given a wrap width, hands each paragraph to WrapParagraph, which fills lines word
 * by word and passes a word too wide for a line to BreakWord. Wrapping and WidestLine measure
 * through the same helper, so they agree as long as the caller gives both the same font and pixel
 * size.
 */
#include "platform/ui/TextLayout.h"

#include <algorithm>

#include "platform/presenter/FontLibrary.h"

namespace Vantor::platform {

namespace {

float Width(std::string_view font, int32_t size, std::string_view text) {
  return float(FontLibrary::MeasureLine(font, size, text).width);
}

// Length in bytes of the UTF-8 sequence that starts with `lead` (1 for a stray continuation byte).
size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Splits `word` into pieces no wider than `width`, at least one character each.
void BreakWord(std::string_view font, int32_t size, std::string word, float width, std::vector<std::string>& out,
               std::string& rest) {
  while (Width(font, size, word) > width) {
    size_t fit = 0;
    for (size_t at = 0; at < word.size();) {
      size_t next = std::min(word.size(), at + SequenceLength(static_cast<unsigned char>(word[at])));
      // The first character is accepted unmeasured, so each piece takes at least one and the loop
      // moves on even when the width is narrower than a character. If characters are 4 pixels wide
      // and the width is 10, "abcde" puts out "ab" and "cd" and leaves "e" in rest.
      if (fit > 0 && Width(font, size, std::string_view(word).substr(0, next)) > width) break;
      fit = at = next;
    }
    if (fit >= word.size()) break;
    out.push_back(word.substr(0, fit));
    word.erase(0, fit);
  }
  rest = std::move(word);
}

void WrapParagraph(std::string_view font, int32_t size, std::string_view paragraph, float width,
                   std::vector<std::string>& out) {
  std::string current;
  bool started = false;
  size_t start = 0;
  // The bound is inclusive so that an empty paragraph still gives one empty line, and a trailing
  // space gives an empty last word that keeps the space.
  while (start <= paragraph.size()) {
    size_t end = paragraph.find(' ', start);
    if (end == std::string_view::npos) end = paragraph.size();
    std::string word(paragraph.substr(start, end - start));
    std::string candidate = started ? current + " " + word : word;
    if (!started || Width(font, size, candidate) <= width) {
      current = std::move(candidate);
    } else {
      out.push_back(std::move(current));
      current = std::move(word);
    }
    started = true;
    // BreakWord takes its word by value, so current can be both the input and the rest; later
    // words may join the tail left in it.
    if (Width(font, size, current) > width) BreakWord(font, size, current, width, out, current);
    start = end + 1;
  }
  out.push_back(std::move(current));
}

}  // namespace

std::string FontFileName(std::string_view family, FontStyle style) {
  std::string name(FontLibrary::IsValidName(family) ? family : FontLibrary::kDefaultFont);
  switch (style) {
    case FontStyle::Bold: return name + "-Bold";
    case FontStyle::Italic: return name + "-Oblique";
    case FontStyle::BoldAndItalic: return name + "-BoldOblique";
    case FontStyle::Normal: break;
  }
  return name;
}

std::vector<std::string> BreakLines(std::string_view font, int32_t pixelSize, std::string_view text, float wrapWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view paragraph =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    if (wrapWidth > 0.0f)
      WrapParagraph(font, pixelSize, paragraph, wrapWidth, lines);
    else
      lines.emplace_back(paragraph);
    // Testing after the paragraph is added gives empty text one empty line, and text ending in a
    // newline an empty last line.
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

float WidestLine(std::string_view font, int32_t pixelSize, const std::vector<std::string>& lines) {
  float widest = 0.0f;
  for (const std::string& line : lines) widest = std::max(widest, Width(font, pixelSize, line));
  return widest;
}

float AlignedLeft(TextAnchor anchor, float rectXMin, float rectWidth, float lineWidth) {
  // The remainder picks the column. With a left edge of 10, a width of 100 and a line of 40, the
  // line starts at 10, 40 or 70.
  switch (static_cast<int32_t>(anchor) % 3) {
    case 1: return rectXMin + (rectWidth - lineWidth) * 0.5f;
    case 2: return rectXMin + rectWidth - lineWidth;
    default: return rectXMin;
  }
}

float AlignedTop(TextAnchor anchor, float rectYMin, float rectHeight, float blockHeight) {
  // The quotient picks the row. As y points up, a block of 40 in a height of 100 from 0 has its
  // top at 100, 70 or 40.
  switch (static_cast<int32_t>(anchor) / 3) {
    case 1: return rectYMin + (rectHeight + blockHeight) * 0.5f;
    case 2: return rectYMin + blockHeight;
    default: return rectYMin + rectHeight;
  }
}

}  // namespace Vantor::platform
