/*
 * Gives pieces their looks in two ways. LiquidDisplayComponent redraws a piece joined to like
 * neighbours: board events lead to RequestRefresh, a timer runs UpdateShow on the next frame, and
 * TellNeighbors passes a change on to the pieces around it. The two coffee components do their
 * work in OnAttach, where they load the piece's ItemAnimator with actions for it to run later.
 * RegisterCoffeeViews makes the three known to the factory by name and has to run before pieces
 * that name them are assembled.
 */
#include "presentation/CoffeeDisplayComponents.h"

#include <string>
#include <string_view>

#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "board/ItemAnimator.h"
#include "foundation/TimeManager.h"
#include "platform/anim/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "presentation/DisplayActions.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using GT = Const::GemstoneType;
using E = GemstoneEventType;
using platform::Listener;
using platform::Vector2Int;

namespace {

constexpr const char* kLidNode = "CoffeeGai";
constexpr const char* kTrigger = "action";
constexpr const char* kLidLayer = "GemTop";
constexpr const char* kLidSound = "kafeikaigai";
constexpr const char* kBreakSound = "sakafei";

// Makes an action that fires the shared "action" trigger on the given animator; the cup and its
// lid each get one of their own.
std::unique_ptr<GemstoneAction> Trigger(platform::Animator* animator) {
  auto action = std::make_unique<AnimatorTriggerAction>();
  action->TargetAnimator = platform::Ref<platform::Animator>(animator);
  action->TriggerName = kTrigger;
  action->TriggerValue = 1;
  return action;
}

std::unique_ptr<GemstoneAction> Effect(std::string_view name) {
  auto action = std::make_unique<PlayEffectAction>();
  action->EffectName = std::string(name);
  return action;
}

std::unique_ptr<GemstoneAction> Sound(const char* name) {
  auto action = std::make_unique<PlaySoundAction>();
  action->ResName = name;
  return action;
}

// The search includes inactive children, so an animator on a hidden view is found too.
ItemAnimator* AnimatorOf(GemstoneEntity* piece) {
  return piece != nullptr ? piece->sceneObject().GetComponentInChildren<ItemAnimator>(true) : nullptr;
}

}  // namespace

// ---- the joined look ----

LiquidDisplayComponent::~LiquidDisplayComponent() { CancelRefresh(); }

void LiquidDisplayComponent::set_SupportConnect(bool value) {
  // Kept here as well because the display does not exist before OnAttach, and the factory sets
  // this earlier; OnAttach then hands the value on.
  supportConnect_ = value;
  if (_liquidDisplay) _liquidDisplay->set_SupportConnect(value);
}

Gemstone* LiquidDisplayComponent::LayerPiece(CellGridInfo& cell) const {
  return gemstoneType == GT::PurpleGrass ? cell.grass.get() : cell.gem();
}

Gemstone* LiquidDisplayComponent::Matching(CellGridInfo& cell) const {
  Gemstone* piece = LayerPiece(cell);
  // A disposed piece no longer counts as alike, so its neighbours stop joining to it when they
  // redraw.
  if (piece == nullptr || piece->gemstoneType() != gemstoneType || piece->isDispose()) return nullptr;
  // With _matchTiledId 0 the type alone decides; with 7, a piece of the same type but tile 8 does
  // not match.
  if (_matchTiledId != 0 && piece->tiledId() != _matchTiledId) return nullptr;
  return piece;
}

void LiquidDisplayComponent::OnAttach() {
  GemstoneEntity* piece = gemstoneEntity;
  if (piece == nullptr) return;
  platform::SceneObject* view = piece->gemstoneObj();
  // The display asks Matching about the cells it looks at, so drawing and TellNeighbors use the
  // same test. The callback holds this component, which owns the display.
  _liquidDisplay = std::make_unique<LiquidDisplay>(view != nullptr ? &view->transform() : nullptr,
                                                   [this](CellGridInfo& cell) { return Matching(cell); });
  _liquidDisplay->set_SupportConnect(supportConnect_);
  listening_ = true;
  const Listener<void(Vector2Int)> neighbor(this, &LiquidDisplayComponent::OnNeighbor);
  AddEventListener(E::BoardInit, Listener<void()>(this, &LiquidDisplayComponent::RequestRefresh));
  AddEventListener(E::NeighborDispose, neighbor);
  AddEventListener(E::NeighborGeneral, neighbor);
  AddEventListener(E::Dispose, Listener<void()>(this, &LiquidDisplayComponent::OnDispose));
  AddEventListener(E::PositionUpdate, Listener<void()>(this, &LiquidDisplayComponent::OnPositionUpdate));
  // The first drawing is also put off a frame, so it joins with requests that events make in the
  // meantime.
  RequestRefresh();
}

