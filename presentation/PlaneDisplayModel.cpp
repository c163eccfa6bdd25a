/*
 * Drives the two views of a plane piece through birth, landing and flight. HookFlight subscribes
 * to the flight controller of the piece, whose start, running and finish events call onFlyStart,
 * OnFlying and onFlyComplete on the view the piece has at that moment. Each step passes through
 * FollowFlight, which scales the seat, works out the bank angle and moves the piece. The isFlying
 * flag blocks a second take-off and keeps landing animations from interrupting a flight. One view
 * plays skeletal animations by name, the other drives an animator and also turns a node and shifts
 * a shadow.
 */
#include "presentation/PlaneDisplayModel.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneState.h"
#include "foundation/RandomUtils.h"
#include "foundation/VariablesComponent.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/core/Listener.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "presentation/PresentationTexts.h"
#include "specials/PlaneItemModel.h"

namespace Vantor {

namespace {

using platform::Vector3;
using Trigger = Const::Trigger;

constexpr float kMinTilt = -10.0f;
constexpr float kMaxTilt = 15.0f;
constexpr float kLeftTilt = -15.0f;
constexpr float kRightTilt = 20.0f;
constexpr float kTiltShare = 0.5f;
constexpr int32_t kFlyOrder = 30;

// These keys are looked up in the view object's VariablesComponent, so they must match the names
// stored there.
constexpr const char* kSkeletonKey = "skeleton";
constexpr const char* kHitLoaderKey = "EffectLoader_hit";
constexpr const char* kBirth = "shengcheng";
constexpr const char* kIdleLoop = "idle_loop";
constexpr const char* kIdle = "idle";
constexpr const char* kLand = "xiajiang";
constexpr const char* kTakeOff = "qifei_01";
constexpr const char* kTakeOffLoop = "qifei_02";
constexpr std::string_view kTakeOffEffect = PresentationTexts::PlaneTakeOffEffect;
constexpr std::string_view kArrivalEffect = PresentationTexts::PlaneArrivalEffect;
constexpr const char* kPropellerSound = "luoxuanjiang";
constexpr const char* kTakeOffSoundPrefix = "Gemstone/feizeiqifei";

// The older plane's nodes, states and relay event, and its shadow's reach.
constexpr const char* kPlantAnimation = "animation";
constexpr const char* kPlantShadow = "shadow";
constexpr const char* kPlantTilt = "animation/all";
constexpr const char* kPlantBirthLoop = "feiji_animation1_loop";
constexpr const char* kPlantBirthEnd = "feiji_animation1_end";
constexpr const char* kPlantLandEnd = "feiji_animation3_end";
constexpr const char* kPlantLoopEvent = "PlaneAni.animation1Loop";
constexpr const char* kPlantFlyTrigger = "FlyPlane";
constexpr float kShadowHeight = 0.15f;
constexpr float kShadowReach = 0.65f;
constexpr float kShadowDepth = 0.01f;

// The tiles whose plane plays its birth.
constexpr int32_t kBirthTiles[] = {10, 1033, 1034};

template <typename View = PlaneDisplayBase>
View* ViewOfPiece(const platform::Ref<Gemstone>& piece) {
  // Listeners hold the piece and look its view up on each call, so a view replaced in the meantime
  // is not called. The result is null when the piece is gone or its present view is not a View.
  Gemstone* plane = piece.get();
  return plane != nullptr ? dynamic_cast<View*>(plane->DisplayModel()) : nullptr;
}

}  // namespace

// ---- shared looks ----

float PlaneLooks::SeatScale(PlaneFlyState state, float statePercent, float scaleValue) {
  switch (state) {
    case PlaneFlyState::TakeOff: return 1.0f + scaleValue * statePercent;
    case PlaneFlyState::Flying: return 1.0f + scaleValue;
    // The grown size holds until 2 - statePercent drops below it. With scaleValue 0.2 the seat
    // stays at 1.2 up to 0.8 of the landing, is 1.1 at 0.9 and reaches 1 at the end.
    case PlaneFlyState::Landing: return std::min(1.0f + scaleValue, 2.0f - statePercent);
    default: return 1.0f;
  }
}

float PlaneLooks::Tilt(float angle, float dx, float elapsed, float totalTime, float startRotateTime,
                       float endRotateTime) {
  // The step becomes a change in degrees: dx 0.1 gives 0.1 * 20 * 0.5 = 1, and dx -0.1 gives -0.1
  // * -15 * 0.5 = 0.75.
  const float k = dx * (dx < 0.0f ? kLeftTilt : kRightTilt) * kTiltShare;
  // The end window is tested first, so it wins when the two overlap: in a flight of 0.25 s with an
  // end window of 0.1 s, decay begins after 0.15 s and the follow phase, due after 0.2 s, never
  // runs. The decay depends on the step: k 0.5 halves the angle, k of 1 or more clears it, and a
  // step with dx 0 leaves it as it is.
  if (elapsed > totalTime - endRotateTime) return std::max(1.0f - std::fabs(k), 0.0f) * angle;
  if (elapsed > startRotateTime) return std::clamp(angle + k, kMinTilt, kMaxTilt);
  return angle;
}

// ---- the plane's view ----

void FlyThiefDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  isFlying = false;
  playingInitAnim = false;
  idleTime = 0.0f;
  newAngleZ = 0.0f;
  platform::SceneObject* view = getGemstoneObj();
  if (VariablesComponent* parts = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr) {
    planeAni = parts->Get<platform::SkeletonAnimation>(kSkeletonKey);
    hitEffect = parts->Get<EffectLoaderBase>(kHitLoaderKey);
  }
  if (platform::SkeletonAnimation* player = planeAni.get()) {
    // The handler captures the piece instead of `this`, so it does not depend on this view still
    // existing when an animation ends.
    player->state().Complete.Add(platform::Listener<void(platform::TrackEntry&)>(
        [piece = platform::Ref<Gemstone>(owner)](platform::TrackEntry& entry) {
          if (auto* plane = ViewOfPiece<FlyThiefDisplayModel>(piece)) plane->OnAnimationComplete(entry.animationName());
        }));
    if (owner != nullptr &&
        std::find(std::begin(kBirthTiles), std::end(kBirthTiles), owner->tiledId()) != std::end(kBirthTiles)) {
      // Set only together with the birth animation, because the end of that animation is what
      // clears it. Meanwhile OnStopToFall leaves the landing animation out.
      playingInitAnim = true;
      PlayOnce(kBirth);
    }
  }
  if (owner != nullptr) owner->transform().set_localRotation(platform::Quaternion::identity());
  // A flight changes the seat's scale and onFlyComplete does not touch it, so a fresh start puts
  // it back to 1 here.
  if (platform::SceneObject* seat = Seat()) seat->transform().set_localScale({1.0f, 1.0f, 1.0f});
  // The static casts in these handlers rely on the view passed in being the FlyThiefDisplayModel
  // that registered them.
  Listen<bool>(GemstoneEventType::PlaneFlyStart, [](BaseDisplayModel& v, bool showEffect) {
    static_cast<FlyThiefDisplayModel&>(v).OnPlaneFlyStart(showEffect);
  });
  Listen(GemstoneEventType::PlaneStartHit,
         [](BaseDisplayModel& v) { static_cast<FlyThiefDisplayModel&>(v).OnPlaneStartHit(); });
  Listen(GemstoneEventType::PlaneCrossDamage,
         [](BaseDisplayModel& v) { static_cast<FlyThiefDisplayModel&>(v).OnPlanePlaneCrossDamage(); });
  HookFlight();
}

