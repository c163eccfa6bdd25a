#pragma once

// The game's shared constants. Level files, configuration tables and scripts store these numbers, so the
// values are fixed for good: never renumber a member, and compare numbers, never names.
//
// Each enumeration is listed once, as an X-list of (name, value) in declaration order; the enumeration and
// its value-to-name table (Const.cpp) are both built from that one list. Note that the colour enumerations
// number the colours differently (GemstoneType Red is 4, TiledId Red is 3, MatchType Red is 3, ColorType Red is 1).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// clang-format off
#define VANTOR_CONST_GAME_WIN_TYPE(X) \
  X(CommonWin, 0) X(CityWin, 1) X(GameWin, 2)

#define VANTOR_CONST_GAME_STATE(X) \
  X(InMenu, 0) X(IsGameing, 1) X(IsWin, 2) X(IsLost, 3) X(IsAutoRun, 4) X(IsResult, 5) X(IsReward, 6) \
  X(TargetFinish, 7) X(AddBoosterItem, 8) X(AddBulterItem, 9)

#define VANTOR_CONST_GAME_TYPE(X) \
  X(Normal, 0)

#define VANTOR_CONST_GAME_RUN_TYPE(X) \
  X(LimitMove, 0) X(LimitTime, 1) X(PassLevel, 2) X(Replay, 3)

#define VANTOR_CONST_OVER_STATE(X) \
  X(Lost, 0) X(Win, 1) X(VictoryResult, 2) X(ManulExit, 3)

#define VANTOR_CONST_TOKEN_TYPE(X) \
  X(Coin, 0) X(Lite, 1) X(Star, 2)

#define VANTOR_CONST_SWIPE_TYPE(X) \
  X(None, 0) X(BottomToTop, 1) X(TopToBottom, 2) X(RightToLeft, 3) X(LeftToRight, 4)

#define VANTOR_CONST_PATTERN_TYPE(X) \
  X(None, 0) X(Simple, 1) X(Plane, 2) X(RocketV, 3) X(RocketH, 4) X(TShaped, 5) X(LShaped, 6) X(LightSphere, 7)

#define VANTOR_CONST_DIRECTION_TYPE(X) \
  X(None, 0) X(Vertical, 1) X(Horizontal, 2) X(VerticalReverse, 3) X(HorizontalReverse, 4)

#define VANTOR_CONST_DIRECTION(X) \
  X(None, 0) X(Up, 1) X(Down, 2) X(Left, 3) X(Right, 4)

#define VANTOR_CONST_MATCH_TYPE(X) \
  X(None, 0) X(Blue, 1) X(Green, 2) X(Red, 3) X(Yellow, 4) X(Pink, 5)

#define VANTOR_CONST_COMBO_TYPE(X) \
  X(None, 0) X(BallBall, 1) X(LightSphereBomb, 2) X(LightSpherePlane, 3) X(LightSphereRocket, 4) X(BombBomb, 5) \
  X(BombRocket, 6) X(RocketRocket, 7) X(BombPlane, 8) X(PlaneRocket, 9) X(PlanePlane, 10)

#define VANTOR_CONST_TRIGGER(X) \
  X(None, -1) X(Unknown, 0) X(Editor, 1) X(Swap, 2) X(Tap, 3) X(AutoMatch, 4) X(NearMatch, 5) X(Rocket, 6) \
  X(RocketRocket, 7) X(Plane, 8) X(PlaneAround, 9) X(VerticalPlaneRocket, 10) X(HorizontalPlaneRocket, 11) \
  X(BombRocket, 12) X(BombPlane, 13) X(Bomb, 14) X(LightSphere, 15) X(BallBall, 16) X(AdminHammer, 17) \
  X(Hammer, 18) X(Arrow, 19) X(Cannon, 20) X(BottomCollect, 21) X(Win, 22) X(WindupPaint, 23) \
  X(ExplosiveBox, 24) X(Bulldozer, 25) X(MapJigsaw, 26) X(LightSphereRocket, 27) X(LightSpherePlane, 28) \
  X(LightSphereBomb, 29) X(LightSphereLightSphere, 30) X(LightSphereReplaceSelf, 31) \
  X(LightSphereReplaceNormal, 32) X(PlaneCombo, 33)