void LiquidDisplayComponent::OnDetach() {
  if (listening_) {
    // These listeners are built anew for the same object and methods, so the list must mirror the
    // one in OnAttach: an event added there needs its removal here.
    const Listener<void(Vector2Int)> neighbor(this, &LiquidDisplayComponent::OnNeighbor);
    RemoveEventListener(E::BoardInit, Listener<void()>(this, &LiquidDisplayComponent::RequestRefresh));
    RemoveEventListener(E::NeighborDispose, neighbor);
    RemoveEventListener(E::NeighborGeneral, neighbor);
    RemoveEventListener(E::Dispose, Listener<void()>(this, &LiquidDisplayComponent::OnDispose));
    RemoveEventListener(E::PositionUpdate, Listener<void()>(this, &LiquidDisplayComponent::OnPositionUpdate));
  }
  listening_ = false;
  CancelRefresh();
}

void LiquidDisplayComponent::RequestRefresh() {
  // A waiting timer already covers this request: three events in one frame lead to one redraw.
  if (_updateShowTimer) return;
  // The component is the lasting owner of alive_, so the lock fails once it is destroyed and the
  // callback then touches nothing. The timer handle is cleared before drawing, so that a request
  // made from then on can start a new timer.
  std::weak_ptr<LiquidDisplayComponent*> weak = alive_;
  _updateShowTimer = TimeManager::addNextFrameTimer(Listener<void(const TimerDatas&)>([weak](const TimerDatas&) {
    auto held = weak.lock();
    if (!held) return;
    (*held)->_updateShowTimer.reset();
    (*held)->UpdateShow();
  }));
  // Without a clock nothing would ever draw: draw now.
  if (!_updateShowTimer) UpdateShow();
}

void LiquidDisplayComponent::CancelRefresh() {
  if (!_updateShowTimer) return;
  // The clock may already be gone during teardown; then there is just the handle to drop.
  if (TimeManager* clock = TimeManager::Existing()) clock->removeTimer(_updateShowTimer);
  _updateShowTimer.reset();
}

void LiquidDisplayComponent::UpdateShow() {
  // A redraw without an entity or a display is dropped and not counted.
  if (gemstoneEntity == nullptr || !_liquidDisplay) return;
  ++refreshCount_;
  _liquidDisplay->UpdateShow(gemstoneEntity->ColumnIndex(), gemstoneEntity->RowIndex());
}

// A told neighbour redraws itself but tells nobody else, so one change does not spread across the
// board.
void LiquidDisplayComponent::OnNeighbor(Vector2Int) { RequestRefresh(); }

// Sends this piece's own cell to the like pieces in the eight cells around it. From (3, 4) it
// looks first at (2, 4) and last at (4, 5).
void LiquidDisplayComponent::TellNeighbors(std::string_view name) {
  GemstoneEntity* piece = gemstoneEntity;
  if (piece == nullptr) return;
  const Vector2Int at(piece->ColumnIndex(), piece->RowIndex());
  for (const Vector2Int& d : kNeighbors) {
    CellGridInfo* cell = CellGridManager::GetCellGrid(at.x + d.x, at.y + d.y);
    // Positions with no cell, such as those past the board's edge, are skipped.
    if (cell == nullptr) continue;
    // The piece itself is left out, in case a neighbouring cell holds the same one.
    if (Gemstone* like = Matching(*cell); like != nullptr && like != piece) like->Event().Invoke(name, at);
  }
}

void LiquidDisplayComponent::OnPositionUpdate() {
  RequestRefresh();
  TellNeighbors(E::NeighborGeneral);
}

