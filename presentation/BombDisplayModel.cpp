/*
 * Plays the look of a bomb piece through its birth, its falls and its firing, in two
 * interchangeable views: one driven by an animator, one by a skeletal player. Each view's DoInit
 * looks up its parts and subscribes to the piece's trigger events, whose handlers start that
 * view's own animation and hand the shared sound, vibration, blast and board shake to the static
 * BombLooks functions. Falling hides the shadow and landing shows it again, while a flag in each
 * view tracks the birth. Parts that were not found stay null and are skipped, so a view with an
 * incomplete template still fires.
 */
#include "presentation/BombDisplayModel.h"

#include <cmath>
#include <string>
#include <string_view>

#include "assets/GameVibration.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/TimeManager.h"
#include "foundation/VariablesComponent.h"
#include "platform/anim/AnimationEvent.h"
#include "platform/core/Log.h"
#include "platform/render/MeshRenderer.h"
#include "play/GemController.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

namespace {

using platform::Vector3;

constexpr const char* kUseSound = "Bomb_use_sound";
constexpr std::string_view kBlastEffect = PresentationTexts::BombBlastEffect;
// Sideways shift of the shadow per unit of height: at |z| = 0.15 the shadow sits 0.65 right and
// 0.65 down.
constexpr float kShadowShare = 0.65f / 0.15f;
constexpr float kShadowDepth = 0.01f;

// The lone blast's shake: strength 1, a random count of steps, 0.033 s each.
constexpr float kLoneShakeMultiple = 1.0f;
constexpr int32_t kLoneShakeSteps = -1;
constexpr float kLoneShakeInterval = 0.033f;
// The two bombs' shake.
constexpr float kPairShakeMultiple = 0.75f;
constexpr int32_t kPairShakeSteps = 7;
constexpr float kPairShakeInterval = 0.05f;

// The animator variant's nodes, states and relay event.
constexpr const char* kAniRoot = "BombAni";
constexpr const char* kAniNode = "BombAni/animation";
constexpr const char* kAniShadow = "BombAni/animation/shadow";
constexpr const char* kBirthTrigger = "StartBomb";
constexpr const char* kBirthEnd = "tnt_animation1_end";
constexpr const char* kBuildUpLoop = "tnt_animation2_loop";
// Must equal the event name the animator's relay sends, or the birth waits for the first landing
// to end.
constexpr const char* kLoopEndEvent = "BombAni.loopEnd1";

// The skeletal variant's keys and animations.
constexpr const char* kSkeletonKey = "skeleton";
constexpr const char* kShadowKey = "shadow";
constexpr const char* kBombBombLoaderKey = "EffectLoader_bombBomb";
constexpr const char* kBombRocketLoaderKey = "EffectLoader_bombRocket";
constexpr const char* kEntrance = "chuchang";
constexpr const char* kStand = "stand";
constexpr const char* kBombBombBuildUp = "boom1";
constexpr const char* kBombRocketBuildUp = "boom2";
constexpr const char* kStandWhileDisposed = "Try switch stand while boom dispose";

template <typename View>
View* ViewOfPiece(const platform::Ref<Gemstone>& piece) {
  // Delayed callbacks hold the piece and look its view up here when they run. A missing piece, a
  // piece without a view or one whose view is of another class all give null, and the callback
  // then does nothing.
  Gemstone* bomb = piece.get();
  return bomb != nullptr ? dynamic_cast<View*>(bomb->DisplayModel()) : nullptr;
}

}  // namespace

// ---- shared looks ----

Vector3 BombLooks::ShadowPosition(float z) {
  // The sign of z is dropped, so -0.3 and 0.3 both give k = 1.3 and the place (1.3, -1.3, 0.01).
  const float k = std::fabs(z) * kShadowShare;
  return {k, -k, kShadowDepth};
}

void BombLooks::ShakeScreen(float multiple, int32_t shakeNum, float shakeInterval) {
  // A set screenShaker replaces the board completely; with neither a shaker nor a board controller
  // the shake is dropped silently.
  if (screenShaker) {
    screenShaker(multiple, shakeNum, shakeInterval);
    return;
  }
  if (GemController* board = GemController::Instance()) board->ShakeScreen(multiple, shakeNum, shakeInterval);
}

