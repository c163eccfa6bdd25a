/*
 * Drives the cabinet's animator through one integer, made of a base offset plus a step for open,
 * close or thief open. Events from the piece start a movement, and the animator's own events,
 * relayed to OnAnimationEvent, carry it on until it rests at the bare offset. The offset follows
 * the super reward of the item component, which is looked up once the piece has finished its
 * set-up. The highlight runs apart from this on a timer, with a counter that lets only the latest
 * request switch it off.
 */
#include "presentation/DiamondCabinetDisplayComponent.h"

#include <string>

#include "assets/SoundFxManager.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "components/DiamondCabinetItemComponent.h"
#include "foundation/VariablesComponent.h"
#include "platform/scene/Transform.h"

namespace Vantor {

using E = GemstoneEventType;

namespace {
constexpr const char* kTrigger = "Trigger";
// Steps added to the offset: 1, 2, 3 for a plain cabinet and 5, 6, 7 with the super reward. A step
// of 4 or more would run into the second range.
constexpr int32_t kOpen = 1;
constexpr int32_t kClose = 2;
constexpr int32_t kThiefOpen = 3;
}  // namespace

DiamondCabinetDisplayComponent::~DiamondCabinetDisplayComponent() {
  // The handler set in OnAttach holds a raw this, so it must go before the component does. The
  // animator may already be gone, hence the test.
  if (platform::Animator* relay = animator.get()) relay->events().RemoveHandler("OnAniEvent");
}

void DiamondCabinetDisplayComponent::OnAttach() {
  // A view without the component, or without one of these names, leaves that reference null, and
  // the matching part of the display is left out.
  if (gemstoneEntity != nullptr)
    if (platform::SceneObject* view = gemstoneEntity->gemstoneObj())
      if (const auto* refs = view->GetComponent<VariablesComponent>()) {
        animator = refs->Get<platform::Animator>("animator");
        highLightAnimator = refs->Get<platform::Animator>("highLightAnimator");
        effectDispose = refs->Get<EffectLoaderBase>("EffectLoader_dispose");
      }
  if (platform::Animator* relay = animator.get())
    relay->events().SetHandler("OnAniEvent",
                               [this](const platform::AnimationEvent& event) { OnAnimationEvent(event.stringParameter); });
  AddEventListener(E::GemstoneInitFinish, platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnInitFinish));
  AddEventListener(E::DiamondCabinetSuperRewardUpdate,
                   platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnRewardUpdate));
  AddEventListener(E::DiamondCabinetHit, platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnHit));
  AddEventListener(E::DisplayEvent,
                   platform::Listener<void(std::string)>(this, &DiamondCabinetDisplayComponent::OnDisplayEvent));
  AddEventListener(E::Dispose, platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnDispose));
}

void DiamondCabinetDisplayComponent::OnDetach() {
  RemoveEventListener(E::GemstoneInitFinish,
                      platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnInitFinish));
  RemoveEventListener(E::DiamondCabinetSuperRewardUpdate,
                      platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnRewardUpdate));
  RemoveEventListener(E::DiamondCabinetHit, platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnHit));
  RemoveEventListener(E::DisplayEvent,
                      platform::Listener<void(std::string)>(this, &DiamondCabinetDisplayComponent::OnDisplayEvent));
  RemoveEventListener(E::Dispose, platform::Listener<void()>(this, &DiamondCabinetDisplayComponent::OnDispose));
}

void DiamondCabinetDisplayComponent::SetTrigger(int32_t value) {
  // The value is recorded even when there is no animator or no such parameter, so the rest test in
  // OnRewardUpdate works without a view.
  trigger_ = value;
  platform::Animator* shown = animator.get();
  if (shown != nullptr && shown->HasParameter(kTrigger)) shown->SetInteger(kTrigger, value);
}

void DiamondCabinetDisplayComponent::OnInitFinish() {
  // Until this event itemComp is null, and the offset then counts as 0.
  if (gemstoneEntity != nullptr) itemComp = gemstoneEntity->GetEntityComponent<DiamondCabinetItemComponent>();
  OnRewardUpdate();
}

void DiamondCabinetDisplayComponent::OnRewardUpdate() {
  offset = itemComp != nullptr && itemComp->SuperReward() ? HighLightOffset : 0;
  // Only a cabinet at rest changes to the new idle; an opening one ends in it.
  if (trigger_ <= 0 || trigger_ == HighLightOffset) SetTrigger(offset);
}

void DiamondCabinetDisplayComponent::OnHit() { SetTrigger(offset + kOpen); }

void DiamondCabinetDisplayComponent::OnAnimationEvent(const std::string& name) {
  // Closing starts only from the animation's own event, so a clip without "OpenEnd" leaves the
  // trigger at open. Other names are ignored.
  if (name == "OpenEnd") {
    SetTrigger(offset + kClose);
  } else if (name == "CloseEnd" || name == "ThiefOpenEnd") {
    SetTrigger(offset);
  }
}

bool DiamondCabinetDisplayComponent::HighlightShown() const {
  const platform::Animator* glint = highLightAnimator.get();
  return glint != nullptr && glint->sceneObject().activeSelf();
}

void DiamondCabinetDisplayComponent::OnDisplayEvent(std::string name) {
  if (name == "ThiefOpen") {
    SetTrigger(offset + kThiefOpen);
    return;
  }
  if (name != "Saoguang" || gemstoneEntity == nullptr) return;
  platform::Animator* glint = highLightAnimator.get();
  if (glint == nullptr) return;
  glint->sceneObject().SetActive(true);
  // Each request makes earlier timers stale. With requests at 0 s and 1.5 s, the timer ending at 2
  // s does nothing and the highlight goes at 3.5 s.
  const int32_t token = ++highlightToken_;
  const platform::Ref<platform::Animator> held(glint);
  const platform::Ref<Gemstone> self(gemstoneEntity);
  gemstoneEntity->WaitTime(kHighlightTime, [this, token, held, self] {
    // The piece is tested first, because reading the counter goes through this, which belongs to
    // that piece.
    if (self.get() == nullptr || token != highlightToken_) return;
    if (platform::Animator* shown = held.get()) shown->sceneObject().SetActive(false);
  });
}

void DiamondCabinetDisplayComponent::OnDispose() {
  if (gemstoneEntity == nullptr) return;
  if (EffectLoaderBase* effect = effectDispose.get()) {
    // Set before Play, so that the effect hangs beside the piece and not under it, and stays
    // visible when the piece goes. The sound does not depend on the effect being there.
    effect->AttachParent = gemstoneEntity->transform().parent();
    effect->Play();
  }
  SoundFxManager::Instance().PlaySound("Gemstone/huangxiangposui", false);
}

void DiamondCabinetDisplayComponent::Register() {
  GemstoneModelFactory::RegisterComponent(
      "DiamondCabinetDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        // This component takes no settings, so the entry is left unnamed.
        return piece.AddEntityComponent<DiamondCabinetDisplayComponent>();
      });
}

}  // namespace Vantor
