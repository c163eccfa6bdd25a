/*
 * Pins the byte layout of stored preferences to a sample worked out by hand: writing must give
 * exactly those bytes, reading must restore the values, and malformed bytes must be refused with a
 * reason that names the position. Counts, lengths and ints take four bytes, lowest byte first.
 * FromHex turns the spaced digits of both tests into bytes.
 */
#include "platform/framework/PreferenceSerializer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/crypto/Hex.h"

namespace Vantor::platform {
namespace {

// {"a": true, "b": [-1, 7]} worked out by hand: count 2; key "a", kind 5, byte 1; key "b", kind 6,
// count 2, -1, 7.
constexpr const char* kSample = "02000000 01000000 61 05 01 01000000 62 06 02000000 ffffffff 07000000";

// Hexadecimal digits; blanks only group them for the reader.
std::vector<uint8_t> FromHex(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return Hex::Decode(text).value();
}

TEST(PreferenceSerializerTest, WritesTheDocumentedLayoutAndReadsItBack) {
  PreferenceValues values;
  // "b" is set before "a", yet "a" comes first in the bytes: entries are written in key order,
  // whatever the order of insertion.
  values["b"] = std::vector<int32_t>{-1, 7};
  values["a"] = true;
  EXPECT_EQ(PreferenceSerializer::Serialize(values), FromHex(kSample));
  std::string error;
  const auto back = PreferenceSerializer::Deserialize(FromHex(kSample), &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(*back, values);
  // No entries still means a count, so the shortest valid form is four zero bytes.
  EXPECT_EQ(PreferenceSerializer::Serialize({}), FromHex("00000000"));
}

TEST(PreferenceSerializerTest, RefusesMalformedValuesWithTheReason) {
  // Positions count from 0. A bad item is reported where it starts: the bool follows 4 bytes of
  // entry count, 4 of key length, 1 of key and 1 of kind, hence byte 10. A count or length that is
  // too large is reported just behind itself, hence byte 4 for the entry count.
  const struct {
    const char* what;
    std::string hex;
    const char* reason;
  } cases[] = {
      {"nothing", "", "the text ends inside the entry count at byte 0"},
      {"a byte left over", std::string(kSample) + "00", "1 bytes are left over at byte 29"},
      {"bool of 2", "01000000 01000000 61 05 02", "a bool of 2 at byte 10"},
      {"unknown kind", "01000000 01000000 61 09 00000000", "an unknown value kind 9 at byte 9"},
      {"keys out of order", "02000000 01000000 62 05 01 01000000 61 05 01",
       "the key 'a' is out of order or repeated at byte 11"},
      {"key repeated", "02000000 01000000 61 05 01 01000000 61 05 00",
       "the key 'a' is out of order or repeated at byte 11"},
      {"count beyond the bytes", "ffffffff 00000000", "an entry count of 4294967295 runs past the end at byte 4"},
      {"key past the end", "01000000 09000000 61 05 01", "a key of 9 bytes runs past the end at byte 8"},
      {"string past the end", "01000000 01000000 61 01 05000000 6162",
       "a string of 5 bytes runs past the end at byte 14"},
      {"array past the end", "01000000 01000000 61 06 03000000 01000000 02000000",
       "an array of 3 ints runs past the end at byte 14"},
      {"int cut short", "01000000 01000000 61 02 0100", "the text ends inside an int at byte 10"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(PreferenceSerializer::Deserialize(FromHex(c.hex), &error)) << c.what;
    EXPECT_EQ(error, c.reason) << c.what;
  }
}

}  // namespace
}  // namespace Vantor::platform
