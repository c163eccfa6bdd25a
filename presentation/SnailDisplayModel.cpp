/*
 * Plays the snail's spine animations for life changes and falls, and moves it to its goal when it
 * is disposed. The life picks the set of clips: from 2 upwards the snail is out, below that it is
 * in its shell. Disposal runs in two stages, a short hop made of tweens and then a curved flight
 * that StartFlight prepares and UpdateFrame advances every frame.
 */
#include "presentation/SnailDisplayModel.h"

#include <algorithm>
#include <cmath>

#include "assets/Const.h"
#include "assets/SoundFxManager.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "foundation/TweenUtils.h"
#include "foundation/VariablesComponent.h"
#include "platform/anim/SkeletonAnimationState.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "play/IGemServices.h"
#include "play/PlayServices.h"
#include "presentation/CameraSwitch.h"

namespace Vantor {

using platform::Vector3;
using E = GemstoneEventType;

namespace {

// Every clip uses this one track, so a new animation replaces the one playing and a follow-up
// queues behind it.
constexpr int32_t kTrack = 0;

}  // namespace

void SnailDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  platform::SceneObject* view = getGemstoneObj();
  const auto* variables = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  if (variables != nullptr && owner != nullptr) {
    spine_ = variables->Get<platform::SkeletonAnimation>("spineAnimation");
    // Each snail starts idling after its own delay, drawn from the level's sequence.
    const float delay = RandomUtils::LevelRange(0.0f, 1.0f);
    // The callback holds the piece and looks up its display model again when the delay ends, so a
    // view that has been replaced or removed meanwhile is not touched.
    const platform::Ref<Gemstone> piece(owner);
    owner->WaitTime(delay, [piece] {
      if (auto* snail = piece ? dynamic_cast<SnailDisplayModel*>(piece->DisplayModel()) : nullptr)
        snail->Play("idle", true);
    });
  }
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& view, int32_t life) { static_cast<SnailDisplayModel&>(view).OnLifeChange(life); });
  Listen(E::DisposeFly, [](BaseDisplayModel& view) { static_cast<SnailDisplayModel&>(view).OnDisposeFly(); });
}

void SnailDisplayModel::Play(const char* name, bool loop, const char* then) {
  // The name is recorded even without a skeleton, and it stays the first clip's name after the
  // follow-up has taken over.
  shownAnimation_ = name;
  platform::SkeletonAnimation* spine = spine_.get();
  if (spine == nullptr) return;
  spine->state().SetAnimation(kTrack, name, loop);
  if (then != nullptr) spine->state().AddAnimation(kTrack, then, true, 0.0f);
}

void SnailDisplayModel::OnLifeChange(int32_t life) {
  // Only 2 and 1 have a transition: at 2 the snail comes out and idles, at 1 it withdraws and
  // stays in the shell loop. Other values leave the current clip running.
  if (life == 2) {
    Play("out", false, "idle");
    SoundFxManager::Instance().PlaySound("woniuchuke", false);
  } else if (life == 1) {
    Play("back", false, "shell");
    SoundFxManager::Instance().PlaySound("woniusuoke", false);
  }
}

void SnailDisplayModel::OnStartToFall() {
  if (owner == nullptr) return;
  // The clip does not loop and has no follow-up; OnStopToFall replaces it with the landing clip of
  // the same set.
  Play(owner->life() >= 2 ? "falling" : "shell_falling", false);
}

void SnailDisplayModel::OnStopToFall() {
  if (owner == nullptr) return;
  // Puts the node exactly on the model's position, whatever offset the fall left.
  owner->transform().set_localPosition(owner->DataModel().LocalPosition());
  if (owner->life() >= 2)
    Play("falling01", false, "idle");
  else
    Play("shell_falling01", false, "shell");
}

void SnailDisplayModel::OnDisposeFly() {
  if (owner == nullptr) return;
  platform::Transform& node = owner->transform();
  const Vector3 start = node.localPosition();
  // The hop dips 1.6 below the start and then rises 0.6 to rest 1.0 below it, shifted 0.3 to the
  // right.
  const Vector3 down = start + Vector3(0.3f, -1.6f, 0.0f);
  const Vector3 settle = start + Vector3(0.3f, -1.0f, 0.0f);
  hop_ = TweenUtils::DoSequence({TweenUtils::DoLocalBezierMove(node, start, down, -1.0f, 0.3f, 0.4f),
                                 TweenUtils::DoLocalMove(node, settle.x, settle.y, settle.z, 0.2f)});
  const platform::Ref<Gemstone> piece(owner);
  auto begin = [piece] {
    if (auto* snail = piece ? dynamic_cast<SnailDisplayModel*>(piece->DisplayModel()) : nullptr) snail->StartFlight();
  };
  // The flight must wait for the hop, as it takes its start from the node's position at that time.
  // If no sequence was made, it begins at once.
  if (hop_)
    hop_->OnComplete(begin);
  else
    StartFlight();
}

void SnailDisplayModel::StartFlight() {
  if (owner == nullptr) return;
  SetMeshRenderSortLayer("GemTop", -1);
  cameraSwitch_ = owner->sceneObject().GetComponent<CameraSwitch>();
  if (!cameraSwitch_) cameraSwitch_ = owner->sceneObject().AddComponent<CameraSwitch>();
  // The time grows by kRowFlyTime for each row between the piece's row index and rowNum, and
  // pieces of a pattern match add kGroupFlyTime per group index, so they arrive one after another.
  float time = static_cast<float>(CellGridManager::rowNum - owner->RowIndex()) * kRowFlyTime + kFlyTime;
  if (owner->patternType() != Const::PatternType::None)
    time += kGroupFlyTime * static_cast<float>(owner->matchGroupIndex());
  platform::Transform& node = owner->transform();
  flyStart_ = CameraSwitch::GetUIWorldPos(node.position());
  auto* services = PlayServices::Resolve<IGemServices>();
  flyEnd_ = services != nullptr ? services->GetGameTarget(static_cast<int32_t>(owner->gemstoneType())) : flyStart_;
  const Vector3 distance = flyEnd_ - flyStart_;
  Vector3 bend = node.localPosition();
  // The control point lies to the left by half the horizontal distance but at least 1: a distance
  // of 6 gives 3, and a distance of 0.5 still gives 1, so a nearly vertical flight is curved too.
  bend.x -= std::max(std::fabs(distance.x) * 0.5f, 1.0f);
  bend.y += distance.y * 0.5f;
  platform::Transform* parent = node.parent();
  flyControl_ = CameraSwitch::GetUIWorldPos(parent != nullptr ? parent->TransformPoint(bend) : bend);
  flyElapsed_ = 0.0f;
  // A positive time is what lets UpdateFrame move the piece, so it is set after the curve's points
  // are ready.
  flyTime_ = time;
}

void SnailDisplayModel::UpdateFrame(float dt) {
  if (flyTime_ <= 0.0f || flyElapsed_ >= flyTime_) return;
  // Clamping makes the last step's ratio exactly 1, so the piece ends on flyEnd_ even after a long
  // frame; the test above then stops further moves.
  flyElapsed_ = std::min(flyElapsed_ + Const::gemRunRate * dt, flyTime_);
  if (CameraSwitch* cameraSwitch = cameraSwitch_.get())
    cameraSwitch->UpdatePositionByUIWorldPosition(
        TweenUtils::GetBezierPoint(flyElapsed_ / flyTime_, flyStart_, flyControl_, flyEnd_));
}

}  // namespace Vantor
