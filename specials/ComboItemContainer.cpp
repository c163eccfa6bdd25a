/*
 * Runs the show of two combined pieces in one of three set-ups: a pair effect, a carrier that
 * flies a payload to a target, or a bomb-and-rocket animation. All three go through init(), which
 * registers the container with the board controller. From then on UpdateFrame drives it: the
 * timers in timeTasks first, then the flight, whose events move the container and handle its
 * landing. Animation events, timers and the landing all end in Dispose(), which works once. The
 * carrier and the bomb-and-rocket animation store their pieces before init(), because that decides
 * whether the life timer is started.
 */
#include "specials/ComboItemContainer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "assets/EventMsg.h"
#include "assets/GameVibration.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/AnimationEventHelperBase.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeManager.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/framework/Messenger.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "specials/BoardTargetScanner.h"
#include "specials/PlaneItemModel.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

namespace {

// The phone's buzz as the pair effect starts.
constexpr int32_t kVibrationTimes = 15;
constexpr float kVibrationInterval = 0.15f;
constexpr int64_t kVibrationTime = 10;
constexpr platform::Vector2 kMaskSize{3.0f, 3.0f};

// Null while there is no GemManager, so each caller tests the result before using it.
GemController* BoardController() {
  GemManager* manager = GemManager::Instance();
  return manager != nullptr ? manager->gemController() : nullptr;
}

// The fraction is cut off, not rounded: 5.5 s gives 5500, and a frame of 0.0166 s gives 16.
int64_t Milliseconds(float seconds) { return platform::Mathf::TruncToLong(static_cast<double>(seconds) * 1000.0); }

}  // namespace

void ComboItemContainer::init() {
  // id_ starts at -1 and is set only below, so 0 or more means this container is already
  // registered.
  if (isDispose_ || id_ >= 0) {
    platform::Log::Warning(SpecialsTexts::DuplicateComboItemContainer);
    return;
  }
  if (GemController* controller = BoardController()) controller->addComboItemContainer(this);
  id_ = currentId_++;
  // The pieces must be stored before this test. The pair effect stores none and gets the life
  // timer; the carrier and the bomb-and-rocket animation store theirs first and end by their own
  // events.
  if (!gemstone1_ && !gemstone2_) WaitTime(kHolderLifeTime, [this] { Dispose(); });
}

// The start stamp comes from the client clock, but UpdateTimeTask moves it on by frame time alone,
// so only the distance between the two stamps matters. A 0.5 s timer stepped by 16 ms runs on the
// 32nd step, at 512 ms. The returned task doubles as a handle by which a caller can find the timer
// in the list and remove it, as onAnimationEvent does.
std::shared_ptr<TimeTask> ComboItemContainer::WaitTime(float time, std::function<void()> callback) {
  if (!callback) return nullptr;
  auto task = std::make_shared<TimeTask>();
  task->CurrentTimeStamp = TimeManager::GetCurrentClientTimestamp();
  task->EndTimeStamp = task->CurrentTimeStamp + Milliseconds(time);
  task->FinishCallback = std::move(callback);
  timeTasks.push_back(task);
  return task;
}

void ComboItemContainer::UpdateTimeTask(float deltaTime) {
  if (timeTasks.empty()) return;
  const int64_t step = Milliseconds(deltaTime);
  // From the last to the first; a callback may add tasks (looked at next frame) or drop them all.
  for (size_t i = timeTasks.size(); i-- > 0;) {
    // A callback may have shortened the list, leaving the index past its end; counting down brings
    // it back into range.
    if (i >= timeTasks.size()) continue;
    // This copy of the pointer keeps the task alive while its callback runs, even if the callback
    // calls Dispose and so clears the list.
    const std::shared_ptr<TimeTask> task = timeTasks[i];
    task->CurrentTimeStamp += step;
    if (task->CurrentTimeStamp < task->EndTimeStamp) continue;
    TimeTaskManager::RunTask(*task);
    if (timeTasks.empty()) return;
    // The task is looked up again because the callback may have moved or removed it, so the old
    // index can't be trusted. It leaves the list only after its callback has run.
    auto it = std::find(timeTasks.begin(), timeTasks.end(), task);
    if (it != timeTasks.end()) timeTasks.erase(it);
  }
}

