// Batteries with their green diamond, and safes, on 9 x 9 levels without refills and without views. Cells
// are (column, row) with row 0 at the bottom.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/GemstoneEntity.h"
#include "components/CollectTargetComponent.h"
#include "components/Components.h"
#include "components/GreenDiamondItem.h"
#include "components/SafeItemManager.h"
#include "foundation/EventMgr.h"
#include "obstacles/Obstacles.h"
#include "platform/core/Log.h"
#include "play/GemController.h"
#include "play/ItemModel.h"
#include "presentation/GreenDiamondViews.h"
#include "presentation/SafeItemDisplayComponent.h"
#include "tests/specials/SpecialsFixture.h"

namespace Vantor::testing {
namespace {

using GT = Const::GemstoneType;
using Diamond = GreenDiamondDisplayComponent;

// Collects the text of log messages for as long as it is in scope. The hook captures the object's
// own address, so the destructor has to remove it before lines is gone, and a copied or moved
// object would leave the hook pointing at the old one. A test that counts messages from level
// set-up must declare it before calling Start.
struct Logs {
  Logs() {
    key = platform::Log::AddHook([this](const std::string& text, const std::string&, platform::LogType) {
      lines.push_back(text);
    });
  }
  ~Logs() { platform::Log::RemoveHook(key); }
  // Counts lines that contain the text, not occurrences: a line holding it twice adds one. The
  // match is a plain substring, so "safe record 1" would also find "safe record 10".
  int32_t Count(const std::string& text) const {
    int32_t n = 0;
    for (const std::string& line : lines) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
  }
  std::vector<std::string> lines;
  int32_t key = 0;
};

// The diamond 1107 with its parts on columns 3-5, rows 0-2.
std::map<std::pair<int32_t, int32_t>, int32_t> DiamondTiles() {
  // The first inner list is the bottom row, so the table reads upside down against the board: 1107
  // lands at (3, 0), 1101 at (3, 2) and 1103 at (5, 2).
  const int32_t parts[3][3] = {{1107, 1108, 1109}, {1104, 1105, 1106}, {1101, 1102, 1103}};
  std::map<std::pair<int32_t, int32_t>, int32_t> tiles;
  for (int32_t r = 0; r < 3; ++r)
    for (int32_t c = 0; c < 3; ++c) tiles[{3 + c, r}] = parts[r][c];
  return tiles;
}

// Builds a level from a tile map plus single cell entries and safe records, then looks up the
// pieces that do not show as a cell's main piece: batteries among all its pieces, safes in the
// windupPaint layer.
class BatteryAndSafeTest : public SpecialsTest {
 protected:
  struct Extra {
    Cell cell;
    const char* key;
    int32_t value;
  };

  // Obstacles and components are registered before the level is added and started, so that its
  // pieces can be built with them. The default target, fifty of type 1, is far more than these
  // tests collect, so it stays open while they run.
  void Start(const std::map<Cell, int32_t>& tiles, const std::vector<Extra>& extras,
             const nlohmann::json& safes = nullptr, std::vector<std::pair<int32_t, int32_t>> targets = {{1, 50}}) {
    RegisterObstacles();
    RegisterComponents();
    nlohmann::json doc = LevelDoc(NineByNine(tiles), 20, targets, 0);
    // Cells are stored row by row: (1, 3) is entry 3 * 9 + 1 = 28 and (1, 4) is entry 37. Extras
    // with different keys can share a cell, as a battery under grass does; a repeated key
    // overwrites the earlier value.
    for (const Extra& extra : extras) doc["cellData"][extra.cell.second * 9 + extra.cell.first][extra.key] = extra.value;
    if (!safes.is_null()) doc["safeData"] = safes;
    AddLevel(7, doc);
    StartLevel(7);
    // A failed ASSERT leaves only this helper, and the calling test runs on. That is why the tests
    // still check the pointers they look up.
    ASSERT_TRUE(controller().BoardInitFinish());
  }

