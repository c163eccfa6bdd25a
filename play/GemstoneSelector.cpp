/*
 * Selection works on lists of live board pieces fetched anew from the grid at each call. The
 * by-type pickers filter such a list and, for a single gem, draw one index from it.
 * GetGemstoneList instead splits the normal gems into a pool and a reserve, then empties them one
 * random index at a time, pool first. Id lists are turned into pieces up front, so both kinds of
 * exclusion end in the same filter. ExcludeItemMatchFilter has the shape of that method's filter
 * and reads the match manager's and hint manager's present state.
 */
#include "play/GemstoneSelector.h"

#include <algorithm>

#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "foundation/ShuffeExtension.h"
#include "play/GemManager.h"
#include "play/HintManager.h"
#include "play/MatchGroup.h"

namespace Vantor {

namespace {

// Shuffles at most this many leading gems, and only a result of three times as many or more.
constexpr int32_t kMaxShuffleCount = 3;

std::vector<Gemstone*> PiecesByIds(const std::vector<int32_t>* ids) {
  std::vector<Gemstone*> pieces;
  if (ids == nullptr) return pieces;
  pieces.reserve(ids->size());
  for (int32_t id : *ids)
    if (Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(id)) pieces.push_back(piece);
  return pieces;
}

// Erasing keeps the remaining order, so the same draws on the same list give the same gems. The
// index must lie inside the list.
template <typename T>
T TakeAt(std::vector<T>& list, int32_t index) {
  T value = list[static_cast<size_t>(index)];
  list.erase(list.begin() + index);
  return value;
}

}  // namespace

int32_t GemstoneSelector::RandomIndex(int32_t size) {
  if (GemManager* manager = GemManager::Instance()) return manager->RandomRange(0, size);
  return RandomUtils::LevelRange(0, size);
}

std::vector<Gemstone*> GemstoneSelector::SelectListByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                                          const std::vector<Gemstone*>* exclude) {
  std::vector<Gemstone*> list = CellGridManager::GetGemstonesByType(gemstoneType, true, false);
  std::erase_if(list, [&](Gemstone* piece) {
    if (exclude != nullptr && std::find(exclude->begin(), exclude->end(), piece) != exclude->end()) return true;
    return excludeLock && piece->isLock();
  });
  return list;
}

std::vector<Gemstone*> GemstoneSelector::SelectListByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                                          const std::vector<int32_t>* exclude) {
  const std::vector<Gemstone*> pieces = PiecesByIds(exclude);
  return SelectListByType(gemstoneType, excludeLock, &pieces);
}

Gemstone* GemstoneSelector::SelectOneByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                            const std::vector<Gemstone*>* exclude) {
  const std::vector<Gemstone*> list = SelectListByType(gemstoneType, excludeLock, exclude);
  // Returning before the draw leaves the generator untouched and avoids indexing an empty list.
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(list.size())))];
}

Gemstone* GemstoneSelector::SelectOneByType(Const::GemstoneType gemstoneType, bool excludeLock,
                                            const std::vector<int32_t>* exclude) {
  const std::vector<Gemstone*> pieces = PiecesByIds(exclude);
  return SelectOneByType(gemstoneType, excludeLock, &pieces);
}

std::vector<Gemstone*> GemstoneSelector::GetGemstoneList(int32_t count, bool shuffle, const Filter& filter) {
  std::vector<Gemstone*> pool = CellGridManager::GetNormalGemstones(false, false, false);
  std::vector<Gemstone*> reserve;
  // From the end, so removals leave the indices still to visit in place. A gem the filter marks goes to the
  // reserve even when it is locked.
  for (size_t i = pool.size(); i-- > 0;) {
    Gemstone* gem = pool[i];
    // Remembers whether the gem still stands at index i. A locked gem is already erased, and a
    // second erase there would drop the gem that moved into its place. Locked gems the filter does
    // not mark end up in neither list.
    bool inPool = true;
    if (gem->isLock()) {
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
      inPool = false;
    }
    if (filter && filter(gem)) {
      if (inPool) pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(i));
      reserve.push_back(gem);
    }
  }
  std::vector<Gemstone*> result;
  // Fixed before the loop because the pool shrinks with each take. With count 5, three pool gems
  // and four in reserve, three come from the pool and two from the reserve.
  const int32_t fromPool = std::min(count, static_cast<int32_t>(pool.size()));
  for (int32_t i = 0; i < fromPool; ++i) result.push_back(TakeAt(pool, RandomIndex(static_cast<int32_t>(pool.size()))));
  const int32_t missing = count - static_cast<int32_t>(result.size());
  if (missing > 0 && !reserve.empty()) {
    const int32_t fromReserve = std::min(missing, static_cast<int32_t>(reserve.size()));
    for (int32_t i = 0; i < fromReserve; ++i)
      result.push_back(TakeAt(reserve, RandomIndex(static_cast<int32_t>(reserve.size()))));
  }
  // A third of the result, capped: 7 gems give 2, 9 or more give 3.
  if (!result.empty() && shuffle)
    ShuffeExtension::Shuffle(result, std::min(kMaxShuffleCount, static_cast<int32_t>(result.size()) / 3));
  return result;
}

bool GemstoneSelector::ExcludeItemMatchFilter(Gemstone* gem) {
  if (gem == nullptr) return false;
  if (gem->gemstoneType() == Const::GemstoneType::Pink) return true;
  if (GemManager* manager = GemManager::Instance(); manager != nullptr && manager->checkIsInPropsGroup(gem))
    return true;
  // Without a hint manager only the colour and pending-match tests decide. The hints are those of
  // its last search.
  if (HintManager::Instance == nullptr) return false;
  for (const MatchGroupPtr& group : HintManager::Instance->GetComposeItemMatches())
    if (group && group->ContainsCell(gem)) return true;
  return false;
}

}  // namespace Vantor
