/*
 * Splits a line with colour tags into runs of one colour each, or gives back the line with those
 * tags removed. A single left-to-right scan keeps a stack of the colours in force: an opening tag
 * pushes one, a closing tag pops back to the colour around it. Stripping joins the text of the
 * same runs, so both agree on what counts as a tag.
 */
#include "platform/presenter/RichText.h"

namespace Vantor::platform {

namespace {

constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

// The value 0 to 15 of a hex digit in either case, or -1, which makes the caller reject the whole
// tag.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// An opening tag at `at`: its length and colour, or 0 when there is none.
size_t OpeningTag(std::string_view line, size_t at, ColorRun& colour) {
  if (line.substr(at, kOpen.size()) != kOpen) return 0;
  const size_t digits = at + kOpen.size();
  const size_t end = line.find('>', digits);
  if (end == std::string_view::npos) return 0;
  const size_t count = end - digits;
  // Only six or eight digits pass, so the count is even and the pair read below stays before '>'.
  // "FF8000" gives 255, 128, 0 and leaves alpha at its preset 255.
  if (count != 6 && count != 8) return 0;
  uint8_t channel[4] = {255, 255, 255, 255};
  for (size_t i = 0; i < count; i += 2) {
    const int hi = HexDigit(line[digits + i]), lo = HexDigit(line[digits + i + 1]);
    if (hi < 0 || lo < 0) return 0;
    channel[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
  }
  colour.colored = true;
  colour.r = channel[0];
  colour.g = channel[1];
  colour.b = channel[2];
  colour.a = channel[3];
  return end + 1 - at;
}

}  // namespace

std::vector<ColorRun> SplitColorTags(std::string_view line) {
  std::vector<ColorRun> runs;
  std::vector<ColorRun> open;  // the colours in force, innermost last
  ColorRun current;
  // Text gathered so far must go out before the colour changes. Empty runs are dropped, so tags
  // side by side leave no trace.
  auto flush = [&] {
    if (!current.text.empty()) runs.push_back(current);
    current.text.clear();
  };
  for (size_t i = 0; i < line.size();) {
    if (line[i] == '<') {
      ColorRun colour;
      if (const size_t length = OpeningTag(line, i, colour); length > 0) {
        flush();
        open.push_back(colour);
        current = colour;
        i += length;
        continue;
      }
      if (line.substr(i, kClose.size()) == kClose) {
        flush();
        if (!open.empty()) open.pop_back();
        // Falls back to the enclosing colour: in "<color=#FF0000>a<color=#00FF00>b</color>c", the
        // c is red again.
        current = open.empty() ? ColorRun{} : open.back();
        i += kClose.size();
        continue;
      }
    }
    current.text.push_back(line[i]);
    ++i;
  }
  flush();
  return runs;
}

std::string StripColorTags(std::string_view line) {
  if (!HasColorTags(line)) return std::string(line);
  std::string out;
  for (const ColorRun& run : SplitColorTags(line)) out += run.text;
  return out;
}

// A quick search for either marker, not a check of form: a broken opening tag also gives true, and
// the split then keeps it as text.
bool HasColorTags(std::string_view line) {
  return line.find(kOpen) != std::string_view::npos || line.find(kClose) != std::string_view::npos;
}

}  // namespace Vantor::platform
