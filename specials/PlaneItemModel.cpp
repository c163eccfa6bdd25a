/*
 * Runs the plane item from set-up to landing. When set off, OnDispose settles the jelly, schedules
 * a strike on the four neighbouring cells unless a light sphere or a combination caused it, and
 * lets ChooseFlight decide by tile and swap partner: fly itself at one piece or area, or spawn
 * further planes and go. Spawned planes carry the PlaneCombo trigger, which keeps them from
 * splitting or striking a cross again. UpdateFrame then drives the flight and its retargeting, and
 * the finish event leads to completeFlyToTarget, which damages the target, fires a carried payload
 * and ends the plane. Delayed steps recheck the piece when they run.
 */
#include "specials/PlaneItemModel.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "assets/Const.h"
#include "assets/EventMsg.h"
#include "assets/GameResourceManager.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/DamageParams.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/GemstoneState.h"
#include "board/IHitStrategy.h"
#include "board/IHitTargetStrategy.h"
#include "board/PlaneBirthFlyState.h"
#include "foundation/EventMgr.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "foundation/SystemUtils.h"
#include "platform/core/Log.h"
#include "platform/framework/Messenger.h"
#include "platform/scene/SceneObject.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/BoardTargetScanner.h"
#include "specials/GemstoneDamageTargetComponent.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Ref;
using platform::Vector2Int;
using platform::Vector3;
using GT = Const::GemstoneType;
using Trigger = Const::Trigger;

namespace {

constexpr float kInitIdleDelay = 0.1f;
constexpr int32_t kTilePlane = PlaneItemModel::kTilePlane;
constexpr int32_t kTileGold = PlaneItemModel::kTileGold;
constexpr int32_t kTilePlatinum = PlaneItemModel::kTilePlatinum;
constexpr int32_t kTilePlaneBomb = PlaneItemModel::kTilePlaneBomb;
constexpr int32_t kTilePlaneRocketH = PlaneItemModel::kTilePlaneRocketH;
constexpr int32_t kTilePlaneRocketV = PlaneItemModel::kTilePlaneRocketV;
constexpr int32_t kTileRocketV = 20;
constexpr int32_t kTileRocketH = 30;
constexpr int32_t kTileBomb = 40;
// The ring: the room looked for on each side of the centre, and the two radii.
constexpr float kRingProbe = 1.8f;
constexpr float kFullRingRadius = 1.5f;
constexpr float kHalfRingRadius = 2.0f;
constexpr float kPi = 3.14159265358979f;
// The combination plane aiming at an area takes this rectangle.
constexpr Vector2Int kAreaSize{5, 5};
// Damage ids keep their last two digits: the largest multiple of 100 an int32 holds.
constexpr int64_t kDamageIdWrap = (std::numeric_limits<int32_t>::max() / 100) * 100;

bool Is(const Gemstone* piece, GT type) { return piece != nullptr && piece->gemstoneType() == type; }

Vector2Int CellOf(const Gemstone* piece) { return {piece->ColumnIndex(), piece->RowIndex()}; }

// Treats a piece already marked destroyed like one that is gone.
Gemstone* Live(const GemstoneRef& ref) {
  Gemstone* piece = ref.get();
  return piece != nullptr && !piece->isDestroy ? piece : nullptr;
}

void SendItemDispose(Gemstone* piece) {
  Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemDispose, Ref<Gemstone>(piece));
}

void PublishExpandJelly(Vector2Int cell) {
  platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), cell);
}

// Any tile other than the plain and gold ones gets the platinum view, so the combination planes
// pass their view by name through initPlaneItem instead.
std::string_view ViewOf(int32_t tileId) {
  if (tileId == kTilePlane) return SpecialsTexts::FlyThief;
  if (tileId == kTileGold) return SpecialsTexts::GoldFlyThief;
  return SpecialsTexts::PlatinumFlyThief;
}

std::string TemplatePath(std::string_view name) {
  return std::string(GameResourceManager::NEW_GEM_URL) + std::string(name) +
         std::string(SpecialsTexts::TemplateExtension);
}

bool IsGoldKind(int32_t tile) { return tile == kTileGold || tile == kTilePlatinum; }

// Gold splits in two, platinum in three.
int32_t SplitCount(int32_t tile) { return tile == kTileGold ? 2 : 3; }

// Sends a spawned plane on its birth flight; a board without that state sets it off where it stands.
void StartBirthFlight(PlaneItemModel* plane, Vector3 offset) {
  // Setup registers this state under Global::newVersion alone, hence the second way out.
  if (plane->DataModel().ChangeState(GemstoneState::PlaneBirthFly, offset)) return;
  if (GemManager* manager = GemManager::Instance()) manager->AutoUseItem(plane);
}

template <typename T>
T RandomOf(const std::vector<T>& list) {
  // Needs a non-empty list; the callers test for that first.
  return list[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(list.size())))];
}

// Pieces in use hold the plane until it lands; the frame loop steps it from the delayed list.
void HoldInUse(Gemstone* plane) {
  if (GemController* board = GemController::Instance()) board->addUsingGemstone(plane);
  if (GemManager* manager = GemManager::Instance())
    manager->SetDelayDisposeStone(plane, false, PlaneItemModel::kMaxDelayDispose);
}

}  // namespace