#define VANTOR_CONST_GEMSTONE_TYPE(X) \
  X(None, 0) X(Blue, 1) X(Green, 2) X(Orange, 3) X(Red, 4) X(Pink, 5) X(Yellow, 6) X(Rocket, 7) X(Plane, 8) \
  X(Bomb, 9) X(LightSphere, 10) X(Box, 11) X(CrystalVase, 12) X(Grass, 13) X(Icecream, 14) X(RusDoll, 15) \
  X(Egg, 16) X(Melson, 17) X(Mail, 18) X(Cellar, 19) X(Safedoor, 20) X(Coin, 21) X(TallGrass, 22) X(Bird, 23) \
  X(GiantBird, 24) X(ColorBox, 25) X(WindowShades, 26) X(Wennie, 27) X(Scallop, 28) X(FlowerPot, 29) \
  X(PurpleGrass, 30) X(ExplosiveBox, 31) X(SunnyDoll, 32) X(BirdBox, 33) X(Biscuit, 34) X(Soil, 35) \
  X(DropLamp, 36) X(SpringToy, 37) X(RefriMachine, 38) X(Cookie, 39) X(Package, 40) X(Bell, 41) X(Chain, 42) \
  X(GiftChest, 43) X(Shrewmouse, 44) X(Pillow, 45) X(Glass, 46) X(ClawCrane, 48) X(Marble, 49) X(Jadeite, 50) \
  X(WhackAMole, 51) X(MapScroll, 52) X(MapJigsaw, 53) X(CreamMachine, 54) X(Empty, 55) X(WindupPaint, 56) \
  X(WizardHat, 57) X(Bulldozer, 58) X(BellBag, 59) X(SeedBox, 60) X(Set, 61) X(SuperLightSphere, 62) \
  X(SlotMachine, 63) X(PokerBig, 64) X(PokerSmall, 65) X(Ballon, 1000) X(Bucket, 1001) X(CrystalCrusher, 1002) \
  X(Camera, 1003) X(CameraLock, 1004) X(Snail, 1005) X(Boxing, 1006) X(NewSafeItem, 1007) X(Cola, 1008) \
  X(Totem, 1009) X(Wizard, 1010) X(WizardLock, 1011) X(Trap, 1012) X(NewGrass, 1013) X(EnergyStone, 1014) \
  X(Mortar, 1015) X(DiamondCabinet, 1016) X(FishTankBig, 1017) X(FishTankMedium, 1018) X(NewCellar, 1019) \
  X(Fish, 1020) X(Dinosaur, 1021) X(GreenDiamond, 1022) X(Battery, 1023)

