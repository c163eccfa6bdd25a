// A mortar shell's flight on a running level: from (0, 0) to (4, -2), the control point halfway across at
// height 14, 1.2 s.

#include <gtest/gtest.h>

#include "play/GemController.h"
#include "presentation/MortarDisplayComponent.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

class MortarShellFlightTest : public SpecialsTest {};

TEST_F(MortarShellFlightTest, AShellFliesItsCurveKeepsTheBoardBusyAndGoesOnLanding) {
  StartBoard(NineByNine());
  // The shell hangs under the board's transform, and the checks below read localPosition, so the
  // curve is measured in the board's own space.
  platform::SceneObject* shell = platform::SceneObject::Create("shell");
  shell->transform().SetParent(&controller().CheckBoardGem()->transform(), false);
  auto* flight = shell->AddComponent<MortarShellFlight>();
  flight->Launch({4.0f, -2.0f, 0.0f}, {3, 4});
  // The predicate accepts every item, so this asks whether anything at all is held in use; the
  // same call has to answer false once the shell is down.
  EXPECT_TRUE(controller().hasUsingItem([](Gemstone*) { return true; }));
  // Half way: 0.25 × (0, 0) + 0.5 × (2, 14) + 0.25 × (4, −2) = (2, 6.5).
  flight->Step(0.6f);
  EXPECT_NEAR(shell->transform().localPosition().x, 2.0f, 1e-4f);
  EXPECT_NEAR(shell->transform().localPosition().y, 6.5f, 1e-4f);
  EXPECT_FALSE(flight->landed());
  // The second 0.6 s completes the 1.2 s flight, so this step ends on the target itself.
  flight->Step(0.6f);
  EXPECT_TRUE(flight->landed());
  EXPECT_NEAR(shell->transform().localPosition().x, 4.0f, 1e-4f);
  EXPECT_FALSE(controller().hasUsingItem([](Gemstone*) { return true; }));
}

TEST(MortarShellSwellTest, TheShellSwellsTo1Point1AndBack) {
  // Each pair is an argument and its expected scale. The half-way value 1.05 comes at 0.075 and
  // again at 0.35, which lie unevenly around 0.2, so a curve mirrored about that point would fail.
  const float cases[][2] = {{0.0f, 1.0f}, {0.075f, 1.05f}, {0.2f, 1.1f}, {0.35f, 1.05f}, {0.5f, 1.0f}};
  for (const auto& c : cases) EXPECT_NEAR(MortarShellFlight::SwellAt(c[0]), c[1], 1e-5f) << c[0];
}

}  // namespace
}  // namespace Vantor::testing
