#include "specials/GemDamageProcesser.h"

#include <utility>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/DamageParams.h"
#include "board/GemDamageConfig.h"
#include "board/Gemstone.h"
#include "play/GemController.h"
#include "play/GemManager.h"

namespace Vantor {

using GridType = Const::GemDamageGridType;

namespace {

bool HasLiveWindupPaint(const Gemstone& gemstone) {
  const CellGridInfo* cell = CellGridManager::GetCellGrid(gemstone.ColumnIndex(), gemstone.RowIndex());
  if (cell == nullptr) return false;
  const Gemstone* paint = cell->windupPaint.get();
  return paint != nullptr && !paint->isDispose();
}

}  // namespace

void GemDamageProcesser::SetDamageSource(Gemstone* source) {
  damageSource = GemstoneRef(source);
  damageSourceId = -1;
  damageSourcePosition = {-1, -1};
}

void GemDamageProcesser::SetDamageSource(int32_t id, platform::Vector2Int pos) {
  damageSource = GemstoneRef();
  damageSourceId = id;
  damageSourcePosition = pos;
}

void GemDamageProcesser::Reset() {
  damagedGemstone.clear();
  damagedGrid.clear();
}

void GemDamageProcesser::ClearTargetData() { Reset(); }

int32_t GemDamageProcesser::GridKey(int32_t column, int32_t row) { return column + row * CellGridManager::columnNum; }

bool GemDamageProcesser::ApplyDamage(Gemstone* gemstone, bool killNeighbor, bool expandJelly) {
  if (gemstone == nullptr) return false;
  // A live wind-up paint shields everything in its cell, itself included.
  if (HasLiveWindupPaint(*gemstone)) return false;
  Gemstone* main = gemstone->GetMainGemstone();
  if (main == nullptr) return false;
  if (main != gemstone) main->SetTriggerInfo(gemstone->DataModel().triggerInfo);
  bool deduplicateByPiece = true;
  if (const GemDamageConfig* config = main->DamageConfig()) {
    const GemDamageTypeConfig* entry = config->GetTypeConfig(damageType);
    if (entry == nullptr) return false;  // immune: nothing recorded, another kind of damage may still hit it
    if (entry->GridType == GridType::Grid) {
      // Each reached cell counts once: the key is the reached cell's, not the main cell's.
      const int32_t key = GridKey(gemstone->ColumnIndex(), gemstone->RowIndex());
      if (!damagedGrid.insert(key).second) return false;
      if (main != gemstone) main->SetTriggerInfo(gemstone->DataModel().triggerInfo);
      deduplicateByPiece = false;
    } else if (entry->GridType == GridType::None) {
      deduplicateByPiece = false;
    }
  }
  if (deduplicateByPiece && !damagedGemstone.insert(main->InstanceId()).second) return false;
  DamageParams params = DamageParams::Default();
  params.SourceGemstone = damageSource;
  params.SourceId = damageSourceId;
  params.SourcePosition = damageSourcePosition;
  params.DamageType = damageType;
  params.ExpandJelly = expandJelly;
  params.KillNeighbors = killNeighbor;
  GemManager* manager = GemManager::Instance();
  return manager != nullptr && manager->RemoveSelectGemstone(main, params);
}

void GemDamageProcesser::ApplyDamage(const std::vector<Gemstone*>& gemstoneList, bool killNeighbor, bool expandJelly) {
  // The hits may take pieces of the list and their neighbours off the board: everything is held weakly.
  std::vector<GemstoneRef> pieces(gemstoneList.begin(), gemstoneList.end());
  // Each neighbouring target with the matched gems next to it, in the order first met.
  std::vector<std::pair<GemstoneRef, std::vector<GemstoneRef>>> neighbours;
  GemController* board = GemController::Instance();
  for (const GemstoneRef& ref : pieces) {
    Gemstone* gem = ref.get();
    if (gem == nullptr) continue;
    ApplyDamage(gem, killNeighbor, expandJelly);
    if (!killNeighbor || board == nullptr || ref.get() == nullptr) continue;
    for (Gemstone* neighbour : board->GetNeighbors(gem)) {
      Gemstone* main = neighbour->GetMainGemstone();
      if (main == nullptr || !main->AutoRunCanWithNeighborMatchExplode(gem)) continue;
      // A machine that counts every reached cell is hit once per neighbouring cell, other pieces once.
      const GemDamageConfig* config = main->DamageConfig();
      const GemDamageTypeConfig* entry = config != nullptr ? config->GetTypeConfig(damageType) : nullptr;
      Gemstone* key = entry != nullptr && entry->GridType == GridType::Grid ? neighbour : main;
      auto found = neighbours.begin();
      while (found != neighbours.end() && found->first.get() != key) ++found;
      if (found == neighbours.end()) found = neighbours.insert(neighbours.end(), {GemstoneRef(key), {}});
      found->second.emplace_back(gem);
    }
  }
  for (const auto& [target, sources] : neighbours) {
    std::vector<Gemstone*> live;
    for (const GemstoneRef& source : sources)
      if (Gemstone* gem = source.get()) live.push_back(gem);
    ApplyNeighborDamage(target.get(), live);
  }
}

void GemDamageProcesser::ApplyNeighborDamage(Gemstone* target, const std::vector<Gemstone*>& sourceGemstoneList) {
  if (target == nullptr || sourceGemstoneList.empty()) return;
  // Neighbour damage is match damage: the Normal entry decides, whatever this processor's own type.
  if (const GemDamageConfig* config = target->DamageConfig()) {
    const GemDamageTypeConfig* entry = config->GetTypeConfig(Const::GemDamageType::Normal);
    if (entry == nullptr || entry->GridType == GridType::None) return;
    if (entry->GridType == GridType::Color) {
      // One hit per colour of the matched gems, in the order the colours were first seen; nothing recorded.
      std::vector<Const::GemstoneType> seen;
      std::vector<GemstoneRef> kept;
      for (Gemstone* gem : sourceGemstoneList) {
        if (gem == nullptr || !gem->isNormal()) continue;
        bool known = false;
        for (Const::GemstoneType type : seen) known = known || type == gem->gemstoneType();
        if (known) continue;
        seen.push_back(gem->gemstoneType());
        kept.emplace_back(gem);
      }
      GemstoneRef held(target);
      for (const GemstoneRef& gem : kept) {
        Gemstone* still = held.get();
        if (still == nullptr) return;
        if (Gemstone* from = gem.get()) still->DisposeByNeighbor(from);
      }
      return;
    }
  }
  if (!damagedGemstone.insert(target->InstanceId()).second) return;
  target->DisposeByNeighbor(sourceGemstoneList.front());
}

bool GemDamageProcesser::ApplyItemDamage(Gemstone* gemstone) {
  if (gemstone == nullptr) return false;
  Gemstone* main = gemstone->GetMainGemstone();
  if (main == nullptr) return false;
  if (const GemDamageConfig* config = main->DamageConfig();
      config != nullptr && config->GetTypeConfig(Const::GemDamageType::Item) == nullptr)
    return false;
  GemController* board = GemController::Instance();
  return board != nullptr && board->RemoveGemstone(main, Const::GemDamageType::Item);
}

}  // namespace Vantor