  // Searches every piece of the cell, since a cover may be its main piece. Only the battery's main
  // tile counts, so asking for its second cell gives null. A null entry is skipped too, because
  // dynamic_cast of null is null.
  static Gemstone* Battery(int32_t c, int32_t r) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    if (cell == nullptr) return nullptr;
    for (Gemstone* piece : cell->GetAllGemstone())
      if (auto* entity = dynamic_cast<GemstoneEntity*>(piece);
          entity != nullptr && entity->gemstoneType() == GT::Battery && entity->isMainTile())
        return entity;
    return nullptr;
  }
  static GreenDiamondItemComponent* DiamondAt(int32_t c, int32_t r) {
    auto* entity = dynamic_cast<GemstoneEntity*>(At(c, r));
    return entity != nullptr ? entity->GetEntityComponent<GreenDiamondItemComponent>() : nullptr;
  }
  static GemstoneEntity* SafeAt(int32_t c, int32_t r) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    return cell != nullptr ? dynamic_cast<GemstoneEntity*>(cell->windupPaint.get()) : nullptr;
  }
  SafeItemManager* Safes() { return controller().GetSpecialItemMgr<SafeItemManager>(); }
  /// Killed: gone, or on its way out at the end of this frame.
  static bool Gone(const GemstoneRef& ref) {
    Gemstone* piece = ref.get();
    return piece == nullptr || piece->isDestroy || piece->sceneObject().isDestroying();
  }
  /// A normal gem of the colour at the cell, in a match group.
  ItemModel* Gem(int32_t c, int32_t r, int32_t group) {
    auto* gem = dynamic_cast<ItemModel*>(At(c, r));
    // A shared non-zero group ties gems to the safe that took the first of them. The tests pass 0
    // for gems that are to be placed one by one.
    if (gem != nullptr) gem->DataModel().matchGroupId = group;
    return gem;
  }
  // minX and minY are one-based here, unlike the cells in the rest of the fixture: Safe(1, 2, 5,
  // 2, 2, ...) covers (1, 4) to (2, 5). The id doubles as the order.
  static nlohmann::json Safe(int32_t id, int32_t minX, int32_t minY, int32_t w, int32_t h,
                             std::vector<std::pair<int32_t, int32_t>> targets) {
    // Made an array explicitly, so that an empty target list is written as [] and not as null.
    nlohmann::json list = nlohmann::json::array();
    for (auto [type, count] : targets) list.push_back({{"type", type}, {"count", count}});
    return {{"id", id}, {"order", id}, {"width", w}, {"height", h}, {"minX", minX}, {"minY", minY}, {"target", list}};
  }
  // Takes zero-based cells, so its corner is one less than the matching Safe record's in both
  // directions. Every cell gets the main tile 1019; which piece leads is settled at set-up.
  static std::vector<Extra> SafeCells(int32_t x0, int32_t y0, int32_t w, int32_t h) {
    std::vector<Extra> out;
    for (int32_t c = x0; c < x0 + w; ++c)
      for (int32_t r = y0; r < y0 + h; ++r) out.push_back({{c, r}, "windupPaint", 1019});
    return out;
  }
};

// ---- batteries ----

TEST_F(BatteryAndSafeTest, ABatteryUnderTwoCoversGoesOnlyWithTheSecondAndTheDiamondEndsInThatFrame) {
  auto tiles = DiamondTiles();
  tiles[{1, 4}] = 21;  // a box over the battery's upper cell
  // The battery stands upright, 1111 below and 1110 above, with one cover on each cell. The only
  // target is one green diamond, so the target count shows directly when the diamond is done.
  Start(tiles, {{{1, 3}, "bottom", 1111}, {{1, 4}, "bottom", 1110}, {{1, 3}, "grass", 31}}, nullptr, {{1022, 1}});
  Gemstone* battery = Battery(1, 3);
  ASSERT_NE(battery, nullptr);
  // Held as references because both pieces are killed below, and Gone has to be able to ask about
  // a piece that no longer exists.
  const GemstoneRef batteryRef(battery), diamondRef(At(3, 0));
  GreenDiamondItemComponent* diamond = DiamondAt(3, 0);
  ASSERT_NE(diamond, nullptr);
  EXPECT_EQ(diamond->TotalCollectCount(), 1);
  auto* logic = dynamic_cast<GemstoneEntity*>(battery)->GetEntityComponent<BatteryItemComponent>();
  ASSERT_EQ(logic->UpperGemstoneIds().size(), 2u);  // the grass below and the box above

  CellGridManager::GetCellGrid(1, 3)->grass.get()->KillSelf();
  EXPECT_FALSE(Gone(batteryRef));
  // This is the number still to come, not the number reached: it stays at 1 of 1 while the battery
  // lies under its second cover.
  EXPECT_EQ(diamond->CurrentCollectCount(), 1);
  At(1, 4)->KillSelf();
  // No frame has passed: the battery is collected and the diamond counted and killed with its parts.
  EXPECT_TRUE(Gone(batteryRef));
  EXPECT_TRUE(Gone(diamondRef));
  EXPECT_EQ(manager->GetTargetDataByType(GT::GreenDiamond), 0);
}

