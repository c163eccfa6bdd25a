/*
 * Holds the one pool object behind a weak handle and looks parked pieces up by tile id. Init has
 * to run first, since Instance only reads the handle; lookups and teardown lean on the QXPool
 * base.
 */
#include "board/GemstonePool.h"

#include "board/Gemstone.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {
// The single pool; reads as null once its object is gone.
platform::Ref<GemstonePool> _instance;
}  // namespace

GemstonePool::GemstonePool()
    : managerTyps{GT::Blue, GT::Green, GT::Orange,      GT::Red,    GT::Pink,    GT::Yellow,
                  GT::Coin, GT::Egg,   GT::CrystalVase, GT::Wennie, GT::Scallop, GT::Bird} {}

void GemstonePool::Init() {
  if (_instance) return;
  auto* object = platform::SceneObject::Create("GemstonePool");
  _instance = object->AddComponent<GemstonePool>();
  platform::DontDestroyOnLoad(object);
}

GemstonePool* GemstonePool::Instance() { return _instance.get(); }

Gemstone* GemstonePool::GetGemstoneByTiledId(int32_t tiledId) {
  QXIPoolObj* cached = GetPoolObjFromCachePool(tiledId);
  if (cached == nullptr) return nullptr;
  auto* piece = dynamic_cast<Gemstone*>(cached);
  // Short-circuiting keeps the null case away from the two calls. A rejected entry is dropped, so
  // the next lookup does not meet it again.
  if (piece == nullptr || !piece->IsAlive() || piece->isDestroying()) {
    RemoveFromCachePool(tiledId, cached);
    return nullptr;
  }
  return piece;
}

bool GemstonePool::IsMgrGemstone(GT type) {
  (void)type;
  return false;
}

void GemstonePool::OnDestroy() {
  QXPool<int32_t>::OnDestroy();
  // A second pool being destroyed must not clear the handle to the current one.
  if (_instance.get() == this) _instance = nullptr;
}

}  // namespace Vantor