void PlaneDisplayBase::HookFlight() {
  auto* plane = dynamic_cast<PlaneItemModel*>(owner);
  FlyThiefFlyController* controller = plane != nullptr ? plane->FlyController() : nullptr;
  // The stored pointer is only compared, never dereferenced. The comparison makes repeated calls
  // cheap and keeps one controller from getting two sets of listeners, which would run every step
  // twice.
  if (controller == nullptr || controller == hookedController) return;
  hookedController = controller;
  const platform::Ref<Gemstone> piece(owner);
  controller->OnStartEvent += platform::Listener<void()>([piece] {
    auto* view = ViewOfPiece(piece);
    if (view == nullptr) return;
    const Trigger cause = piece.get()->trigger();
    // The take-off effect is left out when a light sphere or a plane combo set the plane off.
    // Sound and vibration still follow in TakeOffLooks.
    view->onFlyStart(cause != Trigger::LightSphere && cause != Trigger::PlaneCombo);
  });
  controller->OnRunningEvent += platform::Listener<void(PlaneFlyState, Vector3, float, float)>(
      [piece, controller](PlaneFlyState, Vector3 position, float total, float share) {
        auto* plane = dynamic_cast<PlaneItemModel*>(piece.get());
        auto* view = ViewOfPiece(piece);
        // The plane renews its controller on every set-up: a listener left on an older one does nothing.
        if (view == nullptr || plane == nullptr || plane->FlyController() != controller) return;
        // The raw controller pointer is dereferenced only here, after the test above has shown it
        // to be the plane's current one.
        view->OnFlying(*controller, position, total, share);
      });
  controller->OnFinishEvent += platform::Listener<void()>([piece, controller] {
    auto* plane = dynamic_cast<PlaneItemModel*>(piece.get());
    auto* view = ViewOfPiece(piece);
    if (view != nullptr && plane != nullptr && plane->FlyController() == controller) view->onFlyComplete();
  });
}