TEST_F(BatteryAndSafeTest, AnUncoveredBatteryWaitsForACoverBroughtByALaterMove) {
  Logs logs;
  Start(DiamondTiles(), {{{7, 4}, "bottom", 1112}, {{8, 4}, "bottom", 1113}});
  EXPECT_EQ(logs.Count("Battery No Listen Target"), 1);
  const GemstoneRef batteryRef(Battery(7, 4)), diamondRef(At(3, 0));
  ASSERT_FALSE(Gone(batteryRef));
  Frames(30);
  EXPECT_FALSE(Gone(batteryRef));  // nothing above: never collected on its own

  // The order matters: the box must be on the grid before the move ends, as that is when the
  // battery looks for covers again, and the event must come before the kill, or the battery would
  // not be listening to this box.
  Gemstone* box = MakePiece(8, 4, GT::Box);
  box->set_isStaticItem(true);
  PutMain(8, 4, box);
  Event::EventMgr::Instance().SendEvent("MoveStepFinish");
  box->KillSelf();
  EXPECT_TRUE(Gone(batteryRef));
  EXPECT_TRUE(Gone(diamondRef));  // its only battery came
}

TEST_F(BatteryAndSafeTest, ABatteryWithoutADiamondIsCollectedAtOnceEvenWithViews) {
  Global::ShowGemDisplay = true;
  Start({{{1, 4}, 21}}, {{{1, 3}, "bottom", 1111}, {{1, 4}, "bottom", 1110}});
  const GemstoneRef batteryRef(Battery(1, 3));
  ASSERT_FALSE(Gone(batteryRef));
  At(1, 4)->KillSelf();
  // No diamond claims it, so there is no target to fly to: no flight is started.
  EXPECT_TRUE(Gone(batteryRef));
}

TEST(GreenDiamondLayoutTest, LightNodesSplitOverTheBottomAndTheSides) {
  struct Row {
    int32_t n, bottom, left, right;
  };
  // From two batteries on, bottom + left + right equals n; a single battery gets no nodes. At five
  // the sides grow from one to two and the bottom drops from 2 to 1, giving 1 + 2 + 2.
  for (const Row& row : std::vector<Row>{{0, 0, 0, 0}, {1, 0, 0, 0}, {2, 0, 1, 1}, {3, 1, 1, 1}, {4, 2, 1, 1},
                                         {5, 1, 2, 2}, {6, 2, 2, 2}, {7, 3, 2, 2}}) {
    const Diamond::Layout layout = Diamond::LightLayout(row.n);
    EXPECT_EQ(layout.bottom, row.bottom) << row.n;
    EXPECT_EQ(layout.left, row.left) << row.n;
    EXPECT_EQ(layout.right, row.right) << row.n;
  }
  // Five batteries: right 2, bottom 1, left 2. The first lights the last right node, then the right row runs
  // down to 0, the bottom node, and the left row from 0.
  struct Lit {
    int32_t c;
    Diamond::Area area;
    int32_t index;
  };
  for (const Lit& lit : std::vector<Lit>{{1, Diamond::Area::Right, 1},
                                         {2, Diamond::Area::Right, 0},
                                         {3, Diamond::Area::Bottom, 0},
                                         {4, Diamond::Area::Left, 0},
                                         {5, Diamond::Area::Left, 1}}) {
    // The battery number starts at 1; the other arguments are the nodes per side and at the
    // bottom. Number 3 is past the two right nodes and takes bottom 0; number 4 is past 2 + 1 and
    // takes left 0.
    const Diamond::Node node = Diamond::LightNodeFor(lit.c, 2, 1);
    EXPECT_EQ(node.area, lit.area) << lit.c;
    EXPECT_EQ(node.index, lit.index) << lit.c;
  }
  // Each decimal digit becomes its own sprite tag, and zero still shows one digit instead of an
  // empty text.
  EXPECT_EQ(Diamond::CounterText(12), "<sprite=1><sprite=2>");
  EXPECT_EQ(Diamond::CounterText(0), "<sprite=0>");
}

