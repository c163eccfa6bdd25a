#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::platform {

/// A run of a line in one colour: `colored` runs carry their tag's colour, the others the text's own.
struct ColorRun {
  std::string text;
  bool colored = false;
  uint8_t r = 255, g = 255, b = 255, a = 255;
};

/// The colour tags of interface texts: "<color=#RRGGBB>" or "<color=#RRGGBBAA>" up to "</color>", nested
/// tags taking over until they close. An unclosed tag colours to the end of the line; a stray "</color>"
/// is dropped; anything else that is not a well-formed tag stays text.
std::vector<ColorRun> SplitColorTags(std::string_view line);
/// The line as it shows: the well-formed tags taken out.
std::string StripColorTags(std::string_view line);
bool HasColorTags(std::string_view line);

}  // namespace Vantor::platform
