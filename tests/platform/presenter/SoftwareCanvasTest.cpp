#include "platform/presenter/SoftwareCanvas.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace Vantor::platform {

void PrintTo(const SoftwareCanvas::Pixel& p, std::ostream* os) {
  *os << "(" << int(p.r) << "," << int(p.g) << "," << int(p.b) << "," << int(p.a) << ")";
}

namespace {

using Pixel = SoftwareCanvas::Pixel;

constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kGreen{0, 255, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};
constexpr Pixel kYellow{255, 255, 0, 255};

// A 64×64 canvas over a folder holding "quadrants": an 8×8 texture whose top-left is red, top-right green,
// bottom-left blue and bottom-right yellow, so that every flip and turn shows.
class SoftwareCanvasTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("vantor_canvas_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(folder_);
    SurfacePtr quadrants(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888));
    auto fill = [&](int x, int y, Pixel p) {
      SDL_Rect rect{x, y, 4, 4};
      SDL_FillRect(quadrants.get(), &rect, SDL_MapRGBA(quadrants->format, p.r, p.g, p.b, p.a));
    };
    fill(0, 0, kRed);
    fill(4, 0, kGreen);
    fill(0, 4, kBlue);
    fill(4, 4, kYellow);
    ASSERT_EQ(IMG_SavePNG(quadrants.get(), (folder_ / "quadrants.png").c_str()), 0);
    canvas_ = std::make_unique<SoftwareCanvas>(64, 64, folder_.string());
    ASSERT_TRUE(canvas_->ok());
  }

  void TearDown() override {
    canvas_.reset();
    std::filesystem::remove_all(folder_);
  }

  // A plain quad of one colour, centred at (x, y).
  static DrawItem Quad(float x, float y, float size, DrawColor color, SortKey key = {}) {
    DrawItem item;
    item.placement = {x, y, size, size};
    item.color = color;
    item.key = key;
    return item;
  }

  static DrawItem FullQuadrants() {
    DrawItem item;
    item.texture = "quadrants";
    item.placement = {32, 32, 64, 64};
    return item;
  }

  Pixel At(int x, int y) const { return canvas_->ReadPixel(x, y); }

  std::filesystem::path folder_;
  std::unique_ptr<SoftwareCanvas> canvas_;
};

TEST_F(SoftwareCanvasTest, DrawsInCameraLayerOrderAndDepthOrder) {
  DrawList list;
  // Added out of draw order on purpose. Overlap A (around 16,16): red and green and blue.
  list.Add(Quad(16, 16, 20, {1, 0, 0, 1}, {0, 1, 0, 0}));   // layer 1, order 0: on top
  list.Add(Quad(16, 16, 20, {0, 1, 0, 1}, {0, 0, 50, 0}));  // layer 0: order in layer does not beat the layer
  list.Add(Quad(16, 16, 20, {0, 0, 1, 1}, {0, 1, -1, 0}));  // layer 1, order -1
  // Overlap B (around 48,16): a later camera beats any layer.
  list.Add(Quad(48, 16, 20, {0, 1, 0, 1}, {1, -5, 0, 0}));
  list.Add(Quad(48, 16, 20, {1, 0, 0, 1}, {0, 9, 9, 0}));
  // Overlap C (around 16,48): same layer and order, the nearer (smaller depth) is drawn last.
  list.Add(Quad(16, 48, 20, {0, 0, 1, 1}, {0, 0, 0, 1}));
  list.Add(Quad(16, 48, 20, {0, 1, 0, 1}, {0, 0, 0, 5}));
  // Overlap D (around 48,48): equal keys keep the order of addition, the last added on top.
  list.Add(Quad(48, 48, 20, {1, 0, 0, 1}));
  list.Add(Quad(48, 48, 20, {0, 0, 1, 1}));
  canvas_->Draw(list);

  EXPECT_EQ(At(16, 16), kRed);
  EXPECT_EQ(At(48, 16), kGreen);
  EXPECT_EQ(At(16, 48), kBlue);
  EXPECT_EQ(At(48, 48), kBlue);
  EXPECT_EQ(At(32, 32), kBlack);
}

TEST_F(SoftwareCanvasTest, ClipRectangleShowsOnlyTheMaskedPart) {
  DrawList list;
  DrawItem masked = Quad(32, 32, 64, {0, 1, 0, 1});
  masked.clipped = true;
  masked.clip = {8, 4, 16, 20};  // x 8..24, y 4..24 from the bottom
  list.Add(masked);
  DrawItem hidden = Quad(32, 32, 64, {1, 0, 0, 1}, {0, 1, 0, 0});
  hidden.clipped = true;  // an empty mask shows nothing, it does not switch clipping off
  list.Add(hidden);
  canvas_->Draw(list);

  EXPECT_EQ(At(9, 5), kGreen);
  EXPECT_EQ(At(23, 23), kGreen);
  EXPECT_EQ(At(7, 10), kBlack);
  EXPECT_EQ(At(24, 10), kBlack);
  EXPECT_EQ(At(12, 3), kBlack);
  EXPECT_EQ(At(12, 24), kBlack);
  EXPECT_EQ(At(40, 40), kBlack);
}

