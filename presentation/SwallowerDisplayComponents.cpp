/*
 * Shows the wizard and dinosaur pieces by translating board events into skeleton animations,
 * lights, effects and sounds. The wizard's view compares the state held by its WizardItemComponent
 * with the last state it showed, and the pair decides the animation; when a one-shot ends, the
 * same update runs again to settle into a loop. The dinosaur's view keeps flags for having eaten
 * and having left, and its different endings meet in FlyAway, which reports the piece to the level
 * once. Delayed callbacks in both hold the component weakly, since the piece can go before they
 * fire.
 */
#include "presentation/SwallowerDisplayComponents.h"

#include <string>

#include "assets/SoundFxManager.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "components/DinosaurItem.h"
#include "foundation/VariablesComponent.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "play/GemManager.h"
#include "presentation/CoffeeDisplayComponents.h"
#include "presentation/EffectLoaderBase.h"

namespace Vantor {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using D = Const::Direction;
using platform::Listener;
using platform::Ref;
using platform::SceneObject;

namespace {

constexpr const char* kWakeSound = "Gemstone/jingchawake_up";
constexpr const char* kSleepSound = "Gemstone/jingcahjizhong";
constexpr const char* kLockSound = "Gemstone/jingchakongzhi";
constexpr const char* kGoatSound = "Gemstone/jingchashouji";
constexpr const char* kTun = "tun";
// The render layer the dinosaur's meshes are moved to when it eats.
constexpr const char* kEatLayer = "InProps";

// Gives null when the piece, its view or the view's variables are absent; the components then
// still listen and keep their state, just without parts to show.
VariablesComponent* PartsOf(GemstoneEntity* piece) {
  SceneObject* view = piece != nullptr ? piece->gemstoneObj() : nullptr;
  return view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
}

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

}  // namespace

// ---- the wizard ----

WizardItemDisplayComponent::~WizardItemDisplayComponent() = default;

void WizardItemDisplayComponent::OnAttach() {
  GemstoneEntity* wizard = gemstoneEntity;
  if (wizard == nullptr) return;
  if (VariablesComponent* parts = PartsOf(wizard)) {
    _spine = Ref<platform::SkeletonAnimation>(parts->Get<platform::SkeletonAnimation>("spine"));
    // The keys "left" and "right" are read twice: as objects that SetLights switches on and off,
    // and below as animators that OnNewLock triggers.
    _leftLight = Ref<SceneObject>(parts->Get<SceneObject>("left"));
    _rightLight = Ref<SceneObject>(parts->Get<SceneObject>("right"));
    _left = Ref<platform::Animator>(parts->Get<platform::Animator>("left"));
    _right = Ref<platform::Animator>(parts->Get<platform::Animator>("right"));
    _leftItem = Ref<SceneObject>(parts->Get<SceneObject>("leftItem"));
    _rightItem = Ref<SceneObject>(parts->Get<SceneObject>("rightItem"));
    _effectYun = parts->Get<EffectLoaderBase>("Effect_yunloop");
  }
  // Marks that listeners exist, so OnDetach after an attach without a piece, or a second OnDetach,
  // removes nothing.
  listening_ = true;
  AddEventListener(E::GemstoneInitFinish, Listener<void()>(this, &WizardItemDisplayComponent::OnInitFinish));
  AddEventListener(E::BoardInit, Listener<void()>(this, &WizardItemDisplayComponent::OnStateUpdate));
  AddEventListener(E::WizardStateUpdate, Listener<void()>(this, &WizardItemDisplayComponent::OnStateUpdate));
  AddEventListener(E::WizardNewLock, Listener<void(int32_t)>(this, &WizardItemDisplayComponent::OnNewLock));
}

void WizardItemDisplayComponent::OnDetach() {
  if (!listening_) return;
  listening_ = false;
  // Removal names the same event, target and method as OnAttach, so a listener added there needs
  // its partner here.
  RemoveEventListener(E::GemstoneInitFinish, Listener<void()>(this, &WizardItemDisplayComponent::OnInitFinish));
  RemoveEventListener(E::BoardInit, Listener<void()>(this, &WizardItemDisplayComponent::OnStateUpdate));
  RemoveEventListener(E::WizardStateUpdate, Listener<void()>(this, &WizardItemDisplayComponent::OnStateUpdate));
  RemoveEventListener(E::WizardNewLock, Listener<void(int32_t)>(this, &WizardItemDisplayComponent::OnNewLock));
}

platform::Transform* WizardItemDisplayComponent::Body() const {
  platform::SkeletonAnimation* spine = _spine.get();
  return spine != nullptr ? &spine->transform() : nullptr;
}

void WizardItemDisplayComponent::OnInitFinish() {
  // Until this lookup the item component is null and DoWizardStateUpdate returns at once, so state
  // events arriving earlier change nothing. The update below then shows the first look.
  if (gemstoneEntity != nullptr) _itemComponent = gemstoneEntity->GetEntityComponent<WizardItemComponent>();
  DoWizardStateUpdate(false);
}

// An empty name means "leave the running animation alone". Falling to idle takes two passes:
// Fallin to Idle gives the one-shot "falling01", and when it ends the previous state is already
// Idle, so the second pass gives the "idle" loop. Waking goes the same way through "change".
WizardItemDisplayComponent::Look WizardItemDisplayComponent::LookFor(State previous, State next, bool atEnd) {
  switch (next) {
    case State::Sleep: return {"xuanyun", true};
    case State::Idle:
      if (previous == State::Fallin) return {"falling01", false};
      if (previous == State::Sleep) return {"change", false};
      return {"idle", true};
    case State::Fallin: return {"falling", true};
    // A lock arriving mid-animation must not cut off the "shifa" cast that OnNewLock plays; the
    // loop follows when the one-shot ends.
    case State::Lock: return atEnd ? Look{"idle", true} : Look{};
    case State::Goat: return {"hover", true};
  }
  return {};
}

// Decides whether the light toward a neighbour is lit. A missing cell or one with a living
// WizardLock gives false, and an empty cell gives true. An occupied cell needs a piece that is not
// None, not another wizard and not static.
bool WizardItemDisplayComponent::CheckNeightbor(int32_t column, int32_t row) {
  CellGridInfo* cell = CellGridManager::GetCellGrid(column, row);
  if (cell == nullptr) return false;
  if (GemstoneHelper::FindAliveGemstone(column, row, GT::WizardLock)) return false;
  const Gemstone* main = cell->gem();
  if (main == nullptr) return true;
  return main->gemstoneType() != GT::None && main->gemstoneType() != GT::Wizard && !main->isStaticItem();
}

void WizardItemDisplayComponent::Play(std::string_view name, bool loop) {
  if (name.empty()) return;
  // Kept even without a skeleton, so it tells what was asked for, not what is visible.
  lastAnimation_ = name;
  platform::SkeletonAnimation* spine = _spine.get();
  if (spine == nullptr) return;
  auto entry = spine->state().SetAnimation(0, name, loop);
  // These three one-shots lead on to another look, so they alone get a completion handler; loops
  // go on until replaced.
  if (!entry || loop || (name != "change" && name != "shifa" && name != "falling01")) return;
  entry->Complete.Add(Listener<void(platform::TrackEntry&)>(
      [alive = std::weak_ptr<WizardItemDisplayComponent*>(alive_)](platform::TrackEntry&) {
        // Once the goat look is shown, a late completion must not bring the wizard back to idle.
        if (auto held = alive.lock(); held && (*held)->_prevState != State::Goat) (*held)->DoWizardStateUpdate(true);
      }));
}

void WizardItemDisplayComponent::SetLights(bool left, bool right) {
  leftOn_ = left;
  rightOn_ = right;
  if (SceneObject* light = _leftLight.get()) light->SetActive(left);
  if (SceneObject* light = _rightLight.get()) light->SetActive(right);
}

// Applies the item's current state to effects, sounds, lights and animation. It runs on state
// events and again when a one-shot ends, so the cases below can be entered twice for one state.
// Goat is final: once it was shown, later calls return at the top.
void WizardItemDisplayComponent::DoWizardStateUpdate(bool atAnimationEnd) {
  GemstoneEntity* wizard = gemstoneEntity;
  if (wizard == nullptr || _itemComponent == nullptr || _prevState == State::Goat) return;
  const State next = _itemComponent->WizardState();
  // Leaving sleep is handled before the switch, so the wake sound and the effect's stop apply
  // whichever state follows.
  if (_prevState == State::Sleep && next != State::Sleep) {
    if (_effectYun != nullptr) _effectYun->Stop(true);
    Sound(kWakeSound);
  }
  const int32_t c = wizard->ColumnIndex(), r = wizard->RowIndex();
  switch (next) {
    case State::Sleep:
      SetLights(false, false);
      if (_effectYun != nullptr) _effectYun->Play();
      Sound(kSleepSound);
      break;
    // A wizard at column 3, row 4 tests cells (2, 4) and (4, 4).
    case State::Idle: SetLights(CheckNeightbor(c - 1, r), CheckNeightbor(c + 1, r)); break;
    // The lights stay as they were while the wizard falls; the next Idle or Lock recomputes them
    // for the new cell.
    case State::Fallin: break;
    case State::Lock:
      SetLights(CheckNeightbor(c - 1, r), CheckNeightbor(c + 1, r));
      Sound(kLockSound);
      break;
    case State::Goat:
      SetLights(false, false);
      Sound(kGoatSound);
      break;
  }
  // Has to come before _prevState is updated: with the order swapped, Sleep to Idle would look
  // like Idle to Idle and "change" would not play.
  const Look look = LookFor(_prevState, next, atAnimationEnd);
  Play(look.animation, look.loop);
  _prevState = next;
}

void WizardItemDisplayComponent::OnNewLock(int32_t instanceId) {
  if (_itemComponent == nullptr || instanceId == 0) return;
  // The id is matched against the locks the item component holds, so that component must have
  // recorded the new lock before this event is raised; an id matching neither side is ignored.
  const bool left = instanceId == _itemComponent->LeftLockId();
  const bool right = instanceId == _itemComponent->RightLockId();
  if (!left && !right) return;
  Play("shifa", false);
  if (gemstoneEntity != nullptr)
    gemstoneEntity->WaitTime(kTunDelay, [alive = std::weak_ptr<WizardItemDisplayComponent*>(alive_), left] {
      auto held = alive.lock();
      if (!held) return;
      // The light reacts kTunDelay after the cast begins, by which time the component or the
      // animator may be gone.
      if (platform::Animator* light = (left ? (*held)->_left : (*held)->_right).get()) light->SetTrigger(kTun);
    });
  Gemstone* item = CellGridManager::GetGemstoneByInstanceId(instanceId);
  SceneObject* hand = (left ? _leftItem : _rightItem).get();
  // Hung under the hand object, the locked piece moves along with the wizard's animation.
  if (item != nullptr && hand != nullptr) item->transform().SetParent(&hand->transform(), true);
}

// ---- the dinosaur ----

DinosaurItemDisplayComponent::~DinosaurItemDisplayComponent() = default;

// Life 2 alone selects the names with the egg; 1, 0 and other values use the plain ones.
std::string_view DinosaurItemDisplayComponent::IdleName(bool eaten, int32_t life) {
  if (eaten) return life == 2 ? "EggExist_Eat_Idle" : "Eat_Idle";
  return life == 2 ? "EggExist_Idle" : "Idle";
}

// Left and right are crossed: D::Left plays the clip ending in "Right" and the reverse. A
// direction outside the three cases gives an empty name, which Play ignores.
std::string_view DinosaurItemDisplayComponent::EatName(D direction, int32_t life) {
  const bool egg = life == 2;
  switch (direction) {
    case D::Up: return egg ? "EggExist_Eat_Up" : "Eat_Up";
    case D::Left: return egg ? "EggExist_Eat_Right" : "Eat_Right";
    case D::Right: return egg ? "EggExist_Eat_Left" : "Eat_Left";
    default: return {};
  }
}

// The order of the results must match kCorners, since both index bgFillSpriteGo. A corner is
// filled if either side touching it continues the group: a left neighbour alone gives true, false,
// true, false.
std::array<bool, 4> DinosaurItemDisplayComponent::FillsShown(bool left, bool right, bool lower, bool upper) {
  return {left || lower, right || lower, left || upper, right || upper};
}

void DinosaurItemDisplayComponent::OnAttach() {
  GemstoneEntity* piece = gemstoneEntity;
  if (piece == nullptr) return;
  if (VariablesComponent* parts = PartsOf(piece)) {
    grass = Ref<SceneObject>(parts->Get<SceneObject>("grass"));
    dinosaur = Ref<platform::SkeletonAnimation>(parts->Get<platform::SkeletonAnimation>("skeleton"));
    effectLife1 = parts->Get<EffectLoaderBase>("EffectLoader_life1");
    effectDestroy = parts->Get<EffectLoaderBase>("EffectLoader_destroy");
    if (SceneObject* bg = parts->Get<SceneObject>("bg"))
      for (size_t i = 0; i < kCorners.size(); ++i)
        if (platform::Transform* corner = bg->transform().Find(std::string(kCorners[i])))
          if (platform::Transform* fill = corner->Find("fill")) bgFillSpriteGo[i] = Ref<SceneObject>(&fill->sceneObject());
  }
  listening_ = true;
  AddEventListener(E::DinosaurEat, Listener<void(int32_t)>(this, &DinosaurItemDisplayComponent::OnEat));
  AddEventListener(E::LifeChange, Listener<void(int32_t)>(this, &DinosaurItemDisplayComponent::OnLifeChange));
  AddEventListener(E::BoardInit, Listener<void()>(this, &DinosaurItemDisplayComponent::OnBoardInit));
  AddEventListener(E::Dispose, Listener<void()>(this, &DinosaurItemDisplayComponent::OnDispose));
  AddEventListener(E::PreDestroy, Listener<void()>(this, &DinosaurItemDisplayComponent::OnPreDestroy));
  Play(IdleName(false, piece->life()), true);
}

void DinosaurItemDisplayComponent::OnDetach() {
  if (!listening_) return;
  listening_ = false;
  RemoveEventListener(E::DinosaurEat, Listener<void(int32_t)>(this, &DinosaurItemDisplayComponent::OnEat));
  RemoveEventListener(E::LifeChange, Listener<void(int32_t)>(this, &DinosaurItemDisplayComponent::OnLifeChange));
  RemoveEventListener(E::BoardInit, Listener<void()>(this, &DinosaurItemDisplayComponent::OnBoardInit));
  RemoveEventListener(E::Dispose, Listener<void()>(this, &DinosaurItemDisplayComponent::OnDispose));
  RemoveEventListener(E::PreDestroy, Listener<void()>(this, &DinosaurItemDisplayComponent::OnPreDestroy));
}

void DinosaurItemDisplayComponent::Play(std::string_view name, bool loop) {
  if (name.empty()) return;
  lastAnimation_ = name;
  platform::SkeletonAnimation* player = dinosaur.get();
  // The end is reported directly so that what depends on it still happens: "Eat_Up" goes on to an
  // idle loop and "Spit" to FlyAway. The nesting stops there because a loop reports no end.
  if (player == nullptr) {
    // Without an animation player a one-shot ends at once.
    if (!loop) OnAnimationEnd(name);
    return;
  }
  auto entry = player->state().SetAnimation(0, name, loop);
  if (!entry) {
    if (!loop) OnAnimationEnd(name);
    return;
  }
  if (loop) return;
  entry->Complete.Add(Listener<void(platform::TrackEntry&)>(
      [alive = std::weak_ptr<DinosaurItemDisplayComponent*>(alive_), name = std::string(name)](platform::TrackEntry&) {
        if (auto held = alive.lock()) (*held)->OnAnimationEnd(name);
      }));
}

void DinosaurItemDisplayComponent::OnAnimationEnd(std::string_view name) {
  // After the animal has left, a late completion must not start another animation.
  if (gemstoneEntity == nullptr || disposeFly) return;
  if (name == "Spit") {
    FlyAway();
    return;
  }
  // Eating and egg-breaking one-shots return to the idle that fits now, not when they began: an
  // "EggBroke" ending at life 1 without a meal gives "Idle".
  if (name.find("Eat") != std::string_view::npos || name == "EggBroke" || name == "EggExist_EggBroke")
    Play(IdleName(eat, gemstoneEntity->life()), true);
}

void DinosaurItemDisplayComponent::OnEat(int32_t direction) {
  if (gemstoneEntity == nullptr) return;
  // Stays set from here on; it selects the later idle and egg-break names and makes OnDispose spit
  // first.
  eat = true;
  if (platform::SkeletonAnimation* player = dinosaur.get())
    GemstoneHelper::UpdateRendererLayer<platform::MeshRenderer>(&player->transform(), kEatLayer);
  Play(EatName(static_cast<D>(direction), gemstoneEntity->life()), false);
}

void DinosaurItemDisplayComponent::OnLifeChange(int32_t life) {
  // Reaching life 1 is the moment the egg breaks; other values show nothing here.
  if (life != 1) return;
  if (effectLife1 != nullptr) effectLife1->Play();
  if (SceneObject* g = grass.get()) g->SetActive(true);
  Play(eat ? "EggExist_EggBroke" : "EggBroke", false);
}

void DinosaurItemDisplayComponent::OnBoardInit() {
  GemstoneEntity* piece = gemstoneEntity;
  GemController* board = GemController::Instance();
  auto* groups = board != nullptr ? board->GetSpecialItemMgr<GroupDisposeItemManager>() : nullptr;
  if (piece == nullptr) return;
  const int32_t c = piece->ColumnIndex(), r = piece->RowIndex();
  // Without a group manager or a neighbouring cell the answer is false, so a piece at the board's
  // edge gets no fill from that side. Row r - 1 counts as the lower neighbour and r + 1 as the
  // upper.
  const auto same = [&](int32_t dc, int32_t dr) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(c + dc, r + dr);
    return groups != nullptr && cell != nullptr && groups->IsSameGroup(piece, cell->gem());
  };
  const std::array<bool, 4> shown = FillsShown(same(-1, 0), same(1, 0), same(0, -1), same(0, 1));
  for (size_t i = 0; i < shown.size(); ++i)
    if (SceneObject* fill = bgFillSpriteGo[i].get()) fill->SetActive(shown[i]);
}

