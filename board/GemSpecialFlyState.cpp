/*
 * Flies a piece off to a goal and removes it on arrival. All the work starts in OnEnter, which
 * either hands the flight to FlyFunc or starts a tween; the tween then places the piece through
 * ReboundPoint and its completion ends the piece. ReboundTime and ReboundPoint use nothing but
 * their arguments.
 */
#include "board/GemSpecialFlyState.h"

#include <algorithm>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEventType.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"

namespace Vantor {

using platform::Ref;
using platform::Vector3;

namespace {
constexpr float kBackShare = 1.0f / 3.0f;
constexpr int32_t kMaskInteractionNone = 0;
}  // namespace

// Goals up to 1.83 away take the minimum of 0.2 seconds; one 6.83 away takes 5 * 0.08 + 0.2 = 0.6.
float GemSpecialFlyState::ReboundTime(float distance) { return std::max(distance - 1.83f, 0.0f) * 0.08f + 0.2f; }

// From x = 0 to a goal at x = 4, the piece backs off to -2 and then covers 6 units.
Vector3 GemSpecialFlyState::ReboundPoint(Vector3 start, Vector3 goal, float progress) {
  const Vector3 away = start - goal;
  const float distance = away.magnitude();
  const Vector3 back = distance > 1e-5f ? start + away * (0.5f) : start;  // rebound length d * 0.5
  const float u = std::clamp(progress, 0.0f, 1.0f);
  if (u < kBackShare)
    return Vector3::Lerp(start, back, platform::Easing::Evaluate(platform::Ease::OutSine, u / kBackShare));
  // Rescales the second leg to 0..1: u = 2/3 gives v = 0.5. At u = 1/3 v is 0, which yields the
  // back point, so the legs join without a jump.
  const float v = (u - kBackShare) / (1.0f - kBackShare);
  return Vector3::Lerp(back, goal, platform::Easing::Evaluate(platform::Ease::InSine, v));
}

void GemSpecialFlyState::OnEnter(GemstoneDataModel* model, const std::any& userData) {
  // The pointer form yields null for a wrong type instead of throwing.
  const auto* param = std::any_cast<FlyParam>(&userData);
  Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(model->InstanceId);
  if (piece == nullptr || param == nullptr) return;
  if (param->FlyFunc) {
    param->FlyFunc(*param);
    return;
  }
  const Ref<Gemstone> self(piece);
  // KillSelf takes the piece off this list again when the flight ends.
  BoardServices::GemManager().SetDelayDisposeStone(self, true, 5.0f);
  piece->SetSortLayer(std::string(BoardTexts::InPropsLayer), -1);
  piece->Event().Invoke(GemstoneEventType::UpdateMask, kMaskInteractionNone);
  if (param->Type != FlyType::Safe) return;

  // The goal is read once, so a target that moves later is not followed.
  const Vector3 goal = param->FlyTargetTransform ? param->FlyTargetTransform->position() : param->FlyTargetPos;
  const Vector3 start = piece->transform().position();
  const float time = ReboundTime(Vector3::Distance(start, goal));
  // Copied because the tween outlives this call and must not rely on param.
  auto finish = param->FinishCallback;
  const Ref<platform::Transform> node(&piece->transform());
  platform::TweenDef def(time);
  def.ease = platform::Ease::Linear;  // the rebound eases its own two legs
  def.target = Ref<platform::Object>(&piece->transform());
  auto tween = platform::Tweens::To<float>([] { return 0.0f; },
                                           [node, start, goal](const float& u) {
                                             if (platform::Transform* t = node.get())
                                               t->set_position(ReboundPoint(start, goal, u));
                                           },
                                           1.0f, def);
  tween->OnComplete([self, finish] {
    Gemstone* p = self.get();
    if (p == nullptr || p->isDestroy) return;
    // Runs before KillSelf, while the piece and its data model still exist.
    if (finish) finish(&p->DataModel());
    p->KillSelf();
  });
  BoardServices::Resources().LoadSafeBreakEffect(self);
}

}  // namespace Vantor