#define VANTOR_CONST_TILED_ID(X) \
  X(None, 0) X(Blue, 1) X(Green, 2) X(Red, 3) X(Yellow, 4) X(Pink, 5) X(Orange, 6) X(Fill, 11) X(Defined, 12) \
  X(Empty, 13) X(Set1, 14) X(Set2, 15) X(Set3, 16) X(Water, 18) X(PurpleGrass, 19) X(Plane, 10) X(RocketV, 20) \
  X(RocketH, 30) X(Bomb, 40) X(LightSphere, 50) X(Coin, 60) X(Box1, 21) X(Box2, 22) X(Box3, 23) X(Box4, 24) \
  X(CrystalVase, 25) X(Egg, 26) X(Melson1, 27) X(Melson2, 28) X(Melson3, 29) X(Grass1, 31) X(Grass2, 32) \
  X(Icecream, 33) X(MailBox, 34) X(Bird, 35) X(RusDollTL, 41) X(RusDollTR, 42) X(RusDollBL, 51) \
  X(RusDollBR, 52) X(CellarTL, 43) X(CellarTR, 44) X(CellarBL, 53) X(CellarBR, 54) X(BlueCellarTL, 61) \
  X(BlueCellarTR, 62) X(BlueCellarBL, 71) X(BlueCellarBR, 72) X(GreenCellarTL, 63) X(GreenCellarTR, 64) \
  X(GreenCellarBL, 73) X(GreenCellarBR, 74) X(RedCellarTL, 65) X(RedCellarTR, 66) X(RedCellarBL, 75) \
  X(RedCellarBR, 76) X(YellowCellarTL, 67) X(YellowCellarTR, 68) X(YellowCellarBL, 77) X(YellowCellarBR, 78) \
  X(PinkCellarTL, 69) X(PinkCellarTR, 70) X(PinkCellarBL, 79) X(PinkCellarBR, 80) X(TallGrassTL, 45) \
  X(TallGrassTR, 46) X(TallGrassBL, 55) X(TallGrassBR, 56) X(SafedoorTL, 47) X(SafedoorTR, 48) \
  X(SafedoorBL, 57) X(SafedoorBR, 58) X(GiantBirdTL, 89) X(GiantBirdTR, 90) X(GiantBirdBL, 99) \
  X(GiantBirdBR, 100) X(BlueBox1, 81) X(BlueBox2, 91) X(BlueBox3, 101) X(GreenBox1, 82) X(GreenBox2, 92) \
  X(GreenBox3, 102) X(RedBox1, 83) X(RedBox2, 93) X(RedBox3, 103) X(YellowBox1, 84) X(YellowBox2, 94) \
  X(YellowBox3, 104) X(PinkBox1, 85) X(PinkBox2, 95) X(PinkBox3, 105) X(ExplosiveBoxTL, 96) \
  X(ExplosiveBoxTR, 97) X(ExplosiveBoxBL, 106) X(ExplosiveBoxBR, 107) X(WindowShadesBase, 49) \
  X(WindowShadesLeft, 36) X(WindowShadesUp, 37) X(WindowShadesDown, 38) X(WindowShadesRight, 39) X(Wennie, 59) \
  X(BlueWindupPaint, 111) X(GreenWindupPaint, 112) X(RedWindupPaint, 113) X(YellowWindupPaint, 114) \
  X(SunnyDollA, 115) X(SunnyDollB, 116) X(SunnyDollC, 117) X(BirdBoxTL, 121) X(BirdBoxTR, 122) \
  X(BirdBoxBL, 131) X(BirdBoxBR, 132) X(Scallop, 86) X(WizardHat, 87) X(FlowerPot, 88) X(Biscuit, 98) \
  X(SoilA, 108) X(SoilB, 109) X(SoilC, 110) X(SoilD, 1097) X(BulldozerUp, 123) X(BulldozerDown, 124) \
  X(BulldozerRight, 133) X(BulldozerLeft, 134) X(DropLampTL, 118) X(DropLampTM, 119) X(DropLampTR, 120) \
  X(DropLampML, 128) X(DropLampMM, 129) X(DropLampMR, 130) X(DropLampBM, 139) X(DropLampBR, 140) \
  X(DropLampBLBlue, 126) X(DropLampBLGreen, 127) X(DropLampBLRed, 136) X(DropLampBLYellow, 137) \
  X(DropLampBLPink, 138) X(SpringToy, 125) X(RefriMachineBase, 141) X(RefriMachineLeft, 142) \
  X(RefriMachineUp, 143) X(RefriMachineDown, 144) X(RefriMachineRight, 145) X(CandyJar, 135) X(PackageOn, 146) \
  X(PackageOff, 147) X(BellBag, 148) X(Chain1, 149) X(Chain2, 150) X(GiftChest, 151) X(Shrewmouse, 152) \
  X(PillowTL, 161) X(PillowTR, 162) X(PillowBL, 171) X(PillowBR, 172) X(Glass, 153) X(SeedBox, 154) \
  X(WhackAMoleTL, 165) X(WhackAMoleTR, 166) X(WhackAMoleBL, 175) X(WhackAMoleBR, 176) X(ClawCrane, 155) \
  X(Marble, 156) X(Jadeite, 157) X(MapJigsaw, 158) X(MapScroll, 159) X(CreamMachine, 160) X(Wennie2, 167) \
  X(Wennie3, 168) X(ContainerTL, 169) X(ContainerTR, 170) X(ContainerBL, 179) X(ContainerBR, 180) \
  X(PinkWindupPaint, 177) X(DuckShootingTL, 181) X(DuckShootingTM, 182) X(DuckShootingTR, 183) \
  X(DuckShootingML, 191) X(DuckShootingMM, 192) X(DuckShootingMR, 193) X(DuckShootingBL, 201) \
  X(DuckShootingBM, 202) X(DuckShootingBR, 203) X(SlotMachineTL, 184) X(SlotMachineTR, 185) \
  X(SlotMachineBL, 194) X(SlotMachineBR, 195) X(MagnetHitEnd, 189) X(MagnetNoHitEnd, 190) X(DirectionUp, 197) \
  X(DirectionDown, 198) X(DirectionRight, 199) X(DirectionLeft, 200) X(DirectionUpToRight, 207) \
  X(DirectionRightToDown, 208) X(DirectionDownToLeft, 209) X(DirectionLeftToUp, 210) X(DirectionUpToLeft, 217) \
  X(DirectionLeftToDown, 218) X(DirectionDownToRight, 219) X(DirectionRightToUp, 220) \
  X(MarbleDispenserCenter, 205) X(MarbleDispenserEnd, 206) X(Bell, 207) X(PokerBigTL, 222) X(PokerBigTM, 223) \
  X(PokerBigTR, 224) X(PokerBigBL, 232) X(PokerBigBM, 233) X(PokerBigBR, 234) X(PokerSmall2T, 225) \
  X(PokerSmall2B, 235) X(PokerSmall3T, 226) X(PokerSmall3B, 236) X(PokerSmall4T, 227) X(PokerSmall4B, 237) \
  X(Ballon, 9000) X(SuperLightSphere, 9999) X(Bucket, 9001) X(CrystalCrusherLeft, 1001) \
  X(CrystalCrusherUp, 1002) X(CrystalCrusherDown, 1003) X(CrystalCrusherRight, 1004) \
  X(CrystalCrusherBase, 1014) X(CrystalCrusherBase2, 1018) X(BoxingLeft, 1010) X(BoxingUp, 1011) \
  X(BoxingDown, 1012) X(BoxingRight, 1013) X(BoxingBase, 1017) X(CameraTL, 1005) X(CameraTR, 1006) \
  X(CameraBL, 1015) X(CameraBR, 1016) X(CameraLock, 1007) X(SnailLeft, 1008) X(SnailRight, 1009) \
  X(NewSafeItem, 1019) X(NewSafeItemSlave, 1020) X(NewCellarTL, 1043) X(NewCellarTR, 1044) X(NewCellarBL, 1053) \
  X(NewCellarBR, 1054) X(NewBlueCellarTL, 1061) X(NewBlueCellarTR, 1062) X(NewBlueCellarBL, 1071) \
  X(NewBlueCellarBR, 1072) X(NewGreenCellarTL, 1063) X(NewGreenCellarTR, 1064) X(NewGreenCellarBL, 1073) \
  X(NewGreenCellarBR, 1074) X(NewRedCellarTL, 1065) X(NewRedCellarTR, 1066) X(NewRedCellarBL, 1075) \
  X(NewRedCellarBR, 1076) X(NewYellowCellarTL, 1067) X(NewYellowCellarTR, 1068) X(NewYellowCellarBL, 1077) \
  X(NewYellowCellarBR, 1078) X(NewPinkCellarTL, 1069) X(NewPinkCellarTR, 1070) X(NewPinkCellarBL, 1079) \
  X(NewPinkCellarBR, 1080) X(NewGrass1, 1031) X(NewGrass2, 1032) X(PlanePro, 1033) X(PlaneProMax, 1034) \
  X(PlaneBomb, 1035) X(PlaneRocketH, 1036) X(PlaneRocketV, 1037) X(TotemLB, 1038) X(TotemLC, 1048) \
  X(TotemLT, 1058) X(TotemRB, 1039) X(TotemRC, 1049) X(TotemRT, 1059) X(ColaHB, 1045) X(ColaHT, 1055) \
  X(ColaVL, 1046) X(ColaVR, 1056) X(Wizard, 1040) X(WizardLock, 1041) X(Trap, 1042) X(EnergyStone, 1047) \
  X(MortarTL, 1052) X(MortarTR, 1060) X(MortarBL, 1050) X(MortarBR, 1051) X(DiamondCabinet, 1057) \
  X(Diamond, 1081) X(DiamondCabinetHighlight, 1082) X(FishTankBigTL, 1083) X(FishTankBigTR, 1084) \
  X(FishTankBigBL, 1085) X(FishTankBigBR, 1086) X(FishTankVT, 1087) X(FishTankVB, 1088) X(FishTankHL, 1089) \
  X(FishTankHR, 1090) X(Fish, 1091) X(Leaf, 1092) X(DinosaurA, 1093) X(DinosaurB, 1094) X(DinosaurC, 1095) \
  X(DinosaurD, 1096) X(DropFill, 1100) X(GreenDiamondTL, 1101) X(GreenDiamondTM, 1102) X(GreenDiamondTR, 1103) \
  X(GreenDiamondML, 1104) X(GreenDiamondMM, 1105) X(GreenDiamondMR, 1106) X(GreenDiamondBL, 1107) \
  X(GreenDiamondBM, 1108) X(GreenDiamondBR, 1109) X(BatteryVT, 1110) X(BatteryVB, 1111) X(BatteryHL, 1112) \
  X(BatteryHR, 1113) X(GreenDiamond2BL, 1114) X(GreenDiamond3BL, 1115) X(Battery2VB, 1116) X(Battery2HL, 1117) \
  X(Battery3VB, 1118) X(Battery3HL, 1119) X(NewCellarBL2, 20001) X(NewBlueCellarBL2, 20002) \
  X(NewGreenCellarBL2, 20003) X(NewRedCellarBL2, 20004) X(NewYellowCellarBL2, 20005) X(NewPinkCellarBL2, 20006)