void FlyThiefDisplayModel::PlayOnce(const char* name) {
  // Everything plays on track 0, so a new animation replaces the running one. When a one-off ends,
  // OnAnimationComplete chooses the loop that follows.
  if (platform::SkeletonAnimation* player = planeAni.get()) player->state().SetAnimation(0, name, false);
}

void FlyThiefDisplayModel::OnAnimationComplete(const std::string& name) {
  platform::SkeletonAnimation* player = planeAni.get();
  if (player == nullptr) return;
  if (name == kBirth) playingInitAnim = false;
  // The loops' own names match neither branch, so a loop that reports completion is not restarted.
  if (name == kBirth || name == kLand || name == kIdle) {
    player->state().SetAnimation(0, kIdleLoop, true);
  } else if (name == kTakeOff) {
    player->state().SetAnimation(0, kTakeOffLoop, true);
  }
}

void FlyThiefDisplayModel::UpdateFrame(float dt) {
  // Runs before the idle test because the plane may get a new controller in any state, and the
  // flight would go unseen if hooking waited for Idle.
  HookFlight();
  if (owner == nullptr || !owner->DataModel().IsState(GemstoneState::Idle)) {
    // Leaving Idle clears the count, so the delay has to pass in one unbroken stretch.
    idleTime = 0.0f;
    return;
  }
  idleTime += dt;
  if (idleTime > kIdleDelay) {
    PlayOnce(kIdle);
    idleTime = 0.0f;
  }
}

void FlyThiefDisplayModel::OnStopToFall() {
  // A flying plane must not take the landing animation, which would replace the take-off on track
  // 0.
  if (isFlying) return;
  BaseDisplayModel::OnStopToFall();
  // Only the animation is held back during the birth; the base class has already handled the stop.
  if (!playingInitAnim) PlayOnce(kLand);
}

void PlaneDisplayBase::TakeOffLooks(bool showEffect) {
  if (showEffect && owner != nullptr)
    PlayNormalEffect(std::string(kTakeOffEffect), owner->transform().localPosition(), nullptr);
  SoundFxManager::Instance().PlaySound(kPropellerSound, false);
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
}

void PlaneDisplayBase::ArrivalLooks() {
  if (owner != nullptr) PlayNormalEffect(std::string(kArrivalEffect), owner->transform().localPosition(), nullptr);
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
}

