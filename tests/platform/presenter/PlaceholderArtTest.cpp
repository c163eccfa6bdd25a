#include "platform/presenter/PlaceholderArt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "platform/core/Log.h"

namespace Vantor::platform {
namespace {

struct Rgba {
  uint8_t r, g, b, a;
};

// Needs a surface with 4-byte pixels and a point inside it. The pitch is in bytes, so dividing by
// 4 turns it into pixels: with a pitch of 512, (64, 4) reads index 4 * 128 + 64 = 576. Row 0 is
// the top one.
Rgba PixelAt(SDL_Surface* surface, int x, int y) {
  uint32_t value = static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x];
  Rgba p{};
  SDL_GetRGBA(value, surface->format, &p.r, &p.g, &p.b, &p.a);
  return p;
}

TEST(PlaceholderArtTest, GemKindsHaveDistinctColoursAndShapes) {
  // Sets drop duplicates, so a set as large as the palette means that no two kinds share a colour,
  // or a shape.
  std::set<std::tuple<uint8_t, uint8_t, uint8_t>> colours;
  std::set<GemShape> shapes;
  for (const GemKindArt& kind : PlaceholderArt::GemPalette()) {
    colours.insert({kind.color.r, kind.color.g, kind.color.b});
    shapes.insert(kind.shape);
  }
  EXPECT_EQ(colours.size(), PlaceholderArt::GemPalette().size());
  EXPECT_EQ(shapes.size(), PlaceholderArt::GemPalette().size());
}

TEST(PlaceholderArtTest, NamesTellGemsFromOtherArt) {
  struct Case {
    const char* name;
    const char* gem;  // null: not a gem
  };
  // A gem name needs both a gem word and a known colour: "RedBox1" has only the colour,
  // "gem_sparkle" only the gem word.
  const Case cases[] = {
      {"gems/red", "red"},  {"gem_blue", "blue"},     {"GemstoneYellow", "yellow"}, {"Gems/Purple.png", "purple"},
      {"RedBox1", nullptr}, {"gem_sparkle", nullptr}, {"ui/button_ok", nullptr},    {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const GemKindArt* kind = PlaceholderArt::GemKindOf(c.name);
    if (c.gem == nullptr) {
      EXPECT_EQ(kind, nullptr);
    } else {
      // Must stop the test here, since the next line reads through the pointer.
      ASSERT_NE(kind, nullptr);
      EXPECT_EQ(kind->name, c.gem);
    }
  }
  // Words break at slashes, underscores, capitals and between letters and digits, and come back in
  // lower case.
  EXPECT_EQ(PlaceholderArt::Words("obstacles/RedBox12_big"),
            (std::vector<std::string>{"obstacles", "red", "box", "12", "big"}));
  ArtColor red = PlaceholderArt::BoxColorOf("RedBox1");
  EXPECT_EQ(std::tie(red.r, red.g, red.b), std::make_tuple(uint8_t{220}, uint8_t{38}, uint8_t{38}));
  // With no colour word in the name the exact colour is left open; it only has to be the same on
  // each call.
  ArtColor once = PlaceholderArt::BoxColorOf("ui/panel"), again = PlaceholderArt::BoxColorOf("ui/panel");
  EXPECT_EQ(std::tie(once.r, once.g, once.b), std::tie(again.r, again.g, again.b));
  EXPECT_EQ(PlaceholderArt::LabelOf("ui/button_ok.png"), "button ok");
  // Labels end after 14 characters, counting the spaces that replace the underscores.
  EXPECT_EQ(PlaceholderArt::LabelOf("a_very_long_texture_name"), "a very long te");
}

TEST(PlaceholderArtTest, PaintsGemsAsShapesAndOthersAsLabelledBoxes) {
  SurfacePtr gem = PlaceholderArt::Paint("gem_green", 64, 64, nullptr);
  ASSERT_TRUE(gem);
  Rgba middle = PixelAt(gem.get(), 40, 40), corner = PixelAt(gem.get(), 0, 0);
  EXPECT_EQ(std::tie(middle.r, middle.g, middle.b, middle.a),
            std::make_tuple(uint8_t{34}, uint8_t{170}, uint8_t{68}, uint8_t{255}));
  EXPECT_EQ(corner.a, 0);  // transparent around the shape

  LogCapture log;
  FontPtr font = PlaceholderArt::OpenFont(std::string(PlaceholderArt::kDefaultFontPath));
  // Comes before the assertion on the font, so a machine without the file skips the test and does
  // not fail it.
  if (!std::filesystem::exists(PlaceholderArt::kDefaultFontPath)) GTEST_SKIP() << "no label font installed";
  ASSERT_TRUE(font);
  SurfacePtr plain = PlaceholderArt::Paint("ui/panel", 128, 64, nullptr);
  SurfacePtr labelled = PlaceholderArt::Paint("ui/panel", 128, 64, font.get());
  ASSERT_TRUE(plain && labelled);
  int changed = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 128; ++x) {
      Rgba a = PixelAt(plain.get(), x, y), b = PixelAt(labelled.get(), x, y);
      // The comparison adds 0 or 1, which makes this the number of pixels whose colour the label
      // changed; alpha is not compared.
      changed += std::tie(a.r, a.g, a.b) != std::tie(b.r, b.g, b.b);
    }
  }
  EXPECT_GT(changed, 50);  // the label's ink
  EXPECT_EQ(PixelAt(labelled.get(), 64, 4).a, 255);
  EXPECT_EQ(PixelAt(labelled.get(), 0, 0).a, 0);  // round corners

  EXPECT_FALSE(PlaceholderArt::OpenFont("/no/such/font.ttf"));
  EXPECT_EQ(log.Count(LogType::Warning), 1u);
  // A surface without width is refused with a null result.
  EXPECT_FALSE(PlaceholderArt::Paint("x", 0, 10, nullptr));
}

}  // namespace
}  // namespace Vantor::platform