TEST_F(SoftwareCanvasTest, FlipsMirrorTheTextureInsideItsQuad) {
  struct Case {
    bool flipX, flipY;
    Pixel bottomLeft, topRight;
  };
  const Case cases[] = {
      {false, false, kBlue, kGreen},
      {true, false, kYellow, kRed},
      {false, true, kRed, kYellow},
      {true, true, kGreen, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
    DrawList list;
    DrawItem item = FullQuadrants();
    item.flipX = c.flipX;
    item.flipY = c.flipY;
    list.Add(item);
    canvas_->Clear();
    canvas_->Draw(list);
    EXPECT_EQ(At(8, 8), c.bottomLeft);
    EXPECT_EQ(At(56, 56), c.topRight);
  }
}

TEST_F(SoftwareCanvasTest, PlacementTurnsAboutThePivotCounterClockwise) {
  DrawList list;
  DrawItem turned = FullQuadrants();
  turned.placement = {32, 32, 32, 32, 90.0f};  // a quarter turn about its centre, the canvas centre
  list.Add(turned);
  canvas_->Draw(list);
  // Counter-clockwise: bottom-left (blue) goes to bottom-right, top-left (red) to bottom-left, and so on.
  EXPECT_EQ(At(40, 24), kBlue);
  EXPECT_EQ(At(24, 24), kRed);
  EXPECT_EQ(At(24, 40), kGreen);
  EXPECT_EQ(At(40, 40), kYellow);
  EXPECT_EQ(At(4, 4), kBlack);

  DrawList pivoted;
  DrawItem corner = FullQuadrants();
  corner.placement = {0, 0, 32, 32, 0.0f, 0.0f, 0.0f};  // pivot at the bottom-left corner, placed at the origin
  pivoted.Add(corner);
  canvas_->Clear();
  canvas_->Draw(pivoted);
  EXPECT_EQ(At(4, 4), kBlue);
  EXPECT_EQ(At(28, 28), kGreen);
  EXPECT_EQ(At(36, 36), kBlack);
}

TEST_F(SoftwareCanvasTest, SourceRectangleAndCornersPickWhatIsDrawn) {
  DrawList list;
  DrawItem part = FullQuadrants();
  part.source = {4, 4, 4, 4};  // counted from the texture's bottom-left: the top-right quadrant
  part.placement = {16, 32, 32, 64};
  list.Add(part);
  DrawItem bent = FullQuadrants();
  bent.useCorners = true;
  // The right half, a quarter turn counter-clockwise: the texture's bottom edge runs up the right side.
  bent.corners = {{{64, 0}, {64, 64}, {32, 64}, {32, 0}}};
  list.Add(bent);
  canvas_->Draw(list);
  EXPECT_EQ(At(4, 4), kGreen);
  EXPECT_EQ(At(28, 60), kGreen);
  EXPECT_EQ(At(60, 4), kBlue);
  EXPECT_EQ(At(60, 60), kYellow);
  EXPECT_EQ(At(36, 4), kRed);
  EXPECT_EQ(At(36, 60), kGreen);
}

TEST_F(SoftwareCanvasTest, AlphaAndTintBlendOverWhatIsBelow) {
  DrawList list;
  list.Add(Quad(32, 32, 64, {0, 0, 1, 1}));
  list.Add(Quad(16, 32, 32, {1, 0, 0, 0.5f}, {0, 1, 0, 0}));  // half-transparent red over blue, left half
  DrawItem tinted = FullQuadrants();
  tinted.placement = {48, 32, 32, 64};
  tinted.color = {0, 1, 1, 1};  // no red: the yellow quadrant turns green, the red one black
  tinted.key.layerOrder = 1;
  list.Add(tinted);
  DrawItem invisible = Quad(32, 32, 64, {1, 1, 1, 0}, {0, 2, 0, 0});
  list.Add(invisible);
  canvas_->Draw(list);

  Pixel mixed = At(8, 32);
  EXPECT_NEAR(mixed.r, 128, 2);
  EXPECT_EQ(mixed.g, 0);
  EXPECT_NEAR(mixed.b, 127, 2);
  EXPECT_EQ(At(60, 4), kGreen);   // yellow × (0, 1, 1)
  EXPECT_EQ(At(36, 60), kBlack);  // red × (0, 1, 1)
}

TEST_F(SoftwareCanvasTest, QuadsCoverEveryPixelOnceWithoutSeams) {
  // A quad is drawn as two triangles; the shared diagonal must be neither left out nor blended twice.
  for (float rotation : {0.0f, 90.0f, 30.0f}) {
    SCOPED_TRACE(rotation);
    DrawList list;
    DrawItem half = Quad(32, 32, rotation == 30.0f ? 40.0f : 64.0f, {1, 1, 1, 0.5f});
    half.placement.rotation = rotation;
    list.Add(half);
    canvas_->Clear();
    canvas_->Draw(list);
    int from = rotation == 30.0f ? 20 : 0, to = 64 - from, wrong = 0;
    for (int y = from; y < to; ++y) {
      for (int x = from; x < to; ++x) wrong += std::abs(At(x, y).r - 128) > 2 ? 1 : 0;
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SoftwareCanvasTest, AdditiveBlendAddsColours) {
  DrawList list;
  list.Add(Quad(32, 32, 64, {1, 0, 0, 1}));
  DrawItem glow = Quad(32, 32, 64, {0, 1, 0, 1}, {0, 1, 0, 0});
  glow.blend = DrawBlend::Additive;
  list.Add(glow);
  canvas_->Draw(list);
  EXPECT_EQ(At(32, 32), kYellow);
}

TEST_F(SoftwareCanvasTest, BadItemsAreSkippedNotDrawn) {
  DrawList list;
  DrawItem nan = Quad(32, 32, 64, {1, 0, 0, 1});
  nan.placement.rotation = std::numeric_limits<float>::quiet_NaN();
  list.Add(nan);
  list.Add(Quad(1.0e9f, 32, 64, {1, 0, 0, 1}));
  list.Add(Quad(32, 32, 0, {1, 0, 0, 1}));
  canvas_->Draw(list);
  EXPECT_EQ(At(32, 32), kBlack);
}

TEST_F(SoftwareCanvasTest, MissingOrUnsafeTexturesGetPlaceholderArt) {
  LogCapture log;
  const auto& missing = canvas_->textures().Get("gems/red");
  EXPECT_TRUE(missing.placeholder);
  EXPECT_EQ(missing.width, TextureCache::kPlaceholderSize);
  canvas_->textures().Get("gems/red");
  EXPECT_EQ(log.Count(LogType::Warning), 1u);  // once per name

  for (const char* name : {"../secret", "/etc/passwd", "a//b", "a\\b", "./x"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsSafeRelativePath(name));
    EXPECT_TRUE(canvas_->textures().Get(name).placeholder);
  }
  EXPECT_EQ(log.Count(LogType::Error), 5u);
  EXPECT_TRUE(IsSafeRelativePath("ui/button_ok"));
  EXPECT_FALSE(canvas_->textures().Get("quadrants.png").placeholder);

  std::filesystem::path broken = folder_ / "broken.png";
  {
    std::FILE* file = std::fopen(broken.c_str(), "wb");
    std::fputs("not a png", file);
    std::fclose(file);
  }
  EXPECT_TRUE(canvas_->textures().Get("broken").placeholder);
  EXPECT_EQ(log.Count(LogType::Error), 6u);

  // The stand-in is drawn like any texture: the red gem shows red in its middle.
  DrawList list;
  DrawItem gem;
  gem.texture = "gems/red";
  gem.placement = {32, 32, 64, 64};
  list.Add(gem);
  canvas_->Draw(list);
  EXPECT_EQ(At(40, 24), (Pixel{220, 38, 38, 255}));
}

TEST_F(SoftwareCanvasTest, SavePngWritesTheFrame) {
  DrawList list;
  list.Add(FullQuadrants());
  canvas_->Draw(list);
  std::string path = (folder_ / "shot.png").string();
  ASSERT_TRUE(canvas_->SavePng(path));
  SurfacePtr loaded(IMG_Load(path.c_str()));
  ASSERT_TRUE(loaded);
  SurfacePtr pixels(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  uint32_t topLeft = static_cast<const uint32_t*>(pixels->pixels)[0];
  Pixel p;
  SDL_GetRGBA(topLeft, pixels->format, &p.r, &p.g, &p.b, &p.a);
  EXPECT_EQ(p, kRed);  // files are stored top row first

  LogCapture log;
  // A file where the folder should be: nothing can be written below it.
  ASSERT_TRUE(WriteFileAtomically(folder_ / "blocked", std::string_view("a file")));
  EXPECT_FALSE(canvas_->SavePng((folder_ / "blocked/shot.png").string()));
  EXPECT_EQ(log.Count(LogType::Error), 1u);
}

}  // namespace
}  // namespace Vantor::platform
