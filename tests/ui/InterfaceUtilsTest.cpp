/*
 * Checks the interface helpers for geometry, layout, images, canvases and listeners, mostly
 * through tables of cases with hand-computed results. Tests that need scene objects build them
 * with MakeRect or MakeCamera inside a scene fixture, while the purely numeric and texture tests
 * run without one. Two derived fixtures add a master canvas, one with a scaler and one with a
 * camera, because several helpers find that canvas by its name. Loops that build objects destroy
 * them at the end of each case, so that a later lookup or layout starts afresh.
 */
#include "ui/InterfaceUtils.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture2D.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Slider.h"
#include "support/SceneFixture.h"

namespace Vantor {
namespace {

using platform::Camera;
using platform::Color;
using platform::Rect;
using platform::RectTransform;
using platform::SceneObject;
using platform::Texture2D;
using platform::Vector2;
using platform::Vector3;

/// A rectangle object: size, pivot, and position (its parent's space).
RectTransform* MakeRect(const char* name, Vector2 size, Vector3 at, RectTransform* parent = nullptr,
                        Vector2 pivot = {0.5f, 0.5f}) {
  SceneObject* object = SceneObject::CreateWithRect(name);
  auto* rect = dynamic_cast<RectTransform*>(&object->transform());
  // With no parent, the local position is also the world position, and many cases below rely on
  // that when they give world coordinates.
  if (parent != nullptr) rect->SetParent(parent, false);
  rect->set_anchorMin({0.5f, 0.5f});
  rect->set_anchorMax({0.5f, 0.5f});
  // The position set below is that of the pivot, so with a pivot of (0.5, 1) it places the middle
  // of the top edge.
  rect->set_pivot(pivot);
  rect->set_sizeDelta(size);
  rect->set_localPosition(at);
  return rect;
}

// Compares each axis within 1e-4 and prints the case's name on failure, since inside a loop the
// line number alone would not tell which case broke.
void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

class InterfaceUtilsTest : public platform::SceneTest {
 protected:
  Camera* MakeCamera(const char* name, const char* tag, float size, Vector3 at) {
    SceneObject* object = SceneObject::Create(name);
    object->set_tag(tag);
    object->transform().set_position(at);
    Camera* camera = object->AddComponent<Camera>();
    // The orthographic size is half the visible height in world units: 8 shows 16 units from
    // bottom to top.
    camera->set_orthographicSize(size);
    return camera;
  }
};

// The two cameras differ in size and place, so a point keeps its spot on the screen only if its
// offset from the camera is scaled by 5 / 8. For x that is -4.85 * 5 / 8 = -3.03125, which from
// the interface camera at 100 gives 96.96875.
TEST_F(InterfaceUtilsTest, LiftsABoardPointToTheSameScreenPointOfTheInterfaceCamera) {
  Camera* board = MakeCamera("Main Camera", "MainCamera", 8.0f, {0, 0, -10});
  Camera* ui = MakeCamera("UICamera", "UICamera", 5.0f, {100, 0, -10});
  EXPECT_EQ(InterfaceUtils::GetUICamera(), ui);

  Vector3 world{-4.85f, -5.75f, 0};  // the board's cell (0, 0)
  Vector3 viewport = InterfaceUtils::WorldToViewportPoint(world);
  // The z given here is the distance from the camera: 10 in front of a camera at z = -10 lands on
  // the plane z = 0.
  Vector3 lifted = InterfaceUtils::ViewportToUIWorldPoint({viewport.x, viewport.y, 10.0f});
  Vector3 a = board->WorldToScreenPoint(world);
  Vector3 b = ui->WorldToScreenPoint(lifted);
  EXPECT_NEAR(a.x, b.x, 1e-2f);
  EXPECT_NEAR(a.y, b.y, 1e-2f);
  EXPECT_NEAR(lifted.x, 100.0f + (-4.85f) * 5.0f / 8.0f, 1e-3f);
}

// Relies on the scene starting without cameras. A missing camera is not fatal: the helper logs an
// error naming itself and returns, and for the world to viewport direction the answer is the zero
// vector.
TEST_F(InterfaceUtilsTest, WithoutCamerasLogsAndAnswersZero) {
  EXPECT_EQ(InterfaceUtils::GetUICamera(), nullptr);
  Vector3 v = InterfaceUtils::WorldToViewportPoint({1, 2, 3});
  EXPECT_EQ(v, Vector3{});
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "InterfaceUtils.WorldToViewportPoint: no main camera"));
  InterfaceUtils::ViewportToUIWorldPoint({0.5f, 0.5f, 10});
  EXPECT_TRUE(log_.Contains(platform::LogType::Error, "InterfaceUtils.ViewportToUIWorldPoint: no UICamera"));
}

