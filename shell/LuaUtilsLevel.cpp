/*
 * Moves level content between the level manager and script tables, and passes small script calls
 * on to board switches, global values and player-data services. A load runs in the level manager
 * first; Hand then reads the result back from that same manager through Fill, writes it into the
 * caller's table and calls the script function. A save goes the other way, from the script table
 * through json arrays to the level editor bridge. The item listeners chain themselves onto hooks
 * held by UserDataManager, so earlier listeners keep running.
 */
#include "shell/LuaUtilsLevel.h"

#include <exception>
#include <memory>

#include <nlohmann/json.hpp>

#include "assets/ConstDataConfig.h"
#include "assets/DataManager.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "assets/LevelManager.h"
#include "online/KLumenSDK.h"
#include "online/UserDataManager.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Vector.h"
#include "platform/runtime/Application.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/IGemServices.h"
#include "play/IUserDataService.h"
#include "play/PlayServices.h"
#include "shell/LuaLevelManagerBridge.h"
#include "shell/ScreenCaptureUtils.h"
#include "shell/ScriptJson.h"

namespace Vantor {

namespace pf = platform;
using nlohmann::json;

namespace {

// The ten layers of one cell in the order the level editor lists them.
constexpr const char* kCellLayers[] = {"grass", "icecream", "curtain", "chain",       "glass",
                                       "jelly", "treasuremap", "fill",  "windupPaint", "bottom"};

// Looks the manager up on every call, so a change of the static override counts from the next call
// on. The result may be null; both loaders test it before they use it.
LevelManager* Manager() {
  return LuaUtilsLevel::levelManager != nullptr ? LuaUtilsLevel::levelManager : LevelManager::Instance();
}

// One json object per cell, in grid order. An empty grid gives an empty array rather than json
// null.
json Cells(const LevelGridRecord& grid) {
  json cells = json::array();
  for (const auto& cell : grid) {
    json record = json::object();
    for (const auto& [key, value] : cell) record[key] = value;
    cells.push_back(std::move(record));
  }
  return cells;
}

// Json object keys have to be strings, so an entry 12 -> 3 becomes "12": 3.
template <typename Map>
json IntMap(const Map& map) {
  json out = json::object();
  for (const auto& [key, value] : map) out[std::to_string(key)] = value;
  return out;
}

// Fills the level table from the loaded level; `withTargets` false leaves "targetData" empty.
void Fill(pf::ScriptState& state, const LevelManager& manager, const pf::ScriptTable& data, bool withTargets) {
  const GridPoint size = manager.getGridSize();
  data.Set("gridSize", pf::Vector2Int(size.x, size.y));

  json predefined = json::array();
  for (const auto& column : manager.getPredefinedData()) predefined.push_back(column);
  data.Set("predefinedData", JsonToScriptTable(state, predefined));

  // Two levels deep: the set's name, then each key of that set with its values.
  json sets = json::object();
  for (const auto& [name, set] : manager.getSetData()) {
    json record = json::object();
    for (const auto& [key, values] : set) record[key] = values;
    sets[name] = std::move(record);
  }
  data.Set("setData", JsonToScriptTable(state, sets));
  data.Set("getGridData", JsonToScriptTable(state, Cells(manager.getGridData())));
  data.Set("moveNum", manager.getMoveNum());
  // The key is written in both cases, so a script that reads "targetData" finds a table there even
  // when it is empty.
  data.Set("targetData", JsonToScriptTable(state, withTargets ? IntMap(manager.getTargetData()) : json::object()));

  // Without paint data the key is not touched at all, so a value the caller's table already had
  // under "windupPainData" stays.
  if (const auto paints = manager.getWindupPaintData()) {
    json list = json::array();
    for (const auto& paint : *paints) {
      json record = json::object();
      for (const auto& [key, value] : paint) record[key] = value;
      list.push_back(std::move(record));
    }
    data.Set("windupPainData", JsonToScriptTable(state, list));
  }
  // Keyed by the tile id of the item each ratio gives.
  data.Set("giftRatios", JsonToScriptTable(state, IntMap(manager.getGiftChestRation())));
  data.Set("wheelRatios", JsonToScriptTable(state, IntMap(manager.getWheelRation())));
  // The local keeps the list alive while the bridge reads it through a plain pointer; null stands
  // for a level without such data.
  const auto doors = manager.GetSafeDataList();
  data.Set("safeData", LuaLevelManagerBridge::GetLuaSaveDataTable(state, doors ? &*doors : nullptr));
  data.Set("luckyLockerReward", manager.GetLuckLockerReward());
}

// The common second half of both loaders. `loaded` is the outcome of a load that has already run,
// and `what` only names the caller in the log.
bool Hand(pf::ScriptState& state, const char* what, bool loaded, const pf::ScriptFunction& fun,
          const pf::ScriptTable& data, bool withTargets) {
  try {
    LevelManager* manager = Manager();
    // On this path the table is left untouched, and true means the outcome was dealt with, not
    // that a level is there.
    if (!loaded) {
      if (IGemServices* services = PlayServices::Resolve<IGemServices>()) services->GameState(-1);
      return true;
    }
    Fill(state, *manager, data, withTargets);
    // With a dead function the table is still filled and the result is still true.
    if (fun.IsAlive()) fun.Call(data);
    return true;
  } catch (const std::exception& e) {
    // Fill writes key by key, so entries set before the exception remain in the caller's table.
    pf::Log::Error(pf::Format("{0} failed: {1}", what, e.what()));
    return false;
  }
}

}  // namespace

bool LuaUtilsLevel::getLevelData(pf::ScriptState& state, const std::string& level, const pf::ScriptFunction& fun,
                                 const pf::ScriptTable& data) {
  LevelManager* manager = Manager();
  if (manager == nullptr) {
    pf::Log::Error("getLevelData failed: there is no level manager");
    return false;
  }
  // The load runs while the arguments are evaluated, so the manager already holds the new level
  // when Hand starts to read it. That is also why the null test has to come first.
  return Hand(state, "getLevelData", manager->loadLevelData(std::string_view(level)), fun, data, true);
}

bool LuaUtilsLevel::getLevelTempData(pf::ScriptState& state, const pf::ScriptFunction& fun,
                                     const pf::ScriptTable& data) {
  LevelManager* manager = Manager();
  if (manager == nullptr) {
    pf::Log::Error("getLevelTempData failed: there is no level manager");
    return false;
  }
  return Hand(state, "getLevelTempData", manager->loadLevelTempData(), fun, data, false);
}

bool LuaUtilsLevel::saveLevelData(const std::string& level, const pf::ScriptTable& data) {
  // A dead table turns into json null with size 0 x 0. The bridge is still called with empty
  // lists, and its answer decides the result.
  const json table = data.IsAlive() ? ScriptTableToJson(data) : json();
  const int64_t width = data.IsAlive() ? data.Get<int64_t>("GridWidth") : 0;
  const int64_t height = data.IsAlive() ? data.Get<int64_t>("GridHeight") : 0;
  json items = json::array();
  json cells = json::array();
  if (table.is_object()) {
    const auto grid = table.find("GridData");
    if (grid != table.end() && grid->is_array()) {
      for (const json& cell : *grid) {
        // A cell that is not an object still adds an entry to both lists, so index i in `items`
        // and `cells` stays the cell at index i of "GridData". A cell with tiledId 5 and grass 1
        // gives item 5 and a layer record with grass 1 and 0 for the other nine.
        const bool record = cell.is_object();
        const auto id = record ? cell.find("tiledId") : cell.end();
        // The number test comes before get because get<int64_t> throws on a string; a missing or
        // non-numeric id becomes 0.
        items.push_back(record && id != cell.end() && id->is_number() ? id->get<int64_t>() : 0);
        json layers = json::object();
        for (const char* layer : kCellLayers) {
          const auto value = record ? cell.find(layer) : cell.end();
          layers[layer] = record && value != cell.end() && value->is_number() ? value->get<int64_t>() : 0;
        }
        cells.push_back(std::move(layers));
      }
    }
  }
  // Height goes into the upper 32 bits and width into the lower 32. Width 9 and height 10 give 10
  // * 4294967296 + 9 = 42949672969. The masks keep a negative width from spilling into the height
  // half.
  const auto packed = static_cast<int64_t>((static_cast<uint64_t>(height & 0xFFFFFFFF) << 32) |
                                           static_cast<uint64_t>(width & 0xFFFFFFFF));
  const bool saved = LuaLevelManagerBridge::saveLevelData(level, items, cells, packed, table);
  // Runs whether or not the bridge saved, and after it, so the bridge still sees the former
  // current level.
  if (LevelManager* manager = Manager()) manager->set_currentLevel(0);
  return saved;
}

// Without the configuration the level number maps to itself.
int32_t LuaUtilsLevel::GetRealLevel(int32_t level) {
  const ConstDataConfig* config = DataManager::Instance().ConstDataConfig();
  return config != nullptr ? config->GetRealLevel(level) : level;
}

void LuaUtilsLevel::SetSuperBallEnable(bool on) { GemController::SuperBallEnable = on; }
bool LuaUtilsLevel::IsSuperBallEnable() { return GemController::SuperBallEnable; }
void LuaUtilsLevel::SetSuperPlaneEnable(bool on) { GemController::SuperPlaneEnable = on; }
bool LuaUtilsLevel::IsSuperPlaneEnable() { return GemController::SuperPlaneEnable; }
void LuaUtilsLevel::SetShockBaseValue(int64_t value) { GlobalDefine::ShockBaseValue = value; }

// Both bounds are stored as given; GetTestAddRation returns them in the same order, min first.
void LuaUtilsLevel::SetTestAddRation(int32_t min, int32_t max) {
  GlobalDefine::addRationMin = min;
  GlobalDefine::addRationMax = max;
}

std::pair<int32_t, int32_t> LuaUtilsLevel::GetTestAddRation() {
  return {GlobalDefine::addRationMin, GlobalDefine::addRationMax};
}

void LuaUtilsLevel::SetGuideEnable(bool on) {
  Global::GuideEnable = on;
  pf::Log::Info(on ? "新手引导On" : "新手引导Off");
}

bool LuaUtilsLevel::IsShowGemDisplay() { return Global::ShowGemDisplay; }

// Without a registered service the value is dropped, not kept for later.
void LuaUtilsLevel::SetCurrentKinsLevel(int32_t level) {
  if (IUserDataService* service = PlayServices::Resolve<IUserDataService>()) service->SetKingsLevel(level);
}

void LuaUtilsLevel::SetLightingEventStartTime(const std::string& time) {
  if (IUserDataService* service = PlayServices::Resolve<IUserDataService>()) service->SetLightingEventStartTime(time);
}

// The function is looked up once, here. Giving the table another OnItemUpdate afterwards does not
// change what is called.
void LuaUtilsLevel::AddItemUpdateDelegate(const pf::ScriptTable& owner) {
  const auto handler = owner.IsAlive() ? owner.TryGet<pf::ScriptFunction>("OnItemUpdate") : std::nullopt;
  if (!handler || !handler->IsAlive()) return;
  // The former hook moves into the new one and runs first, so listeners A, B and C added in that
  // order are called in that order. Adding one table twice calls its function twice per change.
  auto before = std::move(UserDataManager::OnItemUpdate);
  UserDataManager::OnItemUpdate = [before, handler = *handler](int32_t id, int32_t count) {
    if (before) before(id, count);
    handler.Call(id, count);
  };
}

// Works as AddItemUpdateDelegate does, on a separate hook with a 64-bit end time, so the two
// chains never mix.
void LuaUtilsLevel::AddUnlimitItemUpdateDelegate(const pf::ScriptTable& owner) {
  const auto handler = owner.IsAlive() ? owner.TryGet<pf::ScriptFunction>("OnUnlimitItemUpdate") : std::nullopt;
  if (!handler || !handler->IsAlive()) return;
  auto before = std::move(UserDataManager::OnUnlimitItemUpdate);
  UserDataManager::OnUnlimitItemUpdate = [before, handler = *handler](int32_t id, int64_t endTime) {
    if (before) before(id, endTime);
    handler.Call(id, endTime);
  };
}

std::string LuaUtilsLevel::CapturePath(int32_t level) {
  return pf::Application::dataPath() + "/CaptureRM/" + std::to_string(level) + ".png";
}

// The texture folder is read at the moment of the call, so it has to be set before the first
// capture.
void LuaUtilsLevel::CaptureLevelScreen(int32_t level, std::function<void()> callback) {
  ScreenCaptureUtils::ScreenCapture(CapturePath(level), captureTextureFolder, std::move(callback));
}

// The count goes up before the ad is shown, and only if one is available at that moment. Without a
// gem manager nothing is counted, but the ad is still requested.
void LuaUtilsLevel::ShowRewardAd(const std::string& adKey) {
  kLumenSDK::KLumenSDK& sdk = *kLumenSDK::KLumenSDK::Instance();
  if (sdk.IsRewardAdAvailable())
    if (GemManager* manager = GemManager::Instance()) manager->GetGemResult().AddRewardAdCount();
  sdk.ShowRewardAd(adKey);
}

}  // namespace Vantor
