/*
 * Builds a plain piece from a tile id and offers that builder to the piece factory under one kind
 * name. The builder sets the config first, then adds hit strategies only where the piece has none.
 */
#include "play/BasicItemModel.h"

#include <memory>

#include "board/Gemstone.h"
#include "board/GemstoneConfig.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneModelFactory.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

namespace {

constexpr const char* kItemModel = "ItemModel";

// Relies on the colours lying unbroken from Blue to Yellow in the enum; both ends count as
// colours.
bool IsColourType(Const::GemstoneType type) {
  const auto n = static_cast<int32_t>(type);
  return n >= static_cast<int32_t>(Const::GemstoneType::Blue) && n <= static_cast<int32_t>(Const::GemstoneType::Yellow);
}

Gemstone* BuildBasicItemModel(platform::SceneObject& object, int32_t tiledId, int32_t, int32_t) {
  auto* piece = object.AddComponent<Gemstone>();
  piece->DataModel().SetGemstoneConfig(GemstoneConfigManager::GetConfigByTiledId(tiledId));
  if (IsColourType(piece->gemstoneType())) piece->set_isNormal(true);
  if (!piece->hitTargetStrategy) piece->hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  if (piece->GetHitStrategy() == nullptr) piece->DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  return piece;
}

}  // namespace

void RegisterBasicItemModel() {
  // An earlier registration under this name stays in place, so a second call changes nothing.
  if (GemstoneModelFactory::IsItemModelRegistered(kItemModel)) return;
  GemstoneModelFactory::RegisterItemModel(kItemModel, &BuildBasicItemModel);
}

}  // namespace Vantor