TEST(GreenDiamondLayoutTest, ABatteryTurnsFromItsAxisTowardsTheTarget) {
  // Vertical batteries point up, horizontal ones left; the turn is counter-clockwise.
  EXPECT_NEAR(BatteryDisplayComponent::FlyAngle(true, {0, 0, 0}, {-1, 0, 0}), 90.0f, 1e-4f);
  // Right is a quarter turn clockwise from up, given as 270 and not as -90.
  EXPECT_NEAR(BatteryDisplayComponent::FlyAngle(true, {0, 0, 0}, {1, 0, 0}), 270.0f, 1e-4f);
  EXPECT_NEAR(BatteryDisplayComponent::FlyAngle(false, {0, 0, 0}, {0, -1, 0}), 90.0f, 1e-4f);
  // Only the difference between the points counts: (1, 2) minus (2, 2) points left, which is
  // already the axis of a horizontal battery.
  EXPECT_NEAR(BatteryDisplayComponent::FlyAngle(false, {2, 2, 0}, {1, 2, 0}), 0.0f, 1e-4f);
}

// ---- safes ----

TEST_F(BatteryAndSafeTest, SafeRecordsAreOneBasedAndTheSlavesBelongToTheMainPiece) {
  Logs logs;
  auto cells = SafeCells(1, 4, 2, 2);
  cells.push_back({{7, 0}, "windupPaint", 1019});  // no record holds this cell
  Start({}, cells, nlohmann::json::array({Safe(1, 2, 5, 2, 2, {{1, 5}, {4, 3}})}));
  GemstoneEntity* main = SafeAt(1, 4);
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->tiledId(), 1019);
  EXPECT_EQ(main->gemstoneConfig().width, 2);
  EXPECT_EQ(main->gemstoneConfig().height, 2);
  const auto& targets = main->GetEntityComponent<CollectTargetComponent>()->GetTargetList();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].Type, GT::Blue);
  EXPECT_EQ(targets[1].TargetCount, 3);
  // The three cells other than the lower left one, which holds the main piece.
  for (const Cell& cell : std::vector<Cell>{{2, 4}, {1, 5}, {2, 5}}) {
    GemstoneEntity* slave = SafeAt(cell.first, cell.second);
    ASSERT_NE(slave, nullptr);
    EXPECT_EQ(slave->tiledId(), 1020);
    EXPECT_EQ(slave->DataModel().mainGemstone.get(), main);
  }
  EXPECT_EQ(SafeAt(7, 0), nullptr);
  EXPECT_EQ(logs.Count("保险箱棋盘数据找不到对应的数据:7 0"), 1);
}

TEST_F(BatteryAndSafeTest, ThreeGemsOfOneMatchFollowTheSafeThatTookTheFirst) {
  // Safe A (2 x 2 at the lower left) wants one red; safe B (at the right) wants five. Tile 3 is red.
  auto cells = SafeCells(0, 0, 2, 2);
  auto more = SafeCells(6, 0, 2, 2);
  cells.insert(cells.end(), more.begin(), more.end());
  // Two numberings meet here: red is tile 3 on the board but type 4 in a safe record.
  Start({{{2, 6}, 3}, {{3, 6}, 3}, {{4, 6}, 3}}, cells,
        nlohmann::json::array({Safe(1, 1, 1, 2, 2, {{4, 1}}), Safe(2, 7, 1, 2, 2, {{4, 5}})}));
  SafeItemManager* safes = Safes();
  ASSERT_NE(safes, nullptr);
  const auto* a = SafeAt(0, 0)->GetEntityComponent<CollectTargetComponent>();
  const auto* b = SafeAt(6, 0)->GetEntityComponent<CollectTargetComponent>();
  EXPECT_TRUE(safes->HandleNormalGemstoneDispose(Gem(2, 6, 9)));
  // A is full now and refuses counts for 0.5 s, yet the group's other gems still go to A, not to B.
  EXPECT_TRUE(safes->HandleNormalGemstoneDispose(Gem(3, 6, 9)));
  EXPECT_TRUE(safes->HandleNormalGemstoneDispose(Gem(4, 6, 9)));
  // All three gems were accepted, but the count stops at the target of one.
  EXPECT_EQ(a->GetTargetList()[0].CurrentCount, 1);
  EXPECT_EQ(b->GetTargetList()[0].CurrentCount, 0);
}

