#include "platform/assets/BuiltinResources.h"

#include <map>
#include <system_error>

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/runtime/Application.h"
#include "platform/scene/Template.h"

namespace fs = std::filesystem;

namespace Vantor::platform {
namespace {

struct Store {
  fs::path root;                                                            // empty: the default
  std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;  // looked up only
};

Store& store() {
  static Store instance;
  return instance;
}

}  // namespace

fs::path BuiltinResources::Root() {
  const fs::path& custom = store().root;
  return custom.empty() ? fs::path(Application::streamingAssetsPath()) / kFolderName : custom;
}

void BuiltinResources::SetRoot(fs::path root) {
  store().root = std::move(root);
  UnloadAll();
}

std::optional<std::string> BuiltinResources::Read(std::string_view name, std::initializer_list<const char*> endings) {
  if (!IsSafeRelativePath(name)) {
    Log::Error(Format("Built-in resource name '{0}' is refused: it is no plain path below the resources folder", name));
    return std::nullopt;
  }
  const fs::path root = Root();
  for (const char* ending : endings) {
    const fs::path file = root / (std::string(name) + ending);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) continue;
    std::string error;
    auto text = ReadWholeFile(file, &error);
    if (!text) Log::Error(Format("Built-in resource {0} cannot be read: {1}", name, error));
    return text;
  }
  return std::nullopt;
}

std::optional<std::string> BuiltinResources::LoadText(std::string_view name) {
  return Read(name, {"", ".txt", ".bytes"});
}

const Template* BuiltinResources::LoadTemplate(std::string_view name) {
  Store& s = store();
  if (auto found = s.templates.find(name); found != s.templates.end()) return found->second.get();
  auto text = Read(name, {".prefab"});
  if (!text) return nullptr;
  std::unique_ptr<Template> loaded = Template::Parse(*text, std::string(name));
  if (!loaded) return nullptr;
  const Template* kept = loaded.get();
  s.templates.emplace(std::string(name), std::move(loaded));
  return kept;
}

std::optional<Json> BuiltinResources::LoadScene(std::string_view name) {
  auto text = Read(name, {".scene"});
  if (!text) return std::nullopt;
  return JsonUtils::Parse(*text, Format("built-in scene {0}", name));
}

void BuiltinResources::UnloadAll() { store().templates.clear(); }

}  // namespace Vantor::platform
