#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/presenter/DrawList.h"
#include "platform/presenter/SoftwareCanvas.h"

namespace Vantor::platform {
namespace {

using Pixel = SoftwareCanvas::Pixel;

// Mesh triangles on a 64 × 64 canvas: plain faces in their vertex colours, in draw order by distance.
class TriangleDrawTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 0); }
  void SetUp() override {
    canvas_ = std::make_unique<SoftwareCanvas>(64, 64, std::filesystem::temp_directory_path().string());
    ASSERT_TRUE(canvas_->ok());
    canvas_->Clear();
  }

  static DrawItem Triangle(DrawPoint a, DrawPoint b, DrawPoint c, DrawColor colour, float depth) {
    DrawItem item;
    item.triangle = true;
    item.corners = {a, b, c, DrawPoint{}};
    item.cornerColors = {colour, colour, colour};
    item.key.depth = depth;
    return item;
  }

  std::unique_ptr<SoftwareCanvas> canvas_;
};

TEST_F(TriangleDrawTest, FacesAreFilledInDistanceOrder) {
  DrawList list;
  // The near red face is added first, the far blue one after it: the blue one is still drawn first.
  list.Add(Triangle({0, 0}, {64, 0}, {0, 64}, {1, 0, 0, 1}, 10.0f));
  list.Add(Triangle({0, 0}, {64, 0}, {64, 64}, {0, 0, 1, 1}, 20.0f));
  canvas_->Draw(list);
  EXPECT_EQ(canvas_->ReadPixel(20, 5), (Pixel{255, 0, 0, 255}));   // both cover it: the near face on top
  EXPECT_EQ(canvas_->ReadPixel(58, 40), (Pixel{0, 0, 255, 255}));  // the far face alone
}

TEST_F(TriangleDrawTest, VertexColoursMixAcrossTheFace) {
  DrawList list;
  DrawItem item = Triangle({0, 0}, {64, 0}, {0, 64}, {1, 1, 1, 1}, 5.0f);
  item.cornerColors = {DrawColor{1, 0, 0, 1}, DrawColor{0, 1, 0, 1}, DrawColor{0, 0, 1, 1}};
  list.Add(item);
  canvas_->Draw(list);
  const Pixel nearRed = canvas_->ReadPixel(1, 1);
  EXPECT_GT(nearRed.r, 240);
  EXPECT_LT(nearRed.g, 15);
  const Pixel nearGreen = canvas_->ReadPixel(61, 1);
  EXPECT_GT(nearGreen.g, 220);
  const Pixel middle = canvas_->ReadPixel(21, 21);  // about a third of each
  EXPECT_NEAR(middle.r, 85, 12);
  EXPECT_NEAR(middle.g, 85, 12);
  EXPECT_NEAR(middle.b, 85, 12);
  EXPECT_EQ(canvas_->ReadPixel(60, 60), (Pixel{0, 0, 0, 255}));  // beyond the long edge
}

}  // namespace
}  // namespace Vantor::platform