void PlaneDisplayBase::FollowFlight(const IPlaneFlyController& controller, Vector3 position, float statePercent,
                                    float scaleValue) {
  if (owner == nullptr) return;
  if (platform::SceneObject* seat = Seat()) {
    // statePercent is the share of the current phase, not of the whole flight, so SeatScale needs
    // the controller's state beside it.
    const float s = PlaneLooks::SeatScale(controller.GetState(), statePercent, scaleValue);
    seat->transform().set_localScale({s, s, s});
  }
  // The bank needs elapsed and total time, which only a FlyControllerBase offers here. With
  // another controller newAngleZ keeps its value, while scale and position still follow.
  if (const auto* timed = dynamic_cast<const FlyControllerBase*>(&controller)) {
    // The first step of a flight has no predecessor and is measured from where the piece stands.
    // If the piece is already at `position`, dx is 0 and adds no bank.
    if (!hasPreviousX) previousX = owner->transform().localPosition().x;
    const float dx = position.x - previousX;
    newAngleZ = PlaneLooks::Tilt(newAngleZ, dx, timed->CurrentTargetFlyTime(), timed->FlyTotalTime(), startRotateTime,
                                 endRotateTime);
  }
  previousX = position.x;
  hasPreviousX = true;
  // The piece moves last, because the first step reads its old x above.
  owner->transform().set_localPosition(position);
}

void FlyThiefDisplayModel::onFlyStart(bool showEffect) {
  if (isFlying) return;
  isFlying = true;
  // Forgets the x of an earlier flight, which would otherwise turn the gap between the two flights
  // into one large first step.
  hasPreviousX = false;
  TakeOffLooks(showEffect);
  if (platform::SkeletonAnimation* player = planeAni.get()) {
    // Raises only the mesh renderers on the skeleton's own object, so the plane is drawn at order
    // 30 in the flight layer.
    for (platform::MeshRenderer* mesh : player->sceneObject().GetComponents<platform::MeshRenderer>()) {
      mesh->set_sortingLayerName(PresentationTexts::OutPropsLayer);
      mesh->set_sortingOrder(kFlyOrder);
    }
  }
  PlayOnce(kTakeOff);
}

void FlyThiefDisplayModel::OnFlying(const IPlaneFlyController& controller, Vector3 position, float totalPercent,
                                    float statePercent) {
  (void)totalPercent;
  // The bank is worked out as for the older plane, but this view has no node to turn with it.
  FollowFlight(controller, position, statePercent, scaleValue);
}

void FlyThiefDisplayModel::onFlyComplete() {
  // Clearing the flag lets the next flight start and OnStopToFall play its landing again.
  isFlying = false;
  hasPreviousX = false;
  ArrivalLooks();
}

std::string FlyThiefDisplayModel::TakeOffSound() {
  // The upper bound is exclusive, so the clip name ends in 1 or 2. Each call takes a draw from the
  // level generator, so an extra call would shift the draws that follow.
  return std::string(kTakeOffSoundPrefix) + std::to_string(RandomUtils::LevelRange(1, 3));
}

void FlyThiefDisplayModel::OnPlaneFlyStart(bool showEffect) {
  (void)showEffect;
  // The name is drawn once and stored, so LastSound reports the very clip that is played.
  lastSound = TakeOffSound();
  SoundFxManager::Instance().PlaySound(lastSound, false);
}

void FlyThiefDisplayModel::OnPlaneStartHit() {
  if (EffectLoaderBase* loader = hitEffect.get()) loader->Play();
}

void FlyThiefDisplayModel::OnPlanePlaneCrossDamage() {
  if (owner != nullptr) PlayNormalEffect(std::string(kTakeOffEffect), owner->transform().localPosition(), nullptr);
}

// ---- the older animator variant ----

