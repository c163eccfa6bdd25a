/*
 * Makes a typed asset object from raw bytes, through a registered factory or else the built-in
 * Default. Create is the single way in: it picks the maker, turns exceptions and logged loader
 * errors into one error text, and names an unnamed result after its file. The registered factories
 * sit in one process-wide map that Register and Reset change.
 */
#include "platform/assets/AssetFactory.h"

#include <map>

#include "platform/assets/DocumentAsset.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/scene/Template.h"

namespace Vantor::platform {
namespace {

std::string FileStem(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  // Only the last extension goes: "ui/icon.sprite.png" gives "icon.sprite". A name whose only dot
  // comes first, such as ".config", stays whole.
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

std::map<AssetType, AssetFactory::Factory>& factories() {
  // Built on first use, so a factory registered during static initialisation already finds a
  // constructed map.
  static std::map<AssetType, AssetFactory::Factory> instance;
  return instance;
}

std::unique_ptr<Object> Default(const AssetInfo& info, std::vector<uint8_t> bytes, std::string& error) {
  switch (info.assetType) {
    case AssetType::Text:
    case AssetType::Unknown: return std::make_unique<TextAsset>(std::move(bytes));
    case AssetType::Template: {
      const std::string text(bytes.begin(), bytes.end());
      auto made = Template::Parse(text, FileStem(info.assetPath));
      if (!made) error = Format("The template {0} is no object document", info.assetPath);
      return made;
    }
    default: {
      // The text is parsed before the bytes are moved into the asset. Bytes that are not JSON give
      // a null document, which is an error for a scene only; other types still get their raw
      // bytes.
      nlohmann::json document =
          JsonUtils::TryParse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))
              .value_or(nullptr);
      if (info.assetType == AssetType::Scene && !document.is_object()) {
        error = Format("The scene {0} is no scene document", info.assetPath);
        return nullptr;
      }
      return std::make_unique<DocumentAsset>(info.assetType, std::move(document), std::move(bytes));
    }
  }
}

}  // namespace

void AssetFactory::Register(AssetType type, Factory factory) { factories()[type] = std::move(factory); }

void AssetFactory::Reset(AssetType type) { factories().erase(type); }

std::unique_ptr<Object> AssetFactory::Create(const AssetInfo& info, std::vector<uint8_t> bytes, std::string& error) {
  std::unique_ptr<Object> made;
  auto found = factories().find(info.assetType);
  // A loader that throws on a broken document fails this one asset; nothing leaves the asset system.
  // What a failing loader logs becomes the reason of the one failure the load reports.
  LogErrorHold loaderErrors;
  bool threw = false;
  try {
    made = found != factories().end() ? found->second(info, std::move(bytes), error)
                                      : Default(info, std::move(bytes), error);
  } catch (const std::exception& failure) {
    error = Format("The asset {0} is broken: {1}", info.assetPath, std::string(failure.what()));
    made.reset();
    threw = true;
  }
  if (made) {
    loaderErrors.Release();  // a loader that got through logs what it skipped as it is
  } else if (!loaderErrors.texts().empty()) {
    // The logged texts come first and the exception text follows. For a loader that returned null
    // without throwing, the logged texts replace whatever it put in error.
    error = loaderErrors.Joined() + (threw ? "; " + error : std::string());
  }
  if (!made && error.empty()) error = Format("The asset {0} could not be made", info.assetPath);
  if (!made) return nullptr;
  if (made->name().empty()) made->set_name(FileStem(info.assetPath));
  return made;
}

}  // namespace Vantor::platform
