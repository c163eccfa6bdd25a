/*
 * Swaps a piece for a hit view in three asynchronous stages: a template load, a timed wait and a
 * move. OnEnter reads the totem's data and hands copies to the load callback, which places the
 * view, removes the piece and starts the animation. The wait and the mover's completion then hold
 * only a reference to the view, so each stage looks its object up again and stops if it is gone.
 */
#include "board/GemRayDisposeState.h"

#include "board/AccelerateMover.h"
#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/TotemItemComponent.h"
#include "foundation/VariablesComponent.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using platform::Ref;
using platform::Vector3;

namespace {
constexpr float kMoverDelay = 0.5f;
// Speed, acceleration and exit are magnitudes; the ray's sign is applied to all three when the
// move starts.
constexpr float kStartSpeed = 20.0f;
constexpr float kAcceleration = 250.0f;
constexpr float kExitX = 15.0f;
constexpr float kTolerance = 0.2f;
constexpr float kAboveTotem = 0.61f;
}  // namespace

std::string GemRayDisposeState::GetSkeletonAnimationName(int32_t tileId, bool isLeft) {
  const char* base = nullptr;
  switch (tileId) {
    case 10: base = "Propeller"; break;
    case 20: base = "VerticalRocket"; break;
    case 30: base = "HorizontalRocket"; break;
    case 40: base = "Tnt"; break;
    case 50: base = "Lightball"; break;
    case 1033: base = "Propeller02"; break;
    case 1034: base = "ltems_Feizei_icon"; break;
    // Any other tile id, 0 included, gives an empty name without a side suffix.
    default: return {};
  }
  return std::string(base) + (isLeft ? "_L" : "_R");
}

void GemRayDisposeState::OnEnter(GemstoneDataModel* model, const std::any& userData) {
  model->Unlock();
  gemstoneEntityId = model->InstanceId;
  Gemstone* piece = CellGridManager::GetGemstoneByInstanceId(gemstoneEntityId);
  if (piece == nullptr) return;
  // Keep what the ray gave now: the totem may be gone when the template arrives.
  Vector3 arrow(1.0f, 0.0f, 0.0f);
  Ref<GemstoneEntity> totem;
  // The pointer form of any_cast gives null on another type instead of throwing, and the second
  // test covers a null component. Either way the arrow stays (1, 0, 0) and no totem is set.
  if (const auto* component = std::any_cast<TotemItemComponent*>(&userData); component != nullptr && *component) {
    arrow = (*component)->arrowDirNormal;
    totem = (*component)->gemstoneEntity;
  }
  const Ref<Gemstone> self(piece);
  BoardServices::Resources().LoadTemplateAsync(
      HitTemplatePath, [self, arrow, totem](const platform::Template* hitTemplate) {
        Gemstone* p = self.get();
        if (p == nullptr || p->isDestroy) return;
        if (hitTemplate == nullptr) {
          platform::Log::Error(platform::Format(BoardTexts::RayTemplateLoadFailed, HitTemplatePath));
          p->KillSelf();
          return;
        }
        platform::Transform* parent = p->transform().parent();
        platform::SceneObject* hit = hitTemplate->Instantiate(parent, false);
        const Vector3 at = p->transform().localPosition();
        // Without a totem the piece's own height is the base: at y 2.0 the view sits at 2.61.
        const float totemY = totem ? totem->transform().localPosition().y : at.y;
        hit->transform().set_localPosition(Vector3(at.x, totemY + kAboveTotem, at.z));
        // Position and tile id are read before KillSelf, while the piece is still there to ask.
        const int32_t tileId = p->tiledId();
        p->KillSelf();
        auto* variables = hit->GetComponent<VariablesComponent>();
        if (variables == nullptr) {
          platform::Destroy(hit);
          return;
        }
        if (auto* spine = variables->Get<platform::SkeletonAnimation>(BoardTexts::RaySpineKey))
          spine->state().SetAnimation(0, GetSkeletonAnimationName(tileId, arrow.x > 0.0f), false);
        // An arrow x of -1 plays the _R name and exits at x -15; an x of 1 plays _L and exits at
        // 15. Zero counts as positive here.
        const float sign = arrow.x < 0.0f ? -1.0f : 1.0f;
        const Ref<platform::SceneObject> hitRef(hit);
        BoardServices::GemManager().WaitTime(kMoverDelay, [hitRef, sign] {
          platform::SceneObject* object = hitRef.get();
          if (object == nullptr) return;
          auto* vars = object->GetComponent<VariablesComponent>();
          auto* mover = vars != nullptr ? vars->Get<AccelerateMover>(BoardTexts::RayMoverKey) : nullptr;
          if (mover == nullptr) {
            platform::Destroy(object);
            return;
          }
          const Vector3 from = object->transform().localPosition();
          // Only x changes: the target keeps the view's y and z, so it leaves along its row.
          mover->MoveTo(Vector3(sign * kStartSpeed, 0.0f, 0.0f), Vector3(sign * kAcceleration, 0.0f, 0.0f),
                        Vector3(sign * kExitX, from.y, from.z), kTolerance, [hitRef] {
                          if (platform::SceneObject* o = hitRef.get()) platform::Destroy(o);
                        });
        });
      });
}

}  // namespace Vantor