TEST_F(BatteryAndSafeTest, AGemHandedTwiceIsRefusedAndTheFirstRegisteredSafeWins) {
  Logs logs;
  auto cells = SafeCells(0, 0, 2, 2);
  auto more = SafeCells(6, 0, 2, 2);
  cells.insert(cells.end(), more.begin(), more.end());
  Start({{{2, 6}, 1}, {{3, 6}, 1}}, cells,
        nlohmann::json::array({Safe(1, 1, 1, 2, 2, {{1, 3}}), Safe(2, 7, 1, 2, 2, {{1, 3}})}));
  SafeItemManager* safes = Safes();
  ItemModel* gem = Gem(2, 6, 0);
  const int32_t id = gem->InstanceId();
  EXPECT_TRUE(safes->HandleNormalGemstoneDispose(gem));
  // The manager remembers the ids it has taken. The second call logs and returns false, and the
  // counts below show that it neither adds to the first safe nor passes the gem on to the second.
  EXPECT_FALSE(safes->HandleNormalGemstoneDispose(gem));
  EXPECT_EQ(logs.Count("重复的珠子id:" + std::to_string(id)), 1);
  EXPECT_EQ(SafeAt(0, 0)->GetEntityComponent<CollectTargetComponent>()->GetTargetList()[0].CurrentCount, 1);
  EXPECT_EQ(SafeAt(6, 0)->GetEntityComponent<CollectTargetComponent>()->GetTargetList()[0].CurrentCount, 0);
}

TEST_F(BatteryAndSafeTest, RightAfterAColourIsCompleteAWantedGemGoesToTheNextSafe) {
  auto cells = SafeCells(0, 0, 2, 2);
  auto more = SafeCells(6, 0, 2, 2);
  cells.insert(cells.end(), more.begin(), more.end());
  Start({{{2, 6}, 3}, {{3, 6}, 1}, {{4, 6}, 1}}, cells,
        nlohmann::json::array({Safe(1, 1, 1, 2, 2, {{4, 1}, {1, 3}}), Safe(2, 7, 1, 2, 2, {{1, 3}})}));
  SafeItemManager* safes = Safes();
  const auto* a = SafeAt(0, 0)->GetEntityComponent<CollectTargetComponent>();
  const auto* b = SafeAt(6, 0)->GetEntityComponent<CollectTargetComponent>();
  EXPECT_TRUE(safes->HandleNormalGemstoneDispose(Gem(2, 6, 0)));  // A's red is done: 0.5 s of refusal
  // A still lacks three blues, but its refusal covers all its colours, so the blue goes to B.
  // Group 0 keeps it from following the red.
  EXPECT_TRUE(safes->HandleNormalGemstoneDispose(Gem(3, 6, 0)));
  EXPECT_EQ(a->GetTargetList()[1].CurrentCount, 0);
  EXPECT_EQ(b->GetTargetList()[0].CurrentCount, 1);
  // Thirty frames at 60 a second are exactly 0.5 s; one more clears the boundary. After that A,
  // registered first, is preferred again.
  Frames(31);  // past 0.5 s
  EXPECT_TRUE(safes->HandleNormalGemstoneDispose(Gem(4, 6, 0)));
  EXPECT_EQ(a->GetTargetList()[1].CurrentCount, 1);
  EXPECT_EQ(b->GetTargetList()[0].CurrentCount, 1);
}