void ComboItemContainer::UpdateFrame(float deltaTime) {
  if (isDispose_) return;
  UpdateTimeTask(deltaTime);
  // Tested again because a timer run just above may have disposed the container.
  if (isDispose_ || flyController == nullptr || !flyController->IsFlying()) return;
  // The target is checked before the step, so a change takes effect in this frame's movement. Once
  // the landing has begun the target stays as it is.
  if (!flyController->IsLanding()) CheckTarget();
  flyController->Update(deltaTime);
}

void ComboItemContainer::Dispose() {
  if (isDispose_) return;
  // Set before anything else, so that a call coming back in while the container unregisters
  // returns at once.
  isDispose_ = true;
  // Pending callbacks are dropped with their tasks. When Dispose is called from a timer, the
  // emptied list also makes UpdateTimeTask stop.
  timeTasks.clear();
  if (GemController* controller = BoardController()) controller->removeComboItemContainer(this);
  platform::Destroy(&sceneObject());
}

ComboItemContainer* ComboItemContainer::InitLightSphereLightSphere(Gemstone* gem1, Gemstone* gem2, float freezeTime,
                                                                   float /*diposeTime*/) {
  if (gem1 == nullptr || gem2 == nullptr) return nullptr;
  // The freeze comes before the display test, so both cells are held for the same time whether or
  // not the effect is shown.
  for (Gemstone* gem : {gem1, gem2}) {
    const platform::Vector2Int cell = gem->DataModel().CellPosition();
    CellGridManager::SetFreezeCellGrid(cell.x, cell.y, freezeTime, Const::GridFreezeType::Default);
  }
  if (!Global::ShowGemDisplay) return nullptr;
  gem1->HideGemstoneObjActive();
  gem2->HideGemstoneObjActive();

  // gem1 alone picks the effect, which relies on both pieces being of the same kind.
  const std::string_view name = gem1->gemstoneType() == Const::GemstoneType::SuperLightSphere
                                    ? SpecialsTexts::SuperLightSpherePairEffect
                                    : SpecialsTexts::LightSpherePairEffect;
  const platform::Template* source = GemstoneModelFactory::LoadTemplate(
      std::string(SpecialsTexts::EffectFolder) + std::string(name) + std::string(SpecialsTexts::TemplateExtension));
  if (source == nullptr) return nullptr;  // the loader has said why
  platform::Transform* parent = gem1->transform().parent();
  platform::SceneObject* effect = source->Instantiate(parent, false);
  // The middle of the two pieces: x positions of 1 and 2 put the effect at 1.5. The effect hangs
  // under gem1's parent, so the sum is right only when gem2 shares that parent.
  effect->transform().set_localPosition((gem1->transform().localPosition() + gem2->transform().localPosition()) * 0.5f);
  if (platform::Transform* mask = effect->transform().Find(SpecialsTexts::PairEffectMaskNode))
    if (auto* sprite = mask->sceneObject().GetComponent<platform::SpriteRenderer>()) sprite->set_size(kMaskSize);

  ComboItemContainer* container = effect->AddComponent<ComboItemContainer>();
  container->init();
  if (platform::Transform* node = effect->transform().Find(SpecialsTexts::PairEffectAnimationNode)) {
    if (auto* relay = node->sceneObject().GetComponent<AnimationEventHelperBase>()) {
      // The relay keeps this action and may raise an event after the container is gone. The Ref
      // then gives null and the event is ignored.
      platform::Ref<ComboItemContainer> self(container);
      relay->SetAction([self](const platform::AnimationEvent& event) {
        ComboItemContainer* holder = self.get();
        if (holder == nullptr) return;
        if (event.stringParameter == SpecialsTexts::ShakeEvent) {
          if (GemController* controller = BoardController())
            controller->ShakeScreen(kShakeMultiple, kShakeNum, kShakeInterval);
        } else if (event.stringParameter == SpecialsTexts::EndEvent) {
          // The usual end of the pair effect. Dispose also drops the life timer that init()
          // started.
          holder->Dispose();
        }
      });
    }
  }
  GameVibration::VibrationTimes(kVibrationTimes, kVibrationInterval, kVibrationTime);
  return container;
}

}  // namespace Vantor