#define VANTOR_CONST_GEM_COLLECT_TYPE(X) \
  X(None, 0) X(Plane, 1) X(Red, 2) X(PlanePro, 3) X(Bomb, 4) X(Rocket, 5) X(Lightball, 6) X(Yellow, 7) \
  X(LightballPlane, 8) X(LightballBomb, 9) X(LightballRocket, 10) X(LightballLightball, 11) X(BombPlane, 12) \
  X(BombBomb, 13) X(BombRocket, 14) X(RocketRocket, 15) X(RocketPlane, 16) X(PlanePlane, 17) \
  X(PlaneProBomb, 18) X(PlaneProPlane, 19) X(PlaneProRocket, 20) X(PlaneProLightball, 21) \
  X(PlaneProGeneral, 1001) X(PlaneProMaxGeneral, 1002)

#define VANTOR_CONST_PROPS_ID(X) \
  X(Star, 1) X(Rocket, 2) X(Bomb, 3) X(LightSphere, 4) X(Hammer, 5) X(Arrow, 6) X(Cannon, 7) X(Jester, 8) \
  X(Lives, 9) X(Coins, 10) X(MaxLives, 11) X(AvataFframe, 12) X(UnionGift, 13) X(GiftBox, 200) X(BuffTime, 100)

#define VANTOR_CONST_REWARD_TARGET(X) \
  X(Red, 4) X(Plane, 8) X(Coin, 21) X(Star, 1001) X(Life, 1002) X(Key, 1003) X(LightningTarget, 1004) \
  X(SuperBall, 1005) X(Diamond, 1006)

