/*
 * Checks how a RectTransform works out its place and size from anchors, pivot, size delta and
 * anchored position, without a canvas. A table of hand-worked cases resizes a parent under a
 * finished child, a second test follows the same change through two levels, and a third hangs
 * rectangles under a parent with and without keeping their world place. Results are read straight
 * after the setters with no scene step between, so the layout must be current on every read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/RectTransform.h"
#include "platform/scene/SceneObject.h"
#include "support/SceneFixture.h"

namespace Vantor::platform {
namespace {

class RectLayoutTest : public SceneTest {
 protected:
  // With no parent the rectangle stays at the root. The false given to SetParent keeps the
  // anchored values instead of the world place.
  RectTransform* MakeRect(const std::string& name, Transform* parent = nullptr) {
    auto* rect = static_cast<RectTransform*>(&SceneObject::CreateWithRect(name)->transform());
    if (parent != nullptr) rect->SetParent(parent, false);
    return rect;
  }
};

void ExpectRect(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// A child placed in a 400 x 200 parent (centred pivot, so the parent's rect is (-200, -100) to (200, 100)),
// then the parent grows to 600 x 300 (rect (-300, -150) to (300, 150)). Expected values worked by hand:
// local position = anchor reference + anchored position, the reference being the parent rect's point at the
// anchors blended by the pivot; the size = size delta + parent size x anchor span.
struct AnchorCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
  Vector2 local;
  // Measured from the child's own pivot: a 50 x 20 size with pivot (1, 1) starts at (-50, -20).
  Rect rect;
  Vector2 localAfterGrow;
  Vector2 sizeAfterGrow;
};

// The bottom bar worked through: its anchors span the parent's whole width and none of its height,
// so the size is 0 + 400 x 1 by 30 + 200 x 0. Its reference is the middle of the bottom edge, (0,
// -100), and the anchored 10 lifts it to -90. After the growth that edge lies at -150, which gives
// -140 and a width of 600.
const AnchorCase kAnchorCases[] = {
    {"top right corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {50, 20},
     {-10, -5},
     {190, 95},
     {-50, -20, 50, 20},
     {290, 145},
     {50, 20}},
    {"stretched with margins",
     {0, 0},
     {1, 1},
     {0.5f, 0.5f},
     {-20, -40},
     {0, 0},
     {0, 0},
     {-190, -80, 380, 160},
     {0, 0},
     {580, 260}},
    {"bottom bar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 10}, {0, -90}, {-200, 0, 400, 30}, {0, -140}, {600, 30}},
    {"centre, pivot at its corner",
     {0.5f, 0.5f},
     {0.5f, 0.5f},
     {0, 0},
     {100, 50},
     {5, 5},
     {5, 5},
     {0, 0, 100, 50},
     {5, 5},
     {100, 50}},
    {"left edge, middle",
     {0, 0.5f},
     {0, 0.5f},
     {0, 0.5f},
     {80, 40},
     {12, 0},
     {-188, 0},
     {0, -20, 80, 40},
     {-288, 0},
     {80, 40}},
};

TEST_F(RectLayoutTest, AChildKeepsItsPlaceByItsAnchorsWhenTheParentGrows) {
  for (const AnchorCase& c : kAnchorCases) {
    SCOPED_TRACE(c.name);
    RectTransform* parent = MakeRect("Parent");
    parent->set_sizeDelta({400, 200});
    RectTransform* child = MakeRect("Child", parent);
    child->set_anchorMin(c.anchorMin);
    child->set_anchorMax(c.anchorMax);
    child->set_pivot(c.pivot);
    child->set_sizeDelta(c.sizeDelta);
    child->set_anchoredPosition(c.anchored);
    EXPECT_NEAR(child->localPosition().x, c.local.x, 1e-3f);
    EXPECT_NEAR(child->localPosition().y, c.local.y, 1e-3f);
    ExpectRect(child->rect(), c.rect);

    // Only the parent is touched here, so the child's new place has to come from its anchors.
    parent->set_sizeDelta({600, 300});
    EXPECT_NEAR(child->localPosition().x, c.localAfterGrow.x, 1e-3f);
    EXPECT_NEAR(child->localPosition().y, c.localAfterGrow.y, 1e-3f);
    EXPECT_NEAR(child->rect().width, c.sizeAfterGrow.x, 1e-3f);
    EXPECT_NEAR(child->rect().height, c.sizeAfterGrow.y, 1e-3f);
    // The anchored position is an input and must not be rewritten by the resize: in the first case
    // the local x goes from 190 to 290 while the anchored x stays -10.
    EXPECT_NEAR(child->anchoredPosition().x, c.anchored.x, 1e-3f);
    EXPECT_NEAR(child->anchoredPosition().y, c.anchored.y, 1e-3f);
    DestroyImmediate(&parent->sceneObject());
  }
}

TEST_F(RectLayoutTest, AGrandchildFollowsTheStretchedChildItIsPinnedTo) {
  RectTransform* parent = MakeRect("Parent");
  parent->set_sizeDelta({400, 200});
  RectTransform* panel = MakeRect("Panel", parent);
  panel->set_anchorMin({0, 0});
  panel->set_anchorMax({1, 1});
  panel->set_sizeDelta({-20, -40});  // rect (-190, -80) to (190, 80)
  RectTransform* badge = MakeRect("Badge", panel);
  badge->set_anchorMin({0, 1});
  badge->set_anchorMax({0, 1});
  // Anchors and pivot are both the upper left corner, so with a zero anchored position the badge's
  // pivot sits exactly on the panel's corner.
  badge->set_pivot({0, 1});
  badge->set_sizeDelta({10, 10});
  badge->set_anchoredPosition({0, 0});
  EXPECT_NEAR(badge->position().x, -190.0f, 1e-3f);
  EXPECT_NEAR(badge->position().y, 80.0f, 1e-3f);

  parent->set_sizeDelta({600, 300});  // the panel becomes (-290, -130) to (290, 130)
  EXPECT_NEAR(badge->position().x, -290.0f, 1e-3f);
  EXPECT_NEAR(badge->position().y, 130.0f, 1e-3f);

  badge->set_pivot({1, 0});  // the pivot moves, the anchored position stays: the badge hangs left and up
  EXPECT_NEAR(badge->position().x, -290.0f, 1e-3f);
  // The pivot is now the badge's lower right corner, still at (-290, 130); corner 0 is the lower
  // left one, 10 units further left.
  EXPECT_NEAR(badge->GetWorldCorners()[0].x, -300.0f, 1e-3f);
  EXPECT_NEAR(badge->GetWorldCorners()[0].y, 130.0f, 1e-3f);
}

TEST_F(RectLayoutTest, HangingUnderAParentKeepsTheAnchoredPosition) {
  RectTransform* parent = MakeRect("Parent");
  parent->set_sizeDelta({400, 200});
  RectTransform* loose = MakeRect("Loose");  // at the root: the reference is the origin
  loose->set_anchorMin({1, 1});
  loose->set_anchorMax({1, 1});
  loose->set_anchoredPosition({-10, -5});
  // The anchored (-10, -5) now counts from the parent's upper right corner (200, 100), which gives
  // (190, 95).
  loose->SetParent(parent, false);
  EXPECT_NEAR(loose->localPosition().x, 190.0f, 1e-3f);
  EXPECT_NEAR(loose->localPosition().y, 95.0f, 1e-3f);

  RectTransform* kept = MakeRect("Kept");
  kept->set_anchorMin({1, 1});
  kept->set_anchorMax({1, 1});
  kept->set_position({30, 40, 0});
  kept->SetParent(parent, true);  // the world placement stays instead
  EXPECT_NEAR(kept->position().x, 30.0f, 1e-3f);
  // To hold the world place, the anchored position is worked out again from the anchor corner at x
  // 200.
  EXPECT_NEAR(kept->anchoredPosition().x, 30.0f - 200.0f, 1e-3f);
}

}  // namespace
}  // namespace Vantor::platform
