#include "assets/DataManager.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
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
// The colour cells come with the component-built items; until a kind brings them, no colour grid answers
// and a neighbouring match does not count.
bool ColorGridStrategy::CanNeighborHit(GemstoneEntity* entity, Gemstone*) {
  return entity != nullptr && entity->CanNeighborMatch();
}
void ColorGridStrategy::DoBeHit(GemstoneDataModel& model) { model.DecLife(); }

Gemstone* HitMainGemstoneStrategy::GetHitTarget(Gemstone& source) {
  GemstoneDataModel& model = source.DataModel();
  if (!initPos) {
    const auto type = model.gemstoneType;
    const MechanismDataConfig* mechanism = DataManager::Instance().MechanismDataConfig();
    const bool excepted = type == Const::GemstoneType::CrystalCrusher || type == Const::GemstoneType::Boxing;
    if (excepted || mechanism == nullptr || !mechanism->HasConnectTiledData(model.tiledId)) {
      Gemstone* main = model.mainGemstone.get();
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
