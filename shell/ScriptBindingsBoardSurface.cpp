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
#include "shell/ScriptBindings.h"

namespace Vantor {

namespace pf = platform;

namespace {

using GemstoneType = Const::GemstoneType;

void BindManagerSurface(pf::ScriptRegistry& registry) {
  using M = GemManager;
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

void BindControllerSurface(pf::ScriptRegistry& registry) {
  using C = GemController;
  registry.Class<GemController>("GemController")
      .Static("getSwipeType", &C::getSwipeType)
      .Static("getRandoIndexByRatio", &C::getRandoIndexByRatio)
      .Static("GetIsOpenFillInProps", &C::GetIsOpenFillInProps)
      .Static("GetIsTestNewFill", &C::GetIsTestNewFill)
      .Method("initMap", &C::initMap)
      .Method("CheckEnterScene", &C::CheckEnterScene)
      .Method("SetGemstone", &C::SetGemstone)
      .Method("addItemBg", &C::addItemBg)
      .Method("AddItemMask", &C::AddItemMask)
      .Method("UpdateDropFillPosition", &C::UpdateDropFillPosition)
      .Method("SetItemMaskPosition", &C::SetItemMaskPosition)
      .Method("InitTargetInventory", &C::InitTargetInventory)
      .Method("removerAllStone", &C::removerAllStone)
      .Method("SwapGemstone", &C::SwapGemstone)
      .Method("SwapGemstoneWithNull", &C::SwapGemstoneWithNull)
      .Method("ReplaceGemstone", [](C& c, int32_t column, int32_t row, Gemstone* gem,
                                    bool destory) { c.ReplaceGemstone(column, row, gem, destory); })
      .Method("ReplaceGemstoneWith", [](C& c, Gemstone* target, Gemstone* gem) { c.ReplaceGemstone(target, gem); })
      .Method("GetUnfinishTargetGemstone", &C::GetUnfinishTargetGemstone)
      .Method("GetCanFlyToTheGrid",
              [](const C& c, CellGridInfo* cell, int32_t tiledId) { return c.GetCanFlyToTheGrid(cell, tiledId); })
      .Method("addUsingGemstone", &C::addUsingGemstone)
      .Method("removeUsingGemstone", &C::removeUsingGemstone)
      .Method("GetUsingGemstonesByType", &C::GetUsingGemstonesByType)
      .Method("AddUsingItemLock", &C::AddUsingItemLock)
      .Method("RemoveUsingItemLock", &C::RemoveUsingItemLock)
      .Method("AddItemUseQueue", &C::AddItemUseQueue)
      .Method("CheckFillInGemstone",
              [](C& c, std::optional<bool> forceNormal) { c.CheckFillInGemstone(forceNormal.value_or(false)); })
      .Method("newFillInGemstone", &C::newFillInGemstone)
      .Method("randomGemstone", &C::randomGemstone)
      .Method("randomGemstoneTileid", &C::randomGemstoneTileid)
      .Method("RandomGemstoneInResult", &C::RandomGemstoneInResult)
      .Method("getSetData", &C::getSetData)
      .Method("FillInHasGemstone", &C::FillInHasGemstone)
      .Method("FillDefaultNewGemstoneType", &C::FillDefaultNewGemstoneType)
      .Method("RandomNormalTileId", &C::RandomNormalTileId)
      .Method("isSetDataContain", &C::isSetDataContain)
      .Method("SetDataToTiledIdByCheckerboard", &C::SetDataToTiledIdByCheckerboard)
      .Method("SetPlaceholderColors", &C::SetPlaceholderColors)
      .Method("CheckCheckerboard", &C::CheckCheckerboard)
      .Method("GetNeighborGem", &C::GetNeighborGem)
      .Method("ReplaceGemToRandomGem", &C::ReplaceGemToRandomGem)
      .Method("isInitMapFinished", &C::isInitMapFinished);
}

void BindPieceSurface(pf::ScriptRegistry& registry) {
  using G = Gemstone;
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
  registry.Class<GemstoneDataModel>("GemstoneDataModel")
      .Property("DecLifeTime", &D::DecLifeTime)
      .Property("swapGemstone", &D::swapGemstone)
      .Method("Init", &D::Init)
      .Method("Reset", &D::Reset)
      .Method("SetPosition", &D::SetPosition)
      .Method("ChangeDispose", &D::ChangeDispose)
      .Method("ChangeIdle", [](D& d, std::optional<pf::Vector3> at) { return at ? d.ChangeIdle(*at) : d.ChangeIdle(); })
      .Method("ChangeFallin", &D::ChangeFallin)
      .Method("IsState", [](const D& d, int32_t state) { return d.IsState(GemstoneState(state)); })
      .Method("BeHit", &D::BeHit)
      .Method("DecLife", &D::DecLife)
      .Method("WaitNextFrame",
              [](D& d, pf::ScriptFunction callback) {
                if (callback.IsAlive()) d.WaitNextFrame([callback] { callback.Call(); });
              })
      .Method("Dispose", &D::Dispose)
      .Method("setTriggerInfo", &D::setTriggerInfo)
      .Method("CheckMatches", &D::CheckMatches)
      .Method("IsSwapGemstoneUsingItem", &D::IsSwapGemstoneUsingItem)
      .Method("DealGemstoneDrop", &D::DealGemstoneDrop)
      .Method("CanFallin", &D::CanFallin)
      .Method("GetFallinPos", &D::GetFallinPos)
      .Method("getNextFallPoint", &D::getNextFallPoint)
      .Method("CanNearFallTo", &D::CanNearFallTo)
      .Method("readyToFallin", &D::readyToFallin)
      .Method("fallInLength", &D::fallInLength)
      .Method("IsVaildFallinPos", &D::IsVaildFallinPos)
      .Method("CheckSelfOrEmpty", &D::CheckSelfOrEmpty)
      .Method("CheckNextFallingGemstone", &D::CheckNextFallingGemstone)
      .Method("CheckOverlayGemstone", [](D& d, float distance) { return d.CheckOverlayGemstone(distance); })
      .Method("getFallTargetNextGemstone", &D::getFallTargetNextGemstone)
      .Static("isOverlay", &D::isOverlay);
}

void BindCellSurface(pf::ScriptRegistry& registry) {
  using I = CellGridInfo;
  registry.Class<CellGridInfo>("CellGridInfo")
      .Method("SetGem", &I::SetGem)
      .Method("RemoveGem", &I::RemoveGem)
      .Method("RemoveGemFromGrid", &I::RemoveGemFromGrid)
      .Method("MakeStoneToGemPos", &I::MakeStoneToGemPos)
      .Method("AddOtherGem", &I::AddOtherGem)
      .Method("MakeGemInDisposeList", &I::MakeGemInDisposeList)
      .Method("DisposeAllGemstone", &I::DisposeAllGemstone)
      .Method("RemoveFreeze", &I::RemoveFreeze)
      .Method("ReduceFreezeTime", &I::ReduceFreezeTime);

  using G = CellGridManager;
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
                G::GemstoneMoveTo(piece, column, row, refreshPos, checkSource);
              })
      .Static("RemoverGemstone", [](int32_t column, int32_t row,
                                    bool removeFromDict) { return G::RemoverGemstone(column, row, removeFromDict); })
      .Static("RemoverGemstoneFromBord", &G::RemoverGemstoneFromBord)
      .Static("GetCellItem", [](int32_t column, int32_t row) { return &G::GetCellItem(column, row); })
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
  registry.Class<GemResult>("GemResult")
      .Property("composeItemCount",
                [](const R& r) {
                  std::vector<int32_t> pairs;  // type, count, type, count...
                  for (const auto& [type, count] : r.composeItemCount) {
                    pairs.push_back(static_cast<int32_t>(type));
                    pairs.push_back(count);
                  }
                  return pairs;
                })
      .Static("ContainsType", [](int32_t a, int32_t b, int32_t typeA, int32_t typeB) {
        return R::ContainsType(GemstoneType(a), GemstoneType(b), GemstoneType(typeA), GemstoneType(typeB));
      });
}

}  // namespace

void BindBoardSurfaceScripts(pf::ScriptRegistry& registry) {
  BindManagerSurface(registry);
  BindControllerSurface(registry);
  BindPieceSurface(registry);
  BindCellSurface(registry);
}

}  // namespace Vantor