Vector3 PlantDisplayModel::ShadowPosition(float z) {
  // The offset grows linearly up to height 0.15 and then stays: z 0.075 gives k 0.325 and the
  // place (0.325, -0.325, 0.01), while z 0.3 gives k 0.65. The sign of z does not matter.
  const float k = std::min(std::fabs(z) / kShadowHeight, 1.0f) * kShadowReach;
  return {k, -k, kShadowDepth};
}

void PlantDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  isFlying = false;
  newAngleZ = 0.0f;
  platform::Transform* animation = ViewChild(kPlantAnimation);
  planeAni = animation != nullptr ? animation->sceneObject().GetComponent<platform::Animator>() : nullptr;
  shadowTransform = ViewChild(kPlantShadow);
  itemTransform = ViewChild(kPlantTilt);
  if (platform::Animator* animator = planeAni.get()) {
    animator->Play(kPlantBirthLoop);
    // The loop event is relayed through the piece, so it reaches whichever PlantDisplayModel the
    // piece has when the event fires.
    animator->events().SetHandler(kPlantLoopEvent,
                                  [piece = platform::Ref<Gemstone>(owner)](const platform::AnimationEvent&) {
                                    if (auto* plane = ViewOfPiece<PlantDisplayModel>(piece)) plane->OnBirthLoopEnd();
                                  });
  }
  if (owner != nullptr) owner->transform().set_localRotation(platform::Quaternion::identity());
  if (platform::SceneObject* seat = Seat()) seat->transform().set_localScale({1.0f, 1.0f, 1.0f});
  // Despite its name, true means that the birth loop is still waiting for its ending. Whichever of
  // OnBirthLoopEnd and OnStopToFall plays that ending sets it to false.
  initAnimationFinish = true;
  HookFlight();
}

void PlantDisplayModel::OnBirthLoopEnd() {
  // A piece that is still falling in keeps the flag, so the loop goes on and OnStopToFall plays
  // the ending when the piece comes to rest.
  if (!initAnimationFinish || isFlying || owner == nullptr || owner->isFallIn()) return;
  initAnimationFinish = false;
  if (platform::Animator* animator = planeAni.get()) animator->Play(kPlantBirthEnd);
}

void PlantDisplayModel::OnStopToFall() {
  if (isFlying) return;
  BaseDisplayModel::OnStopToFall();
  platform::Animator* animator = planeAni.get();
  // The first stop after init closes the birth if the loop event has not done so; later stops play
  // the landing. The flag is cleared even without an animator.
  if (initAnimationFinish) {
    initAnimationFinish = false;
    if (animator != nullptr) animator->Play(kPlantBirthEnd);
  } else if (animator != nullptr) {
    animator->Play(kPlantLandEnd);
  }
}

void PlantDisplayModel::updateShadowPosition(float posZ) {
  if (platform::Transform* node = shadowTransform.get()) node->set_localPosition(ShadowPosition(posZ));
}

void PlantDisplayModel::onFlyStart(bool showEffect) {
  if (isFlying) return;
  isFlying = true;
  hasPreviousX = false;
  TakeOffLooks(showEffect);
  SetSortLayer(std::string(PresentationTexts::OutPropsLayer), kFlyOrder);
  if (platform::Animator* animator = planeAni.get()) animator->SetTrigger(kPlantFlyTrigger);
}

void PlantDisplayModel::OnFlying(const IPlaneFlyController& controller, Vector3 position, float totalPercent,
                                 float statePercent) {
  (void)totalPercent;
  // Must come before the tilt below, which shows the newAngleZ worked out in this step.
  FollowFlight(controller, position, statePercent, scaleValue);
  if (platform::Transform* tilt = itemTransform.get()) tilt->set_localEulerAngles({0.0f, 0.0f, newAngleZ});
  // The z of the flight position serves as the plane's height, so the shadow slides out as the
  // plane rises and returns as z nears 0.
  updateShadowPosition(position.z);
}

void PlantDisplayModel::onFlyComplete() {
  isFlying = false;
  hasPreviousX = false;
  ArrivalLooks();
}

}  // namespace Vantor