// ---- the carrier flight ----

namespace Vantor {

namespace {

using platform::Vector2Int;
using platform::Vector3;
using GT = Const::GemstoneType;

// The carrier's flight: take-off, landing distance, the random height and the control point's reach.
constexpr float kCarrierTakeOff = 0.2f;
constexpr float kCarrierLanding = 1.22f;
constexpr float kCarrierMinZ = 0.15f;
constexpr float kCarrierMaxZ = 0.5f;
constexpr float kCarrierLockTime = 0.2f;
constexpr float kCarrierLeaveBoard = 0.1f;
constexpr float kCarrierMaxDelayDispose = 5.0f;
// The pieces ride the animation in this sorting layer, below everything else there.
constexpr int32_t kRideOrder = -1;
constexpr float kBombRocketLock = 0.5f;
constexpr float kBombRocketDisposeDelay = 0.8f;
// Cells are compared by local position with this tolerance.
constexpr float kSideTolerance = 0.2f;

// A null piece is no payload, so OnLanding can use this as its null test as well.
bool IsPayload(const Gemstone* piece) {
  return piece != nullptr && (piece->gemstoneType() == GT::Rocket || piece->gemstoneType() == GT::Bomb);
}

// Null without a manager, or when the manager's scanner is of another type. CheckTarget then
// leaves the flight on its present target.
BoardTargetScanner* Scanner() {
  GemManager* manager = GemManager::Instance();
  return manager != nullptr ? dynamic_cast<BoardTargetScanner*>(&manager->TargetScanner()) : nullptr;
}

// The local position is zeroed after the change of parent, so the piece sits exactly on the root
// and follows the animation that moves it.
void Ride(Gemstone* piece, platform::Transform* root) {
  if (piece == nullptr || root == nullptr) return;
  piece->transform().SetParent(root, false);
  piece->transform().set_localPosition(Vector3::zero());
  piece->SetSortLayer(std::string(SpecialsTexts::InPropsLayer), kRideOrder);
}

}  // namespace

// Any of these refs may stay empty, and each use tests for that. The carrier passes its child
// animation object, the bomb-and-rocket set-up the container's own transform.
void ComboItemContainer::FindRoots(platform::Transform& animationRoot) {
  comboAnimate = platform::Ref<platform::Transform>(&animationRoot);
  itemAnimation =
      platform::Ref<platform::ClipAnimation>(animationRoot.sceneObject().GetComponent<platform::ClipAnimation>());
  gemstone1Root = platform::Ref<platform::Transform>(animationRoot.Find(SpecialsTexts::PropellerItemAni));
  gemstone2Root = platform::Ref<platform::Transform>(animationRoot.Find(SpecialsTexts::PayloadNode));
}

// Only sets the carrier up. It stays at `position` until FlyToTarget starts the flight.
ComboItemContainer* ComboItemContainer::CreateCarrier(Gemstone* gem1, Gemstone* gem2, Vector3 position) {
  if (gem1 == nullptr || gem2 == nullptr) return nullptr;
  platform::SceneObject* object = platform::SceneObject::Create(std::string(SpecialsTexts::CarrierObject));
  auto* container = object->AddComponent<ComboItemContainer>();
  container->Init(gem1, gem2, position);
  return container;
}

void ComboItemContainer::Init(Gemstone* gem1, Gemstone* gem2, Vector3 position) {
  if (gem1 == nullptr || gem2 == nullptr) return;
  // The parent must be read before Ride below, which moves gem1 under this container. Sharing the
  // pieces' parent also lets FlyToTarget compare its local position with the target's.
  transform().SetParent(gem1->transform().parent(), false);
  transform().set_localPosition(position);
  const platform::Template* source = GemstoneModelFactory::LoadTemplate(
      std::string(SpecialsTexts::RocketAnimationFolder) + std::string(SpecialsTexts::PlaneRacketBombAni) +
      std::string(SpecialsTexts::TemplateExtension));
  platform::SceneObject* animation = source != nullptr ? source->Instantiate(&transform(), false) : nullptr;
  if (animation == nullptr) {
    // Without its art the carrier still flies: the pieces ride the container itself.
    animation = platform::SceneObject::Create(std::string(SpecialsTexts::PlaneRacketBombAni));
    animation->transform().SetParent(&transform(), false);
  }
  animation->transform().set_localPosition(Vector3::zero());
  animation->transform().set_localScale(Vector3::one());
  FindRoots(animation->transform());
  Ride(gem1, gemstone1Root ? gemstone1Root.get() : &animation->transform());
  Ride(gem2, gemstone2Root ? gemstone2Root.get() : &animation->transform());
  // Jelly under either starting cell is enough. It is noted twice: hasJelly makes the landing
  // publish the event, and the plane's own flag goes into the damage parameters there.
  if (CellGridManager::HasJelly(gem1->ColumnIndex(), gem1->RowIndex()) ||
      CellGridManager::HasJelly(gem2->ColumnIndex(), gem2->RowIndex())) {
    hasJelly = true;
    if (auto* plane = dynamic_cast<PlaneItemModel*>(gem1)) plane->set_ExpandJelly(true);
  }
  gemstone1_ = GemstoneRef(gem1);
  gemstone2_ = GemstoneRef(gem2);
  // The payload's tile decides the shape of the aim and how CheckTarget compares targets. gem1 is
  // asked first, as in OnLanding, so both agree on which piece is the payload.
  tileId = IsPayload(gem1) ? gem1->tiledId() : gem2->tiledId();
  flyController = std::make_unique<BezierFlyController>();
  platform::Ref<ComboItemContainer> self(this);
  flyController->OnFinishEvent += platform::Listener<void()>([self] {
    if (ComboItemContainer* container = self.get()) container->OnLanding();
  });
  flyController->OnRunningEvent += platform::Listener<void(PlaneFlyState, Vector3, float, float)>(
      [self](PlaneFlyState state, Vector3 at, float total, float share) {
        if (ComboItemContainer* container = self.get()) container->OnFlyStep(state, at, total, share);
      });
  // Describes what this pair counts as a target; CheckTarget hands it to its scanner queries.
  if (!scanInput) scanInput = ScanInput::GetComboItemInput(*gem1, *gem2);
  targetComponent_ =
      platform::Ref<GemstoneDamageTargetComponent>(animation->AddComponent<GemstoneDamageTargetComponent>());
  targetComponent_->set_PriorityValue(GemstoneDamageTarget::PRIORITY_MULTIPLE);
  // Registration comes last, so the board controller doesn't step a carrier that is only half set
  // up.
  init();
}

// Set by Init alone, so a pair effect or a bomb-and-rocket container has no aim component to give.
platform::Component* ComboItemContainer::targetComponent() const { return targetComponent_.get(); }

void ComboItemContainer::FlyToTarget(Gemstone* target) {
  if (target == nullptr || flyController == nullptr) return;
  // CheckTarget measures every rival line or square against this cell, so it must follow each
  // change of target.
  targetPosIndex = {target->ColumnIndex(), target->RowIndex()};
  const Vector3 s = transform().localPosition();
  const Vector3 e = target->transform().localPosition();
  const float t = RandomUtils::Range(0.0f, 0.6f);
  // The z part is measured from -0.1, the starting height given to DoFly below, and not from s.z.
  const Vector3 v(e.x - s.x, e.y - s.y, e.z + 0.1f);
  const float d = v.magnitude();
  // With the target at the starting point there is no direction. Zero avoids the division, and a,
  // b and c then fall together.
  const Vector3 u = d > 0.00001f ? v / d : Vector3::zero();
  const float k = RandomUtils::LevelRange(0.4f, 0.9f);
  // b lies on the straight line, up to 0.6 of the way along. a lies behind it by k times the
  // distance, and turning a about b by 90 degrees gives c, beside the line. From (0, 0) to (4, 0)
  // with t and k at 0.5, b is at x = 2, a near x = 0, and c about 2 units to one side of b. The
  // random t and k vary the curve.
  const Vector3 b(s.x + (e.x - s.x) * t, s.y + (e.y - s.y) * t, -0.2f);
  const Vector3 a = b - u * (d * k);
  const Vector3 c = MathUtils::RotateRound(a, b, Vector3(0.0f, 0.0f, 1.0f), 90.0f);
  flyController->SetFlyParam({kCarrierTakeOff, kCarrierLanding, RandomUtils::LevelRange(kCarrierMinZ, kCarrierMaxZ)});
  flyController->DoFly(Vector3(s.x, s.y, -0.1f), target, c, c);
  for (const GemstoneRef& ref : {gemstone1_, gemstone2_}) {
    Gemstone* piece = ref.get();
    if (piece == nullptr) continue;
    piece->SetLock(kCarrierLockTime);
    // This timer belongs to the piece, apart from the container's timeTasks, so the clearing in
    // Dispose doesn't touch it. The ref covers a piece that is gone by then.
    piece->WaitTime(Const::gemRunRate * kCarrierLeaveBoard, [held = GemstoneRef(piece)] {
      if (Gemstone* p = held.get()) CellGridManager::RemoverGemstone(p);
    });
  }
  UpdateTargetComponent(target);
}

void ComboItemContainer::UpdateTargetComponent(Gemstone* target) {
  if (target == nullptr || !targetComponent_) return;
  const int32_t c = target->ColumnIndex(), r = target->RowIndex();
  // A rocket aims along one line, a bomb at a square whose corner lies two cells below and left of
  // the target: target (4, 6) gives corner (2, 4), covering columns 2 to 6 and rows 4 to 8. Other
  // tiles leave the aim unchanged.
  if (tileId == kTileRocketV)
    targetComponent_->SetTargetColumn(c);
  else if (tileId == kTileRocketH)
    targetComponent_->SetTargetRow(r);
  else if (tileId == kTileBomb)
    targetComponent_->SetTargetRect(c - 2, r - 2, 5, 5);
}

void ComboItemContainer::CheckTarget() {
  BoardTargetScanner* scanner = Scanner();
  GemController* board = BoardController();
  if (scanner == nullptr || board == nullptr || flyController == nullptr) return;
  const ScanInput* input = scanInput ? &*scanInput : nullptr;
  // May be null when the target has gone during the flight; the bomb branch below picks a
  // replacement for that case.
  Gemstone* current = CellGridManager::GetGemstoneByInstanceId(flyController->GetTargetInstanceId());
  Gemstone* chosen = current;
  // Draws one cell at random and resolves it to a piece. The result may be null, which further
  // down means keeping the present course.
  auto pick = [board](const std::vector<Vector2Int>& cells) -> Gemstone* {
    if (cells.empty()) return nullptr;
    const Vector2Int cell = cells[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(cells.size())))];
    return board->GetUnfinishTargetGemstone(cell.x, cell.y, true);
  };
  if (tileId == kTileRocketV || tileId == kTileRocketH) {
    const bool column = tileId == kTileRocketV;
    const Vector2Int best = column ? scanner->GetColumnMaxTarget(input) : scanner->GetRowMaxTarget(input);
    const int32_t line = best.x, count = best.y;
    const int32_t own = column ? targetPosIndex.x : targetPosIndex.y;
    const int32_t ownCount = column ? scanner->GetColTargetNum(input, own) : scanner->GetRowTargetNum(input, own);
    // A rocket changes line only for a strictly better one. With 3 targets in its own column 2 and
    // 4 in column 5, it switches and maxTargetCount becomes 4; another column must then beat 4 or
    // the count of the line it is on. At 0, maxTargetCount takes no part in the test.
    if (line != own && ((maxTargetCount > 0 && maxTargetCount < count) || ownCount < count)) {
      chosen = pick(column ? scanner->GetAliveTargetByColumn(input, line) : scanner->GetAliveTargetByRow(input, line));
      maxTargetCount = count;
    }
  } else if (tileId == kTileBomb) {
    const int32_t n = scanner->GetRectTargetNum(input, targetPosIndex.x, targetPosIndex.y, 5, 5);
    const Vector3Int best = scanner->GetRectMaxTargetOfAliveTarget(input, 2, 2);
    // best.z is the count for the square around cell (best.x, best.y). A tie keeps the target, so
    // the bomb doesn't swing between equal squares from frame to frame.
    if (n < best.z) {
      chosen = board->GetUnfinishTargetGemstone(best.x, best.y, true);
    } else if (current == nullptr) {
      // The target is gone and no square is better, so a normal gemstone is drawn at random.
      const std::vector<Gemstone*> gems = CellGridManager::GetNormalGemstones(false, false, true);
      chosen = gems.empty() ? nullptr
                            : gems[static_cast<size_t>(RandomUtils::LevelRange(0, static_cast<int32_t>(gems.size())))];
    }
  }
  // Stopping here for an unchanged target keeps ChangeTarget from being called on every frame of
  // the flight.
  if (chosen == nullptr || chosen == current) return;
  targetPosIndex = {chosen->ColumnIndex(), chosen->RowIndex()};
  flyController->ChangeTarget(chosen);
  UpdateTargetComponent(chosen);
}