#define VANTOR_CONST_GEM_DAMAGE_TYPE(X) \
  X(Normal, 1) X(Item, 2)

#define VANTOR_CONST_GEM_DAMAGE_GRID_TYPE(X) \
  X(None, 0) X(Grid, 1) X(Item, 2) X(Color, 3)

#define VANTOR_CONST_GRID_FREEZE_TYPE(X) \
  X(Default, 0) X(Replace, 1) X(Drop, 2) X(Damage, 3) X(ItemLock, 4)

#define VANTOR_CONST_ITEM_GENERAL_TYPE(X) \
  X(None, 0) X(Single, 1) X(NineSquare, 2)

#define VANTOR_CONST_COLOR_TYPE(X) \
  X(None, 0) X(Red, 1) X(Green, 2) X(Blue, 3) X(Yellow, 4) X(Pink, 5)
// clang-format on

namespace Vantor {

#define VANTOR_CONST_ENUM_MEMBER(name, value) name = value,

/// Static holder of the enumerations and the board's layer numbers and timing values.
class Const {
 public:
  Const() = delete;

  enum class GameWinType : int32_t { VANTOR_CONST_GAME_WIN_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The level controller's state.
  enum class GameState : int32_t { VANTOR_CONST_GAME_STATE(VANTOR_CONST_ENUM_MEMBER) };
  /// The level kind.
  enum class GameType : int32_t { VANTOR_CONST_GAME_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// How a level runs.
  enum class GameRunType : int32_t { VANTOR_CONST_GAME_RUN_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// How a level ended.
  enum class OverState : int32_t { VANTOR_CONST_OVER_STATE(VANTOR_CONST_ENUM_MEMBER) };
  enum class tokenType : int32_t { VANTOR_CONST_TOKEN_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The direction of a swipe.
  enum class SwipeType : int32_t { VANTOR_CONST_SWIPE_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The shape of a match.
  enum class PatternType : int32_t { VANTOR_CONST_PATTERN_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The direction of a match group.
  enum class DirectionType : int32_t { VANTOR_CONST_DIRECTION_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// One of four directions (a crusher's facing, a line damage's direction).
  enum class Direction : int32_t { VANTOR_CONST_DIRECTION(VANTOR_CONST_ENUM_MEMBER) };
  /// The colour by which pieces match (no orange).
  enum class MatchType : int32_t { VANTOR_CONST_MATCH_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The combination of two swapped special items.
  enum class ComboType : int32_t { VANTOR_CONST_COMBO_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The cause of a hit or removal. None is -1; 0 is Unknown.
  enum class Trigger : int32_t { VANTOR_CONST_TRIGGER(VANTOR_CONST_ENUM_MEMBER) };
  /// The kind of a board piece. 47 is no member; kinds from 1000 up are built from entity components.
  enum class GemstoneType : int32_t { VANTOR_CONST_GEMSTONE_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The id of a tile in a level file's cells, presets and sets. 207 has two names (DirectionUpToRight and Bell):
  /// it is one tile id, so compare numbers, never names.
  enum class TiledId : int32_t { VANTOR_CONST_TILED_ID(VANTOR_CONST_ENUM_MEMBER) };
  /// What a collect target counts.
  enum class GemCollectType : int32_t { VANTOR_CONST_GEM_COLLECT_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// Item ids of the player's goods.
  enum class PropsId : int32_t { VANTOR_CONST_PROPS_ID(VANTOR_CONST_ENUM_MEMBER) };
  enum class RewardTarget : int32_t { VANTOR_CONST_REWARD_TARGET(VANTOR_CONST_ENUM_MEMBER) };
  /// The kind of a damage. 0 is no member.
  enum class GemDamageType : int32_t { VANTOR_CONST_GEM_DAMAGE_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// What a damage rule applies to.
  enum class GemDamageGridType : int32_t { VANTOR_CONST_GEM_DAMAGE_GRID_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// Why a cell is frozen for a while.
  enum class GridFreezeType : int32_t { VANTOR_CONST_GRID_FREEZE_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The pattern in which a disposed component-built item places new pieces.
  enum class ItemGeneralType : int32_t { VANTOR_CONST_ITEM_GENERAL_TYPE(VANTOR_CONST_ENUM_MEMBER) };
  /// The colour of a colour cell component.
  enum class ColorType : int32_t { VANTOR_CONST_COLOR_TYPE(VANTOR_CONST_ENUM_MEMBER) };

