#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/GemFallinState.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEventType.h"
#include "foundation/EventMgr.h"
#include "tests/board/PieceFramesFixture.h"

namespace Vantor::testing {
namespace {

using platform::Listener;
using platform::Vector3;

using FallingFrameTest = PieceFramesTest;

// An explicit point to fall to, given to a piece in mid-fall (nothing of the piece's own is written), counts
// from the next frame: a point the step passes ends the fall there, one further down lets it fall on.
TEST_F(FallingFrameTest, AnExplicitTargetGivenInMidFallCountsFromTheNextFrame) {
  struct Row {
    std::string name;
    float targetY;
    bool reached;
    float y;
  };
  const std::vector<Row> rows = {
      {"passed by the step", -1.7f, true, -1.7f},
      {"further down", -3.0f, false, -1.7556444f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::vector<int32_t> reached;
    const Listener<void(int32_t)> onReach("reach", [&](int32_t id) { reached.push_back(id); });
    Event::EventMgr::Instance().ListenEvent(GemstoneEventType::ReachFallInTarget, onReach);
    Gemstone* piece = FallingOneFrame();
    auto* fallin = dynamic_cast<GemFallinState*>(piece->DataModel().StateMachine().GetState(GemstoneState::Fallin));
    ASSERT_NE(fallin, nullptr);
    fallin->SetFallInTarget(Vector3(piece->DataModel().LocalPosition().x, row.targetY, 0.0f));
    Frame();
    EXPECT_EQ(piece->DataModel().IsState(GemstoneState::Fallin), !row.reached);
    EXPECT_EQ(reached.size(), row.reached ? 1u : 0u);
    EXPECT_NEAR(piece->DataModel().LocalPosition().y, row.y, 1e-5f);
    EXPECT_NEAR(piece->transform().localPosition().y, row.y, 1e-5f);
    Event::EventMgr::Instance().UnListenEvent(GemstoneEventType::ReachFallInTarget, onReach);
    CellGridManager::ClearGemstone();
  }
}

// The overlap test of a falling piece (nearer than 1.2, within 0.1 sideways), by the distance worked out by
// hand; the piece tested against stands at the origin.
TEST_F(FallingFrameTest, APieceOverlapsOnlyWhenNearerThanTheDistance) {
  struct Row {
    Vector3 at;
    bool overlaps;
  };
  const std::vector<Row> rows = {
      {{0.0f, 1.22f, 0.0f}, false},  // a cell apart
      {{0.0f, 1.19f, 0.0f}, true},
      {{0.0f, -1.19f, 0.0f}, true},   // below as above
      {{0.0f, 1.2f, 0.0f}, false},    // exactly the distance is not nearer
      {{0.0f, 1.23f, 0.0f}, false},   // just beyond the margin of the plain square test
      {{0.0f, -1.3f, 0.0f}, false},
      {{0.0f, 5.0f, 0.0f}, false},
      {{0.05f, 1.19f, 0.0f}, true},   // sqrt(0.0025 + 1.4161) = 1.19105
      {{0.09f, 1.197f, 0.0f}, false}, // sqrt(0.0081 + 1.432809) = 1.200379
      {{0.0f, 1.1f, 0.5f}, false},    // sqrt(1.21 + 0.25) = 1.20830
      {{0.0f, 1.1f, 0.4f}, true},     // sqrt(1.21 + 0.16) = 1.17047
      {{0.1f, 0.5f, 0.0f}, false},    // a column aside
  };
  CellGridManager::initCheckerboard(1, 3);
  Gemstone* piece = MakePiece(GT::Red, 3);
  piece->transform().set_localPosition(Vector3(0.0f, 0.0f, 0.0f));
  for (const Row& row : rows) {
    SCOPED_TRACE(::testing::Message() << row.at.x << ", " << row.at.y << ", " << row.at.z);
    EXPECT_EQ(GemstoneDataModel::isOverlay(piece, row.at, 1.2f), row.overlaps);
  }
}

// A piece and its data model each start on a cache line (their frame fields share one line).
TEST_F(FallingFrameTest, APieceAndItsDataModelStartOnACacheLine) {
  for (int32_t i = 0; i < 40; ++i) {
    Gemstone* piece = MakePiece(GT::Red, 3);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(piece) % 64, 0u);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(&piece->DataModel()) % 64, 0u);
  }
}

}  // namespace
}  // namespace Vantor::testing