void ComboItemContainer::OnFlyStep(PlaneFlyState state, Vector3 position, float, float stateShare) {
  // The scale grows from 1.0 to 1.5 during take-off, holds at 1.5, and shrinks in the later half
  // of the landing: a share of 0.25 is capped at 1.5, 0.8 gives 1.2 and 1 gives 1.0.
  float a = 1.5f;
  if (state == PlaneFlyState::TakeOff) a = 1.0f + 0.5f * stateShare;
  if (state == PlaneFlyState::Landing) a = std::min(2.0f - stateShare, 1.5f);
  if (comboAnimate) comboAnimate->set_localScale({a, a, 1.0f});
  transform().set_localPosition(position);
  const std::pair<GemstoneRef, platform::Ref<platform::Transform>> rides[] = {{gemstone1_, gemstone1Root},
                                                                              {gemstone2_, gemstone2Root}};
  for (const auto& [ref, root] : rides) {
    Gemstone* piece = ref.get();
    if (piece == nullptr) continue;
    // Reset on every step, so a piece that something else has shifted returns to its root.
    piece->transform().set_localPosition(Vector3::zero());
    // The root's own z is added because the animation can lift the piece above or below the
    // flight's height.
    piece->updateShadowPosition(position.z + (root ? root->localPosition().z : 0.0f));
  }
}

