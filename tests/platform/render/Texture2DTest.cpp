/*
 * Checks the pixel store of a texture: row order, bounds checks, the count of Apply calls, and the
 * refusal of pixel access on a texture created as unreadable.
 */
#include "platform/render/Texture2D.h"

#include <gtest/gtest.h>

#include "platform/core/Errors.h"

namespace Vantor::platform {
namespace {

TEST(Texture2DTest, KeepsPixelsBottomRowFirstAndRefusesWhatItCannotHold) {
  Texture2D texture("picture", 3, 2);
  // A new texture starts out fully clear. In a 3 by 2 texture x runs from 0 to 2 and y from 0 to
  // 1, so (2, 1) is the top right pixel.
  EXPECT_EQ(texture.GetPixel(2, 1), Color::clear());
  texture.SetPixel(2, 1, Color::red());
  texture.SetPixel(0, 0, Color::blue());
  EXPECT_EQ(texture.GetPixel(2, 1), Color::red());
  // Row 0 is the bottom row: (0, 0) is the first pixel, (2, 1) the last.
  EXPECT_EQ(texture.GetPixels().front(), Color::blue());
  EXPECT_EQ(texture.GetPixels().back(), Color::red());
  EXPECT_THROW(texture.GetPixel(3, 0), ArgumentError);
  EXPECT_THROW(texture.SetPixel(0, -1, Color::red()), ArgumentError);
  // 3 * 2 = 6 colours are needed; a list of 5 is refused, not padded.
  EXPECT_THROW(texture.SetPixels(std::vector<Color>(5)), ArgumentError);
  EXPECT_EQ(texture.applyCount(), 0);
  texture.Apply();
  EXPECT_EQ(texture.applyCount(), 1);
}

TEST(Texture2DTest, AnUnreadableTextureRaisesOnEveryPixelAccess) {
  Texture2D art("art", 4, 4, false);
  EXPECT_FALSE(art.isReadable());
  // The size stays available; only the pixels are closed.
  EXPECT_EQ(art.width(), 4);
  EXPECT_THROW(art.GetPixel(0, 0), UnreadableTextureError);
  EXPECT_THROW(art.SetPixel(0, 0, Color::red()), UnreadableTextureError);
  EXPECT_THROW(art.GetPixels(), UnreadableTextureError);
  try {
    art.GetPixel(1, 1);
  } catch (const UnreadableTextureError& error) {
    EXPECT_STREQ(error.what(), "Texture 'art' is not readable.");
  }
}

}  // namespace
}  // namespace Vantor::platform