void BombLooks::LoneBlast(BaseDisplayModel& view) {
  SoundFxManager::Instance().PlaySound(kUseSound, false);
  GameVibration::VibrationTimes(kLoneVibrations, kBlastVibrationInterval, GlobalDefine::ShockBaseValue);
  // Without an owner only the blast effect is lost; the sound and vibrations before it and the
  // delayed shake still happen.
  if (Gemstone* piece = view.GetOwner())
    view.PlayNormalEffect(std::string(kBlastEffect), piece->transform().localPosition(), nullptr);
  // The bomb itself is gone before the shake: the clock's timer, not the piece's, runs it.
  TimeManager::addOnceTimer(kLoneShakeDelay, TimeManager::CallBack([](const TimerDatas&) {
                              // The callback captures nothing, so it stays valid after the view
                              // and its piece are destroyed.
                              ShakeScreen(kLoneShakeMultiple, kLoneShakeSteps, kLoneShakeInterval);
                            }));
}

void BombLooks::BuildUp(float time) {
  // Rounds down to whole intervals: 0.25 s gives 2 vibrations, and 0.05 s gives 0, for which no
  // vibration is requested.
  const auto count = static_cast<int32_t>(std::floor(time / kBuildUpVibrationInterval));
  if (count > 0) GameVibration::VibrationTimes(count, kBuildUpVibrationInterval, GlobalDefine::ShockBaseValue);
}

void BombLooks::PairBlast(BaseDisplayModel& view) {
  GameVibration::VibrationTimes(kPairVibrations, kBlastVibrationInterval, GlobalDefine::ShockBaseValue);
  // Unlike the lone blast, the shake starts at once instead of after a timer.
  ShakeScreen(kPairShakeMultiple, kPairShakeSteps, kPairShakeInterval);
  if (Gemstone* piece = view.GetOwner())
    view.PlayNormalEffect(std::string(kBlastEffect), piece->transform().localPosition(), nullptr);
}

void BombLooks::RocketStart() {
  SoundFxManager::Instance().PlaySound(kUseSound, false);
  GameVibration::VibrationTimes(kLoneVibrations, kBlastVibrationInterval, GlobalDefine::ShockBaseValue);
}

// ---- the animator variant ----

void BombDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  platform::Transform* animation = ViewChild(kAniNode);
  bombAni = animation != nullptr ? animation->sceneObject().GetComponent<platform::Animator>() : nullptr;
  platform::Transform* shadowNode = ViewChild(kAniShadow);
  // Both references lead to the same node: the transform is used to move the shadow, the scene
  // object to show or hide it.
  shadowTransform = shadowNode;
  shadow = shadowNode != nullptr ? &shadowNode->sceneObject() : nullptr;
  platform::Transform* aniRoot = ViewChild(kAniRoot);
  bornScaleAnimation = aniRoot != nullptr ? aniRoot->sceneObject().GetComponent<platform::ClipAnimation>() : nullptr;
  if (platform::Animator* animator = bombAni.get()) {
    // The trigger is set only on animators that declare it; the others simply start in their
    // default state.
    if (animator->HasParameter(kBirthTrigger)) animator->SetTrigger(kBirthTrigger);
    animator->events().SetHandler(kLoopEndEvent,
                                  [piece = platform::Ref<Gemstone>(owner)](const platform::AnimationEvent&) {
                                    if (auto* view = ViewOfPiece<BombDisplayModel>(piece)) view->PlayInitAniNotFall();
                                  });
  }
  if (platform::ClipAnimation* born = bornScaleAnimation.get()) born->Play();
  ShowShadow(false);
  // True means the birth's closing clip is still owed. The loop-end handler and the first landing
  // both test and clear it, so whichever comes first plays the clip and the other does not repeat
  // it. It has to be set before the direct PlayInitAniNotFall call below, which would otherwise
  // return early.
  initAnimationFinish = true;
  // The downcasts in these handlers rely on Listen passing back the view that registered them.
  Listen(GemstoneEventType::BombTrigger,
         [](BaseDisplayModel& v) { static_cast<BombDisplayModel&>(v).onBombTakeEffect(); });
  Listen(GemstoneEventType::BombBombTrigger,
         [](BaseDisplayModel& v) { static_cast<BombDisplayModel&>(v).onBombBombTakeEffect(); });
  // The event carries whole seconds as an integer, widened here to the float that the build-up
  // takes.
  Listen<int32_t>(GemstoneEventType::BombBombPreTrigger, [](BaseDisplayModel& v, int32_t seconds) {
    static_cast<BombDisplayModel&>(v).onBombBombStart(static_cast<float>(seconds));
  });
  // Without an animator there is no loop end to wait for: the birth is over at once.
  if (!bombAni) PlayInitAniNotFall();
}