void ComboItemContainer::OnLanding() {
  Vector2Int cell;
  Gemstone* aimed = flyController != nullptr
                        ? CellGridManager::GetGemstoneByInstanceId(flyController->GetTargetInstanceId())
                        : nullptr;
  // The target's present cell is used, since it may have moved after it was chosen.
  if (aimed != nullptr) {
    cell = {aimed->ColumnIndex(), aimed->RowIndex()};
  } else {
    const Vector3 at = transform().localPosition();
    // Without a target the cell comes from where the container is. std::floor matters left of or
    // below the board: a quotient of -0.3 gives -1, where a bare cast would give 0.
    cell = {static_cast<int32_t>(std::floor((at.x - MathUtils::kBoardOriginX + 0.6f) / MathUtils::kCellSize)),
            static_cast<int32_t>(std::floor((at.y - MathUtils::kBoardOriginY + 0.6f) / MathUtils::kCellSize))};
  }
  // Sorts the two pieces whichever way round they were passed. If gem1 is the payload, gem2
  // becomes the plane; either may be null by now, and each is tested before use.
  Gemstone* plane = gemstone1_.get();
  Gemstone* payload = IsPayload(gemstone1_.get()) ? gemstone1_.get() : gemstone2_.get();
  if (plane == payload) plane = gemstone2_.get();
  if (IsPayload(payload)) {
    if (hasJelly) platform::Messenger::Default().Publish(std::string(EventMsg::ExpandJelly), cell);
    // The payload is put back on the board at the landing cell before AutoUseItem, so it goes off
    // from there and not from the cell it was lifted from.
    payload->set_isAttackable(true);
    payload->SetPosition(cell.x, cell.y, false);
    payload->UpdatePosition(cell.x, cell.y);
    payload->set_swapGemstone(nullptr);
    payload->set_isUseing(false);
    // Taken out of the container first, so that it doesn't go with the scene object that Dispose
    // destroys.
    payload->transform().SetParent(transform().parent(), false);
    payload->transform().set_localRotation(platform::Quaternion::identity());
    payload->transform().set_localPosition(MathUtils::GridPosToPosition(cell));
    if (GemManager* manager = GemManager::Instance()) {
      DamageParams params = DamageParams::Default();
      auto* carrier = dynamic_cast<PlaneItemModel*>(plane);
      params.ExpandJelly = carrier != nullptr && carrier->ExpandJelly();
      manager->AutoUseItem(payload, params);
      manager->SetDelayDisposeStone(payload, false, kCarrierMaxDelayDispose);
    }
  }
  if (plane != nullptr && !plane->isDestroy) plane->KillSelf();
  // Dispose leaves flyController in place, so the flight code that raised this event can still
  // return into a live object.
  Dispose();
}