const std::vector<Vector2Int>& PlaneItemModel::crossOffset() {
  static const std::vector<Vector2Int> offsets{{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  return offsets;
}

// Gives a plane two ids, one for its cross and one for other strikes: instance 7 yields 702 and
// 701. Ids beyond int32 wrap by a multiple of 100, so the last two digits survive: instance
// 21474837 gives 2147483702 for a cross, which becomes 102.
int32_t PlaneItemModel::DamageId(int32_t instanceId, bool isCross) {
  const int64_t id = static_cast<int64_t>(instanceId) * 100 + (isCross ? 2 : 1);
  if (id >= 0 && id <= std::numeric_limits<int32_t>::max()) return static_cast<int32_t>(id);
  // The remainder of a negative id is negative in C++; adding the wrap and taking the remainder
  // again brings it into range.
  const int64_t wrapped = ((id % kDamageIdWrap) + kDamageIdWrap) % kDamageIdWrap;
  return static_cast<int32_t>(wrapped);
}

// ---- set-up ----

void PlaneItemModel::init(int32_t tileId) {
  // The last argument subscribes OnFlyStart, so planes set up here announce their take-off. Those
  // from initPlaneItem do not.
  Setup(tileId, std::string(ViewOf(tileId)),
        std::string(GameResourceManager::NEW_GEM_URL) + std::string(ViewOf(tileId)) +
            std::string(SpecialsTexts::TemplateExtension),
        true);
}

void PlaneItemModel::initPlaneItem(int32_t tile, const std::string& templateName, const std::string& templatePath) {
  Setup(tile, templateName, templatePath, false);
}

void PlaneItemModel::Setup(int32_t tileId, const std::string& templateName, const std::string& templatePath,
                           bool takeOffEvent) {
  // The base set-up comes first, and the plane's own kind, tile and flags are laid over it.
  Gemstone::init(tileId);
  set_gemstoneType(GT::Plane);
  set_tiledId(tileId);
  set_isItem(true);
  targetGemstone.clear();
  set_isUseing(false);
  // Picks up a component already on the object; the flights add their own when they start.
  targetComponent = Ref<GemstoneDamageTargetComponent>(sceneObject().GetComponent<GemstoneDamageTargetComponent>());
  // Selector and scan input belong to one flight, so a piece set up again must choose afresh.
  damageTargetSelector.reset();
  scanInput.reset();
  // Column and row -1 mean that no target cell has been chosen yet.
  targetCellPos = {-1, -1};
  unkonwStateTime = 0.0f;
  redCount_ = 0;
  noTarget_ = false;
  hitTargetStrategy = std::make_unique<HitSelfStrategy>();
  DataModel().set_HitStrategy(std::make_unique<DecLifeStrategy>());
  // Spawned planes fly out to their place on the ring before they go off.
  if (Global::newVersion) DataModel().AddState(std::make_shared<PlaneBirthFlyState>());
  flyController = std::make_unique<FlyThiefFlyController>();
  // The callbacks below look the piece up through this reference when they run and do nothing if
  // it is gone, because delays and flight events can outlast it.
  const Ref<Gemstone> self(this);
  // The flight starts on the level's time, like every other delay of the piece.
  flyController->DelayCall = [self](float time, std::function<void()> callback) {
    if (Gemstone* piece = self.get()) piece->WaitTime(time, std::move(callback));
  };
  // The view follows the flight from its set-up on: the controller is there first.
  if (Global::ShowGemDisplay && CreateDisplayModel()) initDisplay(templateName, templatePath, 0.0f);
  // Resolved at the moment of each event, giving null when the piece no longer exists.
  auto plane = [self] { return dynamic_cast<PlaneItemModel*>(self.get()); };
  if (takeOffEvent)
    flyController->OnStartEvent += platform::Listener<void()>([plane] {
      if (PlaneItemModel* p = plane()) p->OnFlyStart();
    });
  flyController->OnFinishEvent += platform::Listener<void()>([plane] {
    if (PlaneItemModel* p = plane()) p->OnFlyComplete();
  });
  flyController->OnRunningEvent += platform::Listener<void(PlaneFlyState, Vector3, float, float)>(
      [plane](PlaneFlyState state, Vector3 position, float total, float share) {
        if (PlaneItemModel* p = plane()) p->OnFlying(state, position, total, share);
      });
  // The first rest of a new item is announced once, if it is standing by then.
  WaitTime(kInitIdleDelay, [self] {
    Gemstone* piece = self.get();
    // firstIdleStop keeps the announcement to one per piece, even if set-up runs again.
    if (piece == nullptr || piece->firstIdleStop || !piece->DataModel().IsState(GemstoneState::Idle)) return;
    piece->firstIdleStop = true;
    Event::EventMgr::Instance().SendEvent(GemstoneEventType::ItemGemstoneInitIdle, Ref<Gemstone>(piece));
  });
}

// Builds a combination plane ready to be set off. Returns null without a board or its gem root.
// The set-up precedes the placing and the trigger, so nothing assigned here is reset by it, and
// the plane enters the grid last, when it is complete.
PlaneItemModel* PlaneItemModel::CreatePlaneItem(int32_t tile, const std::string& templateName,
                                                const std::string& templatePath, Vector2Int cell) {
  GemController* board = GemController::Instance();
  if (board == nullptr || board->CheckBoardGem() == nullptr) return nullptr;
  platform::SceneObject* object = platform::SceneObject::Create(std::string(SpecialsTexts::PlaneItemModel));
  object->transform().SetParent(&board->CheckBoardGem()->transform(), false);
  auto* plane = object->AddComponent<PlaneItemModel>();
  plane->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
  plane->initPlaneItem(tile, templateName, templatePath);
  plane->SetPosition(cell.x, cell.y, false);
  plane->UpdatePosition(cell.x, cell.y);
  // Marks the plane as spawned: OnDispose then skips the cross, and under Global::newVersion the
  // flight skips its take-off time.
  plane->set_trigger(Trigger::PlaneCombo);
  CellGridManager::addNewGemstone(plane);
  return plane;
}

// Built on first use and kept until the next set-up, so later changes to the plane do not reach a
// cached input.
const ScanInput& PlaneItemModel::GetScanInput() {
  if (!scanInput) scanInput = ScanInput::GetItemInput(*this);
  return *scanInput;
}

// ---- frame update ----

void PlaneItemModel::UpdateFrame(float deltaTime) {
  if (isDestroy) return;
  Gemstone::UpdateFrame(deltaTime);
  if (flyController == nullptr) return;
  if (flyController->IsFlying()) {
    // Retargeting comes before the move, so this frame already steers towards the new target. A
    // Single selector follows a piece; the area ones follow a cell.
    if (damageTargetSelector && flyController->CanChangeTarget()) {
      if (damageTargetSelector->IsTargetGemstone())
        damageTargetSelector->UpdateTargetGemstone();
      else
        damageTargetSelector->UpdateTargetPos();
    }
    // Choosing a new target calls back into this plane, so its state is checked again before the
    // flight is stepped.
    if (isDestroy || flyController == nullptr) return;
    flyController->Update(deltaTime);
    return;
  }
  GemManager* manager = GemManager::Instance();
  // What follows is a time limit for a plane that was set off but has no flight running, so that
  // it cannot hold the level for good.
  if (!isDispose() || flyController->GetState() != PlaneFlyState::None || manager == nullptr) return;
  // The time counts once the moves are used up or the level is running by itself; during ordinary
  // play the plane may wait.
  if (manager->MoveNum() > 0 && manager->NowGameState() != Const::GameState::IsAutoRun) return;
  unkonwStateTime += deltaTime;
  if (unkonwStateTime <= kUnknownStateTimeout) return;
  platform::Log::Error(SpecialsTexts::PlaneUnknownStateTimeout);
  // Both holds are released before the piece leaves the grid and dies, otherwise the board would
  // go on waiting for it.
  manager->RemoveDelayDisposeStone(this);
  if (GemController* board = GemController::Instance()) board->removeUsingGemstone(this);
  CellGridManager::RemoverGemstone(this);
  KillSelf();
}

// With DebugDraw on, ending a touch sends the plane straight to the piece FindTarget picks,
// without the steps of OnDispose.
void PlaneItemModel::onTouchEnd() {
  if (!DebugDraw) {
    Gemstone::onTouchEnd();
    return;
  }
  FlyToTarget(FindTarget());
}

// ---- setting off ----

void PlaneItemModel::OwnJelly(Gemstone* partner) {
  // Damage parameters decide alone: if they say no jelly, the cells are not looked at.
  if (HasDamageParams()) {
    expandJelly = GetDamageParams().ExpandJelly;
    return;
  }
  const int32_t c = ColumnIndex(), r = RowIndex();
  // Jelly under the plane counts only when the cell is held by it; for the partner's cell below,
  // jelly is enough.
  if (!expandJelly) expandJelly = CellGridManager::HasJelly(c, r) && CellGridManager::gridContainsOwner(this, c, r);
  if (!expandJelly && partner != nullptr)
    expandJelly = CellGridManager::HasJelly(partner->ColumnIndex(), partner->RowIndex());
}

void PlaneItemModel::OnDispose() {
  // A plane without a flight controller has not been through Setup, so it is set up now from its
  // tile.
  if (flyController == nullptr) init(tiledId());
  SendItemDispose(this);
  Gemstone* partner = swapGemstone();
  // The partner's own combination uses this plane.
  if (partner != nullptr && partner->isUseing()) {
    KillSelf();
    return;
  }
  GemManager* manager = GemManager::Instance();
  if (manager != nullptr) {
    // The plane stays on the delayed list while its timed steps and flight run, for
    // kMaxDelayDispose at the longest.
    manager->SetDelayDisposeStone(this, false, kMaxDelayDispose);
    manager->ScanBoard();
  }
  // Must come before the cross, the spawning and the flight, which all read or pass on
  // expandJelly.
  OwnJelly(partner);
  const Ref<Gemstone> self(this);
  WaitTime(GlobalDefine::NormalGemKillDelay, [self] {
    Gemstone* piece = self.get();
    if (piece == nullptr || piece->isDestroy) return;
    // The dispose event is raised only if this call really took the piece off the board; the light
    // effect is dropped either way.
    if (CellGridManager::RemoverGemstoneFromBord(piece, true)) piece->InvokeDiposeEvent();
    piece->DisposeLightEffect();
  });
  const Trigger cause = trigger();
  // Planes set off by a light sphere or spawned by a combination make no cross around themselves.
  if (cause != Trigger::LightSphere && cause != Trigger::PlaneCombo) {
    const bool specialPartner = partner != nullptr && !partner->isNormal();
    // With a special partner the plane is not counted by itself; GeneralRoundPlane and
    // GeneralRoundPlaneCombo report the two tiles together.
    if (!specialPartner && manager != nullptr) manager->DealTheCollectEvent(this, 1);
    // The partner is held by its own reference because the swap link may be cleared before this
    // runs.
    WaitTime(kCrossDelay, [self, held = GemstoneRef(specialPartner ? partner : nullptr)] {
      auto* plane = dynamic_cast<PlaneItemModel*>(self.get());
      if (plane == nullptr || plane->isDestroy) return;
      if (GemManager* level = GemManager::Instance()) {
        level->RemoverCellItem(plane);
        if (Gemstone* other = Live(held)) {
          level->RemoverCellItem(other);
          other->HideGemstoneObjActive();
          plane->HideGemstoneObjActive();
        }
      }
      // The wait has already passed, so -1 strikes at once. redCount_ is read now, after
      // ChooseFlight has run, and so includes a red gem picked as flight target.
      plane->DoCrossDamage(plane->redCount_, -1.0f);
      // SingleTargetFlight found nothing to fly at and left the plane alive for this cross; its
      // work is done here.
      if (plane->noTarget_) plane->KillSelf();
    });
    if (expandJelly) PublishExpandJelly(CellOf(this));
  } else if (GlobalDefine::LightPlaneTakeoffDamage && cause == Trigger::LightSphere && manager != nullptr) {
    manager->RemoverCellItem(this);
  }
  // Fills the cached input before any flight asks for it.
  GetScanInput();
  ChooseFlight(partner, cause);
}

// Three groups are told apart by tile. A plain plane flies alone unless its partner is a rocket,
// bomb or plane. Gold and platinum split: gold with a rocket of tile 30 spawns two row planes,
// platinum three, and without an item partner they spawn two or three of their own tile. The
// combination tiles go to AreaFlight.
void PlaneItemModel::ChooseFlight(Gemstone* partner, Trigger cause) {
  const int32_t tile = tiledId();
  const bool rocketOrBomb = Is(partner, GT::Rocket) || Is(partner, GT::Bomb);
  // A gold or platinum plane that was itself spawned flies like a plain one; without this test it
  // would split again on every launch.
  if (tile == kTilePlane || (IsGoldKind(tile) && cause == Trigger::PlaneCombo)) {
    if (rocketOrBomb) {
      GeneralRoundPlaneCombo(1, ComboTileFor(partner));
    } else if (Is(partner, GT::Plane)) {
      const auto [count, spawn] = GetGeneralInfo(tile, partner->tiledId());
      GeneralRoundPlane(count, spawn);
    } else {
      SingleTargetFlight();
    }
    return;
  }
  if (!IsGoldKind(tile)) {
    // The combination planes (any other tile is logged there).
    AreaFlight();
    return;
  }
  if (Is(partner, GT::Plane)) {
    const auto [count, spawn] = GetGeneralInfo(tile, partner->tiledId());
    GeneralRoundPlane(count, spawn);
  } else if (Is(partner, GT::LightSphere)) {
    // The light sphere's combination sets its planes off itself.
  } else if (partner != nullptr && partner->isItem()) {
    GeneralRoundPlaneCombo(SplitCount(tile), ComboTileFor(partner));
  } else {
    GeneralRoundPlane(SplitCount(tile), tile);
  }
}

// ---- spawned planes ----

std::pair<int32_t, int32_t> PlaneItemModel::GetGeneralInfo(int32_t tile1, int32_t tile2) {
  // Matches the two tiles in either order, so gold swapped onto platinum and platinum onto gold
  // both give six platinum planes.
  auto pair = [tile1, tile2](int32_t a, int32_t b) { return (tile1 == a && tile2 == b) || (tile1 == b && tile2 == a); };
  if (pair(kTilePlane, kTilePlane)) return {3, kTilePlane};
  if (pair(kTilePlane, kTileGold)) return {4, kTileGold};
  if (pair(kTileGold, kTileGold)) return {6, kTileGold};
  if (pair(kTilePlane, kTilePlatinum)) return {4, kTilePlatinum};
  if (pair(kTileGold, kTilePlatinum)) return {6, kTilePlatinum};
  if (pair(kTilePlatinum, kTilePlatinum)) return {7, kTilePlatinum};
  // Pairs not listed count as two plain planes.
  return {3, kTilePlane};
}

// Anything but the two rocket tiles, a missing partner included, gives the bomb plane.
int32_t PlaneItemModel::ComboTileFor(const Gemstone* partner) {
  const int32_t tile = partner != nullptr ? partner->tiledId() : 0;
  if (tile == kTileRocketH) return kTilePlaneRocketH;
  if (tile == kTileRocketV) return kTilePlaneRocketV;
  return kTilePlaneBomb;
}

// Chooses where spawned planes spread. With room on both sides they take the full circle; with
// room on the left alone, the half from 90 to 270 degrees; otherwise the right half, from -90 to
// 90.
PlaneItemModel::Ring PlaneItemModel::RingAt(Vector2Int cell) {
  const Vector3 centre = MathUtils::GridPosToPosition(cell);
  GemController* board = GemController::Instance();
  const platform::Transform* root =
      board != nullptr && board->CheckBoardGem() != nullptr ? &board->CheckBoardGem()->transform() : nullptr;
  auto onScreen = [root](Vector3 local) {
    // The probe points are in board space, so they go through the gem root's transform before the
    // screen test.
    return SystemUtils::IsPositionInScreen(root != nullptr ? root->TransformPoint(local) : local);
  };
  const bool left = onScreen(centre - Vector3(kRingProbe, 0.0f, 0.0f));
  const bool right = onScreen(centre + Vector3(kRingProbe, 0.0f, 0.0f));
  if (left && right) return {0.0f, 2.0f * kPi, kFullRingRadius};
  if (left) return {kPi / 2.0f, 3.0f * kPi / 2.0f, kHalfRingRadius};
  return {-kPi / 2.0f, kPi / 2.0f, kHalfRingRadius};
}

// Divides by n rather than n - 1, so the end angle is left out: on a full ring it would fall on
// the first plane. Four planes stand at 0, 90, 180 and 270 degrees; two on the right half at -90
// and 0. n must not be zero.
Vector3 PlaneItemModel::RingOffset(const Ring& ring, int32_t i, int32_t n) {
  const float a = ring.start + (ring.end - ring.start) * static_cast<float>(i) / static_cast<float>(n);
  return {ring.radius * std::cos(a), ring.radius * std::sin(a), 0.0f};
}

std::vector<PlaneItemModel*> PlaneItemModel::GeneralRoundPlane(int32_t count, Vector2Int cell, int32_t tile,
                                                               bool expandJelly) {
  std::vector<PlaneItemModel*> planes;
  GemController* board = GemController::Instance();
  // Without a board root, or with a count of zero or less, the caller gets an empty list.
  if (board == nullptr || board->CheckBoardGem() == nullptr || count <= 0) return planes;
  const Ring ring = RingAt(cell);
  for (int32_t i = 0; i < count; ++i) {
    platform::SceneObject* object = platform::SceneObject::Create(std::string(SpecialsTexts::PlaneItemModel));
    object->transform().SetParent(&board->CheckBoardGem()->transform(), false);
    auto* plane = object->AddComponent<PlaneItemModel>();
    plane->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
    plane->init(tile);
    plane->SetPosition(cell.x, cell.y, false);
    plane->UpdatePosition(cell.x, cell.y);
    // Jelly, trigger and grid place are set before StartBirthFlight, which may set the plane off
    // on the spot.
    plane->set_ExpandJelly(expandJelly);
    plane->set_trigger(Trigger::PlaneCombo);
    CellGridManager::addNewGemstone(plane);
    planes.push_back(plane);
    StartBirthFlight(plane, RingOffset(ring, i, count));
    board->addUsingGemstone(plane);
  }
  return planes;
}

// The ring opens around an item partner that is not marked as checked, otherwise around this
// plane.
Vector2Int PlaneItemModel::SpawnCentre() const {
  const Gemstone* partner = swapGemstone();
  if (partner != nullptr && partner->isItem() && !partner->isChecked()) return CellOf(partner);
  return CellOf(this);
}

void PlaneItemModel::GeneralRoundPlane(int32_t count, int32_t tile) {
  // Fetched before spawning; the pair is reported for an item partner, while a normal one leaves
  // the spawn uncounted.
  Gemstone* partner = swapGemstone();
  GeneralRoundPlane(count, SpawnCentre(), tile, expandJelly);
  if (partner != nullptr && partner->isItem())
    if (GemManager* manager = GemManager::Instance())
      manager->DealTheCollectEvent(tiledId(), partner->tiledId(), transform().position());
  AfterSpawn();
}

void PlaneItemModel::GeneralRoundPlaneCombo(int32_t count, int32_t comboTile) {
  const Vector2Int centre = SpawnCentre();
  // Both rocket planes share one view; the tile alone decides between row and column.
  const std::string_view view =
      comboTile == kTilePlaneBomb ? SpecialsTexts::FlyThiefBomb : SpecialsTexts::FlyThiefRocket;
  if (Gemstone* partner = swapGemstone())
    if (GemManager* manager = GemManager::Instance())
      manager->DealTheCollectEvent(tiledId(), partner->tiledId(), transform().position());
  const Ring ring = RingAt(centre);
  for (int32_t i = 0; i < count; ++i) {
    PlaneItemModel* plane = CreatePlaneItem(comboTile, std::string(view), TemplatePath(view), centre);
    // Creation fails when the board or its root is missing, which would fail for the remaining
    // planes too.
    if (plane == nullptr) break;
    plane->set_ExpandJelly(expandJelly);
    StartBirthFlight(plane, RingOffset(ring, i, count));
  }
  AfterSpawn();
}

// Ends the plane that did the spawning, after a delay scaled by the game's run rate. The partner's
// link is cut first, and KillSwapGemstone cuts this plane's, so neither end reaches the other
// again.
void PlaneItemModel::AfterSpawn() {
  const Ref<Gemstone> self(this);
  WaitTime(Const::gemRunRate * kPartnerReleaseDelay, [self] {
    auto* plane = dynamic_cast<PlaneItemModel*>(self.get());
    if (plane == nullptr || plane->isDestroy) return;
    if (Gemstone* partner = plane->swapGemstone()) {
      partner->set_swapGemstone(nullptr);
      // A partner another effect has already taken keeps its own end.
      if ((partner->isNormal() || partner->isItem()) && !partner->isDestroy && !partner->isDispose())
        plane->KillSwapGemstone();
      else
        plane->set_swapGemstone(nullptr);
    }
    // The spawner goes whether or not a partner was left.
    plane->KillSelf();
  });
}

void PlaneItemModel::SingleTargetFlight() {
  targetComponent = Ref<GemstoneDamageTargetComponent>(sceneObject().AddComponent<GemstoneDamageTargetComponent>());
  damageTargetSelector = std::make_unique<DamageTargetSelector>(DamageTargetSelector::TargetType::Single,
                                                                targetComponent.get(), GetScanInput());
  // This first choice is made before the update callback is set; it goes to FlyToTarget below, and
  // later ones reach OnUpdateTarget.
  Gemstone* target = damageTargetSelector->UpdateTargetGemstone();
  if (target == nullptr) {
    if (expandJelly) PublishExpandJelly(CellOf(this));
    // A plane set off in its own cell still does its cross first.
    const Trigger cause = trigger();
    // With such a cause no cross is pending, so the plane can end now. Otherwise noTarget_ asks
    // the delayed cross in OnDispose to end it.
    if (cause == Trigger::LightSphere || cause == Trigger::PlaneCombo)
      KillSelf();
    else
      noTarget_ = true;
    return;
  }
  // The red gem aimed at is added to those the cross strikes, and DoCrossDamage reports them as
  // one sum.
  if (Is(target, GT::Red)) ++redCount_;
  const Ref<Gemstone> self(this);
  damageTargetSelector->SetTargetUpdateFunc([self](Gemstone* piece, Vector2Int cell) {
    if (auto* plane = dynamic_cast<PlaneItemModel*>(self.get())) plane->OnUpdateTarget(piece, cell);
  });
  FlyToTarget(target);
  WaitTime(Const::gemRunRate * kPartnerReleaseDelay, [self] {
    Gemstone* piece = self.get();
    if (piece == nullptr) return;
    Gemstone* partner = piece->swapGemstone();
    if (partner == nullptr) return;
    // The partner's link back is cut in any case; a plane partner is removed as well, while
    // another kind is left standing.
    partner->set_swapGemstone(nullptr);
    if (auto* plane = dynamic_cast<PlaneItemModel*>(piece); plane != nullptr && Is(partner, GT::Plane))
      plane->KillSwapGemstone();
  });
}

void PlaneItemModel::AreaFlight() {
  using Type = DamageTargetSelector::TargetType;
  const int32_t tile = tiledId();
  // Any other tile is logged and starts no flight.
  if (tile != kTilePlaneBomb && tile != kTilePlaneRocketH && tile != kTilePlaneRocketV) {
    platform::Log::Error(SpecialsTexts::PlaneMissingKind);
    return;
  }
  // The bomb plane looks for the best rectangle, the rocket planes for a row or a column.
  const Type type = tile == kTilePlaneBomb ? Type::Rect : tile == kTilePlaneRocketH ? Type::Row : Type::Column;
  targetComponent = Ref<GemstoneDamageTargetComponent>(sceneObject().AddComponent<GemstoneDamageTargetComponent>());
  damageTargetSelector = std::make_unique<DamageTargetSelector>(type, targetComponent.get(), GetScanInput());
  if (type == Type::Rect) damageTargetSelector->SetRectSize(kAreaSize);
  const Ref<Gemstone> self(this);
  damageTargetSelector->SetTargetUpdateFunc([self](Gemstone* piece, Vector2Int cell) {
    if (auto* plane = dynamic_cast<PlaneItemModel*>(self.get())) plane->OnUpdateTarget(piece, cell);
  });
  // The area flights aim at a cell instead of a piece, so a piece moving away does not drag the
  // target along.
  FlyToTarget(damageTargetSelector->UpdateTargetPos());
}

void PlaneItemModel::KillSwapGemstone() {
  Gemstone* partner = swapGemstone();
  if (partner == nullptr) return;
  // Unlinked before the removal, so code called from the event or from KillSelf no longer finds
  // the partner through this plane.
  set_swapGemstone(nullptr);
  CellGridManager::RemoverGemstone(partner);
  SendItemDispose(partner);
  partner->KillSelf();
}

// ---- the flight ----

void PlaneItemModel::FlyToTarget(Gemstone* target) {
  if (target == nullptr || flyController == nullptr) return;
  // A spawned plane has its birth flight behind it under Global::newVersion and needs no take-off
  // time; other flights start with kTakeOffTime.
  const float takeOff = Global::newVersion && trigger() == Trigger::PlaneCombo ? 0.0f : kTakeOffTime;
  flyController->DoFly(this, target, takeOff);
  targetCellPos = CellOf(target);
  // The component is told which piece is being flown at; the overload for a cell has no piece to
  // register.
  if (targetComponent) targetComponent->SetTargetGemstone(target);
  HoldInUse(this);
}

void PlaneItemModel::FlyToTarget(Vector2Int cell) {
  if (flyController == nullptr) return;
  const float takeOff = Global::newVersion && trigger() == Trigger::PlaneCombo ? 0.0f : kTakeOffTime;
  targetCellPos = cell;
  flyController->DoFly(this, MathUtils::GridPosToPosition(cell), takeOff);
  HoldInUse(this);
}

// For a piece the controller alone is told, and targetCellPos catches up on landing through the
// target's id. For a cell it is stored here, as there is no piece to look up later.
void PlaneItemModel::OnUpdateTarget(Gemstone* piece, Vector2Int cell) {
  if (flyController == nullptr) return;
  if (piece != nullptr) {
    flyController->ChangeTarget(piece);
    return;
  }
  targetCellPos = cell;
  flyController->ChangeTarget(MathUtils::GridPosToPosition(cell));
}

void PlaneItemModel::OnFlyStart() { Event().Invoke(GemstoneEventType::PlaneStartHit); }

void PlaneItemModel::OnFlying(PlaneFlyState, Vector3 position, float, float) {
  // The piece follows the flight also without a plane view (its view, when it has one, places it too).
  transform().set_localPosition(position);
}

void PlaneItemModel::OnFlyComplete() {
  completeFlyToTarget();
  // The landing may already have destroyed the plane, for example through a chain of effects,
  // hence the test.
  if (!isDestroy) KillSelf();
}

void PlaneItemModel::completeFlyToTarget() {
  // The aimed piece may have moved during the flight, so its present cell is taken. If it is gone,
  // the last stored cell stands.
  if (flyController != nullptr && flyController->GetTargetInstanceId() > 0)
    if (Gemstone* aimed = CellGridManager::GetGemstoneByInstanceId(flyController->GetTargetInstanceId()))
      targetCellPos = CellOf(aimed);
  GemController* board = GemController::Instance();
  GemManager* manager = GemManager::Instance();
  // Damages what stands in that cell now, which need not be the piece first aimed at.
  Gemstone* target = board != nullptr ? board->GetTargetGemstone(targetCellPos.x, targetCellPos.y) : nullptr;
  if (target != nullptr && manager != nullptr) {
    target->SetGemstoneTriggerInfo(Trigger::Plane, this);
    DamageParams params;
    params.SourceGemstone = GemstoneRef(this);
    params.DamageType = Const::GemDamageType::Item;
    params.ExpandJelly = expandJelly;
    manager->RemoveSelectGemstone(target, params);
  } else {
    // An empty landing cell is no reason to stop: a carried partner or payload still goes off
    // below.
    platform::Log::Warning(SpecialsTexts::PlaneNoTarget);
  }
  if (manager == nullptr) return;
  const Vector2Int at = targetCellPos;
  // A carried rocket or bomb goes off where the plane lands.
  if (Gemstone* partner = swapGemstone(); Is(partner, GT::Rocket) || Is(partner, GT::Bomb)) {
    // The partner is made attackable, moved to the landing cell and released from use before it is
    // set off, and it takes the place of any payload of the tile.
    partner->set_isAttackable(true);
    partner->SetPosition(at.x, at.y, true);
    partner->set_isUseing(false);
    manager->AutoUseItem(partner);
    return;
  }
  const int32_t tile = tiledId();
  // Zero stands for no payload, which is how plain, gold and platinum planes leave this method.
  int32_t payloadTile = 0;
  if (tile == kTilePlaneBomb) payloadTile = kTileBomb;
  if (tile == kTilePlaneRocketH) payloadTile = kTileRocketH;
  if (tile == kTilePlaneRocketV) payloadTile = kTileRocketV;
  if (payloadTile == 0 || board == nullptr || board->CheckBoardGem() == nullptr) return;
  Gemstone* payload = GemstoneModelFactory::createModel(at.x, at.y, payloadTile, &board->CheckBoardGem()->transform(),
                                                        Global::ShowGemDisplay);
  if (payload == nullptr) return;
  CellGridManager::addNewGemstone(payload);
  // Rocket payloads are put on the delayed list before they are set off; the bomb is not.
  if (payloadTile != kTileBomb) manager->SetDelayDisposeStone(payload, false, kMaxDelayDispose);
  // All-zero parameters but the jelly: the payload fires its own lone layout.
  DamageParams params;
  params.SourceId = 0;
  params.SourcePosition = {0, 0};
  // The payload spreads jelly if the plane carried it or the landing cell has it.
  params.ExpandJelly = expandJelly || CellGridManager::HasJelly(at.x, at.y);
  manager->AutoUseItem(payload, params);
}

// ---- the cross ----

std::vector<Vector2Int> PlaneItemModel::FindCrossTarget() const {
  const Gemstone* partner = swapGemstone();
  // When this plane is the checked one of the pair, the cross is centred on its item partner,
  // otherwise on itself.
  const Vector2Int centre =
      partner != nullptr && !partner->isNormal() && partner->isItem() && isChecked() ? CellOf(partner) : CellOf(this);
  std::vector<Vector2Int> cells;
  for (const Vector2Int& offset : crossOffset()) {
    const Vector2Int cell{centre.x + offset.x, centre.y + offset.y};
    // At the board's edge the cross shrinks: from the corner (0, 0) only (0, 1) and (1, 0) remain.
    if (cell.x < 0 || cell.y < 0 || cell.x >= CellGridManager::columnNum || cell.y >= CellGridManager::rowNum) continue;
    const CellGridInfo* grid = CellGridManager::GetCellGrid(cell.x, cell.y);
    if (grid == nullptr) continue;
    // A cell with wind-up paint still in place is left out of the cross until that paint is being
    // disposed.
    if (const Gemstone* paint = grid->windupPaint.get(); paint != nullptr && !paint->isDispose()) continue;
    cells.push_back(cell);
  }
  return cells;
}

// Strikes the cross and reports its red gems together with redCount. A delay of zero or less
// strikes at once; a greater one waits kCrossDelay scaled by the run rate.
void PlaneItemModel::DoCrossDamage(int32_t redCount, float delay) {
  const Ref<Gemstone> self(this);
  auto cross = [self, redCount] {
    auto* plane = dynamic_cast<PlaneItemModel*>(self.get());
    if (plane == nullptr) return;
    const int32_t reds = redCount + plane->DisposeGemstoneList(plane->FindCrossTarget(), true);
    if (reds > 0)
      if (GemManager* manager = GemManager::Instance())
        manager->DealTheCollectEvent(GT::Red, plane->transform().position(), reds);
    // Raised even when no cell was struck, so listeners can rely on it as the end of the cross.
    plane->Event().Invoke(GemstoneEventType::PlaneCrossDamage);
  };
  if (delay <= 0.0f)
    cross();
  else
    WaitTime(Const::gemRunRate * kCrossDelay, cross);
}

int32_t PlaneItemModel::DisposeGemstoneList(const std::vector<Vector2Int>& cells, bool isCross) {
  const Trigger kind = isCross ? Trigger::PlaneAround : Trigger::Plane;
  // All the cells of one strike share this id, so their pieces can be told to belong to the same
  // hit.
  const int32_t damageId = DamageId(InstanceId(), isCross);
  const Gemstone* partner = swapGemstone();
  const bool specialPartner = partner != nullptr && !partner->isNormal();
  GemManager* manager = GemManager::Instance();
  int32_t reds = 0;
  for (const Vector2Int& cell : cells) {
    Gemstone* piece = CellGridManager::GetGemstone(cell.x, cell.y, false, false);
    // The special partner is spared, since it has its own part in the combination; its cell is
    // then treated like an empty one.
    if (piece != nullptr && !(specialPartner && piece == partner)) {
      // Counted before the damage, as the piece may be gone afterwards.
      if (Is(piece, GT::Red)) ++reds;
      piece->SetSkillTriggerInfo(kind, damageId, GT::None);
      if (manager != nullptr) {
        DamageParams params;
        params.SourceId = damageId;
        params.SourcePosition = CellOf(this);
        params.DamageType = Const::GemDamageType::Item;
        params.ExpandJelly = expandJelly;
        params.KillNeighbors = false;
        manager->RemoveSelectGemstone(piece, params);
      }
    } else if (expandJelly) {
      // With no piece to carry the jelly damage, the board is told of the cell itself.
      if (GemController* board = GemController::Instance())
        board->SpecialItemMgrOnEmptyGridDispose(cell, Trigger::PlaneAround, CellOf(this));
    }
  }
  return reds;
}

// ---- the debug choice ----

std::vector<Gemstone*> PlaneItemModel::FilterAliveTarget(const std::vector<Gemstone*>& pieces) {
  // Pieces newly filled in are left out along with the dead ones.
  std::vector<Gemstone*> alive;
  for (Gemstone* piece : pieces)
    if (piece != nullptr && piece->isAlive() && !piece->isNewFill()) alive.push_back(piece);
  return alive;
}

std::vector<Gemstone*> PlaneItemModel::FindMatchTarget() {
  std::vector<Gemstone*> pieces;
  GemManager* manager = GemManager::Instance();
  GemController* board = GemController::Instance();
  // Without a manager, or with a scanner of another type, the result is empty and FindTarget falls
  // back to normal gems.
  auto* scanner = manager != nullptr ? dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner()) : nullptr;
  if (scanner == nullptr || board == nullptr) return pieces;
  const ScanInput& input = GetScanInput();
  for (const TargetScanData& data : scanner->GetAliveTarget(&input))
    if (Gemstone* piece = board->GetUnfinishTargetGemstone(data.pos.x, data.pos.y, true);
        piece != nullptr && piece->isAlive())
      pieces.push_back(piece);
  // Logged when the scanner itself knows of no target, not when its targets merely had no piece
  // that could be used.
  if (pieces.empty() && !scanner->HasAliveTarget(&input)) platform::Log::Info(SpecialsTexts::NoAliveTarget);
  return pieces;
}

// Picks at random within the first group that has members: pieces with the multiple-combination
// flag, then plain targets, then those with an item, and last any living normal gem. Returns null
// when even that list is empty.
Gemstone* PlaneItemModel::FindTarget() {
  const std::vector<Gemstone*> pieces = FindMatchTarget();
  auto anyNormal = [] {
    const std::vector<Gemstone*> gems = FilterAliveTarget(CellGridManager::GetNormalGemstones(false, false, true));
    return gems.empty() ? nullptr : RandomOf(gems);
  };
  if (pieces.empty()) return anyNormal();
  // No null check is needed: a non-empty list proves that FindMatchTarget found both the manager
  // and the scanner.
  GemManager* manager = GemManager::Instance();
  auto* scanner = dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner());
  const ScanInput& input = GetScanInput();
  // Drawn once for the whole search, so in about a quarter of the calls flagged pieces lose their
  // preference and are sorted in with the others.
  const float r = RandomUtils::LevelRange(0.0f, 1.0f);
  std::vector<Gemstone*> preferred, plain, items;
  for (Gemstone* piece : pieces) {
    const std::optional<TargetScanData> d = scanner->GetTargetData(&input, CellOf(piece));
    if (r >= 0.25f && piece->GetMultipleCombFlag()) {
      // Locks already cover the piece's remaining life: with life 2 and lock life 2 it is dropped
      // from all groups, as another plane would be wasted on it.
      if (d && d->GetLockLife() >= piece->life()) continue;
      preferred.push_back(piece);
    }
    (d && d->hasItem ? items : plain).push_back(piece);
  }
  if (!preferred.empty()) return RandomOf(preferred);
  if (!plain.empty()) return RandomOf(plain);
  if (!items.empty()) return RandomOf(items);
  // Reached when all the targets were dropped for their locks.
  return anyNormal();
}

}  // namespace Vantor