TEST(InterfaceGeometryTest, SegmentsCrossOnlyWhenEachSplitsTheOther) {
  struct Case {
    const char* what;
    Vector2 a, b, c, d;
    bool crosses;
    Vector2 at;
  };
  // Touching does not count as crossing: a shared end or an end lying on the other segment gives
  // false. In the quarter case the second segment rises from y = -1 to 3 and meets y = 0 a quarter
  // of the way up, at (1, 0), which is also a quarter along the first.
  const Case cases[] = {
      {"an X", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
      {"a quarter along", {0, 0}, {4, 0}, {1, -1}, {1, 3}, true, {1, 0}},
      {"end on end", {0, 0}, {1, 1}, {1, 1}, {2, 0}, false, {}},
      {"an end on the other segment", {0, 0}, {2, 0}, {1, 0}, {1, 1}, false, {}},
      {"parallel", {0, 0}, {2, 0}, {0, 1}, {2, 1}, false, {}},
      {"the lines cross beyond the first", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, {}},
  };
  for (const Case& c : cases) {
    // (7, 7) is no case's answer, so finding it afterwards proves that the output is left alone
    // when the segments do not cross.
    Vector2 at{7, 7};
    EXPECT_EQ(InterfaceUtils::SegmentsInterPoint(c.a, c.b, c.c, c.d, at), c.crosses) << c.what;
    ExpectNear(at, c.crosses ? c.at : Vector2{7, 7}, c.what);
  }
}

TEST(InterfaceGeometryTest, LineRectIntersectionFindsTheEdgeALineLeavesBy) {
  const Rect rect(0, 0, 10, 10);
  struct Case {
    const char* what;
    Vector2 from, to, expected;
  };
  // A point comes back only when one end is inside and the other outside; two outside ends give
  // none even if the segment runs through the rectangle. (-1, -1) stands for no answer and cannot
  // be mistaken for a hit here, as this rectangle has no negative coordinates.
  const Case cases[] = {
      {"both inside", {1, 1}, {5, 5}, {-1, -1}},
      {"both outside, through the rectangle", {-5, 5}, {15, 5}, {-1, -1}},
      {"out by the left", {5, 5}, {-5, 5}, {0, 5}},
      {"out by the bottom", {5, 5}, {5, -5}, {5, 0}},
      {"out by the right", {5, 5}, {15, 5}, {10, 5}},
      {"out by the top", {5, 5}, {5, 15}, {5, 10}},
      {"in from the top", {5, 15}, {5, 5}, {5, 10}},
      {"through a corner: touching, no crossing", {5, 5}, {-5, -5}, {-1, -1}},
      // x = xMax is outside, and a segment starting on that edge only touches it.
      {"from the far edge inwards", {10, 5}, {5, 5}, {-1, -1}},
  };
  for (const Case& c : cases) ExpectNear(InterfaceUtils::LineRectIntersection(c.from, c.to, rect), c.expected, c.what);
}

TEST_F(InterfaceUtilsTest, AutoLayoutTakesTheFirstBitOfEachAxisInItsOrder) {
  // The other rectangle spans x 15..25 and y 27..33; ours is 2 x 1 around its centre.
  RectTransform* other = MakeRect("other", {10, 6}, {20, 30, 0});
  struct Case {
    const char* what;
    int32_t layout;
    Vector2 offset;
    Vector2 centre;
  };
  using U = InterfaceUtils;
  // Inside puts our edge on the other's edge from within, outside from beyond it. For the left
  // side, inside gives 15 + 1 = 16 and outside 15 - 1 = 14; for the top, 33 - 0.5 = 32.5 and 33 +
  // 0.5 = 33.5. An axis without a bit keeps its coordinate, yet the offset still applies to it, as
  // the last case shows with y = -2.
  const Case cases[] = {
      {"nothing", 0, {}, {0, 0}},
      {"left and bottom inside", U::LAYOUT_LEFT_INSIDE | U::LAYOUT_BOTTOM_INSIDE, {}, {16, 27.5f}},
      {"right and top inside", U::LAYOUT_RIGHT_INSIDE | U::LAYOUT_TOP_INSIDE, {}, {24, 32.5f}},
      {"centred", U::LAYOUT_CENTER_X | U::LAYOUT_CENTER_Y, {}, {20, 30}},
      {"left and bottom outside", U::LAYOUT_LEFT_OUTSIDE | U::LAYOUT_BOTTOM_OUTSIDE, {}, {14, 26.5f}},
      {"right and top outside", U::LAYOUT_RIGHT_OUTSIDE | U::LAYOUT_TOP_OUTSIDE, {}, {26, 33.5f}},
      {"left inside beats right outside; y stays", U::LAYOUT_LEFT_INSIDE | U::LAYOUT_RIGHT_OUTSIDE, {}, {16, 0}},
      {"bottom inside is tried before top inside", U::LAYOUT_TOP_INSIDE | U::LAYOUT_BOTTOM_INSIDE, {}, {0, 27.5f}},
      {"the offset comes on top", U::LAYOUT_CENTER_X, {3, -2}, {23, -2}},
  };
  for (const Case& c : cases) {
    // Each case needs a new rectangle at the origin, because an axis without a layout bit keeps
    // whatever position the previous case left.
    RectTransform* tip = MakeRect("tip", {2, 1}, {0, 0, 0});
    InterfaceUtils::AutoLayout(tip, other, c.layout, c.offset.x, c.offset.y);
    ExpectNear({tip->position().x, tip->position().y}, c.centre, c.what);
    platform::DestroyImmediate(&tip->sceneObject());
  }
}

class UIAreaLimitTest : public InterfaceUtilsTest {
 protected:
  /// A master canvas of the screen's size centred on the origin, with a scaler.
  RectTransform* MakeCanvas(int32_t screenW, int32_t screenH, Vector2 reference, float match) {
    // The limits depend on the ratio of the reference resolution to the screen size, so the screen
    // is set together with the canvas.
    platform::Screen::SetSize(screenW, screenH);
    RectTransform* canvas = MakeRect(InterfaceUtils::kMasterCanvasName, {float(screenW), float(screenH)}, {});
    auto* scaler = canvas->sceneObject().AddComponent<platform::CanvasScaler>();
    scaler->set_referenceResolution(reference);
    scaler->set_matchWidthOrHeight(match);
    return canvas;
  }
};

TEST_F(UIAreaLimitTest, PushesAPanelBackInsideTheScreen) {
  struct Case {
    const char* what;
    int32_t screenW;
    Vector2 reference;
    float match;
    float x;
    bool moved;
    float xAfter;
  };
  // The panel is 200 wide, so on a 1080 screen its centre may go as far as 540 - 100 = 440 either
  // way. On the odd width, 440.25 + 100 = 540.25 is still below 540.5 and stays. With the limits
  // doubled to 1080, a centre at -900 has its left edge at -1000 and is inside; matched by width
  // the ratio is 1080 / 1080 = 1, and the same panel is pushed back to -440.
  const Case cases[] = {
      {"inside", 1080, {1080, 1920}, 0, 0, false, 0},
      {"past the right edge", 1080, {1080, 1920}, 0, 500, true, 440},
      {"past the left edge", 1080, {1080, 1920}, 0, -500, true, -440},
      // An odd width: the left limit is -540 (an integer half), the right one 540.5.
      {"odd width, past the left", 1081, {1081, 1920}, 0, -441, true, -440},
      {"odd width, inside on the right", 1081, {1081, 1920}, 0, 440.25f, false, 440.25f},
      // Matched by height the ratio is 3840 / 1920 = 2, so the limits double.
      {"matched by height", 1080, {1080, 3840}, 1, -900, false, -900},
      {"matched by width", 1080, {1080, 3840}, 0, -900, true, -440},
  };
  for (const Case& c : cases) {
    RectTransform* canvas = MakeCanvas(c.screenW, 1920, c.reference, c.match);
    RectTransform* panel = MakeRect("panel", {200, 100}, {c.x, 0, 0}, canvas);
    EXPECT_EQ(InterfaceUtils::UIAreaLimit(panel), c.moved) << c.what;
    EXPECT_FLOAT_EQ(panel->anchoredPosition().x, c.xAfter) << c.what;
    EXPECT_FLOAT_EQ(panel->anchoredPosition().y, 0.0f) << c.what;
    // The canvas is found by name, so the old one has to be gone before the next case makes its
    // own. The panel is its child and goes with it.
    platform::DestroyImmediate(&canvas->sceneObject());
  }
}

// The return value and the correction are separate: the position is put right even when the push
// is too small to be reported as a move. Code that reacts to the return value will not hear of
// such a push.
TEST_F(UIAreaLimitTest, AHairPastTheEdgeIsPushedBackButNotReported) {
  RectTransform* canvas = MakeCanvas(2, 2, {2, 2}, 0);
  // The right edge at 1 + 2^-20: a push of 2^-20 squares to about 9.1e-13, under the bound.
  RectTransform* panel = MakeRect("panel", {1, 1}, {0.5f + 0.00000095367431640625f, 0, 0}, canvas);
  EXPECT_FALSE(InterfaceUtils::UIAreaLimit(panel));
  // Exact equality is sound here: 0.5 + 2^-20 fits a float without rounding, so taking the push
  // away again gives exactly 0.5.
  EXPECT_EQ(panel->anchoredPosition().x, 0.5f);
}

TEST_F(InterfaceUtilsTest, SizesTakeOnlyValuesAboveZero) {
  RectTransform* rect = MakeRect("r", {40, 20}, {});
  // Zero and negative sizes are ignored, not clamped, so the rectangle keeps its 40 x 20 until a
  // positive value arrives.
  InterfaceUtils::SetRectTransformWidth(rect, 0);
  InterfaceUtils::SetRectTransformWidth(rect, -5);
  InterfaceUtils::SetRectTransformHeight(rect, 0);
  EXPECT_EQ(rect->sizeDelta(), (Vector2{40, 20}));
  InterfaceUtils::SetRectTransformWidth(rect, 30);
  InterfaceUtils::SetRectTransformHeight(rect, 10);
  EXPECT_EQ(rect->sizeDelta(), (Vector2{30, 10}));
  // A plain transform has no size: nothing happens.
  SceneObject* plain = SceneObject::Create("plain");
  // No assertion follows these two calls; the test passes them by returning normally.
  InterfaceUtils::SetRectTransformWidth(&plain->transform(), 30);
  InterfaceUtils::SetWindthAndHeight(&plain->transform(), 3, 4);
}

TEST_F(InterfaceUtilsTest, WorldCornersStartAtTheOrigin) {
  RectTransform* rect = MakeRect("r", {2, 2}, {10, 20, 0});
  // The rectangle spans x 9..11 and y 19..21. Had the caller's 5s been used as a starting point,
  // they would show in min; the zeros prove they are overwritten.
  Vector2 min{5, 5}, max{5, 5};
  InterfaceUtils::GetWorldCorners(rect, min, max);
  ExpectNear(min, {0, 0}, "min");
  ExpectNear(max, {11, 21}, "max");
  // The bounds with descendants start from the first corner instead.
  MakeRect("child", {2, 2}, {10, 0, 0}, rect);
  // The child's centre is at (20, 20), so it spans 19..21 on both axes. Joined with the parent's
  // 9..11 by 19..21, that gives x 9..21 and y 19..21.
  const platform::Bounds bounds = InterfaceUtils::CalculateWorldBounds(rect);
  ExpectNear({bounds.min().x, bounds.min().y}, {9, 19}, "bounds min");
  ExpectNear({bounds.max().x, bounds.max().y}, {21, 21}, "bounds max");
}

TEST_F(InterfaceUtilsTest, PivotChangesKeepTheRectangleInPlace) {
  RectTransform* rect = MakeRect("r", {4, 2}, {10, 10, 0});
  rect->set_localScale({2, 1, 1});
  // Taken before any pivot change, as the reference for both steps below; corner 0 is the bottom
  // left.
  const auto before = rect->GetWorldCorners();
  InterfaceUtils::SetPivotWithoutChangePos(rect, {0, 0});
  // The pivot moves 0.5 of the width (4 × scale 2) left and 0.5 of the height down.
  EXPECT_EQ(rect->localPosition(), (Vector3{6, 9, 0}));
  EXPECT_EQ(rect->GetWorldCorners()[0], before[0]);

  // The index picks the axis: 1 changes the y pivot and leaves x at 0. With the last argument true
  // the position is corrected as well, so the corner does not move.
  InterfaceUtils::SetPivotSmart(rect, 1.0f, 1, true);
  EXPECT_EQ(rect->pivot(), (Vector2{0, 1}));
  EXPECT_EQ(rect->GetWorldCorners()[0], before[0]);
  // Index 2 names no axis of a two-dimensional pivot. The inner handler checks the message and
  // then rethrows, because EXPECT_THROW checks just the type and has to see the exception itself.
  EXPECT_THROW(
      {
        try {
          InterfaceUtils::SetPivotSmart(rect, 0.5f, 2, false);
        } catch (const std::out_of_range& e) {
          EXPECT_STREQ(e.what(), "Invalid Vector2 index!");
          throw;
        }
      },
      std::out_of_range);
}

TEST_F(InterfaceUtilsTest, ScrollingToAnItemCentresItOrLeavesShortContentAlone) {
  RectTransform* content = MakeRect("content", {100, 1000}, {}, nullptr, {0.5f, 1.0f});
  RectTransform* viewport = MakeRect("viewport", {100, 400}, {});
  // The item's centre lies 300 below the content's top (its pivot): (1000 - 300 - 200) / (1000 - 400).
  RectTransform* item = MakeRect("item", {100, 100}, {0, -300, 0}, content);
  // Confirms the set-up before the formula is tried: the content's pivot is on its top edge, so
  // the item's local y is its distance below the top, negated.
  ASSERT_EQ(content->InverseTransformPoint(item->position()).y, -300.0f);
  // The last argument is the fallback and must not appear here. The result is a scroll position
  // where 1 is the top: 500 / 600 places the item's centre in the middle of the viewport.
  EXPECT_NEAR(InterfaceUtils::ScrollVerticalToItem(content, viewport, item, 0.3f), 500.0f / 600.0f, 1e-5f);
  content->set_sizeDelta({100, 400});
  // At equal heights the scroll range, 400 - 400, is zero and could not be divided by, so the
  // fallback comes back just as it does for shorter content.
  EXPECT_EQ(InterfaceUtils::ScrollVerticalToItem(content, viewport, item, 0.3f), 0.3f);
  content->set_sizeDelta({100, 300});
  EXPECT_EQ(InterfaceUtils::ScrollVerticalToItem(content, viewport, item, 0.3f), 0.3f);
}

TEST_F(InterfaceUtilsTest, CanvasLayerKeepsWhatItIsNotGiven) {
  SceneObject* object = SceneObject::CreateWithRect("canvas");
  auto* canvas = object->AddComponent<platform::Canvas>();
  canvas->set_sortingLayerName("GemTop");
  canvas->set_sortingOrder(5);
  // kKeepOrder is a marker, not an order to be stored: the canvas still has 5 afterwards.
  InterfaceUtils::SetCanvasLayer(canvas, "", InterfaceUtils::kKeepOrder);
  EXPECT_EQ(canvas->sortingLayerName(), "GemTop");
  EXPECT_EQ(canvas->sortingOrder(), 5);
  InterfaceUtils::SetCanvasLayer(canvas, "TipsUI", 7);
  EXPECT_EQ(canvas->sortingLayerName(), "TipsUI");
  EXPECT_EQ(canvas->sortingOrder(), 7);
  // A null canvas is accepted and the call simply returns.
  InterfaceUtils::SetCanvasLayer(nullptr, "TipsUI", 7);
}

TEST(InterfaceImageTest, MergeImageBlendsAllChannelsAndDropsWhatFallsPastTheBase) {
  auto base = Texture2D::Create("base", 3, 2);
  for (int32_t x = 0; x < 3; ++x)
    for (int32_t y = 0; y < 2; ++y) base->SetPixel(x, y, {0.5f, 0.5f, 0.5f, 0.5f});
  auto append = Texture2D::Create("append", 2, 2);
  append->SetPixel(0, 0, {1, 0, 0, 0.5f});
  append->SetPixel(1, 0, {0, 1, 0, 1});
  append->SetPixel(0, 1, {0, 0, 1, 1});
  append->SetPixel(1, 1, {1, 1, 1, 1});

  // Only the append's (0, 0) lands on the base, at (2, 1); the other three fall past its edges.
  ASSERT_TRUE(InterfaceUtils::MergeImage(base.get(), append.get(), 2, 1));
  // Each channel is append * a + base * (1 - a) with the append's alpha, 0.5. Red gives 0.5 + 0.25
  // = 0.75, green and blue 0.25, and alpha goes through the same formula: 0.25 + 0.25 = 0.5.
  EXPECT_EQ(base->GetPixel(2, 1), (Color{0.75f, 0.25f, 0.25f, 0.5f}));
  for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}})
    EXPECT_EQ(base->GetPixel(x, y), (Color{0.5f, 0.5f, 0.5f, 0.5f})) << x << "," << y;
  // The pixels are written first and applied in one go at the end of the merge, not once per
  // pixel.
  EXPECT_EQ(base->applyCount(), 1);

  // Anchors are truncated: (1.7, 0.2) shifts by one append width, so (3, 0) writes from (1, 0).
  auto clean = Texture2D::Create("clean", 3, 2);
  ASSERT_TRUE(InterfaceUtils::MergeImage(clean.get(), append.get(), 3, 0, 1.7f, 0.2f));
  EXPECT_EQ(clean->GetPixel(0, 0), Color::clear());
  // Over a clear pixel the base adds nothing, so the half-transparent red keeps half of each
  // channel and its alpha becomes 0.5 * 0.5 = 0.25.
  EXPECT_EQ(clean->GetPixel(1, 0), (Color{0.5f, 0, 0, 0.25f}));
  EXPECT_EQ(clean->GetPixel(2, 1), Color::white());

  // The last argument makes the texture unreadable. Such a base, like a null one, makes the merge
  // answer false.
  auto locked = Texture2D::Create("locked", 3, 2, false);
  // This test has no scene fixture and therefore no log_, so it brings its own capture for the
  // failing calls.
  platform::LogCapture log;
  EXPECT_FALSE(InterfaceUtils::MergeImage(locked.get(), append.get(), 0, 0));
  EXPECT_FALSE(InterfaceUtils::MergeImage(nullptr, append.get(), 0, 0));
}