// ---- the bomb-and-rocket animation ----

ComboItemContainer* ComboItemContainer::GetBombAndRocketAni(Gemstone* gem1, Gemstone* gem2) {
  if (gem1 == nullptr || gem2 == nullptr) return nullptr;
  const platform::Template* source = GemstoneModelFactory::LoadTemplate(
      std::string(SpecialsTexts::RocketAnimationFolder) + std::string(SpecialsTexts::RocketBombAni) +
      std::string(SpecialsTexts::TemplateExtension));
  platform::SceneObject* object = source != nullptr ? source->Instantiate(nullptr, false) : nullptr;
  // Without the template a bare object stands in. The timer set in InitBombAndRocket still brings
  // the show to its end.
  if (object == nullptr) object = platform::SceneObject::Create(std::string(SpecialsTexts::RocketBombAni));
  // The template may already carry the component; a second one would register and count time
  // separately.
  ComboItemContainer* container = object->GetComponent<ComboItemContainer>();
  if (container == nullptr) container = object->AddComponent<ComboItemContainer>();
  container->InitBombAndRocket(gem1, gem2);
  // A caller can still subscribe to OnAnimationEnd now, because the timer moves only when
  // UpdateFrame is called.
  return container;
}

void ComboItemContainer::InitBombAndRocket(Gemstone* gem1, Gemstone* gem2) {
  if (gem1 == nullptr || gem2 == nullptr) return;
  transform().SetParent(gem2->transform().parent(), false);
  transform().set_localPosition(gem2->transform().localPosition());
  if (Global::ShowGemDisplay) {
    const platform::Template* effect = GemstoneModelFactory::LoadTemplate(
        std::string(SpecialsTexts::EffectFolder) + std::string(SpecialsTexts::BombRocketEffect) +
        std::string(SpecialsTexts::TemplateExtension));
    if (effect != nullptr)
      if (platform::SceneObject* made = effect->Instantiate(&transform(), false)) {
        made->transform().set_localPosition(Vector3::zero());
        made->transform().set_localScale(Vector3::one());
      }
  }
  FindRoots(transform());
  // Read before Ride, which zeroes both local positions.
  const Vector3 p1 = gem1->transform().localPosition(), p2 = gem2->transform().localPosition();
  Vector3 second;
  std::string_view clip;
  // The container stands on gem2's place, so the second root is shifted to the side where gem1
  // was. With gem1 at x = 1 and gem2 at x = 2, gem1 was on the left and the shift is one cell to
  // the left. The last branch also takes pieces that stand within the tolerance of each other.
  if (p2.x > p1.x + kSideTolerance) {
    second = {-MathUtils::kCellSize, 0.0f, 0.0f};
    clip = SpecialsTexts::RocketBombAni2;
  } else if (p2.x < p1.x - kSideTolerance) {
    second = {MathUtils::kCellSize, 0.0f, 0.0f};
    clip = SpecialsTexts::RocketBombAni1;
  } else if (p2.y > p1.y + kSideTolerance) {
    second = {0.0f, -MathUtils::kCellSize, 0.0f};
    clip = SpecialsTexts::RocketBombAni4;
  } else {
    second = {0.0f, MathUtils::kCellSize, 0.0f};
    clip = SpecialsTexts::RocketBombAni3;
  }
  if (gemstone2Root) gemstone2Root->set_localPosition(second);
  if (itemAnimation) itemAnimation->Play(clip);
  // The pieces go on the roots crosswise: gem2 on the first, at the container's place, and gem1 on
  // the second, which was shifted to where gem1 stood.
  for (auto [piece, root] : {std::pair{gem2, gemstone1Root.get()}, std::pair{gem1, gemstone2Root.get()}}) {
    Ride(piece, root != nullptr ? root : &transform());
    piece->transform().set_localScale(Vector3::one());
    piece->SetLock(kBombRocketLock);
  }
  gemstone1_ = GemstoneRef(gem1);
  gemstone2_ = GemstoneRef(gem2);
  if (!bombRocketTimer) {
    platform::Ref<ComboItemContainer> self(this);
    bombRocketTimer = WaitTime(kBombRocketFallback, [self] {
      if (ComboItemContainer* container = self.get()) container->EndBombRocketAnimation();
    });
  }
  init();
}

