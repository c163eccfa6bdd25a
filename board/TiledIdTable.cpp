/*
 * Maps a level's tile ids to piece types. The list of runs is spread at compile time over two
 * arrays, so most lookups are a single index, and two more ids are tested by name. A mechanism
 * configuration is asked first, and any answer other than 0 beats the built-in table. At program
 * start the same lookup is handed to LevelManager as its default.
 */
#include "board/TiledIdTable.h"

#include <array>

#include "assets/DataManager.h"
#include "assets/LevelManager.h"
#include "assets/MechanismDataConfig.h"

namespace Vantor {

namespace {

using G = Const::GemstoneType;

// Runs of consecutive tile ids that give the same piece type; every id not listed gives no type. Tile 6 (the
// orange tile) gives Yellow: no tile gives Orange.
struct TileRun {
  // Both ends are included: {14, 16, G::Set} covers 14, 15 and 16.
  int32_t first;
  int32_t last;
  G type;
};

// A new run must lie within 0 to 237 or 1001 to 1081, or the bounds below must grow with it,
// because BuildTable drops ids outside them without an error. The runs do not overlap; if two did,
// the later one would win.
constexpr TileRun kTileRuns[] = {
    {0, 0, G::None},
    {1, 1, G::Blue},
    {2, 2, G::Green},
    {3, 3, G::Red},
    {4, 4, G::Yellow},
    {5, 5, G::Pink},
    {6, 6, G::Yellow},
    {10, 10, G::Plane},
    {13, 13, G::Empty},
    {14, 16, G::Set},
    {19, 19, G::PurpleGrass},
    {20, 20, G::Rocket},
    {21, 24, G::Box},
    {25, 25, G::CrystalVase},
    {26, 26, G::Egg},
    {27, 29, G::Melson},
    {30, 30, G::Rocket},
    {31, 32, G::Grass},
    {33, 33, G::Icecream},
    {34, 34, G::Mail},
    {35, 35, G::Bird},
    {36, 39, G::WindowShades},
    {40, 40, G::Bomb},
    {41, 42, G::RusDoll},
    {43, 44, G::Cellar},
    {45, 46, G::TallGrass},
    {47, 48, G::Safedoor},
    {49, 49, G::WindowShades},
    {50, 50, G::LightSphere},
    {51, 52, G::RusDoll},
    {53, 54, G::Cellar},
    {55, 56, G::TallGrass},
    {57, 58, G::Safedoor},
    {59, 59, G::Wennie},
    {60, 60, G::Coin},
    {61, 80, G::Cellar},
    {81, 85, G::ColorBox},
    {86, 86, G::Scallop},
    {87, 87, G::WizardHat},
    {88, 88, G::FlowerPot},
    {91, 95, G::ColorBox},
    {96, 97, G::ExplosiveBox},
    {98, 98, G::Biscuit},
    {101, 105, G::ColorBox},
    {106, 107, G::ExplosiveBox},
    {108, 110, G::Soil},
    {111, 114, G::WindupPaint},
    {115, 117, G::SunnyDoll},
    {118, 120, G::DropLamp},
    {121, 122, G::BirdBox},
    {123, 124, G::Bulldozer},
    {126, 130, G::DropLamp},
    {131, 132, G::BirdBox},
    {133, 134, G::Bulldozer},
    {135, 135, G::Cookie},
    {136, 140, G::DropLamp},
    {141, 145, G::RefriMachine},
    {146, 147, G::Package},
    {148, 148, G::BellBag},
    {149, 150, G::Chain},
    {151, 151, G::GiftChest},
    {152, 152, G::Shrewmouse},
    {153, 153, G::Glass},
    {154, 154, G::SeedBox},
    {155, 155, G::ClawCrane},
    {156, 156, G::Marble},
    {157, 157, G::Jadeite},
    {161, 162, G::Pillow},
    {165, 166, G::WhackAMole},
    {171, 172, G::Pillow},
    {175, 176, G::WhackAMole},
    {207, 207, G::Bell},
    {222, 224, G::PokerBig},
    {225, 227, G::PokerSmall},
    {232, 234, G::PokerBig},
    {235, 237, G::PokerSmall},
    {1001, 1004, G::CrystalCrusher},
    {1005, 1006, G::Camera},
    {1007, 1007, G::CameraLock},
    {1008, 1009, G::Snail},
    {1010, 1013, G::Boxing},
    {1014, 1014, G::CrystalCrusher},
    {1015, 1016, G::Camera},
    {1017, 1017, G::Boxing},
    {1018, 1018, G::CrystalCrusher},
    {1019, 1020, G::NewSafeItem},
    {1031, 1032, G::NewGrass},
    {1033, 1037, G::Plane},
    {1038, 1039, G::Totem},
    {1041, 1041, G::WizardLock},
    {1043, 1044, G::NewCellar},
    {1045, 1046, G::Cola},
    {1048, 1049, G::Totem},
    {1053, 1054, G::NewCellar},
    {1055, 1056, G::Cola},
    {1057, 1057, G::DiamondCabinet},
    {1058, 1059, G::Totem},
    {1061, 1080, G::NewCellar},
    {1081, 1081, G::DiamondCabinet},
};

constexpr G kNoGemstoneType = static_cast<G>(TiledIdTable::kNoType);

// The two dense ranges of tile ids, looked up by index.
constexpr int32_t kBoardFirst = 0;
// The bounds follow the first and last ids listed above and give arrays of 238 and 81 entries; ids
// 238 to 1000 fall in neither.
constexpr int32_t kBoardLast = 237;
constexpr int32_t kEntityFirst = 1001;
constexpr int32_t kEntityLast = 1081;

template <int32_t First, int32_t Last>
constexpr std::array<G, Last - First + 1> BuildTable() {
  std::array<G, Last - First + 1> table{};
  // Filled first, so that gaps between runs keep the marker, as 206 and 208 do on either side of
  // 207.
  table.fill(kNoGemstoneType);
  // Both tables are built from the same runs, so each id is tested against the range: 1008 is
  // skipped for the board table and lands at index 7 of the entity table.
  for (const TileRun& run : kTileRuns) {
    for (int32_t id = run.first; id <= run.last; ++id)
      if (id >= First && id <= Last) table[static_cast<size_t>(id - First)] = run.type;
  }
  return table;
}

constexpr auto kBoardTable = BuildTable<kBoardFirst, kBoardLast>();
constexpr auto kEntityTable = BuildTable<kEntityFirst, kEntityLast>();

// A slip in these entries or in the index arithmetic stops the build here.
static_assert(kBoardTable[6] == G::Yellow);
static_assert(kBoardTable[207] == G::Bell);
static_assert(kBoardTable[206] == kNoGemstoneType && kBoardTable[208] == kNoGemstoneType);

// The level manager sits below the board and cannot call it: the board hands its table in as the level
// manager's default when the program starts, so a level's random sets know every tile the board knows.
[[maybe_unused]] const bool kLevelManagerTable = [] {
  // DataManager is asked inside the lambda, when a tile is looked up, and not at the moment the
  // function is handed over.
  LevelManager::SetDefaultTileTable(
      [](int32_t tiledId) { return static_cast<int32_t>(TiledIdTable::TiledIdToGemstoneType(tiledId)); });
  return true;
}();

}  // namespace

G TiledIdTable::BuiltInGemstoneType(int32_t tiledId) {
  // The range test comes before the cast, so a negative id never becomes a huge index. In the
  // second range, 1019 gives index 18, which holds NewSafeItem.
  if (tiledId >= kBoardFirst && tiledId <= kBoardLast) return kBoardTable[static_cast<size_t>(tiledId - kBoardFirst)];
  if (tiledId >= kEntityFirst && tiledId <= kEntityLast)
    return kEntityTable[static_cast<size_t>(tiledId - kEntityFirst)];
  if (tiledId == static_cast<int32_t>(Const::TiledId::Ballon)) return G::Ballon;
  if (tiledId == static_cast<int32_t>(Const::TiledId::Bucket)) return G::Bucket;
  return kNoGemstoneType;
}

G TiledIdTable::TiledIdToGemstoneType(int32_t tiledId, const MechanismDataConfig* mechanism) {
  if (mechanism != nullptr) {
    const int32_t type = mechanism->GetGemstoneTypeByTiledId(tiledId);
    // A 0 counts as no answer and falls through to the built-in table, as a null configuration
    // does.
    if (type != 0) return static_cast<G>(type);
  }
  return BuiltInGemstoneType(tiledId);
}

G TiledIdTable::TiledIdToGemstoneType(int32_t tiledId) {
  // Nothing is cached here, so the answer follows the configuration DataManager gives at the time
  // of the call.
  return TiledIdToGemstoneType(tiledId, DataManager::Instance().MechanismDataConfig());
}

}  // namespace Vantor