TEST_F(BatteryAndSafeTest, MalformedSafeRecordsAreMendedOrDroppedWithALine) {
  Logs logs;
  // The manager is built by hand without a level, so the board must exist first: records are
  // checked against its size, columns and rows 0 to 8.
  CellGridManager::initCheckerboard(9, 9);
  SafeItemManager safes({LevelSafeDoorData({1, 4, 6}, {5, 2}, 1, 1, 4, 2, 2, 1, 1),   // three colours, two counts
                         LevelSafeDoorData({2}, {3}, 2, 2, 4, 2, 2, 9, 1),            // columns 8 and 9: off the board
                         LevelSafeDoorData({2}, {3}, 3, 3, 4, 2, 2, 0, 1)});          // column -1: off the board
  ASSERT_EQ(safes.SafeList().size(), 1u);
  // Colour 6 has no count and is dropped, while the rest of the record stays in use.
  EXPECT_EQ(safes.SafeList()[0].GetColorIdArray(), (std::vector<int32_t>{1, 4}));
  // Cell (8, 0) lies in the dropped second record and so belongs to no safe. The kept one covers
  // columns and rows 0 and 1, which makes (2, 1) the first column outside it.
  EXPECT_EQ(safes.GetSafeId(8, 0), -1);
  EXPECT_EQ(safes.GetSafeId(1, 1), 1);
  EXPECT_EQ(safes.GetSafeId(2, 1), -1);
  EXPECT_TRUE(safes.IsMainTiled(0, 0));
  // An unknown id gives an empty record with id 0, so callers can test the id.
  EXPECT_EQ(safes.GetSafeData(5).Id(), 0);
  EXPECT_EQ(logs.Count("safe record 1"), 1);
  EXPECT_EQ(logs.Count("safe record 2"), 1);
  EXPECT_EQ(logs.Count("safe record 3"), 1);
}

TEST(SafeViewTest, NodesStandOnARingFromTheTopClockwise) {
  const auto three = SafeItemDisplayComponent::NodePositions(0.8f, 3);
  ASSERT_EQ(three.size(), 3u);
  // 90°, -30° and 210°.
  EXPECT_NEAR(three[0].x, 0.0f, 1e-5f);
  EXPECT_NEAR(three[0].y, 0.8f, 1e-5f);
  // 0.8 * cos(-30°) = 0.69282 and 0.8 * sin(-30°) = -0.4: each further node is 360 / 3 = 120
  // degrees clockwise.
  EXPECT_NEAR(three[1].x, 0.69282f, 1e-4f);
  EXPECT_NEAR(three[1].y, -0.4f, 1e-5f);
  EXPECT_NEAR(three[2].x, -0.69282f, 1e-4f);
  EXPECT_NEAR(three[2].y, -0.4f, 1e-5f);
  // The number in the key is the angle between neighbouring nodes, 360 divided by their count.
  EXPECT_EQ(SafeItemDisplayComponent::RotateKey(3), "rotate120");
  EXPECT_EQ(SafeItemDisplayComponent::RotateKey(2), "rotate180");
  EXPECT_EQ(SafeItemDisplayComponent::RotateKey(4), "rotate90");
  Logs logs;
  // Counts outside 2 to 4 give an empty list and one log line each, hence the two lines expected
  // below.
  EXPECT_TRUE(SafeItemDisplayComponent::NodePositions(0.8f, 5).empty());
  EXPECT_TRUE(SafeItemDisplayComponent::NodePositions(0.8f, 0).empty());
  EXPECT_EQ(logs.Count("节点数量必须为2到4个"), 2);
  // Wrapped in std::string to compare the characters; two C strings would be compared by address.
  // A colour without a badge gives null, as orange does, and must not be wrapped this way.
  EXPECT_EQ(std::string(SafeItemDisplayComponent::SpritesOf(GT::Pink).badge), "OfficeGate_purple");
  EXPECT_EQ(SafeItemDisplayComponent::SpritesOf(GT::Orange).badge, nullptr);
  EXPECT_EQ(SafeItemDisplayComponent::FinishEffectOf(GT::Orange), nullptr);
}

}  // namespace
}  // namespace Vantor::testing
