#include "assets/DataManager.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/ColorGridComponent.h"
#include "board/CrusherItemComponent.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace Vantor {

using platform::Format;
using platform::Log;

bool DecLifeStrategy::CanHit(GemstoneDataModel& model) { return model.CanDecLife(); }
bool DecLifeStrategy::CanNeighborHit(GemstoneEntity*, Gemstone*) { return true; }
void DecLifeStrategy::DoBeHit(GemstoneDataModel& model) { model.DecLife(); }

bool LoopHitStrategt::CanHit(GemstoneDataModel&) { return true; }
bool LoopHitStrategt::CanNeighborHit(GemstoneEntity*, Gemstone*) { return true; }
void LoopHitStrategt::DoBeHit(GemstoneDataModel& model) {
  const platform::Ref<Gemstone> piece = CellGridManager::GetGemstoneByInstanceId(model.InstanceId);
  if (!piece) return;
  ++hitCount;
  if (auto* entity = dynamic_cast<GemstoneEntity*>(piece.get()))
    entity->Broadcast(GemstoneEventType::LoopHit, std::to_string(hitCount));
}

bool CrusherHitStrategy::CanHit(GemstoneDataModel& model) { return model.life() >= maxIndex || !hitFlag; }
bool CrusherHitStrategy::CanNeighborHit(GemstoneEntity*, Gemstone*) { return true; }
void CrusherHitStrategy::DoBeHit(GemstoneDataModel& model) {
  if (model.DecLife() && model.life() < maxIndex) hitFlag = true;
}
void CrusherHitStrategy::SetMaxIndex(int32_t max) {
  maxIndex = max;
  currentIndex = max;
}
void CrusherHitStrategy::SetIndexHitFinish(int32_t index) {
  if (index <= 0 || index != currentIndex) {
    Log::Error(Format(BoardTexts::CrusherIndexError, index, currentIndex));
    return;
  }
  currentIndex = index - 1;
  hitFlag = false;
}

bool ColorGridStrategy::CanHit(GemstoneDataModel& model) { return model.CanDecLife(); }
// A piece without a colour grid is never hit by a neighbouring match; one whose grid still has a colour for
// the life after this hit lets the grid judge the match's colour, else its own neighbour-match flag decides.
bool ColorGridStrategy::CanNeighborHit(GemstoneEntity* entity, Gemstone* fromGemstone) {
  if (entity == nullptr) return false;
  const ColorGridComponent* grid = entity->GetEntityComponent<ColorGridComponent>();
  if (grid == nullptr) return false;
  if (grid->CheckLife(entity->life() - 1)) return grid->CanNeighborHit(fromGemstone);
  return entity->CanNeighborMatch();
}
void ColorGridStrategy::DoBeHit(GemstoneDataModel& model) { model.DecLife(); }

namespace {

// The arm tiles of the crystal crusher (1001 to 1004) and of the boxing glove (1010 to 1013).
bool IsCrusherPart(int32_t tiledId) {
  return (tiledId >= 1001 && tiledId <= 1004) || (tiledId >= 1010 && tiledId <= 1013);
}

// A crusher part finds its base through its crusher component; a part without one has no main piece yet.
Gemstone* CrusherMainOf(Gemstone& part) {
  auto* entity = dynamic_cast<GemstoneEntity*>(&part);
  const CrusherItemComponent* crusher =
      entity != nullptr ? entity->GetEntityComponent<CrusherItemComponent>() : nullptr;
  return crusher != nullptr ? crusher->MainGemstone() : nullptr;
}

}  // namespace

Gemstone* HitMainGemstoneStrategy::GetHitTarget(Gemstone& source) {
  GemstoneDataModel& model = source.DataModel();
  if (!initPos) {
    const auto type = model.gemstoneType;
    const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
    const bool excepted = type == Const::GemstoneType::CrystalCrusher || type == Const::GemstoneType::Boxing;
    if (excepted || mechanism == nullptr || !mechanism->HasConnectTiledData(model.tiledId)) {
      Gemstone* main = IsCrusherPart(model.tiledId) ? CrusherMainOf(source) : model.mainGemstone.get();
      if (main == nullptr) return &source;  // no main piece yet: try again on the next hit
      posOffset = main->DataModel().CellPosition() - model.CellPosition();
    } else {
      const auto offset = mechanism->GetConnectTiledOffset(model.tiledId);
      posOffset = platform::Vector2Int(-offset.x, -offset.y);
    }
    initPos = true;
  }
  if (posOffset == platform::Vector2Int::zero()) return &source;
  const platform::Vector2Int cell = model.CellPosition() + posOffset;
  const platform::Ref<Gemstone> main = CellGridManager::GetGemstone(cell.x, cell.y, false, false);
  if (main && typeid(*main.get()) == typeid(source)) return main.get();
  return &source;
}

}  // namespace Vantor