void BombDisplayModel::ShowShadow(bool on) {
  if (platform::SceneObject* node = shadow.get()) node->SetActive(on);
}

void BombDisplayModel::PlayInitAniNotFall() {
  // A loop end during a fall leaves the flag set, so OnStopToFall plays the closing clip on
  // landing instead.
  if (!initAnimationFinish || owner == nullptr || owner->isFallIn()) return;
  initAnimationFinish = false;
  if (platform::Animator* animator = bombAni.get()) animator->Play(kBirthEnd);
  ShowShadow(true);
}

void BombDisplayModel::OnStartToFall() { ShowShadow(false); }

void BombDisplayModel::OnStopToFall() {
  BaseDisplayModel::OnStopToFall();
  // Every landing shows the shadow the fall hid, not only the first one.
  ShowShadow(true);
  if (!initAnimationFinish) return;
  initAnimationFinish = false;
  if (platform::Animator* animator = bombAni.get()) animator->Play(kBirthEnd);
}

void BombDisplayModel::updateShadowPosition(float posZ) {
  if (platform::Transform* node = shadowTransform.get()) node->set_localPosition(BombLooks::ShadowPosition(posZ));
}

void BombDisplayModel::onBombTakeEffect() { BombLooks::LoneBlast(*this); }

void BombDisplayModel::onBombBombStart(float time) {
  if (platform::Animator* animator = bombAni.get()) animator->Play(kBuildUpLoop);
  BombLooks::BuildUp(time);
}

void BombDisplayModel::onBombBombTakeEffect() { BombLooks::PairBlast(*this); }

// Reached as an override called directly, not through an event as in the skeletal view; no
// animator state changes here.
void BombDisplayModel::onBombRocketStart() { BombLooks::RocketStart(); }

// ---- the skeletal variant ----

void BombSkeletonDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  platform::SceneObject* view = getGemstoneObj();
  // A view object without this component leaves all four parts null, and the entrance then counts
  // as finished at once.
  VariablesComponent* parts = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  if (parts != nullptr) {
    _skeleton = parts->Get<platform::SkeletonAnimation>(kSkeletonKey);
    platform::SceneObject* shadowObject = parts->Get<platform::SceneObject>(kShadowKey);
    _shadowTransform = shadowObject != nullptr ? &shadowObject->transform() : nullptr;
    _effectLoader_bombBomb = parts->Get<EffectLoaderBase>(kBombBombLoaderKey);
    _effectLoader_bombRocket = parts->Get<EffectLoaderBase>(kBombRocketLoaderKey);
  }
  Listen(GemstoneEventType::BombTrigger,
         [](BaseDisplayModel& v) { static_cast<BombSkeletonDisplayModel&>(v).onBombTakeEffect(); });
  Listen(GemstoneEventType::BombBombTrigger,
         [](BaseDisplayModel& v) { static_cast<BombSkeletonDisplayModel&>(v).onBombBombTakeEffect(); });
  Listen<int32_t>(GemstoneEventType::BombBombPreTrigger, [](BaseDisplayModel& v, int32_t seconds) {
    static_cast<BombSkeletonDisplayModel&>(v).onBombBombStart(static_cast<float>(seconds));
  });
  Listen(GemstoneEventType::BombRocketTrigger,
         [](BaseDisplayModel& v) { static_cast<BombSkeletonDisplayModel&>(v).onBombRocketTrigger(); });
  // Hidden before the entrance is started, because OnEntranceComplete may run right below and show
  // the shadow; hiding it afterwards would undo that.
  ShowShadow(false);
  platform::SkeletonAnimation* player = _skeleton.get();
  // Null both without a player and when the player returns no entry. Either way no completion
  // would ever arrive, so the bomb goes straight to standing.
  platform::SkeletonAnimationState::EntryPtr entrance =
      player != nullptr ? player->state().SetAnimation(0, kEntrance, false) : nullptr;
  if (!entrance) {
    OnEntranceComplete();
    return;
  }
  // While this is set, a landing leaves the shadow hidden; OnEntranceComplete shows it.
  entrancePlaying = true;
  entrance->Complete.Add(
      platform::Listener<void(platform::TrackEntry&)>([piece = platform::Ref<Gemstone>(owner)](platform::TrackEntry&) {
        if (auto* bomb = ViewOfPiece<BombSkeletonDisplayModel>(piece)) bomb->OnEntranceComplete();
      }));
}

