// The rest of the public surface of the level controller, the board and its cells for the scripts: the
// operations no code of the board calls but the scripts may (the common ones bind in ScriptBindingsBoard).
// Members taking the board's internal records (damage parameters, match groups, managers) are left to the
// code; the scripts reach the same through the forms by damage type and cell.
#include <string>
#include <vector>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "platform/script/ScriptRef.h"
#include "platform/script/ScriptRegistry.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "play/GemResult.h"
#include "shell/ScriptBindingHandles.h"
#include "shell/ScriptBindings.h"

namespace Vantor {

namespace pf = platform;

namespace {

using script_handles::Board;
using script_handles::Cell;
using script_handles::PieceData;
using script_handles::Result;
using script_handles::Via;
using GemstoneType = Const::GemstoneType;

// Enums cross to Lua as plain int32 numbers: a getter casts the enum out and a setter or method
// casts the number back. The cast takes whatever number it is given, so a script must keep to
// values the enum defines. The lambdas here convert such numbers, wrap a script callback or spell
// out one exact form of a call; entries whose arguments need none of this pass the member itself.
void BindManagerSurface(pf::ScriptRegistry& registry) {
  using M = GemManager;
  // The class is bound on GemManager itself, so the lambdas get the manager directly, while
  // GemController, CellGridInfo and GemResult below go through handles. A property with a single
  // getter lambda, such as MoveTextPos or Boosters, gives scripts nothing to assign through.
  // set_NowGameState and set_MoveNum are bound as methods, so a script writes those two values
  // with a call and not with an assignment.
  registry.Class<GemManager>("GemManager")
      .Property(
          "NowGameType", [](const M& m) { return static_cast<int32_t>(m.NowGameType()); },
          [](M& m, int32_t type) { m.set_NowGameType(Const::GameType(type)); })
      .Method("set_NowGameState", [](M& m, int32_t state) { m.set_NowGameState(Const::GameState(state)); })
      .Method("set_MoveNum", &M::set_MoveNum)
      .Property("MoveTime", &M::MoveTime)
      .Property("CheckBordScale", &M::CheckBordScale)
      .Property("newGameRunTime", &M::newGameRunTime)
      .Property("MovesCounted", &M::MovesCounted)
      .Property("LastSwapMark", &M::LastSwapMark)
      .Property("DetectionTime", &M::DetectionTime)
      .Property("WaitAniTime", &M::WaitAniTime, &M::set_WaitAniTime)
      .Property("BoostersInitFinish", &M::BoostersInitFinish)
      .Property("ButlersGitInitFinish", &M::ButlersGitInitFinish)
      .Property("ComposeMatchGroupIndex", &M::ComposeMatchGroupIndex)
      .Property("MoveTextPos", [](const M& m) { return m.MoveTextPos(); })
      .Property("MoveSkillPos", [](const M& m) { return m.MoveSkillPos(); })
      .Property("Boosters", [](const M& m) { return m.Boosters(); })
      .Property("ResultItemList", [](const M& m) { return m.ResultItemList(); })
      .Property("ButlerGiftTargets", [](const M& m) { return m.ButlerGiftTargets(); })
      .Method("WaitTime",
              [](M& m, float time, pf::ScriptFunction callback) {
                // Without a live function no wait is started at all, since nothing would happen at
                // its end. The inner lambda holds its own copy of the callback because the
                // parameter is gone once this binding returns, long before the time is up.
                if (callback.IsAlive()) m.WaitTime(time, [callback] { callback.Call(); });
              })
      .Method("isAllItemUseFinish", &M::isAllItemUseFinish)
      .Method("hasDelayDisposeStones", &M::hasDelayDisposeStones)
      .Method("hasDelayDisposePlane", &M::hasDelayDisposePlane)
      .Method("ScanBoard", &M::ScanBoard)
      .Method("CheckerboardReadyToFinish", &M::CheckerboardReadyToFinish)
      .Method("RandomRange", &M::RandomRange)
      .Method("getGemstoneConfig", &M::getGemstoneConfig)
      .Method("StartAutoRun",
              [](M& m, pf::ScriptValue level, int32_t runType, bool silent) {
                // The Lua type picks the overload, not whether the value could be converted. The
                // number 12 starts the run by int32, while the string "12" goes to the string
                // overload although Lua could read it as a number. A number that yields no int32
                // also falls through to the string branch, where a value without a string form
                // becomes an empty string. Dropping the type test would send numeric strings down
                // the number branch if the conversion accepts them.
                if (auto number = level.type() == LUA_TNUMBER ? level.To<int32_t>() : std::nullopt)
                  m.StartAutoRun(*number, Const::GameRunType(runType), silent);
                else
                  m.StartAutoRun(level.To<std::string>().value_or(std::string()), Const::GameRunType(runType), silent);
              })
      .Method("SetSilentMode", &M::SetSilentMode)
      .Method("SyncUserData", &M::SyncUserData)
      .Method("SyncItemData", &M::SyncItemData)
      .Method("TargetDataIsContains", &M::TargetDataIsContains)
      .Method("OnMoveNumChange", &M::OnMoveNumChange)
      .Method("DoSwap", &M::DoSwap)
      .Method("IsCanSwap", &M::IsCanSwap)
      .Method("IsSwipeBlock", [](const M& m, int32_t column, int32_t row) { return m.IsSwipeBlock(column, row); })
      .Method("FindBlockOperaInGrid", &M::FindBlockOperaInGrid)
      .Method("ManualUseItem", &M::ManualUseItem)
      .Method("AutoUseItem", [](M& m, Gemstone* gem) { m.AutoUseItem(gem); })
      .Method("IsSwapMatch", [](const M& m, Gemstone* a, Gemstone* b) { return m.IsSwapMatch(a, b); })
      .Method("ChangeMoveNum", &M::ChangeMoveNum)
      .Method("CheckBoardMatches", &M::CheckBoardMatches)
      .Method("GetCheckMatches", &M::GetCheckMatches)
      .Method("ComposeReadyMatch", &M::ComposeReadyMatch)
      .Method("checkIsInPropsGroup", &M::checkIsInPropsGroup)
      .Method("RemoveSelectGemstone",
              [](M& m, Gemstone* gem, int32_t damageType, bool isKillNeighbors, Gemstone* trigger) {
                // The damage type arrives as a number and is cast here, and the result of the
                // removal goes back to the script. The lambda has no optional parameters, so
                // isKillNeighbors and trigger are part of the call and keep this order: piece,
                // damage type, neighbours, trigger.
                return m.RemoveSelectGemstone(gem, Const::GemDamageType(damageType), isKillNeighbors, trigger);
              })
      .Method("RemoveSelectAllGemstone", &M::RemoveSelectAllGemstone)
      .Method("RemoveGridGemstones", &M::RemoveGridGemstones)
      .Method("RemoveSelectGemstoneBySkill", &M::RemoveSelectGemstoneBySkill)
      .Method("OnGemstoneRemove", &M::OnGemstoneRemove)
      .Method("SetDelayDisposeStone", &M::SetDelayDisposeStone)
      .Method("GetCountInDelayDisposeGemstone", &M::GetCountInDelayDisposeGemstone)
      .Method("CreateAndReplace", [](M& m, Gemstone* gem, int32_t tiledId,
                                     bool destory) { return m.CreateAndReplace(gem, tiledId, destory); })
      .Method("ReplaceGemstone", &M::ReplaceGemstone)
      .Method("DestroyGemstone", &M::DestroyGemstone)
      .Method("addItem", &M::addItem)
      .Method("canEnterResult", &M::canEnterResult)
      .Method("IsTargetFinish", &M::IsTargetFinish)
      .Method("AddTargetCount", &M::AddTargetCount)
      .Method("hitCellItem", &M::hitCellItem)
      .Method("DealTheCollectEvent", [](M& m, Gemstone* gem, int32_t count) { m.DealTheCollectEvent(gem, count); })
      .Method("CountActivityGemStone", &M::CountActivityGemStone)
      .Method("ChangeToResult", &M::ChangeToResult)
      .Method("DoGameFail", &M::DoGameFail)
      .Method("victoryResult", &M::victoryResult)
      .Method("quickGetResult", &M::quickGetResult)
      .Method("addBoosters", &M::addBoosters)
      .Method("returnBoosters", &M::returnBoosters)
      .Method("SelectGemstone", &M::SelectGemstone)
      .Method("useSkill", &M::useSkill)
      .Method("intButlersGit", &M::intButlersGit)
      .Method("addButlersGit", &M::addButlersGit)
      .Method("GetNormalGemsPos", &M::GetNormalGemsPos)
      .Method("AddItemToCheckBord", &M::AddItemToCheckBord)
      .Method("HandleFlowerDestory", &M::HandleFlowerDestory)
      .Method("killFlowerAddPurpleGrass", &M::killFlowerAddPurpleGrass)
      .Method("killTallGrassAddGlass", &M::killTallGrassAddGlass)
      .Method("spreadBlueBerry", &M::spreadBlueBerry)
      .Method("RemoverCellItem", &M::RemoverCellItem)
      .Method("IsDelayGemstone", &M::IsDelayGemstone)
      .Method("RemoveDelayDisposeStone", &M::RemoveDelayDisposeStone)
      .Method("AddDelayDisposeStone", &M::AddDelayDisposeStone);
}

// Each instance method here reaches the controller through a Board handle, either by Via, which
// adapts a member pointer, or by calling Target() in a lambda. The four statics at the top touch
// no particular board and are bound as they are. A new instance method needs one of the two forms,
// because the registered type is the handle and not GemController.
void BindControllerSurface(pf::ScriptRegistry& registry) {
  using C = GemController;
  // The script name is GemController, but the bound C++ type is the Board handle. Scripts
  // therefore hold a handle object, and the controller behind it is looked up again at each call
  // instead of being kept as an address in Lua.
  registry.Class<Board>("GemController")
      .Static("getSwipeType", &C::getSwipeType)
      .Static("getRandoIndexByRatio", &C::getRandoIndexByRatio)
      .Static("GetIsOpenFillInProps", &C::GetIsOpenFillInProps)
      .Static("GetIsTestNewFill", &C::GetIsTestNewFill)
      .Method("initMap", Via<Board>(&C::initMap))
      .Method("CheckEnterScene", Via<Board>(&C::CheckEnterScene))
      .Method("SetGemstone", Via<Board>(&C::SetGemstone))
      .Method("addItemBg", Via<Board>(&C::addItemBg))
      .Method("AddItemMask", Via<Board>(&C::AddItemMask))
      .Method("UpdateDropFillPosition", Via<Board>(&C::UpdateDropFillPosition))
      .Method("SetItemMaskPosition", Via<Board>(&C::SetItemMaskPosition))
      .Method("InitTargetInventory", Via<Board>(&C::InitTargetInventory))
      .Method("removerAllStone", Via<Board>(&C::removerAllStone))
      .Method("SwapGemstone", Via<Board>(&C::SwapGemstone))
      .Method("SwapGemstoneWithNull", Via<Board>(&C::SwapGemstoneWithNull))
      .Method("ReplaceGemstone",
              [](const Board& handle_c, int32_t column, int32_t row, Gemstone* gem, bool destory) {
                // ReplaceGemstone is overloaded: this form names the place by column and row, the
                // other by the piece that stands there. A plain member pointer would be ambiguous,
                // so the lambda settles the choice by its argument list. It returns nothing to the
                // script.
                C& c = handle_c.Target();
                c.ReplaceGemstone(column, row, gem, destory);
              })
      .Method("ReplaceGemstoneWith",
              [](const Board& handle_c, Gemstone* target, Gemstone* gem) {
                // The overload that takes two pieces gets a script name of its own, so a script
                // chooses the form by name and not by the arguments it happens to pass. The order
                // matters: first the piece to be replaced, then the one that takes its place.
                C& c = handle_c.Target();
                c.ReplaceGemstone(target, gem);
              })
      .Method("GetUnfinishTargetGemstone", Via<Board>(&C::GetUnfinishTargetGemstone))
      .Method("GetCanFlyToTheGrid",
              [](const Board& board, const Cell& cell, int32_t tiledId) {
                // The controller wants the address of a cell while the script holds a Cell handle,
                // so two handles are resolved here, the board's and the cell's. The address serves
                // this one call; the script never sees it.
                return board.Target().GetCanFlyToTheGrid(&cell.Target(), tiledId);
              })
      .Method("addUsingGemstone", Via<Board>(&C::addUsingGemstone))
      .Method("removeUsingGemstone", Via<Board>(&C::removeUsingGemstone))
      .Method("GetUsingGemstonesByType", Via<Board>(&C::GetUsingGemstonesByType))
      .Method("AddUsingItemLock", Via<Board>(&C::AddUsingItemLock))
      .Method("RemoveUsingItemLock", Via<Board>(&C::RemoveUsingItemLock))
      .Method("AddItemUseQueue", Via<Board>(&C::AddItemUseQueue))
      .Method("CheckFillInGemstone",
              [](const Board& handle_c, std::optional<bool> forceNormal) {
                // A script may leave forceNormal out: the optional is then empty and counts as
                // false, so CheckFillInGemstone() and CheckFillInGemstone(false) do the same. A
                // bound member pointer could not offer this, as default arguments are not part of
                // a function's type.
                C& c = handle_c.Target();
                c.CheckFillInGemstone(forceNormal.value_or(false));
              })
      .Method("newFillInGemstone", Via<Board>(&C::newFillInGemstone))
      .Method("randomGemstone", Via<Board>(&C::randomGemstone))
      .Method("randomGemstoneTileid", Via<Board>(&C::randomGemstoneTileid))
      .Method("RandomGemstoneInResult", Via<Board>(&C::RandomGemstoneInResult))
      .Method("getSetData", Via<Board>(&C::getSetData))
      .Method("FillInHasGemstone", Via<Board>(&C::FillInHasGemstone))
      .Method("FillDefaultNewGemstoneType", Via<Board>(&C::FillDefaultNewGemstoneType))
      .Method("RandomNormalTileId", Via<Board>(&C::RandomNormalTileId))
      .Method("isSetDataContain", Via<Board>(&C::isSetDataContain))
      .Method("SetDataToTiledIdByCheckerboard", Via<Board>(&C::SetDataToTiledIdByCheckerboard))
      .Method("SetPlaceholderColors", Via<Board>(&C::SetPlaceholderColors))
      .Method("CheckCheckerboard", Via<Board>(&C::CheckCheckerboard))
      .Method("GetNeighborGem", Via<Board>(&C::GetNeighborGem))
      .Method("ReplaceGemToRandomGem", Via<Board>(&C::ReplaceGemToRandomGem))
      .Method("isInitMapFinished", Via<Board>(&C::isInitMapFinished));
}

// A piece is exposed as two script classes: Gemstone, bound on the object itself, and
// GemstoneDataModel, bound on the PieceData handle. Methods of the first take the piece directly;
// those of the second are adapted by Via or resolve the handle in a lambda. A member moved from
// one class to the other has to change its form of binding too.
void BindPieceSurface(pf::ScriptRegistry& registry) {
  using G = Gemstone;
  // Where a setter is listed beside the getter, the script can assign the property.
  // HasDamageParams, columnIndex, rowIndex and FallInTargetPos are listed without one: the column
  // and row of a piece are changed through board operations such as SwapGemstone or
  // GemstoneMoveTo, which work on the grid as well, and not by writing an index on the piece.
  registry.Class<Gemstone>("Gemstone")
      .Property("damageTarget", &G::damageTarget, &G::set_damageTarget)
      .Property("LocalPosFlag", &G::LocalPosFlag, &G::set_LocalPosFlag)
      .Property("FinishUndateFrame", &G::FinishUndateFrame, &G::set_FinishUndateFrame)
      .Property("CreateDisplayModel", &G::CreateDisplayModel, &G::set_CreateDisplayModel)
      .Property("CanNeighborMatch", &G::CanNeighborMatch, &G::set_CanNeighborMatch)
      .Property("HasDamageParams", &G::HasDamageParams)
      .Property("isFillInSide", &G::isFillInSide, &G::set_isFillInSide)
      .Property("isCantInDown", &G::isCantInDown, &G::set_isCantInDown)
      .Property("isStopFill", &G::isStopFill, &G::set_isStopFill)
      .Property("isUnFillInSide", &G::isUnFillInSide, &G::set_isUnFillInSide)
      .Property("targetPosIndex", &G::targetPosIndex, &G::set_targetPosIndex)
      .Property("patternType", &G::patternType, &G::set_patternType)
      .Property("comboType", &G::comboType, &G::set_comboType)
      .Property("matchGroupIndex", &G::matchGroupIndex, &G::set_matchGroupIndex)
      .Property("isChecked", &G::isChecked, &G::set_isChecked)
      .Property("stopFallInTime", &G::stopFallInTime, &G::set_stopFallInTime)
      .Property("fallInTime", &G::fallInTime, &G::set_fallInTime)
      .Property("TriggerInstanceId", &G::TriggerInstanceId, &G::set_TriggerInstanceId)
      .Property("MultipleCom", &G::MultipleCom, &G::set_MultipleCom)
      .Property("columnIndex", &G::columnIndex)
      .Property("rowIndex", &G::rowIndex)
      .Property("FallInTargetPos", &G::FallInTargetPos)
      .Method("setTargetGemstone", &G::setTargetGemstone)
      .Method("ResetLiveStartTime", &G::ResetLiveStartTime)
      .Method("CheckPoolLife", &G::CheckPoolLife)
      .Method("RealDispose", &G::RealDispose)
      .Method("SetObjParent", &G::SetObjParent)
      .Method("InitEvent", &G::InitEvent)
      .Method("init", &G::init)
      .Method("Reactivate", &G::Reactivate)
      .Method("UpdateFrame", &G::UpdateFrame)
      .Method("CanSwipe", &G::CanSwipe)
      .Method("DisposeByNeighbor", &G::DisposeByNeighbor)
      .Method("OnDispose", &G::OnDispose)
      .Method("NormalDelayKillSelf", &G::NormalDelayKillSelf)
      .Method("onHit", &G::onHit)
      .Method("CanWithNeighborMatchExplode", &G::CanWithNeighborMatchExplode)
      .Method("PlayNormalEffect", &G::PlayNormalEffect)
      .Method("GetMultipleCombFlag", &G::GetMultipleCombFlag)
      .Method("AniEvent", &G::AniEvent);

  using D = GemstoneDataModel;
  // A PieceData handle is built from a reference to the owning Gemstone, not from the address of
  // the model, as swapGemstone below shows. A model can thus be handed to a script only when its
  // owner is known. isOverlay is the one static in this class and needs no handle.
  registry.Class<PieceData>("GemstoneDataModel")
      .Property("DecLifeTime", Via<PieceData>(&D::DecLifeTime))
      .Property("swapGemstone",
                [](const PieceData& handle) -> std::optional<PieceData> {
                  // The model gives its swap partner as a raw model pointer, which is not what
                  // scripts work with. It has to be turned into a PieceData handle before it
                  // leaves this getter.
                  GemstoneDataModel* partner = handle.Target().swapGemstone();
                  // Two cases end without a value: there is no swap partner, or the partner's
                  // model has no owner to build the handle from. The null test on the partner must
                  // come first, as the second test reads through that pointer. Scripts must expect
                  // an empty result here.
                  if (partner == nullptr || partner->owner() == nullptr) return std::nullopt;
                  // The handle refers to the partner's Gemstone, so the script gets the same kind
                  // of object as for any other piece and can call the methods of this class on it.
                  return PieceData{pf::Ref<Gemstone>(partner->owner())};
                })
      .Method("Init", Via<PieceData>(&D::Init))
      .Method("Reset", Via<PieceData>(&D::Reset))
      .Method("SetPosition", Via<PieceData>(&D::SetPosition))
      .Method("ChangeDispose", Via<PieceData>(&D::ChangeDispose))
      .Method("ChangeIdle",
              [](const PieceData& handle_d, std::optional<pf::Vector3> at) {
                // One script method covers both overloads of ChangeIdle. With a position the piece
                // is sent idle at that point; without one the form without arguments runs. The
                // test asks whether a position was given, not what it holds, so a vector of zeros
                // still counts as a position.
                D& d = handle_d.Target();
                return at ? d.ChangeIdle(*at) : d.ChangeIdle();
              })
      .Method("ChangeFallin", Via<PieceData>(&D::ChangeFallin))
      .Method("IsState",
              [](const PieceData& handle_d, int32_t state) {
                // The state is compared by number: the script passes the int32 value of a
                // GemstoneState and the cast restores the enum before the model tests it.
                D& d = handle_d.Target();
                return d.IsState(GemstoneState(state));
              })
      .Method("BeHit", Via<PieceData>(&D::BeHit))
      .Method("DecLife", Via<PieceData>(&D::DecLife))
      .Method("WaitNextFrame",
              [](const PieceData& handle_d, pf::ScriptFunction callback) {
                // This follows the same rule as WaitTime of the manager: a function that is not
                // alive leaves no request behind, and a live one is copied into the lambda so that
                // it outlasts this call. The script function is called without arguments.
                D& d = handle_d.Target();
                if (callback.IsAlive()) d.WaitNextFrame([callback] { callback.Call(); });
              })
      .Method("Dispose", Via<PieceData>(&D::Dispose))
      .Method("setTriggerInfo", Via<PieceData>(&D::setTriggerInfo))
      .Method("CheckMatches", Via<PieceData>(&D::CheckMatches))
      .Method("IsSwapGemstoneUsingItem", Via<PieceData>(&D::IsSwapGemstoneUsingItem))
      .Method("DealGemstoneDrop", Via<PieceData>(&D::DealGemstoneDrop))
      .Method("CanFallin", Via<PieceData>(&D::CanFallin))
      .Method("GetFallinPos", Via<PieceData>(&D::GetFallinPos))
      .Method("getNextFallPoint", Via<PieceData>(&D::getNextFallPoint))
      .Method("CanNearFallTo", Via<PieceData>(&D::CanNearFallTo))
      .Method("readyToFallin", Via<PieceData>(&D::readyToFallin))
      .Method("fallInLength", Via<PieceData>(&D::fallInLength))
      .Method("IsVaildFallinPos", Via<PieceData>(&D::IsVaildFallinPos))
      .Method("CheckSelfOrEmpty", Via<PieceData>(&D::CheckSelfOrEmpty))
      .Method("CheckNextFallingGemstone", Via<PieceData>(&D::CheckNextFallingGemstone))
      .Method("CheckOverlayGemstone",
              [](const PieceData& handle_d, float distance) {
                // The lambda fixes the call to the form with a single distance and passes its
                // result on to the script.
                D& d = handle_d.Target();
                return d.CheckOverlayGemstone(distance);
              })
      .Method("getFallTargetNextGemstone", Via<PieceData>(&D::getFallTargetNextGemstone))
      .Static("isOverlay", &D::isOverlay);
}

// Three kinds of binding meet here: cells go through the Cell handle, the grid manager is a set of
// statics, and the result goes through the Result handle. The Cell methods act on one cell the
// script already holds, whereas the statics of CellGridManager find their cell by column and row.
void BindCellSurface(pf::ScriptRegistry& registry) {
  using I = CellGridInfo;
  registry.Class<Cell>("CellGridInfo")
      .Method("SetGem", Via<Cell>(&I::SetGem))
      .Method("RemoveGem", Via<Cell>(&I::RemoveGem))
      .Method("RemoveGemFromGrid", Via<Cell>(&I::RemoveGemFromGrid))
      .Method("MakeStoneToGemPos", Via<Cell>(&I::MakeStoneToGemPos))
      .Method("AddOtherGem", Via<Cell>(&I::AddOtherGem))
      .Method("MakeGemInDisposeList", Via<Cell>(&I::MakeGemInDisposeList))
      .Method("DisposeAllGemstone", Via<Cell>(&I::DisposeAllGemstone))
      .Method("RemoveFreeze", Via<Cell>(&I::RemoveFreeze))
      .Method("ReduceFreezeTime", Via<Cell>(&I::ReduceFreezeTime));

  using G = CellGridManager;
  // All entries of this class are static, so a script calls them on the class name and never needs
  // a manager object. GetCellItem does not give out the address of the cell it finds:
  // script_handles::CellOf wraps it first, because scripts meet cells as handles and the methods
  // of CellGridInfo above are bound on that handle type.
  registry.Class<CellGridManager>("CellGridManager")
      .Static("initCheckerboard", &G::initCheckerboard)
      .Static("SetFillIndex", &G::SetFillIndex)
      .Static("CheckAvailGrids", &G::CheckAvailGrids)
      .Static("ClearGemstone", &G::ClearGemstone)
      .Static("SetGemstone", &G::SetGemstone)
      .Static("SetCellItem", &G::SetCellItem)
      .Static("RemoverCellItem", &G::RemoverCellItem)
      .Static("addNewGemstone", &G::addNewGemstone)
      .Static("SwapGemstone", &G::SwapGemstone)
      .Static("ReplaceGemstone", &G::ReplaceGemstone)
      .Static("MoveGemstoneToEmptyGrid", &G::MoveGemstoneToEmptyGrid)
      .Static("GemstoneMoveTo",
              [](Gemstone* piece, int32_t column, int32_t row, bool refreshPos, bool checkSource) {
                // Both flags are plain bools here, not optionals as in CheckFillInGemstone, so a
                // script should state refreshPos and checkSource each time. The call hands nothing
                // back.
                G::GemstoneMoveTo(piece, column, row, refreshPos, checkSource);
              })
      .Static("RemoverGemstone", [](int32_t column, int32_t row,
                                    bool removeFromDict) { return G::RemoverGemstone(column, row, removeFromDict); })
      .Static("RemoverGemstoneFromBord", &G::RemoverGemstoneFromBord)
      .Static("GetCellItem",
              [](int32_t column, int32_t row) { return script_handles::CellOf(&G::GetCellItem(column, row)); })
      .Static("GetGamestoneList", &G::GetGamestoneList)
      .Static("GetCountByType", &G::GetCountByType)
      .Static("ContainGemstone", &G::ContainGemstone)
      .Static("GetHasItemByGemType", &G::GetHasItemByGemType)
      .Static("isFillIndex", &G::isFillIndex)
      .Static("isDropFillIndex", &G::isDropFillIndex)
      .Static("CanFallFromTop", &G::CanFallFromTop)
      .Static("getNextDropIndex", &G::getNextDropIndex)
      .Static("getFinalDropIndex", &G::getFinalDropIndex)
      .Static("TopFillGemLikeCurrent", &G::TopFillGemLikeCurrent)
      .Static("getPreviouGem", &G::getPreviouGem)
      .Static("GetBelowGemstone", &G::GetBelowGemstone)
      .Static("hasDisposeGemstoneBelow", &G::hasDisposeGemstoneBelow)
      .Static("checkBelowFallIn",
              [](int32_t column, int32_t row, Gemstone* piece) { return G::checkBelowFallIn(column, row, piece); })
      .Static("isAllStandStill", &G::isAllStandStill)
      .Static("isRowStandStill", &G::isRowStandStill)
      .Static("hasNewFillGemstone", &G::hasNewFillGemstone)
      .Static("GetGemCountInNewFillListByType", &G::GetGemCountInNewFillListByType)
      .Static("setNewFillGemstone", &G::setNewFillGemstone)
      .Static("SetFreezeCellGrid", &G::SetFreezeCellGrid)
      .Static("RemoveFreezeCellGrid", &G::RemoveFreezeCellGrid)
      .Static("isFreezeCell", &G::isFreezeCell)
      .Static("updateGemstonesByFrame", &G::updateGemstonesByFrame)
      .Static("ExchangeAllGemstone", &G::ExchangeAllGemstone)
      .Static("TiledIdToGemstoneType", &G::TiledIdToGemstoneType);

  using R = GemResult;
  // Result is a handle as well, so the counts are read from the result behind it at the moment of
  // access. ContainsType is static and compares only the four types it is given; it needs no
  // result object.
  registry.Class<Result>("GemResult")
      .Property("composeItemCount",
                [](const Result& handle_r) {
                  // The handle is resolved on each read of the property, so a script that wants
                  // new counts has to read the property again.
                  R& r = handle_r.Target();
                  // A flat list of numbers is used so that neither a map nor an enum has to cross
                  // into Lua. Its length is twice the number of entries. Counting positions from
                  // 0, entry k has its type at 2k and its count at 2k + 1.
                  std::vector<int32_t> pairs;  // type, count, type, count...
                  // The pairs follow the iteration order of composeItemCount, so a script should
                  // find a count by the type in front of it and not by a fixed position. With the
                  // entries 3 -> 2 and 7 -> 1 visited in that order the list becomes 3, 2, 7, 1.
                  // No entries give an empty list.
                  for (const auto& [type, count] : r.composeItemCount) {
                    // The type must be pushed before its count, and both in the same pass; a pass
                    // that pushed only one of them would shift every later pair.
                    pairs.push_back(static_cast<int32_t>(type));
                    pairs.push_back(count);
                  }
                  // The list is built anew for each read and returned by value, so what a script
                  // does to it leaves composeItemCount as it was.
                  return pairs;
                })
      .Static("ContainsType", [](int32_t a, int32_t b, int32_t typeA, int32_t typeB) {
        // The arguments keep their order: the pair a, b comes first, then typeA, typeB. All four
        // have the same number type in Lua, so a swapped pair raises no error and only shows in
        // the answer.
        return R::ContainsType(GemstoneType(a), GemstoneType(b), GemstoneType(typeA), GemstoneType(typeB));
      });
}

}  // namespace

// The four helpers live in the unnamed namespace, so this function is the only way to them from
// outside. They use the registry only during the call: none of the lambdas captures it, and what
// they need later comes in with their arguments. A new group of bindings has to be called from
// here or its names stay unknown to the scripts.
void BindBoardSurfaceScripts(pf::ScriptRegistry& registry) {
  BindManagerSurface(registry);
  BindControllerSurface(registry);
  BindPieceSurface(registry);
  BindCellSurface(registry);
}

}  // namespace Vantor
