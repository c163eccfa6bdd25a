/*
 * Keeps two registries for the level, the colours being cleared by light spheres and the wind-up
 * paint chains that collect pieces, and flies pieces to a chain or to another piece. Chains are
 * searched in the order they were added, and the first one that fits is served. A chain has two
 * counts: SubtractTargetNum lowers RealTargetNum, and RefreshTargetNum then lets the chain take a
 * target only while RealTargetNum is below TargetNum. Flights end later, in tween callbacks, so
 * these hold references and keys and check again on arrival what still exists.
 */
#include "play/SpecialItemMgr.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/Gemstone.h"
#include "foundation/RandomUtils.h"
#include "foundation/TweenUtils.h"
#include "platform/core/Log.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "play/IMainWindupPaint.h"
#include "play/PlayTexts.h"

namespace Vantor {

using GT = Const::GemstoneType;

namespace {

constexpr int32_t kFlightSortOrder = 100;
constexpr float kChainCurveCentre = 1.6f;
constexpr float kTargetFlightShare = 0.8f;
constexpr float kTargetCurveCentre = 0.4f;
constexpr int32_t kTargetCurveMin = 5;
constexpr int32_t kTargetCurveEnd = 7;

// The renderer of the piece's "icon" child, when it has one.
platform::Renderer* IconRenderer(Gemstone& piece) {
  platform::Transform* icon = piece.transform().Find(PlayTexts::IconNode);
  return icon != nullptr ? icon->sceneObject().GetComponent<platform::Renderer>() : nullptr;
}

// The piece can be gone or already marked destroyed by the time its flight ends, so both are
// checked before it is killed.
void KillOnArrival(const platform::Ref<Gemstone>& flying) {
  if (Gemstone* piece = flying.get(); piece != nullptr && !piece->isDestroy) piece->KillSelf();
}

}  // namespace

// ---- colours the light spheres are clearing ----

void SpecialItemMgr::AddLightTarget(GT gemstoneType) {
  // A colour is listed once however often it is added, and no count is kept, so a single
  // RemoveLightTarget takes it off.
  if (!IsLightTarget(gemstoneType)) lightTarget.push_back(gemstoneType);
}

void SpecialItemMgr::AddLightTarget(const std::vector<GT>& gemstoneTypes) {
  for (GT type : gemstoneTypes) AddLightTarget(type);
}

void SpecialItemMgr::AddLightTarget(const std::vector<int32_t>& gemstoneTypes) {
  for (int32_t type : gemstoneTypes) AddLightTarget(type);
}

void SpecialItemMgr::RemoveLightTarget(GT gemstoneType) {
  // Removing a colour that is not listed does nothing.
  if (auto it = std::find(lightTarget.begin(), lightTarget.end(), gemstoneType); it != lightTarget.end())
    lightTarget.erase(it);
}

void SpecialItemMgr::RemoveLightTarget(const std::vector<GT>& gemstoneTypes) {
  for (GT type : gemstoneTypes) RemoveLightTarget(type);
}

void SpecialItemMgr::RemoveLightTarget(const std::vector<int32_t>& gemstoneTypes) {
  for (int32_t type : gemstoneTypes) RemoveLightTarget(type);
}

bool SpecialItemMgr::IsLightTarget(GT gemstoneType) const {
  return std::find(lightTarget.begin(), lightTarget.end(), gemstoneType) != lightTarget.end();
}

// ---- main wind-up paint chains ----

void SpecialItemMgr::AddWinUp(IMainWindupPaint* chain) {
  if (chain == nullptr) return;
  for (const Chain& c : winChainList)
    if (c.chain == chain) return;
  // Every registration gets a new key, even for a chain that was removed and added again, so a
  // flight begun under the earlier registration no longer matches.
  winChainList.push_back({chain, nextChainKey_++});
}

void SpecialItemMgr::RemoveWinChain(IMainWindupPaint* targetWinUp) {
  std::erase_if(winChainList, [targetWinUp](const Chain& c) { return c.chain == targetWinUp; });
}

std::vector<IMainWindupPaint*> SpecialItemMgr::GetMainWindupPaintList() const {
  std::vector<IMainWindupPaint*> chains;
  chains.reserve(winChainList.size());
  for (const Chain& c : winChainList) chains.push_back(c.chain);
  return chains;
}

void SpecialItemMgr::SubtractTargetNum(int32_t tileId) {
  // Only one chain pays for a piece. With two chains for the same tile whose RealTargetNum is 0
  // and 2, the first is passed over and the second drops to 1.
  for (const Chain& c : winChainList) {
    if (c.chain->TargetId() == tileId && c.chain->RealTargetNum() > 0) {
      c.chain->set_RealTargetNum(c.chain->RealTargetNum() - 1);
      return;
    }
  }
}

void SpecialItemMgr::DealWinChain(Gemstone* gemstone) {
  if (gemstone != nullptr) SubtractTargetNum(gemstone->tiledId());
}

IMainWindupPaint* SpecialItemMgr::FirstAskingChain(int32_t tileId) const {
  // "Asking" goes by TargetNum, not by the RealTargetNum that SubtractTargetNum lowers.
  for (const Chain& c : winChainList)
    if (c.chain->TargetId() == tileId && c.chain->TargetNum() > 0) return c.chain;
  return nullptr;
}

bool SpecialItemMgr::IsNeedRefreshTargetNum(int32_t tileId) const { return FirstAskingChain(tileId) != nullptr; }

void SpecialItemMgr::RefreshTargetNum(int32_t tileId) {
  IMainWindupPaint* chain = FirstAskingChain(tileId);
  if (chain == nullptr) return;
  // RealTargetNum has to be lowered first: with TargetNum 3 and RealTargetNum 2 the chain takes
  // the target, while with 3 and 3 only the warning is logged.
  if (chain->RealTargetNum() < chain->TargetNum())
    chain->KillTarget(tileId);
  else
    platform::Log::Warning(PlayTexts::TargetNumBelowRealTargetNum);
}

platform::Vector3 SpecialItemMgr::GetTargetPos(int32_t tiledId) const {
  IMainWindupPaint* chain = FirstAskingChain(tiledId);
  platform::Transform* end = chain != nullptr ? chain->TargetEndNodeTrans() : nullptr;
  // Zero also stands for "no chain asks" and "the chain has no end node", so a caller cannot tell
  // these from a real position at the origin.
  return end != nullptr ? end->position() : platform::Vector3::zero();
}

// ---- flights ----

void SpecialItemMgr::FlyToTargetWinChain(Gemstone* now, IMainWindupPaint* targetWinUP, float dir) {
  if (now == nullptr || targetWinUP == nullptr) return;
  platform::Transform* end = targetWinUP->TargetEndNodeTrans();
  if (end == nullptr) return;
  const auto registered = std::find_if(winChainList.begin(), winChainList.end(),
                                       [targetWinUP](const Chain& c) { return c.chain == targetWinUP; });
  // The callback carries the key and not the chain pointer, since the chain may be removed during
  // the flight. Key 0 marks a chain that was not registered, which OnChainFlightEnd ignores.
  const uint64_t chainKey = registered != winChainList.end() ? registered->key : 0;
  if (platform::Renderer* icon = IconRenderer(*now)) {
    icon->set_sortingLayerName(PlayTexts::GemTopLayer);
    icon->set_sortingOrder(kFlightSortOrder);
  }
  const platform::Vector3 from = now->transform().position();
  const platform::Vector3 to = end->position();
  // The curve grows with the sideways distance, and dir gives its side and scale: from x 1 to x 4
  // with dir -1 the height is -3. A flight straight up or down has height 0.
  const float curveHeight = std::fabs(from.x - to.x) * dir;
  const platform::Ref<Gemstone> flying(now);
  TweenUtils::DoBezierMove(now->transform(), from, to, curveHeight, Const::gemRunRate, kChainCurveCentre)
      ->SetEase(platform::Ease::InOutQuad)
      .OnComplete([flying, chainKey, registry = std::weak_ptr<SpecialItemMgr*>(self_)] {
        // The piece is killed before the chain is checked, so the check sees any change the kill
        // makes to TargetNum.
        KillOnArrival(flying);
        // The weak pointer keeps a late arrival from calling into a registry that no longer
        // exists.
        if (auto held = registry.lock()) (*held)->OnChainFlightEnd(chainKey);
      });
}

void SpecialItemMgr::OnChainFlightEnd(uint64_t chainKey) {
  if (chainKey == 0) return;
  const auto it = std::find_if(winChainList.begin(), winChainList.end(),
                               [chainKey](const Chain& c) { return c.key == chainKey; });
  // A chain that still wants targets stays registered; the arrival that finds TargetNum at 0 or
  // below takes it out.
  if (it != winChainList.end() && it->chain->TargetNum() <= 0) winChainList.erase(it);
}

void SpecialItemMgr::FlyToTarget(Gemstone* now, Gemstone* target, float dir) {
  if (now == nullptr || target == nullptr) return;
  if (platform::Renderer* icon = IconRenderer(*now)) icon->set_sortingOrder(kFlightSortOrder);
  const float time = Const::gemRunRate * kTargetFlightShare;
  const float curveHeight = dir * static_cast<float>(RandomUtils::Range(kTargetCurveMin, kTargetCurveEnd));
  // The target is locked for exactly as long as the flight lasts.
  target->SetLock(time);
  const platform::Ref<Gemstone> flying(now);
  // Start and end are local positions, so both pieces need the same parent, or parents with
  // matching transforms, for the flight to end on the target.
  TweenUtils::DoLocalBezierMove(now->transform(), now->transform().localPosition(),
                                target->transform().localPosition(), curveHeight, time, kTargetCurveCentre)
      ->SetEase(platform::Ease::InOutQuad)
      .OnComplete([flying] { KillOnArrival(flying); });
}

// The key counter is left running, so a flight still in the air cannot match a chain registered
// afterwards.
void SpecialItemMgr::Dispose() {
  winChainList.clear();
  lightTarget.clear();
}

}  // namespace Vantor
