/*
 * Pins the numbers and names that level files and scripts depend on, so that a changed constant
 * fails here instead of misreading data. Enumerations are checked twice: sample members by number
 * and name, then each list by its size. The remaining tests cover values without a name, one
 * number with two names, and plain constants, event names and default switches. The tests share no
 * state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/Const.h"
#include "assets/EventDefine.h"
#include "assets/GemLevelEnv.h"
#include "assets/GlobalDefine.h"
#include "assets/NetEventDefine.h"
#include "platform/core/Format.h"

namespace Vantor {
namespace {

// One check, flattened to plain numbers and text so that members of different enumerations fit
// into one list.
struct ConstRow {
  std::string where;
  // Comes from the member itself, while the next field is typed in by hand; the test is worth
  // something only because the two have separate sources.
  int32_t value;            // the member's number as compiled
  int32_t expected;         // the number level files and scripts use
  std::string nameOfValue;  // the table's name for the expected number
  std::string member;
};

// A template because each row may belong to another enumeration. The name is looked up from the
// expected number, not from the member, so the number and the name table are tested independently.
template <typename E>
ConstRow MakeRow(const char* where, E member, int32_t number, const char* name) {
  // For ROW(GemstoneType, Glass, 46) this gives "GemstoneType::Glass", the compiled number of
  // Glass, 46, the table's name for 46, and "Glass".
  return {where, static_cast<int32_t>(member), number, EnumToString(static_cast<E>(number)), name};
}

// One row per checked member: the compiled number, and the table's name for the number the data uses.
#define ROW(E, member, number) MakeRow(#E "::" #member, Const::E::member, number, #member)

TEST(ConstTest, MembersHaveTheirNumbersAndNames) {
  const std::vector<ConstRow> rows = {
      ROW(GameWinType, CommonWin, 0),
      ROW(GameWinType, GameWin, 2),
      ROW(GameState, InMenu, 0),
      ROW(GameState, IsAutoRun, 4),
      ROW(GameState, AddBulterItem, 9),
      ROW(GameType, Normal, 0),
      ROW(GameRunType, LimitTime, 1),
      ROW(GameRunType, Replay, 3),
      ROW(OverState, Lost, 0),
      ROW(OverState, ManulExit, 3),
      ROW(tokenType, Coin, 0),
      ROW(tokenType, Star, 2),
      ROW(SwipeType, None, 0),
      ROW(SwipeType, RightToLeft, 3),
      ROW(SwipeType, LeftToRight, 4),
      ROW(PatternType, Plane, 2),
      ROW(PatternType, TShaped, 5),
      ROW(PatternType, LightSphere, 7),
      ROW(DirectionType, Horizontal, 2),
      ROW(DirectionType, HorizontalReverse, 4),
      ROW(Direction, Up, 1),
      ROW(Direction, Right, 4),
      ROW(MatchType, Blue, 1),
      ROW(MatchType, Red, 3),
      ROW(MatchType, Pink, 5),
      ROW(ComboType, BallBall, 1),
      ROW(ComboType, BombPlane, 8),
      ROW(ComboType, PlanePlane, 10),
      ROW(Trigger, None, -1),
      ROW(Trigger, Unknown, 0),
      ROW(Trigger, Swap, 2),
      ROW(Trigger, LightSphereReplaceNormal, 32),
      ROW(Trigger, PlaneCombo, 33),
      ROW(GemstoneType, None, 0),
      ROW(GemstoneType, Orange, 3),
      ROW(GemstoneType, Red, 4),
      ROW(GemstoneType, Yellow, 6),
      ROW(GemstoneType, Glass, 46),
      ROW(GemstoneType, ClawCrane, 48),
      ROW(GemstoneType, PokerSmall, 65),
      ROW(GemstoneType, Ballon, 1000),
      ROW(GemstoneType, Battery, 1023),
      ROW(TiledId, Red, 3),
      ROW(TiledId, Orange, 6),
      ROW(TiledId, Plane, 10),
      ROW(TiledId, RocketV, 20),
      ROW(TiledId, RocketH, 30),
      ROW(TiledId, SoilD, 1097),
      ROW(TiledId, DirectionRightToUp, 220),
      ROW(TiledId, Ballon, 9000),
      ROW(TiledId, SuperLightSphere, 9999),
      ROW(TiledId, NewPinkCellarBL2, 20006),
      ROW(TiledId, GreenDiamondBR, 1109),
      ROW(TiledId, CrystalCrusherBase2, 1018),
      ROW(GemCollectType, Plane, 1),
      ROW(GemCollectType, PlaneProLightball, 21),
      ROW(GemCollectType, PlaneProMaxGeneral, 1002),
      ROW(PropsId, Star, 1),
      ROW(PropsId, UnionGift, 13),
      ROW(PropsId, GiftBox, 200),
      ROW(PropsId, BuffTime, 100),
      ROW(RewardTarget, Red, 4),
      ROW(RewardTarget, Coin, 21),
      ROW(RewardTarget, Diamond, 1006),
      ROW(GemDamageType, Normal, 1),
      ROW(GemDamageType, Item, 2),
      ROW(GemDamageGridType, None, 0),
      ROW(GemDamageGridType, Color, 3),
      ROW(GridFreezeType, Default, 0),
      ROW(GridFreezeType, ItemLock, 4),
      ROW(ItemGeneralType, Single, 1),
      ROW(ItemGeneralType, NineSquare, 2),
      ROW(ColorType, Red, 1),
      ROW(ColorType, Blue, 3),
      ROW(ColorType, Pink, 5),
  };
  for (const ConstRow& row : rows) {
    // Fails when a member has moved to another number, for example after an insertion in the
    // middle of its enumeration.
    EXPECT_EQ(row.value, row.expected) << row.where;
    // Fails when the name table is out of step with the numbers. A number without an entry shows
    // up as its digits, so the failure would read "46" against "Glass".
    EXPECT_EQ(row.nameOfValue, row.member) << row.where;
  }
}
#undef ROW

// The size of each list guards the transcription: a dropped or doubled member shows up here.
TEST(ConstTest, EveryEnumerationHasAllItsMembers) {
  // Sizes count the entries of the name table. A member added on purpose therefore needs its count
  // raised here too.
  EXPECT_EQ(EnumEntries<Const::GameWinType>().size(), 3u);
  EXPECT_EQ(EnumEntries<Const::GameState>().size(), 10u);
  EXPECT_EQ(EnumEntries<Const::GameType>().size(), 1u);
  EXPECT_EQ(EnumEntries<Const::GameRunType>().size(), 4u);
  EXPECT_EQ(EnumEntries<Const::OverState>().size(), 4u);
  EXPECT_EQ(EnumEntries<Const::tokenType>().size(), 3u);
  EXPECT_EQ(EnumEntries<Const::SwipeType>().size(), 5u);
  EXPECT_EQ(EnumEntries<Const::PatternType>().size(), 8u);
  EXPECT_EQ(EnumEntries<Const::DirectionType>().size(), 5u);
  EXPECT_EQ(EnumEntries<Const::Direction>().size(), 5u);
  EXPECT_EQ(EnumEntries<Const::MatchType>().size(), 6u);
  EXPECT_EQ(EnumEntries<Const::ComboType>().size(), 11u);
  // From None at -1 to PlaneCombo at 33 there are 35 numbers, which is easy to miscount as 34 or
  // 33.
  EXPECT_EQ(EnumEntries<Const::Trigger>().size(), 35u);
  EXPECT_EQ(EnumEntries<Const::GemstoneType>().size(), 89u);
  // Counts names and not distinct numbers: 207 contributes two entries, as a later test shows.
  EXPECT_EQ(EnumEntries<Const::TiledId>().size(), 330u);
  EXPECT_EQ(EnumEntries<Const::GemCollectType>().size(), 24u);
  EXPECT_EQ(EnumEntries<Const::PropsId>().size(), 15u);
  EXPECT_EQ(EnumEntries<Const::RewardTarget>().size(), 9u);
  EXPECT_EQ(EnumEntries<Const::GemDamageType>().size(), 2u);
  EXPECT_EQ(EnumEntries<Const::GemDamageGridType>().size(), 4u);
  EXPECT_EQ(EnumEntries<Const::GridFreezeType>().size(), 5u);
  EXPECT_EQ(EnumEntries<Const::ItemGeneralType>().size(), 3u);
  EXPECT_EQ(EnumEntries<Const::ColorType>().size(), 6u);
}

TEST(ConstTest, NumbersThatAreNoMemberPrintAsTheirNumber) {
  // 47 is a gap between Glass at 46 and ClawCrane at 48. The cast itself is legal, so data can
  // bring such a value into the program.
  const auto gem47 = static_cast<Const::GemstoneType>(47);
  EXPECT_FALSE(IsEnumMember(gem47));
  // EnumName reports an unknown value with an empty text, while EnumToString falls back to the
  // digits; use the first to detect a gap and the second to print.
  EXPECT_EQ(EnumName(gem47), "");
  EXPECT_EQ(EnumToString(gem47), "47");
  // This enumeration starts with Normal at 1, so even 0 has no name.
  EXPECT_EQ(EnumToString(static_cast<Const::GemDamageType>(0)), "0");
  EXPECT_EQ(EnumToString(static_cast<Const::TiledId>(-5)), "-5");
  // The second argument is the bare enumeration value, which the formatter prints as its number.
  EXPECT_EQ(platform::Format("piece {0} ({1})", EnumToString(gem47), gem47), "piece 47 (47)");
  EXPECT_EQ(platform::Format("hit by {0}", EnumToString(Const::Trigger::None)), "hit by None");
}

// EnumToString returns one text for a number, so a row in the table above could hold for just one
// of the two names; the pair is tested here instead.
TEST(ConstTest, TileId207IsOneIdWithTwoNames) {
  EXPECT_EQ(Const::TiledId::DirectionUpToRight, Const::TiledId::Bell);
  const auto tile = static_cast<Const::TiledId>(207);
  EXPECT_TRUE(IsEnumMember(tile));
  EXPECT_EQ(tile, Const::TiledId::Bell);
  EXPECT_EQ(tile, Const::TiledId::DirectionUpToRight);
  std::vector<std::string_view> names;
  for (const EnumEntry& entry : EnumEntries<Const::TiledId>())
    if (entry.value == 207) names.push_back(entry.name);
  // Both names must be listed, and in this order, since the entries are collected in table order.
  EXPECT_EQ(names, (std::vector<std::string_view>{"DirectionUpToRight", "Bell"}));
}

TEST(ConstTest, ConstValues) {
  EXPECT_EQ(Const::FrameTime, 0.0166f);
  // Guards against tidying the constant into a true sixtieth: 1/60 is about 0.01667, and the small
  // difference would add up over many frames.
  EXPECT_NE(Const::FrameTime, 1.0f / 60.0f);
  EXPECT_EQ(Const::gemRunRate, 1.0f);
  EXPECT_EQ(Const::WindowShadesDecLifeTime, 0.3f);
  EXPECT_EQ(Const::RefriMachineDecLifeTime, 0.3f);
  // Layers are numbered from the bottom up, so the list from top to bottom has to fall from 5 to
  // 1.
  EXPECT_EQ((std::vector<int32_t>{Const::LayerTop1, Const::LayerTop2, Const::LayerMiddle, Const::LayerBottom2,
                                  Const::LayerBottom1}),
            (std::vector<int32_t>{5, 4, 3, 2, 1}));
}

// Floats are compared exactly. That works because both sides come from the same literal and no
// arithmetic lies between them.
TEST(ConstTest, GlobalDefineValues) {
  EXPECT_EQ(GlobalDefine::InitGold, 3000);
  EXPECT_EQ(GlobalDefine::GOLD_ITEM, 1000021);
  EXPECT_EQ(GlobalDefine::GridSize, 1.22f);
  EXPECT_EQ(GlobalDefine::BulterGiftItemCount, 5);
  EXPECT_EQ(GlobalDefine::ShockBaseValue, 8);
  EXPECT_EQ(GlobalDefine::ShockLightTarget, 6);
  EXPECT_EQ(GlobalDefine::ShockRocket, 10);
  EXPECT_EQ(GlobalDefine::addRationMin, -3);
  EXPECT_EQ(GlobalDefine::addRationMax, 3);
  EXPECT_EQ(GlobalDefine::NormalGemKillDelay, 0.1f);
  EXPECT_EQ(GlobalDefine::NormalGemItemTriggerKillDelay, 0.15f);
  EXPECT_EQ(GlobalDefine::NormalGemLightTriggerKillDelay, 0.2f);
  EXPECT_EQ(GlobalDefine::DropParam1, 22.0f);
  EXPECT_EQ(GlobalDefine::DropParam2, 6.036f);
  EXPECT_EQ(GlobalDefine::PreviouGemFrezzeTime, 0.02f);
  EXPECT_FALSE(GlobalDefine::LightPlaneTakeoffDamage);
  EXPECT_EQ(GlobalDefine::LightCommonGemMaxTime, 2.5f);
  // In design points, not pixels, and the limit itself does not count: a drag of 70 starts no
  // swap, one of 71 does.
  EXPECT_EQ(GlobalDefine::SwipeThreshold, 70.0f);
  // A count, so the last valid column index is 19.
  EXPECT_EQ(GlobalDefine::LevelMaxColumn, 20);
}

TEST(ConstTest, EventNamesAndLevelSwitches) {
  EXPECT_EQ(EventDefine::EventUpdateLife, "EventUpdateLife");
  EXPECT_EQ(EventDefine::EventItemKillSelf, "EventItemKillSelf");
  // Unlike the two events above, the network names differ from their identifiers. Renaming a
  // constant is harmless, but changing its text changes the name that is sent.
  EXPECT_EQ(NetEventDefine::Login, "login");
  EXPECT_EQ(NetEventDefine::SaveUserData, "user_data_save");
  EXPECT_EQ(NetEventDefine::SaveItemData, "item_save");
  EXPECT_EQ(NetEventDefine::Reload, "reload");
  EXPECT_EQ(NetEventDefine::ReloadResponse, "echo_reload");
  EXPECT_EQ(NetEventDefine::SyncUserPlayTime, "sync_user_play_time");
  // Default construction sets the switches; ExcessiveFill is the one of these four that starts
  // off.
  const GemLevelEnv env;
  EXPECT_TRUE(env.ButlerGiftState);
  EXPECT_TRUE(env.BoosterState);
  EXPECT_TRUE(env.SuperBallState);
  EXPECT_FALSE(env.ExcessiveFill);
}

}  // namespace
}  // namespace Vantor