void DinosaurItemDisplayComponent::OnDispose() {
  if (!eat) {
    FlyAway();
    return;
  }
  // After a meal, leaving has two triggers: the end of "Spit" and the kSpitWait timer. Whichever
  // comes first flies the animal away, and the other finds disposeFly set.
  Play("Spit", false);
  // Without an animation player, Play has already led to FlyAway, so no timer is needed; the timer
  // flag also stops a repeated Dispose from starting a second one.
  if (timer || disposeFly || gemstoneEntity == nullptr) return;
  timer = true;
  gemstoneEntity->WaitTime(kSpitWait, [alive = std::weak_ptr<DinosaurItemDisplayComponent*>(alive_)] {
    if (auto held = alive.lock()) (*held)->FlyAway();
  });
}

void DinosaurItemDisplayComponent::OnPreDestroy() {
  if (effectDestroy != nullptr) effectDestroy->Play();
  // Covers a piece destroyed before its spit ended; if it has already flown, this does nothing.
  FlyAway();
}

// The animal leaves its cell and is counted with the level's target at once.
void DinosaurItemDisplayComponent::FlyAway() {
  if (disposeFly) return;
  // Set before hitCellItem, so an event raised from inside that call cannot count the piece again.
  disposeFly = true;
  timer = false;
  if (platform::SkeletonAnimation* player = dinosaur.get()) player->sceneObject().SetActive(false);
  if (SceneObject* g = grass.get()) g->SetActive(false);
  if (GemManager* level = GemManager::Instance(); level != nullptr && gemstoneEntity != nullptr)
    level->hitCellItem(gemstoneEntity);
}

// ---- registration ----

void RegisterSwallowerViews() {
  // The string is the key the factory looks the component up by, and the cast gives the lambda the
  // base pointer type as its result.
  GemstoneModelFactory::RegisterComponent("WizardItemDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) {
    return static_cast<GemstoneComponent*>(piece.AddEntityComponent<WizardItemDisplayComponent>());
  });
  GemstoneModelFactory::RegisterComponent("DinosaurItemDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) {
    return static_cast<GemstoneComponent*>(piece.AddEntityComponent<DinosaurItemDisplayComponent>());
  });
  // Registers the coffee views too, so one call covers both groups.
  RegisterCoffeeViews();
}

}  // namespace Vantor