void LiquidDisplayComponent::OnDispose() {
  // Neighbours answer this event just as they do NeighborGeneral, with a redraw on the next frame.
  // With _handleDispose off they are not told from here.
  if (_handleDispose) TellNeighbors(E::NeighborDispose);
}

// ---- the cup and the cover ----

void CoffeeCupItemComponent::OnAttach() {
  GemstoneEntity* cup = gemstoneEntity;
  ItemAnimator* animator = AnimatorOf(cup);
  if (animator == nullptr) return;
  // The lid is a node of the cup's view, which sits under the piece's seat: looked up from the view's root.
  platform::Transform* lidNode = animator->transform().Find(kLidNode);
  platform::SceneObject* lid = lidNode != nullptr ? &lidNode->sceneObject() : nullptr;
  // The cup and the lid have separate animators, so life 1 needs a trigger for each.
  platform::Animator* cupStates = cup->sceneObject().GetComponentInChildren<platform::Animator>(true);
  platform::Animator* lidStates = lid != nullptr ? lid->GetComponentInChildren<platform::Animator>(true) : nullptr;
  animator->addLifeAction(1, Trigger(cupStates));
  animator->addLifeAction(1, Trigger(lidStates));
  // The lid moves to the board so that it no longer depends on the cup's view, and it changes to
  // its own render layer.
  auto attach = std::make_unique<AttachToBoardAction>();
  attach->SourceObject = platform::Ref<platform::SceneObject>(lid);
  attach->ChangeRenderLayer = true;
  attach->RenderLayerName = kLidLayer;
  animator->addLifeAction(1, std::move(attach));
  auto destroy = std::make_unique<SetAutoDestroyAction>();
  destroy->SourceObject = platform::Ref<platform::SceneObject>(lid);
  // Once on the board the lid would not go away with the cup, so it gets a lifetime of its own.
  destroy->AutoDestroyTime = kLidLifetime;
  animator->addLifeAction(1, std::move(destroy));
  animator->addLifeAction(1, Sound(kLidSound));
  // The spill effect is shared with the plain coffee piece below; the breaking cup and its sound
  // belong to this one.
  animator->addDisposeAction(Effect(PresentationTexts::CoffeeSpillEffect));
  animator->addDisposeAction(Effect(PresentationTexts::CoffeeCupBreakEffect));
  animator->addDisposeAction(Sound(kBreakSound));
}

void CoffeeItemComponent::OnAttach() {
  if (ItemAnimator* animator = AnimatorOf(gemstoneEntity))
    animator->addDisposeAction(Effect(PresentationTexts::CoffeeSpillEffect));
}

// ---- registration ----

void RegisterCoffeeViews() {
  GemstoneModelFactory::RegisterComponent("CoffeeCupItemComponent", [](GemstoneEntity& piece, const ComponentEntry&) {
    return static_cast<GemstoneComponent*>(piece.AddEntityComponent<CoffeeCupItemComponent>());
  });
  GemstoneModelFactory::RegisterComponent("CoffeeItemComponent", [](GemstoneEntity& piece, const ComponentEntry&) {
    return static_cast<GemstoneComponent*>(piece.AddEntityComponent<CoffeeItemComponent>());
  });
  // Settings: "gemstoneType", "matchTiledId" (0 = any tile), "connect" (joining), "handleDispose".
  GemstoneModelFactory::RegisterComponent(
      "LiquidDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry& entry) -> GemstoneComponent* {
        // The settings go in before the piece takes ownership, so they are in place when OnAttach
        // runs. Without settings the component matches type 0 on any tile, joins, and tells its
        // neighbours when it is disposed.
        auto made = std::make_unique<LiquidDisplayComponent>();
        made->gemstoneType = static_cast<GT>(entry.settings.value("gemstoneType", 0));
        made->set_MatchTiledId(entry.settings.value("matchTiledId", 0));
        made->set_SupportConnect(entry.settings.value("connect", true));
        made->set_HandleDispose(entry.settings.value("handleDispose", true));
        return piece.AddEntityComponent(std::move(made));
      });
}

}  // namespace Vantor
