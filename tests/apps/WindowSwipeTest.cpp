#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BoardCamera.h"
#include "LevelOverlay.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/scene/SceneObject.h"
#include "play/PlayFixture.h"

namespace Vantor::testing {
namespace {

using platform::Gesture;
using platform::Vector2;
using platform::Vector3;

struct WindowCase {
  int32_t width, height;
  // 70 and 71 design points in this window's pixels, by hand: the smaller of width / 1080 and height / 1920
  // pixels a point (540 x 960: 0.5; 1080 x 1920: 1; 1440 x 900: 900 / 1920 = 0.46875).
  float seventy, seventyOne;
};

std::string Name(const ::testing::TestParamInfo<WindowCase>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// A board in a window of the case's size, framed by the window's camera, and drags on its pieces as the
// window hands them over: screen pixels from the touch-down point.
class WindowSwipeTest : public PlayTest, public ::testing::WithParamInterface<WindowCase> {
 protected:
  WindowSwipeTest() {
    platform::Screen::SetSize(GetParam().width, GetParam().height);
    AddLevel(3, LevelDoc(kOneMatch, 12, {{1, 5}}, 0));
    StartLevel(3);
    platform::SceneObject* eye = platform::SceneObject::Create("Main Camera");
    eye->set_tag("MainCamera");
    camera = eye->AddComponent<platform::Camera>();
    FrameBoard(*camera, controller(), LevelOverlay::kTopHeight);
  }

  static Gemstone* At(int32_t c, int32_t r) { return CellGridManager::GetGemstone(c, r, true, false); }
  /// The pixel under the piece's centre (the window reports whole pixels).
  Vector2 OnScreen(const Gemstone& piece) const {
    const Vector3 at = camera->WorldToScreenPoint(piece.transform().position());
    return {std::round(at.x), std::round(at.y)};
  }
  /// A drag on `piece` from its centre by `delta` pixels; true when it started a swap.
  static bool Drags(Gemstone& piece, Vector2 from, Vector2 delta) {
    Gesture drag;
    drag.type = platform::GestureType::Drag;
    drag.startPosition = from;
    drag.position = from + delta;
    piece.OnDrag(drag);
    return piece.isSwaping();
  }

  platform::Camera* camera = nullptr;
};

TEST_P(WindowSwipeTest, ADragOfOneCellSwapsAndSeventyDesignPointsDoNot) {
  ASSERT_TRUE(controller().BoardInitFinish());
  // One cell: from a piece's centre to its right neighbour's, as the window shows them.
  Gemstone* left = At(0, 3);
  const Vector2 from = OnScreen(*left);
  const Vector2 to = OnScreen(*At(1, 3));
  // The board stands inside the window, below the labels along its top.
  const float pixelsPerPoint = GetParam().seventy / 70.0f;
  EXPECT_GT(from.x, 0.0f);
  EXPECT_LT(from.y, static_cast<float>(GetParam().height) - LevelOverlay::kTopHeight * pixelsPerPoint);
  EXPECT_GT(OnScreen(*At(3, 0)).y, 0.0f);
  EXPECT_TRUE(Drags(*left, from, to - from));
  EXPECT_EQ(1, left->ColumnIndex());

  // Up from the bottom right piece: exactly 70 design points is not beyond the threshold, 71 is.
  Gemstone* corner = At(3, 0);
  const Vector2 start = OnScreen(*corner);
  EXPECT_FALSE(Drags(*corner, start, {0.0f, GetParam().seventy}));
  EXPECT_EQ(0, corner->RowIndex());
  EXPECT_TRUE(Drags(*corner, start, {0.0f, GetParam().seventyOne}));
  EXPECT_EQ(1, corner->RowIndex());
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowSwipeTest,
                         ::testing::Values(WindowCase{540, 960, 35.0f, 35.5f}, WindowCase{1080, 1920, 70.0f, 71.0f},
                                           WindowCase{1440, 900, 32.8125f, 33.28125f}),
                         Name);

}  // namespace
}  // namespace Vantor::testing
