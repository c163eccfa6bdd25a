/*
 * Keeps the tally of one played level: resources, collected kinds, composed items, boosters and
 * skills used, and the times and moves that ToString writes out as text. Resource and collect
 * amounts pass through one adding helper, which treats a negative stored value as unset. The
 * static functions turn a piece, or two pieces used together, into the collect kind under which
 * GemManager counts them. Reset prepares the object for another level and brings the booster list
 * to its full length, which the constructor does not do.
 */
#include "play/GemResult.h"

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "play/PlayTexts.h"

namespace Vantor {

using CT = Const::GemCollectType;
using GT = Const::GemstoneType;

namespace {

constexpr size_t kFreshBoostEntries = 3;
constexpr size_t kSkillEntries = 4;
constexpr int32_t kPlayedPassType = 1;

// A missing or negative stored value is replaced; otherwise the new amount is added.
void Accumulate(RecordMap<int32_t, int32_t>& map, int32_t key, int32_t num) {
  // With 3 stored, adding 2 gives 5; with -1 stored, it gives 2 and not 1.
  int32_t* stored = map.Find(key);
  if (stored == nullptr || *stored < 0)
    map.Set(key, num);
  else
    *stored += num;
}

bool IsPlanePro(int32_t tiledId) { return tiledId == static_cast<int32_t>(Const::TiledId::PlanePro); }

}  // namespace

GemResult::GemResult() : useBoostItems(kFreshBoostEntries, 0), useSkills(kSkillEntries, 0) {}

// The booster list may grow here but never shrinks, and surviving entries are zeroed in place. The
// pass type is written after the zeroing, which would otherwise wipe it. Level becomes -1 because
// 0 has a meaning of its own in ToString.
void GemResult::Reset() {
  resultResouce = {};
  composeItemCount = {};
  collectCountDict = {};
  for (int32_t& entry : useBoostItems) entry = 0;
  for (int32_t& entry : useSkills) entry = 0;
  if (useBoostItems.size() < kBoostEntries) useBoostItems.resize(kBoostEntries, 0);
  useBoostItems[kPassTypeEntry] = kPlayedPassType;
  Level = -1;
  StartTime = 0;
  EndTime = 0;
  UseMoveNum = 0;
  AddMoveCount = 0;
  kingdomLevel.clear();
  boardRecord = BoardRecord{};
}

void GemResult::AddResource(int32_t type, int32_t num) { Accumulate(resultResouce, type, num); }

// Merges entry by entry instead of replacing the map, so amounts already gathered stay and are
// added to.
void GemResult::AddDictionary(const RecordMap<int32_t, int32_t>& dict) {
  for (const auto& [type, num] : dict) AddResource(type, num);
}

// A PlanePro also counts as a Plane: adding 2 raises both kinds by 2. A plain Plane leaves the
// PlanePro count alone.
void GemResult::AddCollectCount(CT type, int32_t count) {
  Accumulate(collectCountDict, static_cast<int32_t>(type), count);
  if (type == CT::PlanePro) Accumulate(collectCountDict, static_cast<int32_t>(CT::Plane), count);
}

int32_t GemResult::GetCollectCount(CT type) const { return collectCountDict.Get(static_cast<int32_t>(type)); }

void GemResult::AddRewardAdCount() {
  platform::Log::Info(PlayTexts::AddRewardAdCount);
  // A list still at its constructor length gets the entry appended with its first count of 1; a
  // longer one has its entry raised. Any other length leaves the list as it is.
  if (useBoostItems.size() == kFreshBoostEntries)
    useBoostItems.push_back(1);
  else if (useBoostItems.size() > kRewardAdEntry)
    ++useBoostItems[kRewardAdEntry];
}

void GemResult::SetLevelPassType(int32_t passType) {
  // Grown before the write, since a list fresh from the constructor may not reach this entry. The
  // getter below does not grow the list and gives 0 when the entry is absent.
  if (useBoostItems.size() < kBoostEntries) useBoostItems.resize(kBoostEntries, 0);
  useBoostItems[kPassTypeEntry] = passType;
}

int32_t GemResult::LevelPassType() const {
  return useBoostItems.size() > kPassTypeEntry ? useBoostItems[kPassTypeEntry] : 0;
}

void GemResult::AddComposeItem(GT type) { composeItemCount.Set(type, composeItemCount.Get(type) + 1); }

int32_t GemResult::GetComposeItemCount(GT type) const { return composeItemCount.Get(type); }

CT GemResult::GetCollectType(const Gemstone* gemstone) {
  if (gemstone == nullptr) return CT::None;
  // The tile has to be looked at first, because the overload by type has no case that gives
  // PlanePro.
  if (IsPlanePro(gemstone->tiledId())) return CT::PlanePro;
  return GetCollectType(gemstone->gemstoneType());
}

CT GemResult::GetCollectType(GT gemstoneType) {
  switch (gemstoneType) {
    case GT::Yellow: return CT::Yellow;
    case GT::Rocket: return CT::Rocket;
    case GT::Plane: return CT::Plane;
    case GT::Bomb: return CT::Bomb;
    case GT::LightSphere: return CT::Lightball;
    default: return CT::None;
  }
}

CT GemResult::GetCollectType(const Gemstone* gemstoneA, const Gemstone* gemstoneB) {
  if (gemstoneA == nullptr || gemstoneB == nullptr) return CT::None;
  return GetCollectType(gemstoneA->tiledId(), gemstoneB->tiledId());
}

// Finds the kind for two pieces in either order; a pair outside the table gives None. The plain
// kind is worked out first, as it is also the fallback when a PlanePro tile meets a piece without
// a kind of its own.
CT GemResult::GetCollectType(int32_t tiledIdA, int32_t tiledIdB) {
  const GT a = CellGridManager::TiledIdToGemstoneType(tiledIdA);
  const GT b = CellGridManager::TiledIdToGemstoneType(tiledIdB);
  const auto pair = [a, b](GT x, GT y) { return ContainsType(a, b, x, y); };
  CT kind = CT::None;
  if (pair(GT::Plane, GT::Plane))
    kind = CT::PlanePlane;
  else if (pair(GT::LightSphere, GT::Plane))
    kind = CT::LightballPlane;
  else if (pair(GT::LightSphere, GT::Bomb))
    kind = CT::LightballBomb;
  else if (pair(GT::LightSphere, GT::Rocket))
    kind = CT::LightballRocket;
  else if (pair(GT::LightSphere, GT::LightSphere))
    kind = CT::LightballLightball;
  else if (pair(GT::Bomb, GT::Plane))
    kind = CT::BombPlane;
  else if (pair(GT::Bomb, GT::Bomb))
    kind = CT::BombBomb;
  else if (pair(GT::Bomb, GT::Rocket))
    kind = CT::BombPlane;  // the game counts a bomb fired with a rocket as a bomb with a plane
  else if (pair(GT::Rocket, GT::Rocket))
    kind = CT::RocketRocket;
  else if (pair(GT::Rocket, GT::Plane))
    kind = CT::RocketPlane;

  // A PlanePro tile names its own kinds; the other piece decides which.
  if (!IsPlanePro(tiledIdA) && !IsPlanePro(tiledIdB)) return kind;
  // From here on at least one tile is PlanePro, and these two describe its partner. PlanePro with
  // a rocket gives PlaneProRocket, whichever comes first. If both are PlanePro, the second one is
  // taken as the partner.
  const int32_t otherTile = IsPlanePro(tiledIdA) ? tiledIdB : tiledIdA;
  const GT other = IsPlanePro(tiledIdA) ? b : a;
  if (other == GT::Bomb) return CT::PlaneProBomb;
  // Compares the tile id and not the type, so only the plain Plane tile matches, not a second
  // PlanePro.
  if (otherTile == static_cast<int32_t>(Const::TiledId::Plane)) return CT::PlaneProPlane;
  if (other == GT::Rocket) return CT::PlaneProRocket;
  if (other == GT::LightSphere) return CT::PlaneProLightball;
  return kind;
}

bool GemResult::ContainsType(const Gemstone* gemstoneA, const Gemstone* gemstoneB, GT typeA, GT typeB) {
  if (gemstoneA == nullptr || gemstoneB == nullptr) return false;
  return ContainsType(gemstoneA->gemstoneType(), gemstoneB->gemstoneType(), typeA, typeB);
}

bool GemResult::ContainsType(GT inputTypeA, GT inputTypeB, GT typeA, GT typeB) {
  // Both orders are tried, and each input must fill its own side: asking for Bomb and Bomb needs
  // two bombs, not one.
  return (inputTypeA == typeA && inputTypeB == typeB) || (inputTypeA == typeB && inputTypeB == typeA);
}

std::string GemResult::ToString() const {
  using platform::Format;
  // Level 0 is written as type 2 with the kingdomLevel text in place of a number; any other level,
  // even the -1 left by Reset, is type 1 with its number.
  const int32_t levelType = Level == 0 ? 2 : 1;
  const std::string level = Level == 0 ? kingdomLevel : std::to_string(Level);
  std::string text = Format(PlayTexts::ResultLine, levelType, level, ButlerLevel, StartTime, EndTime, UseMoveNum,
                            MoveNum, AddMoveCount);
  // Entries are numbered from 1 in the text, so useBoostItems[0] appears as 1. The skills below
  // follow the same numbering, which there equals the tool type used by GemManager.
  for (size_t i = 0; i < useBoostItems.size(); ++i)
    text += Format(PlayTexts::ResultBoostEntry, static_cast<int32_t>(i + 1), useBoostItems[i]);
  text += PlayTexts::ResultLineBreak;
  for (size_t i = 0; i < useSkills.size(); ++i)
    text += Format(PlayTexts::ResultSkillEntry, static_cast<int32_t>(i + 1), useSkills[i]);
  return text;
}

}  // namespace Vantor
