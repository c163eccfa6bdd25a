// The level controller's match bookkeeping: the pending match groups of the running cascade, their merging and
// their removal once their gems have landed.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <iterator>
#include <span>
#include <string>

#include "assets/EventMsg.h"
#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGemDamageProcesser.h"
#include "play/MatchManager.h"

namespace Vantor {

using GT = Const::GemstoneType;
using PT = Const::PatternType;

namespace {

constexpr float kMatchVibrateDelay = 0.07f;

// The gems' distances while a removed group's gems are sorted (the sort calls out to nothing, so one list
// serves every removal).
std::vector<float>& RemovalDistances() {
  static std::vector<float> distances;
  return distances;
}
constexpr int kMaxRecombineDepth = 16;

// The group's gems still on the board, and how many of them `holder` holds (MatchGroup::ContainsCellCount of
// the live gems, without a list of them).
int32_t LiveCount(const MatchGroup& group) {
  return static_cast<int32_t>(
      std::count_if(group.cells.begin(), group.cells.end(), [](const GemstoneRef& g) { return g.get() != nullptr; }));
}
int32_t SharedLive(const MatchGroup& holder, const MatchGroup& group) {
  int32_t shared = 0;
  for (const GemstoneRef& g : group.cells)
    if (Gemstone* gem = g.get(); gem != nullptr && holder.ContainsCell(gem)) ++shared;
  return shared;
}

bool AnyLockedOrFrozen(const MatchGroup& group) {
  for (const GemstoneRef& ref : group.cells) {
    Gemstone* g = ref.get();
    if (g == nullptr) continue;
    if (g->isLock()) return true;
    if (const CellGridInfo* cell = CellGridManager::GetCellGrid(g->ColumnIndex(), g->RowIndex());
        cell != nullptr && cell->FreezeTime() > 0.0f)
      return true;
  }
  return false;
}

}  // namespace

// ---- searches ----

bool GemManager::CheckMatches(platform::Vector2Int center, int32_t radius, bool excludeFallingItem,
                              Const::GemstoneType gemstoneType) {
  for (size_t i = matchGroupList.size(); i-- > 0;)
    if (matchGroupList[i]->ContainsFixedPosition(center)) return true;
  MatchManager finder;
  std::vector<MatchGroupPtr> groups = finder.FindMatches(center, radius, excludeFallingItem, gemstoneType);
  std::erase_if(groups, [](const MatchGroupPtr& g) { return g == nullptr || g->CellCount == 0; });
  if (groups.empty()) {
    // Most scans find nothing: merging an empty list only counts the pending groups again.
    SyncPendingMatchGroups();
    return false;
  }
  RefreshMatchGroupList(std::move(groups));
  return true;
}

bool GemManager::CheckBoardMatches(Const::GemstoneType type) {
  const int32_t columns = CellGridManager::columnNum;
  const int32_t rows = CellGridManager::rowNum;
  const int32_t radius = (columns % 2 != 0 || rows % 2 != 0) ? 6 : 5;
  return CheckMatches({columns / 2 - 1, rows / 2 - 1}, radius, false, type);
}

void GemManager::GetCheckMatches(Gemstone* gem, int32_t radius) {
  if (gem == nullptr || gem->RowIndex() >= CellGridManager::rowNum) return;
  MatchManager finder;
  RefreshMatchGroupList(finder.FindMatchesByGem(gem, radius, false));
}

void GemManager::RefreshMatchGroupList(std::vector<MatchGroupPtr> groupList) {
  std::vector<MatchGroupPtr> recombined;
  MatchManager finder;
  auto recombine = [&](const MatchGroupPtr& p, const MatchGroupPtr& o) {
    for (const MatchGroupPtr& g : finder.getCombineMatchGroup({p, o}))
      if (g != nullptr && g->CellCount > 0) recombined.push_back(g);
  };
  // Index-based, because the recombined list grows while it is walked.
  for (size_t k = 0; k < groupList.size(); ++k) {
    const MatchGroupPtr o = groupList[k];
    if (o == nullptr || o->CellCount == 0) continue;
    const int32_t oLive = LiveCount(*o);
    bool append = true;
    bool stopped = false;
    for (size_t i = matchGroupList.size(); i-- > 0;) {
      const MatchGroupPtr p = matchGroupList[i];
      if (p->CellCount == 0) {
        matchGroupList.erase(matchGroupList.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      const bool pHigher = p->PatternType > o->PatternType;
      const bool oWins =
          p->PatternType < o->PatternType || (p->PatternType == o->PatternType && o->CellCount > p->CellCount);
      if (pHigher || !oWins) {
        // The pending group is the stronger one: it takes o or merges with it.
        const int32_t shared = SharedLive(*p, *o);
        if (shared < 1) continue;
        if (shared < oLive) {
          recombine(p, o);
          matchGroupList.erase(matchGroupList.begin() + static_cast<std::ptrdiff_t>(i));
        }
        stopped = true;
        break;
      }
      // o is the stronger one.
      const int32_t shared = SharedLive(*o, *p);
      if (shared < 1) continue;
      if (shared < LiveCount(*p)) {
        recombine(p, o);
        matchGroupList.erase(matchGroupList.begin() + static_cast<std::ptrdiff_t>(i));
        stopped = true;
        break;
      }
      matchGroupList[i] = o;
      append = false;
    }
    if (!stopped && append) matchGroupList.push_back(o);
  }
  SyncPendingMatchGroups();
  if (recombined.empty()) return;
  // Recombining converges quickly; a shape rule that kept producing partial overlaps must not recurse
  // without end.
  static int depth = 0;
  if (depth >= kMaxRecombineDepth) {
    platform::Log::Error("match groups kept recombining; the rest are dropped");
    return;
  }
  ++depth;
  RefreshMatchGroupList(std::move(recombined));
  --depth;
}

// ---- resolving ----

void GemManager::ComposeReadyMatch() {
  // Most frames hold no pending group: they return here, before the walk's set-up, which stays out of line.
  if (matchGroupList.empty()) return;
  [this]() __attribute__((noinline)) {
    // Groups that waited for a falling gem of their colour search again once it has landed.
    std::vector<MatchGroupPtr> waited;
    for (const MatchGroupPtr& g : matchGroupList)
      if (g->WaitFallGemstone && g->noFallIn() && !g->HasFallinSameGemstoneAbove()) waited.push_back(g);
    if (!waited.empty()) {
      for (const MatchGroupPtr& g : waited) {
        g->WaitFallGemstone = false;
        Gemstone* first = g->GetCell(0);
        CheckMatches(g->GetCrossPoint(), 3, false, first != nullptr ? first->gemstoneType() : GT::None);
      }
      ComposeReadyMatch();
      return;
    }
    for (size_t i = matchGroupList.size(); i-- > 0;) {
      if (i >= matchGroupList.size()) continue;
      const MatchGroupPtr group = matchGroupList[i];
      auto drop = [&] {
        // The removal may have changed the list; drop this group wherever it is now.
        auto it = std::find(matchGroupList.begin(), matchGroupList.end(), group);
        if (it != matchGroupList.end()) matchGroupList.erase(it);
      };
      if (!group->IsSameType()) {
        platform::Log::Warning("!!!!!!!!!!移除类型不同意的MatchGroup");
        drop();
      } else if (group->isInvalid()) {
        if (!AnyLockedOrFrozen(*group)) drop();
      } else if (group->noFallIn()) {
        if (group->HasFallinSameGemstoneAbove()) {
          group->WaitFallGemstone = true;
        } else if (!group->WaitFallGemstone) {
          drop();
          RemoveMatchGroup(group);
        }
      }
    }
    SyncPendingMatchGroups();
  }();
}

void GemManager::RemoveMatchGroup(const MatchGroupPtr& matchGroup) {
  if (matchGroup == nullptr || matchGroup->PatternType == PT::None || matchGroup->CellCount == 0) return;
  for (const GemstoneRef& g : matchGroup->cells)
    if (g.get() == nullptr) {
      platform::Log::Error("RemoveMatchGroup with empty gemstone");
      return;
    }
  auto& messenger = platform::Messenger::Default();
  // The channels' names, made once.
  static const std::string removeGroup(EventMsg::OnRemoveMathGroup);
  static const std::string killGems(EventMsg::MatchKillGemstone);
  messenger.Publish(removeGroup, matchGroup);
  messenger.Publish(killGems, matchGroup->cells);
  const platform::Vector2Int cross = matchGroup->GetCrossPoint();
  // The group's gems count for the level's collect events under the kind of its first gem.
  DealTheCollectEvent(matchGroup->GetCell(0), matchGroup->CellCount);
  WaitTime(kMatchVibrateDelay, [] { GameVibration::VibratePop(GlobalDefine::ShockBaseValue); });
  // One processor for every group, reset per group: each obstacle takes a group's damage by its own rules.
  matchDamageProcesser->set_DamageType(Const::GemDamageType::Normal);
  matchDamageProcesser->Reset();
  matchDamageProcesser->SetDamageSource(matchGroup->GetCell(0));

  // The gems in their removal order, held weakly; a group holds a handful, so they mostly stay off the heap.
  constexpr size_t kFewGems = 8;
  GemstoneRef fewGems[kFewGems];
  std::vector<GemstoneRef> manyGems;
  std::span<GemstoneRef> gems;
  if (matchGroup->cells.size() <= kFewGems) {
    std::copy(matchGroup->cells.begin(), matchGroup->cells.end(), fewGems);
    gems = std::span<GemstoneRef>(fewGems, matchGroup->cells.size());
  } else {
    manyGems = matchGroup->cells;
    gems = manyGems;
  }
  auto distance = [&cross](const GemstoneRef& g) {
    const float dc = static_cast<float>(g->ColumnIndex() - cross.x);
    const float dr = static_cast<float>(g->RowIndex() - cross.y);
    return std::sqrt(dc * dc + dr * dr);
  };
  // The farthest first, gems at equal distances in the group's order: a stable insertion sort on each gem's
  // distance, worked out once (a group holds a handful of gems).
  std::vector<float>& distances = RemovalDistances();
  distances.clear();
  for (const GemstoneRef& g : gems) distances.push_back(distance(g));
  for (size_t i = 1; i < gems.size(); ++i)
    for (size_t j = i; j > 0 && distances[j] > distances[j - 1]; --j) {
      std::swap(distances[j], distances[j - 1]);
      std::swap(gems[j], gems[j - 1]);
    }
#ifndef NDEBUG
  {
    std::vector<GemstoneRef> rule = matchGroup->cells;
    std::stable_sort(rule.begin(), rule.end(),
                     [&](const GemstoneRef& a, const GemstoneRef& b) { return distance(a) > distance(b); });
    assert(std::equal(rule.begin(), rule.end(), gems.begin(), gems.end()));
  }
#endif
  const platform::Vector2Int target = matchGroup->PatternType == PT::Simple ? matchGroup->GetLeftBottom() : cross;
  const auto order = static_cast<int32_t>(gems.size()) + 9;
  for (size_t i = 0; i < gems.size(); ++i) {
    Gemstone* gem = gems[i].get();
    if (gem == nullptr) continue;
    gem->Event().Invoke(GemstoneEventType::UpdateOrder, order);
    gem->set_matchGroupId(composeMatchGroupIndex);
    gem->set_matchGroupIndex(static_cast<int32_t>(i));
    gem->set_targetPosIndex({static_cast<float>(target.x), static_cast<float>(target.y)});
    gem->set_patternType(matchGroup->PatternType);
    if (gemController_ != nullptr) gemController_->RemoveGemstone(gem, Const::GemDamageType::Normal);
  }
  ++composeMatchGroupIndex;
  // Obstacles next to the gems take the match's damage (the damage processor's rules decide how often).
  if (gemController_ != nullptr) {
    for (const GemstoneRef& ref : gems) {
      Gemstone* gem = ref.get();
      if (gem == nullptr || gem->gemstoneType() == GT::Rocket) continue;
      // A hit may take other neighbours off the board; each is held weakly until its turn (a gem has four
      // sides, so four are held in place).
      Gemstone* found[4];
      const size_t count = gemController_->GetNeighborsInto(gem, found);
      GemstoneRef near[4];
      for (size_t i = 0; i < count; ++i) near[i] = GemstoneRef(found[i]);
      for (const GemstoneRef& held : std::span<const GemstoneRef>(near, count)) {
        Gemstone* neighbour = held.get();
        if (neighbour == nullptr || !neighbour->CanWithNeighborMatchExplode(gem)) continue;
        neighbour->SetGemstoneTriggerInfo(Const::Trigger::NearMatch, gem);
        matchDamageProcesser->ApplyDamage(neighbour, false, false);
        if (Gemstone* still = held.get(); still != nullptr && still->life() > 0) still->ResetTrigger();
      }
    }
  }
  lastSwapMark = 0;
  // The holds are let go first to last.
  for (GemstoneRef& g : gems) g.reset();
}

std::vector<MatchGroupPtr> GemManager::GetWaitMatchGroup() const {
  std::vector<MatchGroupPtr> out;
  for (const MatchGroupPtr& g : matchGroupList)
    if (g->WaitFallGemstone) out.push_back(g);
  return out;
}

bool GemManager::checkIsInPropsGroup(Gemstone* gem) const {
  if (gem == nullptr) return false;
  return std::any_of(matchGroupList.begin(), matchGroupList.end(), [gem](const MatchGroupPtr& g) {
    return g->PatternType >= PT::Plane && !g->isInvalid() && g->ContainsCell(gem);
  });
}

}  // namespace Vantor
