/*
 * Holds the process-wide sorting-layer table, where a layer's place in the vector is its draw
 * position and its id is only a key. Load builds a new table aside and swaps it in, so a refused
 * document changes nothing. Each replacement, by Load or Reset, also raises the version by which
 * cached draw orders notice it.
 */
#include "platform/render/SortingLayers.h"

#include "platform/core/Files.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/render/RenderNames.h"

namespace Vantor::platform {
namespace {

// Here ids and positions agree, but a loaded table may list its ids in any order.
std::vector<SortingLayer> BuiltIn() {
  return {{0, RenderNames::DefaultLayer},
          {1, "GemBottom"},
          {2, "GemStone"},
          {3, "GemTop"},
          {4, "InProps"},
          {5, "OutProps"},
          {6, "TipsUI"}};
}

std::vector<SortingLayer>& table() {
  static std::vector<SortingLayer> layers = BuiltIn();
  return layers;
}

uint64_t& versionCounter() {
  static uint64_t version = 0;
  return version;
}

// The pointer is into the live table and must not be kept across a Load or Reset.
const SortingLayer* ById(int32_t id) {
  for (const auto& layer : table())
    if (layer.id == id) return &layer;
  return nullptr;
}

}  // namespace

bool SortingLayers::Load(const nlohmann::json& document, std::string_view context) {
  const std::string where(context);
  if (!document.is_object() || !document.contains("layers") || !document["layers"].is_array()) {
    Log::Error(Format("Sorting layer table {0} has no layer list; the table is unchanged", where));
    return false;
  }
  std::vector<SortingLayer> layers;
  size_t index = 0;
  for (const auto& entry : document["layers"]) {
    const size_t at = index++;
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || entry["name"].empty() ||
        !entry.contains("id") || !entry["id"].is_number_integer()) {
      Log::Error(Format("Sorting layer table {0}: entry {1} needs a name and a whole-number id", where, at));
      continue;
    }
    SortingLayer layer{entry["id"].get<int32_t>(), entry["name"].get<std::string>()};
    bool repeated = false;
    // Compares with the layers accepted so far, so the first of two clashing entries wins and a
    // skipped entry blocks nobody.
    for (const auto& other : layers) repeated = repeated || other.id == layer.id || other.name == layer.name;
    // True when just one of the two holds: "Default" with id 5 is refused, and so is "GemTop" with
    // id 0. Id 0 therefore belongs to Default alone.
    bool badDefault = (layer.name == RenderNames::DefaultLayer) != (layer.id == 0);
    if (repeated || badDefault) {
      Log::Error(Format("Sorting layer table {0}: layer {1} (id {2}) repeats a name or id, or misplaces Default", where,
                        layer.name, layer.id));
      continue;
    }
    layers.push_back(std::move(layer));
  }
  bool hasDefault = false;
  for (const auto& layer : layers) hasDefault = hasDefault || layer.id == 0;
  if (!hasDefault) {
    Log::Warning(Format("Sorting layer table {0} has no Default layer; it is put first", where));
    // Being put first makes Default the bottom layer and moves the others up one position. An
    // empty list ends up as Default alone.
    layers.insert(layers.begin(), SortingLayer{0, RenderNames::DefaultLayer});
  }
  table() = std::move(layers);
  ++versionCounter();
  return true;
}

bool SortingLayers::LoadFile(const std::string& path) {
  const auto text = ReadWholeFile(path);
  if (!text) {
    Log::Error(Format("Sorting layer table {0} cannot be read; the table is unchanged", path));
    return false;
  }
  const auto document = JsonUtils::TryParse(*text);
  if (!document) {
    Log::Error(Format("Sorting layer table {0} is not valid JSON; the table is unchanged", path));
    return false;
  }
  return Load(*document, path);
}

void SortingLayers::Reset() {
  table() = BuiltIn();
  ++versionCounter();
}

uint64_t SortingLayers::version() { return versionCounter(); }

const std::vector<SortingLayer>& SortingLayers::layers() { return table(); }

// Leaves id untouched when the name is unknown; Renderer::set_sortingLayerName relies on this for
// its fallback.
bool SortingLayers::TryGetID(std::string_view name, int32_t& id) {
  for (const auto& layer : table()) {
    if (layer.name == name) {
      id = layer.id;
      return true;
    }
  }
  return false;
}

// A result of 0 does not tell Default from an unknown name; TryGetID does.
int32_t SortingLayers::NameToID(std::string_view name) {
  int32_t id = 0;
  return TryGetID(name, id) ? id : 0;
}

std::string SortingLayers::IDToName(int32_t id) {
  const SortingLayer* layer = ById(id);
  return layer != nullptr ? layer->name : std::string();
}

// With ids 7, 0, 3 in that order, id 3 gives 2, and the unknown id 9 gives 1, the place of
// Default, which need not come first.
int32_t SortingLayers::GetLayerValueFromID(int32_t id) {
  const auto& layers = table();
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].id == id) return int32_t(i);
  for (size_t i = 0; i < layers.size(); ++i)
    if (layers[i].id == 0) return int32_t(i);
  return 0;
}

bool SortingLayers::IsValid(int32_t id) { return ById(id) != nullptr; }

}  // namespace Vantor::platform