void BombSkeletonDisplayModel::OnEntranceComplete() {
  // Here the flag turns true when the entrance ends, whereas the animator view sets it at the
  // start. Both flags are updated before the owner check, so they are right even for a disposed
  // piece.
  initAnimationFinish = true;
  entrancePlaying = false;
  // The completion can arrive after the piece was disposed; the skeleton and shadow are then left
  // untouched and only the log records it.
  if (owner == nullptr || owner->isDispose()) {
    platform::Log::Error(kStandWhileDisposed);
    return;
  }
  if (platform::SkeletonAnimation* player = _skeleton.get()) player->state().SetAnimation(0, kStand, true);
  ShowShadow(true);
}

void BombSkeletonDisplayModel::ShowShadow(bool on) {
  if (platform::Transform* node = _shadowTransform.get()) node->sceneObject().SetActive(on);
}

// Only clears the flag: the stand loop was already started by OnEntranceComplete, so no clip has
// to follow.
void BombSkeletonDisplayModel::PlayInitAniNotFall() { initAnimationFinish = false; }

void BombSkeletonDisplayModel::OnStartToFall() { ShowShadow(false); }

void BombSkeletonDisplayModel::OnStopToFall() {
  BaseDisplayModel::OnStopToFall();
  initAnimationFinish = false;
  // Every landing after the entrance shows the shadow the fall hid, not only the first one.
  if (!entrancePlaying) ShowShadow(true);
}

void BombSkeletonDisplayModel::updateShadowPosition(float posZ) {
  if (platform::Transform* node = _shadowTransform.get()) node->set_localPosition(BombLooks::ShadowPosition(posZ));
}

void BombSkeletonDisplayModel::MeshToFront() {
  platform::SkeletonAnimation* player = _skeleton.get();
  if (player == nullptr) return;
  // Moves each mesh renderer found on the player's object; nothing in this view moves them back to
  // their former layer.
  for (platform::MeshRenderer* mesh : player->sceneObject().GetComponents<platform::MeshRenderer>())
    mesh->set_sortingLayerName(PresentationTexts::InPropsLayer);
}

void BombSkeletonDisplayModel::onBombTakeEffect() { BombLooks::LoneBlast(*this); }

void BombSkeletonDisplayModel::onBombBombStart(float time) {
  // Replaces the stand loop on track 0 and plays once; this view does not return to standing
  // afterwards.
  if (platform::SkeletonAnimation* player = _skeleton.get()) player->state().SetAnimation(0, kBombBombBuildUp, false);
  MeshToFront();
  if (EffectLoaderBase* loader = _effectLoader_bombBomb.get()) loader->Play();
  BombLooks::BuildUp(time);
}

void BombSkeletonDisplayModel::onBombBombTakeEffect() { BombLooks::PairBlast(*this); }

// Handles the bomb-and-rocket start by event, with its own skeleton clip and effect loader; the
// blast effect and board shake are not started from here.
void BombSkeletonDisplayModel::onBombRocketTrigger() {
  SoundFxManager::Instance().PlaySound(kUseSound, false);
  if (platform::SkeletonAnimation* player = _skeleton.get()) player->state().SetAnimation(0, kBombRocketBuildUp, false);
  MeshToFront();
  if (EffectLoaderBase* loader = _effectLoader_bombRocket.get()) loader->Play();
}

}  // namespace Vantor
