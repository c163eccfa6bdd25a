#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "tests/board/PieceFramesFixture.h"

namespace Vantor::testing {
namespace {

using platform::Vector3;

using FallMarkTest = PieceFramesTest;

// A write to the piece's own fields in mid-fall counts from the next frame: what holds the fall back stops it
// there (the piece stays, and still ages), the rest lets it fall on to -1.7556444 (88/3600 + 0.2012 below
// -1.53), as a piece with nothing written would.
TEST_F(FallMarkTest, AWriteInMidFallCountsFromTheNextFrame) {
  struct Row {
    std::string name;
    std::function<void(Gemstone&)> write;
    float y;
  };
  const std::vector<Row> rows = {
      {"nothing written", [](Gemstone&) {}, -1.7556444f},
      {"made static", [](Gemstone& g) { g.set_isStaticItem(true); }, -1.6367111f},
      {"moving", [](Gemstone& g) { g.set_isMoveing(true); }, -1.6367111f},
      {"held by the tutorial", [](Gemstone& g) { g.set_isNewGuideLock(true); }, -1.6367111f},
      {"of no type", [](Gemstone& g) { g.set_gemstoneType(GT::None); }, -1.6367111f},
      {"locked in mid-air", [](Gemstone& g) { g.SetLock(5.0f); }, -1.7556444f},
      {"a light hit waiting", [](Gemstone& g) { g.RegisterLightHit(1.0f, [](int32_t) {}); }, -1.7556444f},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Gemstone* piece = FallingOneFrame();
    row.write(*piece);
    Frame();
    EXPECT_NEAR(piece->DataModel().LocalPosition().y, row.y, 1e-5f);
    EXPECT_NEAR(piece->transform().localPosition().y, row.y, 1e-5f);
    EXPECT_NEAR(piece->LiveTime(), 2.0f / 60.0f, 1e-6f);
    CellGridManager::ClearGemstone();
  }
}

// A part linked to a piece already falling (no write to the falling piece itself) is carried along from the
// next frame, one cell up: -1.7556444 + 1.22 = -0.5356444.
TEST_F(FallMarkTest, APartLinkedInMidFallIsCarriedFromTheNextFrame) {
  Gemstone* main = FallingOneFrame();
  Gemstone* part = MakePiece(GT::Red, 3);
  part->DataModel().cellPosition = {0, 2};
  part->DataModel().mainGemstone = GemstoneRef(main);
  main->DataModel().childGemstones.emplace_back(part);
  Frame();
  EXPECT_NEAR(main->DataModel().LocalPosition().y, -1.7556444f, 1e-5f);
  EXPECT_NEAR(part->DataModel().LocalPosition().y, -0.5356444f, 1e-5f);
}

}  // namespace
}  // namespace Vantor::testing
