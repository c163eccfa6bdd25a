#include "ui/TimelineDirector.h"

#include <algorithm>
#include <cmath>

#include "foundation/BezierCurve.h"
#include "foundation/CrossCurve.h"
#include "platform/render/ParticleSystem.h"
#include "platform/runtime/Time.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Template.h"
#include "ui/InterfaceUtils.h"

namespace Vantor {

using platform::Vector3;

namespace {
constexpr const char* kAction = "action";

std::function<platform::Camera*()>& MapCameraSource() {
  static std::function<platform::Camera*()> source;
  return source;
}
}  // namespace

void TimelineAnimator::Register() { platform::ComponentRegistry::Register<TimelineAnimator>("TimelineAnimator"); }

void TimelineAnimator::Serialize(platform::FieldSet& fields) {
  fields.Field("animator", animator);
  fields.Field("shapeSpriteRenderer", shapeSpriteRenderer);
  fields.Field("finishPoints", finishPoints);
  fields.Field("finishEffectControl", finishEffectControl);
}

void TimelineSub::Serialize(platform::FieldSet& fields) {
  fields.Field("Name", Name);
  fields.Field("Time", Time);
  fields.Field("Root", Root);
}

void TimelineDirector::Register() {
  // A director's scene and its tracks play on timeline players, so templates that carry one carry those too.
  platform::TimelinePlayer::Register();
  platform::ComponentRegistry::Register<TimelineDirector>("TimelineDirector");
}

void TimelineDirector::SetMapCameraSource(std::function<platform::Camera*()> source) {
  MapCameraSource() = std::move(source);
}

float TimelineDirector::FlightDuration(Vector3 s, Vector3 t) {
  // The distance as the flight measures it: the target's depth counts, the start's does not.
  const float distance = std::sqrt((s.x - t.x) * (s.x - t.x) + (s.y - t.y) * (s.y - t.y) + t.z * t.z);
  return std::max(0.4f, std::min(distance * 0.8f * 0.125f, 0.8f));
}

Vector3 TimelineDirector::MapToInterface(Vector3 world) {
  platform::Camera* camera = MapCameraSource() ? MapCameraSource()() : nullptr;
  if (camera == nullptr) return {world.x, world.y, 0.0f};
  Vector3 ui = InterfaceUtils::ViewportToUIWorldPoint(camera->WorldToViewportPoint(world));
  ui.z = 0.0f;
  return ui;
}

void TimelineDirector::Awake() {
  if (playableDirector.get() == nullptr)
    playableDirector = platform::Ref<platform::TimelinePlayer>(sceneObject().GetComponent<platform::TimelinePlayer>());
  for (TimelineSub& track : timelineSubs) {
    platform::Transform* root = track.Root.get();
    if (root == nullptr) continue;
    track.Director =
        platform::Ref<platform::TimelinePlayer>(root->sceneObject().GetComponent<platform::TimelinePlayer>());
    track.AnimatorList.clear();
    for (TimelineAnimator* piece : root->sceneObject().GetComponentsInChildren<TimelineAnimator>(true)) {
      track.AnimatorList.emplace_back(piece);
      EffectControl* effect = piece->finishEffectControl.get();
      platform::SpriteRenderer* shape = piece->shapeSpriteRenderer.get();
      if (effect != nullptr && shape != nullptr) {
        effect->SetShapeSpriteRender(shape);
        effect->sceneObject().SetActive(false);
      }
    }
  }
}

TimelineSub* TimelineDirector::FindTrack(const std::string& name) {
  for (TimelineSub& track : timelineSubs)
    if (track.Name == name) return &track;
  return nullptr;
}

void TimelineDirector::After(float seconds, std::function<void()> action) {
  pending_.push_back({clock_ + seconds, std::move(action)});
}

void TimelineDirector::PlayTrack(const std::string& name, std::function<void()> finishAction,
                                 std::function<void()> effectFinishAction) {
  TimelineSub* found = FindTrack(name);
  if (found == nullptr) return;
  if (platform::TimelinePlayer* player = found->Director.get()) player->Play();
  const size_t index = size_t(found - timelineSubs.data());
  After(found->Time, [this, index] {
    for (const auto& ref : timelineSubs[index].AnimatorList)
      if (TimelineAnimator* piece = ref.get())
        if (EffectControl* effect = piece->finishEffectControl.get()) effect->sceneObject().SetActive(true);
  });
  After(found->Time + finishEffectAnimationTime,
        [this, index, finishAction = std::move(finishAction), effectFinishAction = std::move(effectFinishAction)] {
          if (finishAction) finishAction();
          FinishFlight(timelineSubs[index], effectFinishAction);
        });
}

void TimelineDirector::FinishFlight(const TimelineSub& track, std::function<void()> effectFinishAction) {
  std::vector<platform::Transform*> points;
  for (const auto& ref : track.AnimatorList)
    if (TimelineAnimator* piece = ref.get())
      for (const auto& point : piece->finishPoints)
        if (platform::Transform* t = point.get()) points.push_back(t);
  if (points.empty()) {
    if (effectFinishAction) effectFinishAction();
    return;
  }
  const Vector3 target = finishCurveTargetPos;
  float duration = 0.0f;
  if (points.size() == 1) {
    const Vector3 start = MapToInterface(points[0]->position());
    duration = FlightDuration(start, target);
    auto curve = std::make_unique<BezierCurve>();
    curve->SetPoint(start, target, duration);
    points[0]->set_position(start);
    Fly(*points[0], std::move(curve));
  } else {
    Vector3 sum;
    for (platform::Transform* t : points) sum += t->position();
    const Vector3 centre = MapToInterface(sum / float(points.size()));
    duration = FlightDuration(centre, target);
    const Vector3 middle = centre + (target - centre) * 0.6f;
    for (platform::Transform* t : points) {
      const Vector3 start = MapToInterface(t->position());
      auto curve = std::make_unique<CrossCurve>();
      curve->SetPoint(start, middle, target, duration);
      t->set_position(start);
      Fly(*t, std::move(curve));
    }
  }
  if (effectFinishAction) After(duration, std::move(effectFinishAction));
}

void TimelineDirector::Fly(platform::Transform& point, std::unique_ptr<ICurve> curve) {
  if (platform::SceneObject* tail = FinishTailEffectTemp.get()) {
    platform::SceneObject* copy = platform::Instantiate(*tail, &point);
    copy->transform().set_localPosition(Vector3::zero());
    copy->transform().set_localScale(Vector3::one());
    copy->SetActive(true);
  }
  flights_.push_back({platform::Ref<platform::Transform>(&point), std::move(curve), 0.0f});
}

void TimelineDirector::PlayFinal(const std::string& name) {
  if (TimelineSub* track = FindTrack(name)) SetAction(*track, 100);
}

void TimelineDirector::PlayAll(std::function<void(const std::string&)> finishAction) {
  platform::TimelinePlayer* player = playableDirector.get();
  if (player == nullptr) return;
  SetAllFinishEffectActive(false);
  player->Play(finalAsset);
  if (allAnimationTime > 0.0f && finishAction) {
    After(allAnimationTime - 0.3f, [finishAction] { finishAction("finish_p1"); });
    After(allAnimationTime, [finishAction] { finishAction("finish_all"); });
  }
}

void TimelineDirector::SetAllFinishEffectActive(bool isActive) {
  if (playableDirector.get() == nullptr) return;
  for (TimelineSub& track : timelineSubs)
    for (const auto& ref : track.AnimatorList)
      if (TimelineAnimator* piece = ref.get())
        if (EffectControl* effect = piece->finishEffectControl.get()) effect->sceneObject().SetActive(isActive);
}

void TimelineDirector::SetAction(TimelineSub& track, int32_t value) {
  for (const auto& ref : track.AnimatorList)
    if (TimelineAnimator* piece = ref.get())
      if (platform::Animator* animator = piece->animator.get()) animator->SetInteger(kAction, value);
}

void TimelineDirector::Reset() {
  for (TimelineSub& track : timelineSubs) SetAction(track, 0);
}

void TimelineDirector::Update() {
  const float dt = platform::Time::deltaTime();
  clock_ += dt;
  // Flights asked for this frame start moving next frame.
  for (size_t i = 0; i < flights_.size();) {
    Flight& flight = flights_[i];
    platform::Transform* t = flight.target.get();
    if (t == nullptr) {
      flights_.erase(flights_.begin() + std::ptrdiff_t(i));
      continue;
    }
    flight.elapsed = std::min(flight.elapsed + dt, flight.curve->GetTotalTime());
    Vector3 p = flight.curve->GetPoint(flight.elapsed);
    p.z = 0.0f;
    t->set_position(p);
    if (flight.elapsed >= flight.curve->GetTotalTime()) {
      for (platform::ParticleSystem* system : t->sceneObject().GetComponentsInChildren<platform::ParticleSystem>(true))
        system->Stop(false);
      flights_.erase(flights_.begin() + std::ptrdiff_t(i));
      continue;
    }
    ++i;
  }
  // Due actions run in the order they were asked for; one may ask for more.
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].at > clock_) {
      ++i;
      continue;
    }
    auto action = std::move(pending_[i].action);
    pending_.erase(pending_.begin() + std::ptrdiff_t(i));
    if (action) action();
  }
}

void TimelineDirector::Serialize(platform::FieldSet& fields) {
  fields.Field("playableDirector", playableDirector);
  fields.Records("timelineSubs", timelineSubs);
  platform::SerializeTimelineAsset(fields, "finalAsset", finalAsset);
  fields.Field("allAnimationTime", allAnimationTime);
  fields.Field("finishEffectAnimationTime", finishEffectAnimationTime);
  fields.Field("finishCurveTargetPos", finishCurveTargetPos);
  fields.Field("FinishTailEffectTemp", FinishTailEffectTemp);
}

}  // namespace Vantor