  /// Factor on board animation and swap durations; scripts read and write it, a level start and the end of an
  /// automatic run set it back to 1.
  static inline float gemRunRate = 1.0f;
  /// One frame's time for next-frame timers and short display delays: 0.0166 exactly, not 1/60.
  static inline float FrameTime = 0.0166f;
  /// Time per life point of the window-shades life-count animation (the crusher and boxing displays use it too).
  static inline float WindowShadesDecLifeTime = 0.3f;
  /// Time per life point of the refrigerator machine's life-count animation.
  static inline float RefriMachineDecLifeTime = 0.3f;

  static constexpr int32_t LayerTop1 = 5;
  static constexpr int32_t LayerTop2 = 4;
  static constexpr int32_t LayerMiddle = 3;
  static constexpr int32_t LayerBottom2 = 2;
  static constexpr int32_t LayerBottom1 = 1;
};

#undef VANTOR_CONST_ENUM_MEMBER

/// One member of an enumeration: its number and its name.
struct EnumEntry {
  int32_t value;
  std::string_view name;
};

/// True for the enumerations of Const, which have a value-to-name table.
template <typename E>
inline constexpr bool kIsConstEnum = false;

/// The members of a Const enumeration in declaration order (TiledId lists 207 twice).
template <typename E>
std::span<const EnumEntry> EnumEntries();

#define VANTOR_CONST_ENUM_TRAITS(E)                    \
  template <>                                          \
  inline constexpr bool kIsConstEnum<Const::E> = true; \
  template <>                                          \
  std::span<const EnumEntry> EnumEntries<Const::E>();
VANTOR_CONST_ENUM_TRAITS(GameWinType)
VANTOR_CONST_ENUM_TRAITS(GameState)
VANTOR_CONST_ENUM_TRAITS(GameType)
VANTOR_CONST_ENUM_TRAITS(GameRunType)
VANTOR_CONST_ENUM_TRAITS(OverState)
VANTOR_CONST_ENUM_TRAITS(tokenType)
VANTOR_CONST_ENUM_TRAITS(SwipeType)
VANTOR_CONST_ENUM_TRAITS(PatternType)
VANTOR_CONST_ENUM_TRAITS(DirectionType)
VANTOR_CONST_ENUM_TRAITS(Direction)
VANTOR_CONST_ENUM_TRAITS(MatchType)
VANTOR_CONST_ENUM_TRAITS(ComboType)
VANTOR_CONST_ENUM_TRAITS(Trigger)
VANTOR_CONST_ENUM_TRAITS(GemstoneType)
VANTOR_CONST_ENUM_TRAITS(TiledId)
VANTOR_CONST_ENUM_TRAITS(GemCollectType)
VANTOR_CONST_ENUM_TRAITS(PropsId)
VANTOR_CONST_ENUM_TRAITS(RewardTarget)
VANTOR_CONST_ENUM_TRAITS(GemDamageType)
VANTOR_CONST_ENUM_TRAITS(GemDamageGridType)
VANTOR_CONST_ENUM_TRAITS(GridFreezeType)
VANTOR_CONST_ENUM_TRAITS(ItemGeneralType)
VANTOR_CONST_ENUM_TRAITS(ColorType)
#undef VANTOR_CONST_ENUM_TRAITS

template <typename E>
concept ConstEnum = kIsConstEnum<E>;

/// The member's name, or an empty view for a number that is no member. For a number with two names
/// (TiledId 207) this is the first one declared; do not build logic on it.
template <ConstEnum E>
std::string_view EnumName(E value) {
  for (const EnumEntry& entry : EnumEntries<E>())
    if (entry.value == static_cast<int32_t>(value)) return entry.name;
  return {};
}

/// True when the number is a member (level files and scripts may hand us any number).
template <ConstEnum E>
bool IsEnumMember(E value) {
  return !EnumName(value).empty();
}

/// The text logs show: the member's name, or the plain number for one that is no member ("47").
template <ConstEnum E>
std::string EnumToString(E value) {
  std::string_view name = EnumName(value);
  return name.empty() ? std::to_string(static_cast<int32_t>(value)) : std::string(name);
}

}  // namespace Vantor
