/*
 * Checks how lists of textures become ArtEntry values from text lines, from JSON and from a single
 * command-line argument. Describe flattens entries to strings such as "ui/button 256x96", so one
 * comparison covers names, sizes and order. A LogCapture opens each test, and the error counts
 * read from it show that a bad entry is reported and dropped while the good ones around it
 * survive.
 */
#include "platform/presenter/ArtList.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

std::vector<std::string> Describe(const std::vector<ArtEntry>& entries) {
  std::vector<std::string> out;
  for (const ArtEntry& e : entries)
    out.push_back(e.name + " " + std::to_string(e.width) + "x" + std::to_string(e.height));
  return out;
}

TEST(ArtListTest, TextListsTakeNamesSizesAndComments) {
  LogCapture log;
  auto entries = ArtList::ParseText(
      "# gems\n"
      "gems/red\n"
      "  ui/button 256x96   # wide\r\n"
      "\n"
      "ui/bad 0x10\n"
      "ui/huge 5000x10\n"
      "../escape\n"
      "last 2x3",
      "textures.txt");
  // Three of six entries survive. A name without a size becomes 128x128, while a width of 0 or
  // 5000 and a path that climbs out of its folder cost one error each.
  EXPECT_EQ(Describe(entries), (std::vector<std::string>{"gems/red 128x128", "ui/button 256x96", "last 2x3"}));
  EXPECT_EQ(log.Count(LogType::Error), 3u);
  // The 5 counts from 1 and includes the comment line and the blank line.
  EXPECT_TRUE(
      log.Contains(LogType::Error, "art list textures.txt:5: bad size \"0x10\" (expected WIDTHxHEIGHT, 1 to 4096)"));
}

TEST(ArtListTest, JsonListsTakeNamesOrObjects) {
  LogCapture log;
  auto entries = ArtList::ParseJson(
      R"({"textures": ["gems/blue", {"name": "ui/panel", "width": 300}, {"name": "x", "height": -1}, 7, "/abs"]})",
      "art.json");
  // Each side has its own default: width 300 without a height gives 300x128.
  EXPECT_EQ(Describe(entries), (std::vector<std::string>{"gems/blue 128x128", "ui/panel 300x128"}));
  EXPECT_EQ(log.Count(LogType::Error), 3u);

  EXPECT_TRUE(ArtList::ParseJson("{broken", "art.json").empty());
  EXPECT_TRUE(ArtList::ParseJson(R"({"other": 1})", "art.json").empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "art list art.json: not valid JSON"));
  EXPECT_TRUE(ArtList::Load("/no/such/list.txt").empty());
  EXPECT_TRUE(log.Contains(LogType::Error, "art list could not be read: /no/such/list.txt"));
}

TEST(ArtListTest, CommandLineEntries) {
  LogCapture log;
  ArtEntry entry;
  ASSERT_TRUE(ArtList::ParseArgument("ui/moves:64x32", entry));
  EXPECT_EQ(Describe({entry}), (std::vector<std::string>{"ui/moves 64x32"}));
  // The entry still holds 64x32 from the call above, so 128 proves that the default size is
  // written and not left over.
  ASSERT_TRUE(ArtList::ParseArgument("gems/red", entry));
  EXPECT_EQ(entry.width, 128);
  EXPECT_FALSE(ArtList::ParseArgument("ui/moves:64", entry));
  EXPECT_FALSE(ArtList::ParseArgument("../x", entry));
}

}  // namespace
}  // namespace Vantor::platform