TEST_F(InterfaceUtilsTest, AlphaHitTestReadsThePixelUnderTheTouchAndNothingBesideTheSprite) {
  // An 8 x 8 texture whose sprite is the 4 x 4 block from (4, 4), drawn over a 4 x 4 rectangle centred at
  // (10, 10) on an overlay (screen pixels are world units). Texture x = floor(6 + local x).
  auto texture = Texture2D::Create("mask", 8, 8);
  texture->SetPixel(5, 6, Color::white());
  texture->SetPixel(3, 6, Color::white());  // beside the sprite: must never be read
  auto sprite = platform::Sprite::Create(texture, Rect(4, 4, 4, 4));
  RectTransform* rect = MakeRect("button", {4, 4}, {10, 10, 0});
  struct Case {
    const char* what;
    Vector2 touch;
    bool hit;
  };
  // Tracing (9.5, 10.5): local (-0.5, 0.5) gives texture (5.5, 6.5), hence pixel (5, 6), which is
  // white. At x = 7.5 the pixel would be (3, 6), also white, but the sprite's block starts at 4,
  // so the touch is a miss. The last case would fall far beyond the texture's 8 pixels.
  const Case cases[] = {
      {"on the opaque pixel", {9.5f, 10.5f}, true},
      {"on a clear pixel", {10.5f, 10.5f}, false},
      {"left of the sprite", {7.5f, 10.5f}, false},
      {"far outside the texture", {100, 100}, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(InterfaceUtils::IsRaycastLocationValid(c.touch, sprite.get(), rect, nullptr), c.hit) << c.what;

  auto locked = Texture2D::Create("locked", 8, 8, false);
  auto lockedSprite = platform::Sprite::Create(locked, Rect(4, 4, 4, 4));
  // The same touch that hit above now misses: without readable pixels the answer is false, and the
  // error logged names the texture.
  EXPECT_FALSE(InterfaceUtils::IsRaycastLocationValid({9.5f, 10.5f}, lockedSprite.get(), rect, nullptr));
  EXPECT_TRUE(log_.Contains(platform::LogType::Error,
                            std::string(InterfaceUtils::kMaskNotReadable) + " Texture 'locked' is not readable."));
}

TEST(InterfaceImageTest, FittingKeepsTheNativeSizeWhenItFits) {
  ExpectNear(InterfaceUtils::FitSizeInBox({50, 40}, {50, 40}, 100, 100), {50, 40}, "fits");
  // 200 x 100 into 100 x 100: k = min(0.5, 1).
  ExpectNear(InterfaceUtils::FitSizeInBox({200, 100}, {200, 100}, 100, 100), {100, 50}, "too wide");
  // Here the height decides: k = min(100 / 100, 150 / 300) = 0.5. Both sides are scaled by the
  // same k, so the proportions stay.
  ExpectNear(InterfaceUtils::FitSizeInBox({100, 300}, {100, 300}, 100, 150), {50, 150}, "too tall");
}

TEST_F(InterfaceUtilsTest, CanvasSizeAndScaleFallBackWithoutTheirComponents) {
  EXPECT_EQ(InterfaceUtils::GetUISize(), InterfaceUtils::kReferenceUISize);  // no master canvas: the board's own
  // An object with the right name but a plain transform is found yet has no size, so the answer is
  // (1, 1), not the reference size; without a scaler the scale is 1.
  SceneObject* plain = SceneObject::Create(InterfaceUtils::kMasterCanvasName);
  EXPECT_EQ(InterfaceUtils::GetUISize(), (Vector2{1, 1}));
  EXPECT_EQ(InterfaceUtils::GetCanvasScaleValue(), 1.0f);
  // Must go before the real canvas is made, since both carry the name that the lookup uses.
  platform::DestroyImmediate(plain);

  RectTransform* canvas = MakeRect(InterfaceUtils::kMasterCanvasName, {800, 600}, {});
  EXPECT_EQ(InterfaceUtils::GetUISize(), (Vector2{800, 600}));
  auto* scaler = canvas->sceneObject().AddComponent<platform::CanvasScaler>();
  scaler->set_referenceResolution({1080, 1920});
  platform::Screen::SetSize(540, 1920);
  EXPECT_EQ(InterfaceUtils::GetCanvasScaleValue(), 2.0f);  // max(1920 / 1920, 1080 / 540)
}

/// A master canvas of 1080 x 1920 at the origin whose "Camera" child and the main camera both show one
/// world unit per screen pixel: a world point (x, y) is the screen point (x + 540, y + 960).
class CanvasCameraTest : public InterfaceUtilsTest {
 protected:
  CanvasCameraTest() {
    canvas = MakeRect(InterfaceUtils::kMasterCanvasName, {1080, 1920}, {});
    SceneObject* eye = SceneObject::Create(InterfaceUtils::kCanvasCameraName);
    eye->transform().SetParent(canvas, false);
    eye->transform().set_localPosition({0, 0, -10});
    // Half of the canvas's height of 1920, which is what makes one unit cover one pixel.
    eye->AddComponent<Camera>()->set_orthographicSize(960);
    // Set up exactly like the canvas camera, so a world target and its place on the canvas have
    // the same x and y, and the expected values can be read straight from the targets.
    MakeCamera("Main Camera", "MainCamera", 960, {0, 0, -10});
  }
  RectTransform* canvas = nullptr;
};

TEST_F(CanvasCameraTest, SetUIPositionMovesOnlyWhenTheScreenPointLandsOnTheParent) {
  ASSERT_NE(InterfaceUtils::GetCanvasCamera(), nullptr);
  RectTransform* tip = MakeRect("tip", {10, 10}, {7, 7, 7}, canvas);
  // The last two arguments are an offset added after the projection: 100 + 0.5 and -50 + 0.25.
  InterfaceUtils::SetUIPosition(tip, 100, -50, 0, 0.5f, 0.25f);
  ExpectNear({tip->localPosition().x, tip->localPosition().y}, {100.5f, -49.75f}, "placed");
  EXPECT_EQ(tip->localPosition().z, 0.0f);
  // A parent behind the interface camera: the ray never meets it, and the tip stays.
  RectTransform* behind = MakeRect("behind", {100, 100}, {0, 0, -20});
  RectTransform* hidden = MakeRect("hidden", {10, 10}, {7, 7, 7}, behind);
  InterfaceUtils::SetUIPosition(hidden, 300, 300, 0, 0, 0);
  EXPECT_EQ(hidden->localPosition(), (Vector3{7, 7, 7}));
}

TEST_F(CanvasCameraTest, AutoLayoutBesideAWorldTargetStaysOnTheCanvas) {
  // A 200 x 100 tip: top limit 960 - 50 = 910, bottom -910; the target's corners are x ± 10 (d = 10).
  struct Case {
    const char* what;
    Vector2 target;
    Vector2 expected;
  };
  // In the right half, the target's left corner is at 290 and half the tip's width is 100, which
  // gives 190; the left half mirrors it. A target at y = 950 is past the top limit of 910, so the
  // tip goes below it, at 950 - 50 = 900. In the two vertical cases x is raised to 100, from 0 as
  // well as from -1000.
  const Case cases[] = {
      {"right half: to the target's left", {300, 0}, {190, 0}},
      {"left half: to the target's right", {-300, 0}, {-190, 0}},
      {"at the top: below it, x clamped to at least w / 2", {0, 950}, {100, 900}},
      {"at the bottom: above it", {-1000, -950}, {100, -900}},
  };
  for (const Case& c : cases) {
    // Starts at (1, 1), which no case expects, so a tip that was never moved fails.
    RectTransform* tip = MakeRect("tip", {200, 100}, {1, 1, 0}, canvas);
    InterfaceUtils::AutoLayout(tip, c.target.x, c.target.y, 0, 10);
    ExpectNear({tip->localPosition().x, tip->localPosition().y}, c.expected, c.what);
    EXPECT_EQ(tip->localPosition().z, 0.0f) << c.what;
    platform::DestroyImmediate(&tip->sceneObject());
  }
}

TEST_F(InterfaceUtilsTest, BoundsContainBothCornersOrNot) {
  RectTransform* outer = MakeRect("outer", {10, 10}, {});
  RectTransform* inside = MakeRect("inside", {2, 2}, {1, 1, 0});
  RectTransform* across = MakeRect("across", {2, 2}, {5, 5, 0});
  // The outer rectangle spans -5..5 on both axes. The inner one spans 0..2 and fits, while the
  // other spans 4..6 and has just its lower corner inside.
  EXPECT_TRUE(InterfaceUtils::CheckBoundsContains(outer, inside));
  EXPECT_FALSE(InterfaceUtils::CheckBoundsContains(outer, across));
  // A child that reaches further widens the outer bounds.
  MakeRect("arm", {4, 4}, {5, 5, 0}, outer);
  // The arm reaches 3..7, which stretches the outer bounds to -5..7, enough to hold 4..6.
  EXPECT_TRUE(InterfaceUtils::CheckBoundsContains(outer, across));
}

TEST_F(InterfaceUtilsTest, SetListenerReplacesAndAddListenerAdds) {
  auto* button = SceneObject::CreateWithRect("button")->AddComponent<platform::Button>();
  std::vector<std::string> calls;
  // Registered directly on the event beforehand, so that its absence from the calls shows that
  // SetListener cleared what was there.
  button->onClick().AddListener(platform::Listener<void()>([&calls] { calls.push_back("old"); }));
  InterfaceUtils::SetListener(button, [&calls] { calls.push_back("set"); });
  InterfaceUtils::AddListener(button, [&calls] { calls.push_back("added"); });
  button->onClick().Invoke();
  // Also fixes the order: listeners run in the order they were added.
  EXPECT_EQ(calls, (std::vector<std::string>{"set", "added"}));

  auto* slider = SceneObject::CreateWithRect("slider")->AddComponent<platform::Slider>();
  float got = -1;
  slider->onValueChanged().AddListener(platform::Listener<void(float)>([&got](float) { got = -2; }));
  // The slider overload hands the event's value on to the callback.
  InterfaceUtils::SetListener(slider, [&got](float value) { got = value; });
  slider->onValueChanged().Invoke(0.25f);
  EXPECT_EQ(got, 0.25f);
}
}  // namespace
}  // namespace Vantor
