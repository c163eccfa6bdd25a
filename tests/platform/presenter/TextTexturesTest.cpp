#include "platform/presenter/TextTextures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/presenter/FontLibrary.h"
#include "platform/presenter/SdlHandles.h"

namespace Vantor::platform {
namespace {

// Text lines drawn for SDL's software renderer on a small surface: no display needed.
class TextTexturesTest : public ::testing::Test {
 protected:
  TextTexturesTest()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
        lines_(std::make_unique<TextTextures>(renderer_.get())) {
    FontLibrary::Clear();
  }
  ~TextTexturesTest() override { lines_.reset(); }

  static std::string Line(int i) { return TextTextureName("DejaVuSans", 12, "line " + std::to_string(i)); }

  SurfacePtr surface_;
  RendererPtr renderer_;
  std::unique_ptr<TextTextures> lines_;
};

TEST_F(TextTexturesTest, ALineIsDrawnAtItsMeasuredSize) {
  ASSERT_NE(renderer_, nullptr);
  // "Hello" at 32 pixels in DejaVuSans: 82 x 38 (SDL_ttf's own measure).
  const TextureCache::Entry& hello = lines_->Get(TextTextureName("DejaVuSans", 32, "Hello"));
  ASSERT_NE(hello.texture, nullptr);
  EXPECT_EQ(hello.width, 82);
  EXPECT_EQ(hello.height, 38);
  EXPECT_FALSE(hello.placeholder);
  // Nothing to draw: no texture, and no placeholder art either.
  EXPECT_EQ(lines_->Get(TextTextureName("DejaVuSans", 32, "")).texture, nullptr);
  EXPECT_EQ(lines_->Get("gems/red").texture, nullptr);
}

TEST_F(TextTexturesTest, PastTheCapTheLeastRecentlyUsedLineGoes) {
  ASSERT_NE(renderer_, nullptr);
  for (int i = 0; i < static_cast<int>(TextTextures::kCapacity); ++i) lines_->Get(Line(i));
  ASSERT_EQ(lines_->size(), TextTextures::kCapacity);
  lines_->Get(Line(0));  // used again: line 1 is now the oldest
  lines_->Get(Line(1000));
  EXPECT_EQ(lines_->size(), TextTextures::kCapacity);
  EXPECT_TRUE(lines_->contains(Line(0)));
  EXPECT_FALSE(lines_->contains(Line(1)));
  EXPECT_TRUE(lines_->contains(Line(2)));
  EXPECT_TRUE(lines_->contains(Line(1000)));
}

}  // namespace
}  // namespace Vantor::platform