void ComboItemContainer::onAnimationEvent(const std::string& msg) {
  if (msg != SpecialsTexts::EndEvent || !bombRocketTimer) return;
  // Whether the timer is still in the list tells whether the animation has ended. Removing it
  // before ending the show keeps the timer from ending it a second time.
  auto it = std::find(timeTasks.begin(), timeTasks.end(), bombRocketTimer);
  if (it == timeTasks.end()) return;  // the fallback has already ended it
  timeTasks.erase(it);
  EndBombRocketAnimation();
}

// Each call raises the event and starts another closing timer, so it must run once per show. Its
// two callers, the timer and the "End" event, exclude each other through timeTasks.
void ComboItemContainer::EndBombRocketAnimation() {
  OnAnimationEnd.Invoke();
  platform::Ref<ComboItemContainer> self(this);
  WaitTime(Const::gemRunRate * kBombRocketDisposeDelay, [self] {
    if (ComboItemContainer* container = self.get()) container->Dispose();
  });
}

void ComboItemContainer::onLightLightTrigger(bool destroy) {
  // The pooled burst belongs to the light-sphere views, which place it themselves.
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
  // Without `destroy` the container lives on until its "End" event or its life timer ends it.
  if (destroy) Dispose();
}

void ComboItemContainer::SetAnimationSpeed(float speed) {
  // Does nothing until FindRoots has found an animation, so a pair effect ignores the speed.
  if (itemAnimation) itemAnimation->speed = speed;
}

}  // namespace Vantor
