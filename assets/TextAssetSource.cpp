#include "assets/TextAssetSource.h"

#include "assets/GameResourceManager.h"
#include "platform/assets/TextAsset.h"

namespace Vantor {

std::optional<std::vector<uint8_t>> LoadTextAssetBytes(const std::string& location) {
  GameResourceManager* facade = GameResourceManager::instance();
  // Asked first, so that a table or level the content lacks is not logged as a bad key as well.
  if (!facade->IsVaildResourceKey(location)) return std::nullopt;
  std::shared_ptr<pf::AssetHandle> handle = facade->LoadAssetAsync<pf::TextAsset>(location);
  if (!handle) return std::nullopt;
  std::optional<std::vector<uint8_t>> bytes;
  if (const auto* asset = handle->GetAssetObject<pf::TextAsset>()) bytes = asset->bytes();
  handle->Release();
  return bytes;
}

}  // namespace Vantor
