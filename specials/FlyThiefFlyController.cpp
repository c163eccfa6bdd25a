/*
 * Launches a plane on its flight and keeps the looping sound in step with it. DoFly stores the
 * target and hands over to Launch, which either starts the curve at once or first moves the piece
 * by tween and starts the curve after a delay. During a first take-off leg the flight state is
 * still None, so Update does nothing, and a target changed meanwhile is picked up when StartFly
 * reads targetPos.
 */
#include "specials/FlyThiefFlyController.h"

#include "board/Gemstone.h"
#include "foundation/MathUtils.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeManager.h"
#include "foundation/TweenUtils.h"
#include "platform/scene/Transform.h"
#include "specials/SpecialsTexts.h"

namespace Vantor {

using platform::Vector3;

namespace {

// Five cells plan 0.3 + 5 * 0.04 = 0.5 seconds; the cap of 1.2 is reached at 22.5 cells.
constexpr float kDistanceTimeRate = 0.04f / MathUtils::kCellSize;
constexpr float kLandingDistance = 1.22f;
constexpr float kMinMaxZ = 0.15f;
constexpr float kMaxMaxZ = 0.5f;
// The take-off leg.
constexpr float kPartnerLift = 0.61f;
constexpr float kTakeOffMinX = -1.83f;
constexpr float kTakeOffMaxX = 1.83f;
constexpr float kTakeOffMinY = 1.22f;
constexpr float kTakeOffMaxY = 2.44f;
constexpr float kTakeOffCurveHeight = 0.3f;
constexpr float kTakeOffCurveCentre = 0.4f;
constexpr float kLiftScale = 1.2f;
constexpr float kLiftScaleTime = 0.2f;

}  // namespace

FlyThiefFlyController::FlyThiefFlyController() : FlyControllerBase(kMiniFlyTime, kMaxFlyTime, kDistanceTimeRate) {}

FlyThiefFlyController::~FlyThiefFlyController() { *alive_ = false; }

Vector3 FlyThiefFlyController::TakeOffPoint(Vector3 start, const Gemstone* partner) {
  if (partner != nullptr) {
    const Vector3 other = partner->transform().localPosition();
    // With start (2, 0) and the partner at (1, 0) the result is (3, 0.61). This path takes no
    // level draws.
    return start + (start - other) + Vector3{0.0f, kPartnerLift, 0.0f};
  }
  const float x = RandomUtils::LevelRange(kTakeOffMinX, kTakeOffMaxX);
  const float y = RandomUtils::LevelRange(kTakeOffMinY, kTakeOffMaxY);
  return start + Vector3{x, y, 0.0f};
}

void FlyThiefFlyController::DoFly(Gemstone* source, Gemstone* target, float takeOffTime) {
  // A null target leaves the earlier target in place, and the plane is still launched.
  if (target != nullptr) {
    targetPos = target->transform().localPosition();
    targetInstanceId = target->InstanceId();
  }
  Launch(source, takeOffTime);
}

void FlyThiefFlyController::DoFly(Gemstone* source, Vector3 target, float takeOffTime) {
  targetPos = target;
  targetInstanceId = -1;
  Launch(source, takeOffTime);
}

void FlyThiefFlyController::Launch(Gemstone* source, float takeOffTime) {
  if (source == nullptr) return;
  platform::Transform& node = source->transform();
  const Vector3 start = node.localPosition();
  if (takeOffTime > 0.0f) {
    const Vector3 point = TakeOffPoint(start, source->swapGemstone());
    TweenUtils::DoLocalBezierMove(node, start, point, kTakeOffCurveHeight, takeOffTime, kTakeOffCurveCentre);
    // The callback holds a bare this, so it checks the flag first; the weak pointer does not
    // prolong the flag's life.
    std::weak_ptr<bool> alive = alive_;
    auto begin = [this, alive, point] {
      if (auto flag = alive.lock(); flag && *flag) StartFly(point);
    };
    if (DelayCall) {
      DelayCall(takeOffTime + kStartDelay, begin);
    } else {
      TimeManager::Instance();  // the application clock runs the wait; make sure it is there
      TimeManager::delayCall(takeOffTime + kStartDelay, TimeManager::CallBack([begin](const TimerDatas&) { begin(); }));
    }
  } else {
    StartFly(start);
  }
  TweenUtils::DoScale(node, kLiftScale, kLiftScale, kLiftScale, kLiftScaleTime);
}

void FlyThiefFlyController::ChangeTarget(Vector3 position) {
  // Cleared first, otherwise the next Update would pull the end point back to the old piece.
  targetInstanceId = -1;
  OnTargetPosChange(position);
  ++changeTargetCount;
}

void FlyThiefFlyController::StartFly(Vector3 origin) {
  // A start while the loop is still playing keeps that channel instead of adding a second sound.
  if (_flyAudioChannel.empty())
    _flyAudioChannel = SoundFxManager::Instance().PlaySound(SpecialsTexts::FlyThiefSound, true);
  // Raised before targetPos is read, so a handler can still redirect the flight.
  OnStartEvent.Invoke();
  const Vector3 control = ComputeControlPoint(origin, targetPos);
  // Must come before BeginCurve, which reads TakeOffTime; the 0 here makes the flight begin in
  // Flying.
  SetFlyParam({0.0f, kLandingDistance, RandomUtils::Range(kMinMaxZ, kMaxMaxZ)});
  StartFly(origin, control, control);
}

void FlyThiefFlyController::StartFly(Vector3 start, Vector3 control1, Vector3 control2) {
  BeginCurve(start, control1, control2);
}

void FlyThiefFlyController::OnArrive() {
  _flyAudioChannel.stop();
  // An empty channel lets a later StartFly play the sound again.
  _flyAudioChannel = AudioChannel{};
}

}  // namespace Vantor
