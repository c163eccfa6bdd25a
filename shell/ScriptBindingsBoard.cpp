// The board, its pieces and cells, the level's result, the shared constants and the automatic player as the
// scripts see them. Pieces are engine objects (a destroyed one reads nil); the board, cells, data models and
// buses are borrowed from the level and valid while it runs. Enumerations travel as their numbers.
#include <optional>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "autoplay/GameAutoRun.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEvent.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "platform/core/Format.h"
#include "platform/core/Listener.h"
#include "platform/core/Log.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemResult.h"
#include "presentation/BaseDisplayModel.h"
#include "shell/ScriptBindingHandles.h"
#include "shell/ScriptBindings.h"

namespace Vantor {

namespace pf = platform;

namespace {

using script_handles::AutoRun;
using script_handles::Board;
using script_handles::Cell;
using script_handles::CellOf;
using script_handles::PieceData;
using script_handles::PieceEvent;
using script_handles::PieceView;
using script_handles::Result;
using script_handles::Via;
using script_handles::ViaSet;

// Works only where an alias `E` names the enumeration being bound. The list's second column goes
// unused: an entry (A, 3) becomes .Value("A", E::A), so the number scripts see comes from the
// enumeration itself.
#define VANTOR_BIND_CONST_VALUE(name, value) .Value(#name, E::name)

void BindConst(pf::ScriptRegistry& registry) {
  registry.Class<Const>("Const")
      .StaticProperty("gemRunRate", &Const::gemRunRate)
      .StaticProperty("FrameTime", &Const::FrameTime)
      .StaticProperty("WindowShadesDecLifeTime", &Const::WindowShadesDecLifeTime)
      .StaticProperty("RefriMachineDecLifeTime", &Const::RefriMachineDecLifeTime);
  // Every enumeration from its one list of names and numbers.
#define VANTOR_BIND_CONST_ENUM(Name, LIST)                          \
  {                                                                 \
    using E = Const::Name;                                          \
    registry.Enum<E>("Const." #Name) LIST(VANTOR_BIND_CONST_VALUE); \
  }
  // The list macro is passed by name and expanded with the value macro, so this line becomes
  // registry.Enum<Const::GameWinType>("Const.GameWinType") followed by a chain of .Value calls.
  // The braces give each expansion its own scope, which lets `E` be declared again on the next
  // line. A list paired with the wrong enumeration stops compiling as soon as it has a name that
  // enumeration lacks.
  VANTOR_BIND_CONST_ENUM(GameWinType, VANTOR_CONST_GAME_WIN_TYPE)
  VANTOR_BIND_CONST_ENUM(GameState, VANTOR_CONST_GAME_STATE)
  VANTOR_BIND_CONST_ENUM(GameType, VANTOR_CONST_GAME_TYPE)
  VANTOR_BIND_CONST_ENUM(GameRunType, VANTOR_CONST_GAME_RUN_TYPE)
  VANTOR_BIND_CONST_ENUM(OverState, VANTOR_CONST_OVER_STATE)
  VANTOR_BIND_CONST_ENUM(tokenType, VANTOR_CONST_TOKEN_TYPE)
  VANTOR_BIND_CONST_ENUM(SwipeType, VANTOR_CONST_SWIPE_TYPE)
  VANTOR_BIND_CONST_ENUM(PatternType, VANTOR_CONST_PATTERN_TYPE)
  VANTOR_BIND_CONST_ENUM(DirectionType, VANTOR_CONST_DIRECTION_TYPE)
  VANTOR_BIND_CONST_ENUM(Direction, VANTOR_CONST_DIRECTION)
  VANTOR_BIND_CONST_ENUM(MatchType, VANTOR_CONST_MATCH_TYPE)
  VANTOR_BIND_CONST_ENUM(ComboType, VANTOR_CONST_COMBO_TYPE)
  VANTOR_BIND_CONST_ENUM(Trigger, VANTOR_CONST_TRIGGER)
  VANTOR_BIND_CONST_ENUM(GemstoneType, VANTOR_CONST_GEMSTONE_TYPE)
  VANTOR_BIND_CONST_ENUM(TiledId, VANTOR_CONST_TILED_ID)
  VANTOR_BIND_CONST_ENUM(GemCollectType, VANTOR_CONST_GEM_COLLECT_TYPE)
  VANTOR_BIND_CONST_ENUM(PropsId, VANTOR_CONST_PROPS_ID)
  VANTOR_BIND_CONST_ENUM(RewardTarget, VANTOR_CONST_REWARD_TARGET)
  VANTOR_BIND_CONST_ENUM(GemDamageType, VANTOR_CONST_GEM_DAMAGE_TYPE)
  VANTOR_BIND_CONST_ENUM(GemDamageGridType, VANTOR_CONST_GEM_DAMAGE_GRID_TYPE)
  VANTOR_BIND_CONST_ENUM(GridFreezeType, VANTOR_CONST_GRID_FREEZE_TYPE)
  VANTOR_BIND_CONST_ENUM(ItemGeneralType, VANTOR_CONST_ITEM_GENERAL_TYPE)
  VANTOR_BIND_CONST_ENUM(ColorType, VANTOR_CONST_COLOR_TYPE)
#undef VANTOR_BIND_CONST_ENUM

  registry.Enum<HitStrategyType>("HitStrategyType")
      .Value("None", HitStrategyType::None)
      .Value("DecLife", HitStrategyType::DecLife)
      .Value("LoopHit", HitStrategyType::LoopHit)
      .Value("Crusher", HitStrategyType::Crusher)
      .Value("ColorGrid", HitStrategyType::ColorGrid);
  // Bound by hand, name by name, like HitStrategyType above: an enumerator added to either of the
  // two reaches the scripts only when a line is added here as well.
  registry.Enum<HitTargetStrategyType>("HitTargetStrategyType")
      .Value("None", HitTargetStrategyType::None)
      .Value("HitSelf", HitTargetStrategyType::HitSelf)
      .Value("HitMainGemstone", HitTargetStrategyType::HitMainGemstone);
}

// A script listener on a piece's bus takes the shape the name already has among the ones a script can
// carry (none, a whole number, a number, a flag, a text). The key returned removes it again.
constexpr const char* kUnknownEventShape =
    "GemstoneEvent.AddEventListener: \"{0}\" has no listener yet; say its shape (none, int, number, bool, text)";

// One counter serves the listeners of all buses and names, so a key never stands for two script
// listeners. It is raised before use: the first key is 1, which leaves 0 free as the answer for
// "not added".
int64_t& NextEventKey() {
  static int64_t key = 0;
  return key;
}

// Adds the handler under one shape, given by Args: an empty pack means an event without a value.
// When the name already has another shape it returns false before touching the bus, so the caller
// can go on to the next shape with the same key.
template <typename... Args>
bool TryListen(GemstoneEvent& bus, const std::string& name, const pf::ScriptFunction& handler, int64_t key) {
  if (!bus.AcceptsShape<Args...>(name)) return false;
  // The listener's identity is the bus address plus a text such as "script.7" for key 7, which
  // Unlisten must build in exactly the same way. The handler is captured by value because the
  // listener outlives this call.
  bus.AddEventListener<Args...>(name,
                                pf::Listener<void(Args...)>(pf::ListenerKey(&bus, "script." + std::to_string(key)),
                                                            [handler](Args... values) { handler.Call(values...); }));
  return true;
}

template <typename... Args>
void Unlisten(GemstoneEvent& bus, const std::string& name, int64_t key) {
  bus.RemoveEventListener<Args...>(
      name, pf::Listener<void(Args...)>(pf::ListenerKey(&bus, "script." + std::to_string(key)), [](Args...) {}));
}

void BindEvents(pf::ScriptRegistry& registry) {
  registry.Class<PieceEvent>("GemstoneEvent")
      .Method("AddEventListener",
              [](const PieceEvent& handle_bus, const std::string& name, pf::ScriptFunction handler,
                 std::optional<std::string> shape) -> int64_t {
                // Resolved before anything else, so a bus whose piece is gone raises the script
                // error even when the handler is dead too. The reference is used within this call
                // and not kept; the same holds for the other lambdas below that call Target().
                GemstoneEvent& bus = handle_bus.Target();
                if (!handler.IsAlive()) return 0;
                // The number is spent even when the listener is refused further down, so keys may
                // have gaps: with the counter at 4, a refused call uses up 5 and the next accepted
                // one returns 6.
                const int64_t key = ++NextEventKey();
                // A name nobody listens to yet would take the script's shape for good and turn away the
                // piece's own listeners of another: such a name needs the shape said ("none", "int",
                // "number", "bool", "text").
                const bool known = !(bus.AcceptsShape<>(name) && bus.AcceptsShape<int32_t>(name));
                // A name with a settled shape cannot accept both no value and a whole number, so
                // accepting both marks it as new. A name settled as a float accepts neither, which
                // makes `known` true as well. Only a new name without a stated shape is turned
                // away here.
                if (!known && !shape) {
                  pf::Log::Error(pf::Format(kUnknownEventShape, name));
                  return 0;
                }
                const std::string said = shape.value_or(std::string());
                // No stated shape means the name is already known, and trying the shapes in turn
                // finds the one it has.
                const bool any = said.empty();
                // The || chain stops at the first shape that takes the handler, so at most one
                // listener is added. For a name settled as a float and no stated shape, none and
                // int are refused, number adds the listener and returns the key, and bool and text
                // are not tried. With "int" stated for that same name, only int is tried and the
                // call falls through to 0.
                if (((any || said == "none") && TryListen<>(bus, name, handler, key)) ||
                    ((any || said == "int") && TryListen<int32_t>(bus, name, handler, key)) ||
                    ((any || said == "number") && TryListen<float>(bus, name, handler, key)) ||
                    ((any || said == "bool") && TryListen<bool>(bus, name, handler, key)) ||
                    ((any || said == "text") && TryListen<std::string>(bus, name, handler, key)))
                  return key;
                // Reached when the stated shape differs from the one the name has, when the shape
                // word is not one of the five, or when the name's own shape is outside them.
                // Nothing is logged in these cases; the script learns it from the 0.
                return 0;
              })
      .Method("RemoveEventListener",
              [](const PieceEvent& handle_bus, const std::string& name, int64_t key) {
                GemstoneEvent& bus = handle_bus.Target();
                // The script passes only the key, not the shape, so removal is tried for all five.
                // Keys are unique, so at most one of these calls has a listener to match: key 7
                // added as a number is found by the float call. A shape added to AddEventListener
                // needs its line here too. Nothing is returned, so a script cannot tell whether a
                // listener was there.
                Unlisten<>(bus, name, key);
                Unlisten<int32_t>(bus, name, key);
                Unlisten<float>(bus, name, key);
                Unlisten<bool>(bus, name, key);
                Unlisten<std::string>(bus, name, key);
              })
      .Method("Invoke", [](const PieceEvent& handle_bus, const std::string& name, pf::ScriptValue value) {
        GemstoneEvent& bus = handle_bus.Target();
        // The Lua type of the value picks the argument the bus is invoked with. An omitted
        // argument (LUA_TNONE) and an explicit nil both mean an event without a value, while false
        // is a value and is sent as a flag.
        switch (value.type()) {
          case LUA_TNIL:
          case LUA_TNONE: bus.Invoke(name); break;
          case LUA_TBOOLEAN: bus.Invoke(name, value.To<bool>().value_or(false)); break;
          case LUA_TNUMBER:
            // The whole-number reading comes first, and float is used only when it yields nothing;
            // the other order would send whole numbers as floats too. The fallback 0.0f applies
            // only if the float reading fails as well.
            if (auto whole = value.To<int32_t>())
              bus.Invoke(name, *whole);
            else
              bus.Invoke(name, value.To<float>().value_or(0.0f));
            break;
          case LUA_TSTRING: bus.Invoke(name, value.To<std::string>().value_or(std::string())); break;
          // Tables, functions and other objects have no listener shape, so they are dropped
          // without a log line. A piece that is gone has already raised its error above.
          default: break;
        }
      });
}

// Binds the piece and what hangs on it. Gemstone is bound as the object itself; its data model,
// bus and view are handles that hold a Ref to the piece and look their target up again on each
// use.
void BindPieces(pf::ScriptRegistry& registry) {
  // A property with one accessor is read-only for scripts, as the position in the grid is here;
  // the second accessor makes it writable. Reading Event does not resolve the model: it only
  // passes the piece's Ref on, so on a piece that is gone the read succeeds and the first call on
  // the bus raises the error.
  registry.Class<PieceData>("GemstoneDataModel")
      .Property("owner", Via<PieceData>(&GemstoneDataModel::owner))
      .Property("Event", [](const PieceData& handle) { return PieceEvent{handle.piece}; })
      .Property("CellPosition", Via<PieceData>(&GemstoneDataModel::CellPosition))
      .Property("ColumnIndex", Via<PieceData>(&GemstoneDataModel::ColumnIndex))
      .Property("RowIndex", Via<PieceData>(&GemstoneDataModel::RowIndex))
      .Property("LocalPosition", Via<PieceData>(&GemstoneDataModel::LocalPosition),
                Via<PieceData>(&GemstoneDataModel::set_LocalPosition))
      .Property("isAttackable", Via<PieceData>(&GemstoneDataModel::isAttackable),
                Via<PieceData>(&GemstoneDataModel::set_isAttackable))
      .Property("MultipleCom", Via<PieceData>(&GemstoneDataModel::MultipleCom),
                Via<PieceData>(&GemstoneDataModel::set_MultipleCom))
      .Property("life", Via<PieceData>(&GemstoneDataModel::life), Via<PieceData>(&GemstoneDataModel::set_life))
      .Property("FallInWidth", Via<PieceData>(&GemstoneDataModel::FallInWidth),
                Via<PieceData>(&GemstoneDataModel::set_FallInWidth))
      .Property("FallInHeight", Via<PieceData>(&GemstoneDataModel::FallInHeight),
                Via<PieceData>(&GemstoneDataModel::set_FallInHeight))
      .Property("gemstoneType",
                [](const PieceData& handle_m) {
                  GemstoneDataModel& m = handle_m.Target();
                  // The lambda's return type is deduced as a plain value, so the script gets a
                  // copy of the field and no reference into the model. tiledId and InstanceId
                  // below work the same way.
                  return m.gemstoneType;
                })
      .Property("tiledId",
                [](const PieceData& handle_m) {
                  GemstoneDataModel& m = handle_m.Target();
                  return m.tiledId;
                })
      .Property("InstanceId",
                [](const PieceData& handle_m) {
                  GemstoneDataModel& m = handle_m.Target();
                  return m.InstanceId;
                })
      .Property("CurrentState",
                [](const PieceData& handle_m) {
                  GemstoneDataModel& m = handle_m.Target();
                  // Via would pass the accessor's own return type on; the cast is what turns the
                  // state into a plain number for the script.
                  return static_cast<int32_t>(m.CurrentState());
                })
      .Method("isDispose", Via<PieceData>(&GemstoneDataModel::isDispose))
      .Method("GetLock", Via<PieceData>(&GemstoneDataModel::GetLock))
      .Method("SetLock", Via<PieceData>(&GemstoneDataModel::SetLock))
      .Method("Unlock", Via<PieceData>(&GemstoneDataModel::Unlock))
      .Method("CanDecLife", Via<PieceData>(&GemstoneDataModel::CanDecLife))
      .Method("IsMoveableStone", Via<PieceData>(&GemstoneDataModel::IsMoveableStone))
      .Method("GetCellLocalPosition", Via<PieceData>(&GemstoneDataModel::GetCellLocalPosition))
      .Method("WaitTime",
              [](const PieceData& handle_m, float time, pf::ScriptFunction callback) {
                GemstoneDataModel& m = handle_m.Target();
                // A dead callback starts no wait at all. A live one is copied into the lambda,
                // since the wait ends long after this call's parameters are gone. The piece is
                // resolved first, so a missing piece raises an error whatever the callback.
                if (callback.IsAlive()) m.WaitTime(time, [callback] { callback.Call(); });
              })
      .Static("CellToLocalPosition", &GemstoneDataModel::CellToLocalPosition)
      .Static("ColToPosition", &GemstoneDataModel::ColToPosition)
      .Static("RowToPosition", &GemstoneDataModel::RowToPosition);

  // DataModel and Event wrap the piece in a Ref instead of handing out the model or the bus, so a
  // script value kept beyond the piece's life gives a script error on use. The Event read here and
  // the one read through DataModel compare equal, because equality looks at the piece alone.
  // ColumnIndex and RowIndex have no setter, so a script cannot move a piece to another cell by
  // writing them.
  registry.Class<Gemstone>("Gemstone")
      .Base<pf::Component>()
      .Property("DataModel", [](Gemstone& g) { return PieceData{pf::Ref<Gemstone>(&g)}; })
      .Property("Event", [](Gemstone& g) { return PieceEvent{pf::Ref<Gemstone>(&g)}; })
      .Property("DisplayModel",
                [](Gemstone& g) -> std::optional<PieceView> {
                  // The same cast as in PieceView::Target(), so the script reads nil exactly where
                  // a handle would fail at once: when the piece has no view, or one that is not a
                  // BaseDisplayModel.
                  if (dynamic_cast<BaseDisplayModel*>(g.DisplayModel()) == nullptr) return std::nullopt;
                  // The handle keeps the piece and not the view, so if the piece is given another
                  // view later, the handle follows it.
                  return PieceView{pf::Ref<Gemstone>(&g)};
                })
      .Property("gemstoneType", &Gemstone::gemstoneType, &Gemstone::set_gemstoneType)
      .Property("matchType", &Gemstone::matchType, &Gemstone::set_matchType)
      .Property("InstanceId", &Gemstone::InstanceId)
      .Property("tiledId", &Gemstone::tiledId, &Gemstone::set_tiledId)
      .Property("isSwaping", &Gemstone::isSwaping, &Gemstone::set_isSwaping)
      .Property("isStaticItem", &Gemstone::isStaticItem)
      .Property("isUnMatch", &Gemstone::isUnMatch)
      .Property("isUnDestroy", &Gemstone::isUnDestroy)
      .Property("isCellItem", &Gemstone::isCellItem)
      .Property("isLock", &Gemstone::isLock, &Gemstone::set_isLock)
      .Property("isUnShuffe", &Gemstone::isUnShuffe)
      .Property("isNormal", &Gemstone::isNormal)
      .Property("isItem", &Gemstone::isItem)
      .Property("isUseing", &Gemstone::isUseing)
      .Property("isNewGuideLock", &Gemstone::isNewGuideLock, &Gemstone::set_isNewGuideLock)
      .Property("isMoveing", &Gemstone::isMoveing)
      .Property("isNewFill", &Gemstone::isNewFill)
      .Property("isDrag", &Gemstone::isDrag, &Gemstone::set_isDrag)
      .Property("matchGroupId", &Gemstone::matchGroupId)
      .Property("trigger", &Gemstone::trigger)
      .Property("isAttackable", &Gemstone::isAttackable, &Gemstone::set_isAttackable)
      .Property("life", &Gemstone::life, &Gemstone::set_life)
      .Property("ColumnIndex", &Gemstone::ColumnIndex)
      .Property("RowIndex", &Gemstone::RowIndex)
      .Property("FallInWidth", &Gemstone::FallInWidth)
      .Property("FallInHeight", &Gemstone::FallInHeight)
      .Property("swapGemstone", &Gemstone::swapGemstone)
      .Property("LiveTime", &Gemstone::LiveTime)
      .Method("isDispose", &Gemstone::isDispose)
      .Method("isAlive", &Gemstone::isAlive)
      .Method("GetIsTarget", &Gemstone::GetIsTarget)
      .Method("GetMainGemstone", &Gemstone::GetMainGemstone)
      .Method("SetLock", &Gemstone::SetLock)
      .Method("SetSortLayer", &Gemstone::SetSortLayer)
      .Method("PlayAnimatorAni", &Gemstone::PlayAnimatorAni)
      .Method("Dispose", [](Gemstone& g) { g.Dispose(); })
      .Method("OnShowHint", &Gemstone::OnShowHint);

  // Each access repeats the cast from the piece to its view, so a missing piece and a missing view
  // give the same "view" error. GemBrokeEffectKey is the only property here that scripts can
  // write. GetItemCenterLocalPos is static and works without a handle.
  registry.Class<PieceView>("BaseDisplayModel")
      .Property("Owner", Via<PieceView>(&BaseDisplayModel::GetOwner))
      .Property("Seat", Via<PieceView>(&BaseDisplayModel::Seat))
      .Property("CurSwpieType", Via<PieceView>(&BaseDisplayModel::CurSwpieType))
      .Property("UseCommonShake", Via<PieceView>(&BaseDisplayModel::UseCommonShake))
      .Property("SpriteAssetKey", Via<PieceView>(&BaseDisplayModel::SpriteAssetKey))
      .Property("GemBrokeEffectKey", Via<PieceView>(&BaseDisplayModel::GemBrokeEffectKey),
                Via<PieceView>(&BaseDisplayModel::set_GemBrokeEffectKey))
      .Method("FindItemNode", Via<PieceView>(&BaseDisplayModel::FindItemNode))
      .Method("PlayNormalEffect", Via<PieceView>(&BaseDisplayModel::PlayNormalEffect))
      .Method("SetSpriteNotMask", Via<PieceView>(&BaseDisplayModel::SetSpriteNotMask))
      .Method("TriggerBrokComponent", Via<PieceView>(&BaseDisplayModel::TriggerBrokComponent))
      .Method("OnShowBlockMove", Via<PieceView>(&BaseDisplayModel::OnShowBlockMove))
      .Method("ShowGemstoneObjActive", Via<PieceView>(&BaseDisplayModel::ShowGemstoneObjActive))
      .Method("onTouchEnd", Via<PieceView>(&BaseDisplayModel::onTouchEnd))
      .Static("GetItemCenterLocalPos", &BaseDisplayModel::GetItemCenterLocalPos);
}

void BindCells(pf::ScriptRegistry& registry) {
  // The handle is just a column and a row. Cell{3, 5} asks the grid for column 3, row 5 on each
  // access, so one kept into the next level acts on whatever cell is there then, and raises the
  // "cell" error if there is none.
  registry.Class<Cell>("CellGridInfo")
      .Property("gem", Via<Cell>(&CellGridInfo::gem))
      .Property("ColumnIndex", Via<Cell>(&CellGridInfo::ColumnIndex))
      .Property("RowIndex", Via<Cell>(&CellGridInfo::RowIndex))
      .Property("FreezeTime", Via<Cell>(&CellGridInfo::FreezeTime))
      .Property("FreezeType", Via<Cell>(&CellGridInfo::FreezeType))
      .Method("GetRowIndex", Via<Cell>(&CellGridInfo::GetRowIndex))
      .Method("GetColIndex", Via<Cell>(&CellGridInfo::GetColIndex))
      .Method("Contains",
              [](const Cell& handle_c, int32_t type) {
                CellGridInfo& c = handle_c.Target();
                // Contains is overloaded on a piece type and on an instance id, and a script has
                // only numbers for both, hence two script names. The conversion selects the type
                // overload; without it the number would be taken as an id. It does not check that
                // the number belongs to the enumeration.
                return c.Contains(Const::GemstoneType(type));
              })
      .Method("ContainsInstance",
              [](const Cell& handle_c, int32_t id) {
                CellGridInfo& c = handle_c.Target();
                return c.Contains(id);
              })
      .Method("GetAllGemstone",
              [](const Cell& handle_c) {
                CellGridInfo& c = handle_c.Target();
                return c.GetAllGemstone();
              })
      .Method("GetTopGemstone", Via<Cell>(&CellGridInfo::GetTopGemstone))
      .Method("GetBottomGemstone", Via<Cell>(&CellGridInfo::GetBottomGemstone))
      .Method("GetTopHasMaskItem", Via<Cell>(&CellGridInfo::GetTopHasMaskItem))
      .Method("GetTopHasStopFallItem", Via<Cell>(&CellGridInfo::GetTopHasStopFallItem))
      .Method("IsTopAndGemAllDispose", Via<Cell>(&CellGridInfo::IsTopAndGemAllDispose))
      .Method("GetGemstoneByType", Via<Cell>(&CellGridInfo::GetGemstoneByType))
      .Method("GetGemstoneByTiledId", Via<Cell>(&CellGridInfo::GetGemstoneByTiledId))
      .Method("IsGemstoneSelectable", Via<Cell>(&CellGridInfo::IsGemstoneSelectable))
      .Method("isEmpty", Via<Cell>(&CellGridInfo::isEmpty))
      .Method("containsOnlyJelly", Via<Cell>(&CellGridInfo::containsOnlyJelly))
      .Method("HasItemGemstone", Via<Cell>(&CellGridInfo::HasItemGemstone))
      .Method("IsFrozen", Via<Cell>(&CellGridInfo::IsFrozen))
      .Method("SetFreezeTime", Via<Cell>(&CellGridInfo::SetFreezeTime));

  // Everything here is static, so scripts use it without a handle. GetCellGrid is wrapped because
  // a raw cell pointer must not reach a script: CellOf turns it into a column and row handle, or
  // into nil when there is no such cell.
  registry.Class<CellGridManager>("CellGridManager")
      .StaticProperty("columnNum", &CellGridManager::columnNum)
      .StaticProperty("rowNum", &CellGridManager::rowNum)
      .StaticProperty("isShuffle", &CellGridManager::isShuffle)
      .Static("GetGemstone", &CellGridManager::GetGemstone)
      .Static("GetUnDisposeGemstone", &CellGridManager::GetUnDisposeGemstone)
      .Static("GetGemstoneBottom", &CellGridManager::GetGemstoneBottom)
      .Static("GetCellGrid",
              [](int32_t column, int32_t row) { return CellOf(CellGridManager::GetCellGrid(column, row)); })
      .Static("GetCellItemIcecream", &CellGridManager::GetCellItemIcecream)
      .Static("HasJelly", &CellGridManager::HasJelly)
      .Static("gridContainsOwner", &CellGridManager::gridContainsOwner)
      .Static("GetFirstInDisposeGemstone", &CellGridManager::GetFirstInDisposeGemstone)
      .Static("isHereGemstone", &CellGridManager::isHereGemstone)
      .Static("isBlockOperaCell", &CellGridManager::isBlockOperaCell)
      .Static("isInGrid", &CellGridManager::isInGrid)
      .Static("isListNull", &CellGridManager::isListNull)
      .Static("HasCellGrid", &CellGridManager::HasCellGrid)
      .Static("GetGemstoneByInstanceId", &CellGridManager::GetGemstoneByInstanceId)
      .Static("GetGemstones", &CellGridManager::GetGemstones)
      .Static("GetNormalGemstones", &CellGridManager::GetNormalGemstones)
      .Static("GetGemstonesByType", &CellGridManager::GetGemstonesByType)
      .Static("GetGemstoneListByType", &CellGridManager::GetGemstoneListByType)
      .Static("GetRowGemstones", &CellGridManager::GetRowGemstones)
      .Static("GetColGemstones", &CellGridManager::GetColGemstones)
      .Static("GetGemAllItem", &CellGridManager::GetGemAllItem);
}

void BindLevel(pf::ScriptRegistry& registry) {
  // Reads copy the field and ViaSet assigns it, so a change made to a value that was read reaches
  // the record only when the script assigns the property again. Which record that is depends on
  // the handle: one that holds a copy reads and writes the copy and leaves the running level
  // alone, any other goes through its level and raises an error once the level is gone.
  registry.Class<Result>("GemResult")
      .Property("Level", Via<Result>(&GemResult::Level), ViaSet<Result>(&GemResult::Level))
      .Property("kingdomLevel", Via<Result>(&GemResult::kingdomLevel), ViaSet<Result>(&GemResult::kingdomLevel))
      .Property("ButlerLevel", Via<Result>(&GemResult::ButlerLevel), ViaSet<Result>(&GemResult::ButlerLevel))
      .Property("StartTime", Via<Result>(&GemResult::StartTime), ViaSet<Result>(&GemResult::StartTime))
      .Property("EndTime", Via<Result>(&GemResult::EndTime), ViaSet<Result>(&GemResult::EndTime))
      .Property("UseMoveNum", Via<Result>(&GemResult::UseMoveNum), ViaSet<Result>(&GemResult::UseMoveNum))
      .Property("MoveNum", Via<Result>(&GemResult::MoveNum), ViaSet<Result>(&GemResult::MoveNum))
      .Property("AddMoveCount", Via<Result>(&GemResult::AddMoveCount), ViaSet<Result>(&GemResult::AddMoveCount))
      .Property("useBoostItems", Via<Result>(&GemResult::useBoostItems), ViaSet<Result>(&GemResult::useBoostItems))
      .Property("useSkills", Via<Result>(&GemResult::useSkills), ViaSet<Result>(&GemResult::useSkills))
      .Property("RandomSeed", Via<Result>(&GemResult::RandomSeed), ViaSet<Result>(&GemResult::RandomSeed))
      .Property("gameLevelType", Via<Result>(&GemResult::gameLevelType), ViaSet<Result>(&GemResult::gameLevelType))
      .Property("BuyEndItem", Via<Result>(&GemResult::BuyEndItem), ViaSet<Result>(&GemResult::BuyEndItem))
      .Property("lightingEventStartTime", Via<Result>(&GemResult::lightingEventStartTime),
                ViaSet<Result>(&GemResult::lightingEventStartTime))
      .Method("Reset", Via<Result>(&GemResult::Reset))
      .Method("AddResource", Via<Result>(&GemResult::AddResource))
      .Method("AddCollectCount", Via<Result>(&GemResult::AddCollectCount))
      .Method("GetCollectCount", Via<Result>(&GemResult::GetCollectCount))
      .Method("AddRewardAdCount", Via<Result>(&GemResult::AddRewardAdCount))
      .Method("SetLevelPassType", Via<Result>(&GemResult::SetLevelPassType))
      .Method("LevelPassType", Via<Result>(&GemResult::LevelPassType))
      .Method("AddComposeItem", Via<Result>(&GemResult::AddComposeItem))
      .Method("GetComposeItemCount", Via<Result>(&GemResult::GetComposeItemCount))
      .Method("ToString", Via<Result>(&GemResult::ToString))
      .Static("GetCollectType",
              [](int32_t gemstoneType) { return GemResult::GetCollectType(Const::GemstoneType(gemstoneType)); });

  // Board holds nothing: each access asks GemController::Instance() again, so a handle kept from
  // one level works on the board of the next, and any two handles compare equal. Between levels a
  // kept handle raises the "board" error.
  registry.Class<Board>("GemController")
      .StaticProperty("Instance",
                      []() -> std::optional<Board> {
                        // Gives nil while there is no board, so a script can test Instance first
                        // instead of running into the error from Target().
                        return GemController::Instance() ? std::optional<Board>(Board{}) : std::nullopt;
                      })
      .StaticProperty("SuperBallEnable", &GemController::SuperBallEnable)
      .StaticProperty("SuperPlaneEnable", &GemController::SuperPlaneEnable)
      .Static("getSwipeTypeByPos", &GemController::getSwipeTypeByPos)
      .Property("ColumnNum", Via<Board>(&GemController::ColumnNum))
      .Property("RowNum", Via<Board>(&GemController::RowNum))
      .Property("BoardInitFinish", Via<Board>(&GemController::BoardInitFinish))
      .Property("isInitMapFinished", Via<Board>(&GemController::isInitMapFinished))
      .Property("SwipeEnable", Via<Board>(&GemController::SwipeEnable), Via<Board>(&GemController::set_SwipeEnable))
      .Property("IsShakeScreen", Via<Board>(&GemController::IsShakeScreen))
      .Property("IsBoardOnTop", Via<Board>(&GemController::IsBoardOnTop))
      .Property("NormalCheckBordYPos", Via<Board>(&GemController::NormalCheckBordYPos))
      .Property("CheckBoard", Via<Board>(&GemController::CheckBoard))
      .Property("CheckBoardGem", Via<Board>(&GemController::CheckBoardGem))
      .Property("CheckBoardBG", Via<Board>(&GemController::CheckBoardBG))
      .Property("CheckBoardMask", Via<Board>(&GemController::CheckBoardMask))
      .Method("GetGemstone", Via<Board>(&GemController::GetGemstone))
      .Method("GetNeighbors", Via<Board>(&GemController::GetNeighbors))
      .Method("GetNeighborGrids",
              [](const Board& board, Gemstone* gem) {
                std::vector<Cell> cells;
                // The board returns raw cell pointers, which become handles before they leave this
                // call. Null entries are skipped, so three cells and one null give a list of
                // three, and a script must not read a direction from an entry's place in the list.
                for (CellGridInfo* cell : board.Target().GetNeighborGrids(gem))
                  if (auto handle = CellOf(cell)) cells.push_back(*handle);
                return cells;
              })
      .Method("GetTargetGemstone", Via<Board>(&GemController::GetTargetGemstone))
      .Method("isVaildTarget", Via<Board>(&GemController::isVaildTarget))
      .Method("IsTarget", Via<Board>(&GemController::IsTarget))
      .Method("IsSelectable", Via<Board>(&GemController::IsSelectable))
      .Method("CanMatch", Via<Board>(&GemController::CanMatch))
      .Method("addItem", Via<Board>(&GemController::addItem))
      .Method("addCellItem", Via<Board>(&GemController::addCellItem))
      .Method("createAndReplace", Via<Board>(&GemController::createAndReplace))
      .Method("DestroyGemstone", Via<Board>(&GemController::DestroyGemstone))
      .Method("RemoveGemstone",
              [](const Board& handle_c, Gemstone* gem, int32_t damageType) {
                GemController& c = handle_c.Target();
                // The script passes the damage type as a number; this conversion is needed because
                // a plain integer does not turn into the enumeration by itself. The number is not
                // checked against the enumeration, and the same goes for the type in hasUsingItem
                // below.
                return c.RemoveGemstone(gem, Const::GemDamageType(damageType));
              })
      .Method("RemoveGemstoneByNeighbor", Via<Board>(&GemController::RemoveGemstoneByNeighbor))
      .Method("hasUsingGemstone", Via<Board>(&GemController::hasUsingGemstone))
      .Method("hasUsingPlane", Via<Board>(&GemController::hasUsingPlane))
      .Method("hasUsingItem",
              [](const Board& handle_c, int32_t type) {
                GemController& c = handle_c.Target();
                return c.hasUsingItem(Const::GemstoneType(type));
              })
      .Method("GetUsingGemstones", Via<Board>(&GemController::GetUsingGemstones))
      .Method("IsHasItemLock", Via<Board>(&GemController::IsHasItemLock))
      .Method("hasComboItemContainer", Via<Board>(&GemController::hasComboItemContainer))
      .Method("HasUnfinishBoardTimeEffect", Via<Board>(&GemController::HasUnfinishBoardTimeEffect))
      .Method("IsItemManagerCanEnterResult", Via<Board>(&GemController::IsItemManagerCanEnterResult))
      .Method("GetHasAddRatios", Via<Board>(&GemController::GetHasAddRatios))
      .Method("SetAddRationEnable", Via<Board>(&GemController::SetAddRationEnable))
      .Method("AddRationEnable", Via<Board>(&GemController::AddRationEnable))
      .Method("ShakeScreen", Via<Board>(&GemController::ShakeScreen))
      .Method("MakeBoardTop", Via<Board>(&GemController::MakeBoardTop))
      .Method("GetMask", Via<Board>(&GemController::GetMask));

  // Bound on the level controller itself, so most entries are plain member pointers. The lambdas
  // are for results that need a change of form: an enumeration into its number, the board and the
  // result record into handles.
  registry.Class<GemManager>("GemManager")
      .Property("PauseState", &GemManager::PauseState, &GemManager::set_PauseState)
      .Property("GameRunType", [](const GemManager& m) { return static_cast<int32_t>(m.GameRunType()); })
      .Property("LimitGameIsStart", &GemManager::LimitGameIsStart)
      .Property("CurLevelStr", &GemManager::CurLevelStr)
      .Property("gemController",
                [](const GemManager& m) -> std::optional<Board> {
                  // The level's own pointer decides only between nil and a handle. The handle does
                  // not carry it: later calls go to GemController::Instance(), whichever level the
                  // script read it from.
                  return m.gemController() ? std::optional<Board>(Board{}) : std::nullopt;
                })
      .Property("AllTargetNum", &GemManager::AllTargetNum)
      .Property("SilentMode", &GemManager::SilentMode)
      .Property("InitFinish", &GemManager::InitFinish)
      .Method("GetGemResult",
              [](GemManager& m) {
                // With no copy set, the handle looks the record up through the level on each
                // access, so a script that keeps it sees later changes and its writes land in the
                // running level's record. Setting a copy here would cut that link.
                return Result{pf::Ref<GemManager>(&m), nullptr};
              })
      .Method("isAllGemIdle", &GemManager::isAllGemIdle)
      .Method("IsFinishMove", &GemManager::IsFinishMove)
      .Method("SetTouchEnable", &GemManager::SetTouchEnable)
      .Method("IsTouchEnable", &GemManager::IsTouchEnable)
      .Method("Shuffle", &GemManager::Shuffle)
      .Method("quickGame", &GemManager::quickGame)
      .Method("resetGame", &GemManager::resetGame)
      .Method("checkFileExists", &GemManager::checkFileExists)
      .Method("GetTargetDataByType", &GemManager::GetTargetDataByType)
      .Method("GetNowTargetNum", &GemManager::GetNowTargetNum)
      .Method("IsOver", &GemManager::IsOver)
      .Method("IsWin", &GemManager::IsWin)
      .Method("addMove", &GemManager::addMove)
      .Method("setBoosters", &GemManager::setBoosters)
      .Method("readySkill", &GemManager::readySkill)
      .Method("CancelSkill", &GemManager::CancelSkill)
      .Method("SkillType", &GemManager::SkillType)
      .Method("IsUsingSkill", &GemManager::IsUsingSkill)
      .Method("ResultCoin", &GemManager::ResultCoin)
      .Method("ResultStar", &GemManager::ResultStar);
}

void BindAutoRun(pf::ScriptRegistry& registry) {
  // Like Board, an empty handle that finds the player in use at each access, so it follows when
  // another player is put in place. The fields are plain data members, read through Via and
  // written through ViaSet, with no check of the values on this path.
  registry.Class<AutoRun>("GameAutoRun")
      .StaticProperty("Instance",
                      []() -> std::optional<AutoRun> {
                        // Tests for GameAutoRun and not just for any player: with another kind of
                        // IGameAutoRun in use, Instance is nil, which matches the case where
                        // Target() would raise its error.
                        return dynamic_cast<GameAutoRun*>(IGameAutoRun::Get()) ? std::optional<AutoRun>(AutoRun{})
                                                                               : std::nullopt;
                      })
      .Property("autoEnable", Via<AutoRun>(&GameAutoRun::autoEnable), ViaSet<AutoRun>(&GameAutoRun::autoEnable))
      .Property("skipGoldLevel", Via<AutoRun>(&GameAutoRun::skipGoldLevel),
                ViaSet<AutoRun>(&GameAutoRun::skipGoldLevel))
      .Property("levelList", Via<AutoRun>(&GameAutoRun::levelList), ViaSet<AutoRun>(&GameAutoRun::levelList))
      .Property("isLvFromLvList", Via<AutoRun>(&GameAutoRun::isLvFromLvList),
                ViaSet<AutoRun>(&GameAutoRun::isLvFromLvList))
      .Property("StartLevel", Via<AutoRun>(&GameAutoRun::StartLevel), ViaSet<AutoRun>(&GameAutoRun::StartLevel))
      .Property("EndLevel", Via<AutoRun>(&GameAutoRun::EndLevel), ViaSet<AutoRun>(&GameAutoRun::EndLevel))
      .Property("IsCoinLevel", Via<AutoRun>(&GameAutoRun::IsCoinLevel), ViaSet<AutoRun>(&GameAutoRun::IsCoinLevel))
      .Property("MaxRetryCount", Via<AutoRun>(&GameAutoRun::MaxRetryCount),
                ViaSet<AutoRun>(&GameAutoRun::MaxRetryCount))
      .Property("autoLoopCount", Via<AutoRun>(&GameAutoRun::autoLoopCount),
                ViaSet<AutoRun>(&GameAutoRun::autoLoopCount))
      .Property("IsAutoRunAll", Via<AutoRun>(&GameAutoRun::IsAutoRunAll), ViaSet<AutoRun>(&GameAutoRun::IsAutoRunAll))
      .Property("AutoRunNums", Via<AutoRun>(&GameAutoRun::AutoRunNums), ViaSet<AutoRun>(&GameAutoRun::AutoRunNums))
      .Property("SkipFailLevel", Via<AutoRun>(&GameAutoRun::SkipFailLevel),
                ViaSet<AutoRun>(&GameAutoRun::SkipFailLevel))
      .Method("SetAutoRunAllLevel", Via<AutoRun>(&GameAutoRun::SetAutoRunAllLevel))
      .Method("SetAutoRunLevel", Via<AutoRun>(&GameAutoRun::SetAutoRunLevel))
      .Method("SetAutoRunLevelRange", Via<AutoRun>(&GameAutoRun::SetAutoRunLevelRange))
      .Method("SetAutoRunDefineLevel", Via<AutoRun>(&GameAutoRun::SetAutoRunDefineLevel))
      .Method("SetAutoRunKingLevel", Via<AutoRun>(&GameAutoRun::SetAutoRunKingLevel))
      .Method("StartMoveAdjust",
              [](const AutoRun& handle_run, int32_t start, int32_t end, int32_t loops) {
                GameAutoRun& run = handle_run.Target();
                return run.StartMoveAdjust(start, end, loops);
              })
      .Method("SetLoopCount", Via<AutoRun>(&GameAutoRun::SetLoopCount))
      .Method("StartPassLevel", Via<AutoRun>(&GameAutoRun::StartPassLevel))
      .Method("MockRun", Via<AutoRun>(&GameAutoRun::MockRun))
      .Method("FinishRunLevel", Via<AutoRun>(&GameAutoRun::FinishRunLevel))
      .Method("IsAutoEnable", Via<AutoRun>(&GameAutoRun::IsAutoEnable))
      .Method("isTestRead", Via<AutoRun>(&GameAutoRun::isTestRead))
      .Method("CurrentLevelNum", Via<AutoRun>(&GameAutoRun::CurrentLevelNum));
}

}  // namespace

// The one function here that is visible outside this file. A new family of board classes needs its
// own Bind function in the unnamed namespace above and a call in this list, otherwise scripts will
// not see it.
void BindBoardScripts(pf::ScriptRegistry& registry) {
  BindConst(registry);
  BindEvents(registry);
  BindPieces(registry);
  BindCells(registry);
  BindLevel(registry);
  BindAutoRun(registry);
  // Chained here, so a caller that binds the board gets the surface classes with the same call and
  // need not add them itself.
  BindBoardSurfaceScripts(registry);
}

}  // namespace Vantor
