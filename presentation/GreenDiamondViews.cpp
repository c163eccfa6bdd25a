/*
 * Shows batteries flying into a diamond and the diamond answering each arrival, driven by piece
 * events. A battery's fly event asks the item manager for a target, hands a flight function to a
 * piece state, and counts the battery when the tween ends, or at once if it cannot fly. On the
 * diamond's side, the init event sets the counter and sizes three rows of lights, each update
 * event lights one more lamp, and the count reaching zero asks for disposal after a delay. The
 * dispose event then plays the opening and sends a node to the level's target counter before the
 * piece is killed. Delayed steps hold refs to the piece and look again before touching it, because
 * it may be gone by then.
 */
#include "presentation/GreenDiamondViews.h"

#include <string>
#include <string_view>

#include "board/BoardServices.h"
#include "board/BoardTexts.h"
#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneHelper.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/MathUtils.h"
#include "foundation/VariablesComponent.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "play/GemController.h"
#include "presentation/EffectsPool.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using E = GemstoneEventType;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr const char* kShowClip = "BatteryItem_show";
constexpr const char* kRotateClip = "StoneTreasureItem_rotate";
constexpr const char* kGlow = "Glow";
constexpr const char* kLight = "light";

// Gives null for a missing piece, a piece without a view or a view without the component; the two
// lookups below accept that null, so callers chain them unchecked.
const VariablesComponent* Refs(const GemstoneEntity* piece) {
  platform::SceneObject* view = piece != nullptr ? piece->gemstoneObj() : nullptr;
  return view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
}

template <typename T>
Ref<T> RefOf(const VariablesComponent* refs, const char* key) {
  return Ref<T>(refs != nullptr ? refs->Get<T>(key) : nullptr);
}

// The view's table holds scene objects under these keys, not transforms, so the object is fetched
// first and its transform handed back.
Transform* NodeOf(const VariablesComponent* refs, const char* key) {
  platform::SceneObject* object = refs != nullptr ? refs->Get<platform::SceneObject>(key) : nullptr;
  return object != nullptr ? &object->transform() : nullptr;
}

// A pooled effect under the node at that local position; the pool takes it back after its time.
void PlayEffectAt(std::string_view name, Transform* at, Vector3 localPosition = Vector3()) {
  EffectsPool* pool = EffectsPool::Instance();
  platform::SceneObject* effect = pool != nullptr ? pool->LoadPropsEffect(std::string(name)) : nullptr;
  if (effect == nullptr || at == nullptr) return;
  // Parent first, then position: the local position is measured against whichever parent the
  // effect has.
  effect->transform().SetParent(at, false);
  effect->transform().set_localPosition(localPosition);
}

// Does nothing when the node or its animator is missing, so a view without the animation still
// runs the rest of its sequence.
void PlayClip(Transform* node, const char* clip) {
  if (node == nullptr) return;
  if (auto* animator = node->sceneObject().GetComponent<platform::Animator>()) animator->Play(clip);
}

}  // namespace

// ---- light node rows ----

void ChildNodeArea::RefreshLayout(int32_t count) {
  Transform* root = root_.get();
  // The count is capped by the children present, and the capped value is what ItemCount reports.
  // With 5 children and a count of 3, children 0 to 2 are shown and 3 and 4 hidden; asking for 9
  // shows all 5.
  count_ = root != nullptr ? std::min(count, root->childCount()) : 0;
  if (root == nullptr) return;
  for (int32_t i = 0; i < root->childCount(); ++i) root->GetChild(i)->sceneObject().SetActive(i < count_);
}

// Null for an index outside the shown part, even if a hidden child exists there. Callers rely on
// this when no lamp matches a count.
Transform* ChildNodeArea::GetItem(int32_t index) const {
  Transform* root = root_.get();
  return root != nullptr && index >= 0 && index < count_ ? root->GetChild(index) : nullptr;
}

// ---- battery ----

float BatteryDisplayComponent::FlyAngle(bool vertical, Vector3 from, Vector3 to) {
  // A target straight along the axis needs no turn: a vertical battery with its target right above
  // gets 0, a horizontal one with its target to the right gets 180.
  const Vector3 axis = vertical ? Vector3(0.0f, 1.0f, 0.0f) : Vector3(-1.0f, 0.0f, 0.0f);
  return MathUtils::GetZAngle360(axis, to - from);
}

void BatteryDisplayComponent::OnAttach() {
  AddEventListener(E::GemstoneInitFinish, platform::Listener<void()>(this, &BatteryDisplayComponent::OnInitFinish));
  AddEventListener(E::BatteryFly, platform::Listener<void()>(this, &BatteryDisplayComponent::OnFly));
}

// The listeners are built anew from the same object and methods as in OnAttach, so the two lists
// have to be changed together.
void BatteryDisplayComponent::OnDetach() {
  RemoveEventListener(E::GemstoneInitFinish, platform::Listener<void()>(this, &BatteryDisplayComponent::OnInitFinish));
  RemoveEventListener(E::BatteryFly, platform::Listener<void()>(this, &BatteryDisplayComponent::OnFly));
}

void BatteryDisplayComponent::OnInitFinish() {
  const VariablesComponent* refs = Refs(gemstoneEntity);
  _image = RefOf<platform::SpriteRenderer>(refs, "image");
  _animation = Ref<Transform>(NodeOf(refs, "animation"));
  _tuowei = Ref<Transform>(NodeOf(refs, "tuowei"));
  if (gemstoneEntity != nullptr && BatteryItemComponent::IsVerticalTile(gemstoneEntity->tiledId())) {
    // Set even when the animation node is missing, since the flight angle depends on it too.
    isVertical = true;
    // The template lies along the row from the main cell; a vertical battery stands up along the column.
    if (Transform* node = _animation.get()) {
      // 270 degrees about z carries left, (-1, 0), to up, (0, 1), which is the axis FlyAngle
      // measures from for a vertical battery.
      node->set_localEulerAngles({0.0f, 0.0f, 270.0f});
      // The offset is mirrored by swapping x and y, not rotated with the node: (0.5, 0) becomes
      // (0, 0.5), whereas the 270 degree turn would give (0, -0.5).
      const Vector3 p = node->localPosition();
      node->set_localPosition({p.y, p.x, p.z});
    }
  }
}

void BatteryDisplayComponent::OnFly() {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr) return;
  PlayClip(_animation.get(), kShowClip);
  GemController* board = GemController::Instance();
  auto* manager = board != nullptr ? board->GetSpecialItemMgr<GreenDiamondItemManager>() : nullptr;
  Transform* target = manager != nullptr ? manager->GetBatteryFlyTarget(self) : nullptr;
  auto* battery = self->GetEntityComponent<BatteryItemComponent>();
  // Without a target there is no flight, but the battery must still count, or the diamond would
  // wait for it for ever.
  if (target == nullptr) {
    if (battery != nullptr) battery->Collect();
    return;
  }
  FlyParam param;
  param.FlyTargetTransform = Ref<Transform>(target);
  param.Type = FlyType::GreenDiamond;
  param.FlyFunc = [this](const FlyParam& p) { Fly(p); };
  // The state is added before the change that asks for it. If the change is refused, Fly is not
  // going to run, so the battery is collected here instead.
  self->DataModel().AddState(std::make_shared<GemSpecialFlyState>());
  if (!self->DataModel().ChangeState(GemstoneState::SpecialFly, param) && battery != nullptr) battery->Collect();
}

void BatteryDisplayComponent::Fly(const FlyParam& param) {
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr) return;
  const Ref<Gemstone> ref(self);
  if (Transform* trail = _tuowei.get()) trail->sceneObject().SetActive(true);
  // The 5 seconds given here outlast the flight, whose move ends after 1.2 seconds (1.0 delay plus
  // 0.2 travel).
  BoardServices::GemManager().SetDelayDisposeStone(ref, true, 5.0f);
  GemstoneHelper::UpdateRendererLayer<platform::SpriteRenderer>(&self->transform(), BoardTexts::InPropsLayer);
  Transform& node = self->transform();
  platform::TweenDef grow(0.3f);
  // Growing ends at 0.3 s and shrinking starts at 1.0 s, so the two tweens on the same scale do
  // not overlap. Lengthening the first past kMoveDelay would make them compete.
  platform::Tweens::Scale(node, Vector3(1.3f, 1.3f, 1.0f), grow);
  Transform* goal = param.FlyTargetTransform.get();
  // The goal is read once, at take-off; a target that moves later is not followed. FlyTargetPos
  // serves when the target transform is gone.
  const Vector3 end = goal != nullptr ? goal->position() : param.FlyTargetPos;
  platform::TweenDef turn(kTurnTime);
  turn.delay = kTurnDelay;
  platform::Tweens::LocalRotate(node, Vector3(0.0f, 0.0f, FlyAngle(isVertical, node.position(), end)), turn);
  platform::TweenDef move(kMoveTime);
  move.delay = kMoveDelay;
  move.ease = platform::Ease::InSine;
  platform::TweenDef shrink(0.25f);
  shrink.delay = kMoveDelay;
  shrink.ease = platform::Ease::OutSine;
  platform::Tweens::Scale(node, Vector3(0.2f, 0.2f, 1.0f), shrink);
  // Copied so that the completion callback needs neither this component nor its fields.
  const Ref<Transform> trail = _tuowei;
  platform::Tweens::Move(node, end, move)->OnComplete([ref, trail] {
    auto* piece = dynamic_cast<GemstoneEntity*>(ref.get());
    if (piece == nullptr || piece->isDestroy) return;
    if (Transform* t = trail.get()) {
      // The trail leaves the battery before it is destroyed, keeping its place in the world, so it
      // is no longer part of the piece when Collect runs.
      t->SetParent(piece->transform().parent(), true);
      platform::Destroy(&t->sceneObject());
    }
    if (auto* battery = piece->GetEntityComponent<BatteryItemComponent>()) battery->Collect();
  });
}

void BatteryDisplayComponent::Register() {
  GemstoneModelFactory::RegisterComponent(
      "BatteryDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        return piece.AddEntityComponent<BatteryDisplayComponent>();
      });
}

// ---- diamond ----

GreenDiamondDisplayComponent::~GreenDiamondDisplayComponent() { *alive_ = false; }

// Splits n into bottom, left and right, in that order, always adding up to n with left equal to
// right. 6 gives 2, 2, 2; 7 puts the spare one at the bottom for 3, 2, 2; 8 gives each side one
// more for 2, 3, 3.
GreenDiamondDisplayComponent::Layout GreenDiamondDisplayComponent::LightLayout(int32_t n) {
  if (n <= 1) return {};
  const int32_t q = n / 3;
  switch (n % 3) {
    case 2: return {q, q + 1, q + 1};
    case 1: return {q + 1, q, q};
    default: return {q, q, q};
  }
}

// Lights run down the indices on the right, then down along the bottom, then up on the left. With
// 3 on the right and 2 at the bottom, battery 1 gets right 2, battery 3 right 0, battery 4 bottom
// 1, battery 5 bottom 0 and battery 6 left 0. For c = 0 the index equals the row's size, which
// ChildNodeArea answers with null.
GreenDiamondDisplayComponent::Node GreenDiamondDisplayComponent::LightNodeFor(int32_t c, int32_t right, int32_t bottom) {
  if (c <= right) return {Area::Right, right - c};
  if (c <= right + bottom) return {Area::Bottom, right + bottom - c};
  return {Area::Left, c - right - bottom - 1};
}

std::string GreenDiamondDisplayComponent::CounterText(int32_t number) {
  std::string out;
  // Negative numbers count as 0, so a minus sign never reaches the loop and the text has at least
  // one digit. 12 gives two tags, for 1 and then 2.
  for (char digit : std::to_string(std::max(number, 0))) out += "<sprite=" + std::string(1, digit) + ">";
  return out;
}

void GreenDiamondDisplayComponent::OnAttach() {
  AddEventListener(E::BatteryCollectInit,
                   platform::Listener<void()>(this, &GreenDiamondDisplayComponent::OnCollectInit));
  AddEventListener(E::BatteryCollectUpdate,
                   platform::Listener<void()>(this, &GreenDiamondDisplayComponent::OnCollectUpdate));
  AddEventListener(E::Dispose, platform::Listener<void()>(this, &GreenDiamondDisplayComponent::OnDispose));
}

void GreenDiamondDisplayComponent::OnDetach() {
  RemoveEventListener(E::BatteryCollectInit,
                      platform::Listener<void()>(this, &GreenDiamondDisplayComponent::OnCollectInit));
  RemoveEventListener(E::BatteryCollectUpdate,
                      platform::Listener<void()>(this, &GreenDiamondDisplayComponent::OnCollectUpdate));
  RemoveEventListener(E::Dispose, platform::Listener<void()>(this, &GreenDiamondDisplayComponent::OnDispose));
}

Transform* GreenDiamondDisplayComponent::GetFlyTarget() const {
  // The counter is known only after FindNodes has run; until then, or without such a node,
  // batteries aim at the piece itself.
  if (Transform* counter = _collectNum.get()) return counter;
  return gemstoneEntity != nullptr ? &gemstoneEntity->transform() : nullptr;
}

// Takes ownership of the rows. Call it before the init event: FindNodes fills only rows that are
// still empty, and OnCollectInit is where rows get their size.
void GreenDiamondDisplayComponent::SetAreas(std::unique_ptr<ILightNodeArea> bottom, std::unique_ptr<ILightNodeArea> left,
                                            std::unique_ptr<ILightNodeArea> right) {
  _listAreaB = std::move(bottom);
  _listAreaL = std::move(left);
  _listAreaR = std::move(right);
}

ILightNodeArea* GreenDiamondDisplayComponent::AreaOf(Area area) const {
  switch (area) {
    case Area::Right: return _listAreaR.get();
    case Area::Bottom: return _listAreaB.get();
    default: return _listAreaL.get();
  }
}

void GreenDiamondDisplayComponent::FindNodes() {
  // The lookup happens once, even if it finds nothing, so the first call has to come when the view
  // and the item component are in place. Each event handler calls it, whichever event arrives
  // first.
  if (found_) return;
  found_ = true;
  const VariablesComponent* refs = Refs(gemstoneEntity);
  if (gemstoneEntity != nullptr) _itemComponent = gemstoneEntity->GetEntityComponent<GreenDiamondItemComponent>();
  _collectNum = Ref<Transform>(NodeOf(refs, "CollectNum"));
  _flyGo = Ref<Transform>(NodeOf(refs, "Fly"));
  _content = Ref<Transform>(NodeOf(refs, "Content"));
  _animation = Ref<Transform>(NodeOf(refs, "animation"));
  if (!_listAreaB) _listAreaB = std::make_unique<ChildNodeArea>(NodeOf(refs, "nodeAreaB"));
  if (!_listAreaL) _listAreaL = std::make_unique<ChildNodeArea>(NodeOf(refs, "nodeAreaL"));
  if (!_listAreaR) _listAreaR = std::make_unique<ChildNodeArea>(NodeOf(refs, "nodeAreaR"));
}

void GreenDiamondDisplayComponent::SetCounter(int32_t missing) {
  Transform* counter = _collectNum.get();
  if (counter == nullptr) return;
  counter->sceneObject().SetActive(true);
  if (auto* text = counter->sceneObject().GetComponent<platform::TextMesh>()) text->set_text(CounterText(missing));
}

void GreenDiamondDisplayComponent::OnCollectInit() {
  FindNodes();
  if (_itemComponent == nullptr) return;
  // CurrentCollectCount is the number still missing, not the number gathered; OnCollectUpdate
  // subtracts it from the total.
  SetCounter(_itemComponent->CurrentCollectCount());
  const Layout layout = LightLayout(_itemComponent->TotalCollectCount());
  _listAreaB->RefreshLayout(layout.bottom);
  _listAreaL->RefreshLayout(layout.left);
  _listAreaR->RefreshLayout(layout.right);
}

void GreenDiamondDisplayComponent::OnCollectUpdate() {
  FindNodes();
  GemstoneEntity* self = gemstoneEntity;
  if (_itemComponent == nullptr || self == nullptr) return;
  const int32_t missing = _itemComponent->CurrentCollectCount();
  SetCounter(missing);
  const int32_t collected = _itemComponent->TotalCollectCount() - missing;
  // With a total of 8 and 5 missing, 3 are collected, which is right 0. The row sizes come from
  // the rows themselves, so OnCollectInit must have laid them out. One call lights one lamp, so
  // each battery needs its own event.
  const Node node = LightNodeFor(collected, _listAreaR->ItemCount(), _listAreaB->ItemCount());
  ILightNodeArea* area = AreaOf(node.area);
  Transform* lamp = area != nullptr ? area->GetItem(node.index) : nullptr;
  platform::Animator* glow = nullptr;
  // No lamp is normal for a total of 1, where the rows are empty; the counter, effect and clip
  // still play.
  if (lamp != nullptr) {
    if (Transform* light = lamp->Find(kLight)) light->sceneObject().SetActive(true);
    glow = lamp->sceneObject().GetComponent<platform::Animator>();
    if (glow != nullptr) glow->SetBool(kGlow, true);
  }
  PlayEffectAt(PresentationTexts::BatteryArrivalEffect, _collectNum.get());
  PlayClip(_animation.get(), kRotateClip);
  const Ref<Gemstone> ref(self);
  // While batteries are missing, the lamp's glow is switched off after kGlowTime and its light
  // stays on. For the last battery the glow is left on, as the diamond goes kDisposeDelay later.
  if (missing > 0) {
    const Ref<platform::Animator> held(glow);
    self->WaitTime(kGlowTime, [held] {
      if (platform::Animator* animator = held.get()) animator->SetBool(kGlow, false);
    });
    return;
  }
  self->WaitTime(kDisposeDelay, [ref] {
    Gemstone* piece = ref.get();
    // Something else may have disposed the piece during the delay; the check keeps disposal from
    // being asked for twice.
    if (piece != nullptr && !piece->isDestroy && !piece->DataModel().IsState(GemstoneState::Disposed))
      piece->DataModel().ChangeDispose();
  });
}

void GreenDiamondDisplayComponent::OnDispose() {
  FindNodes();
  GemstoneEntity* self = gemstoneEntity;
  if (self == nullptr) return;
  // The opening stands on the board where the diamond is drawn (its content node, over the middle of its
  // square); at the board's own origin it would open in the middle of the board.
  Transform* board = self->transform().parent();
  Vector3 at = self->transform().localPosition();
  if (Transform* content = _content.get()) {
    // The effect is parented to the board, so the content's world position is turned into the
    // board's local space. Without a content node the piece's own local position is used.
    if (board != nullptr) at = board->InverseTransformPoint(content->position());
    content->sceneObject().SetActive(false);
  }
  if (Transform* fly = _flyGo.get()) fly->sceneObject().SetActive(true);
  PlayEffectAt(PresentationTexts::GreenDiamondDisposeEffect, board, {at.x, at.y, 0.0f});
  const Ref<Gemstone> ref(self);
  const Ref<Transform> flyRef = _flyGo;
  self->WaitTime(kFlyDelay, [ref, flyRef] {
    Gemstone* piece = ref.get();
    if (piece == nullptr || piece->isDestroy) return;
    // Read now and captured by value, because finish still needs the type after KillSelf.
    const Const::GemstoneType type = piece->gemstoneType();
    // The order matters: the cell is hit while the piece is still alive, then the piece is killed,
    // then the target effect plays from the copied type alone. The destroy check is repeated
    // because the flight leaves another 0.2 seconds for the piece to go.
    auto finish = [ref, type] {
      Gemstone* done = ref.get();
      if (done == nullptr || done->isDestroy) return;
      BoardServices::GemManager().hitCellItem(ref);
      done->KillSelf();
      BoardServices::Game().PlayTargetEffect(type);
    };
    Transform* fly = flyRef.get();
    GemstoneHelper::TryDisposeConnectChildren(piece);
    // Without a node to fly, the piece still has to be removed and counted, so the ending runs at
    // once.
    if (fly == nullptr) {
      finish();
      return;
    }
    platform::Tweens::Scale(*fly, Vector3(0.2f, 0.2f, 1.0f), platform::TweenDef(kFlyTime));
    const Vector3 goal = BoardServices::Game().GetGameTarget(type);
    GemstoneHelper::MoveToUICamera(fly);
    // Same length as the shrinking above, so the node is smallest as it lands; finish runs about
    // 1.7 seconds after the dispose event (1.5 delay plus 0.2 flight).
    platform::Tweens::Move(*fly, goal, platform::TweenDef(kFlyTime))->OnComplete(finish);
  });
}

void GreenDiamondDisplayComponent::Register() {
  // The component entry is ignored, so settings in it have no effect on this view.
  GemstoneModelFactory::RegisterComponent(
      "GreenDiamondDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        return piece.AddEntityComponent<GreenDiamondDisplayComponent>();
      });
}

}  // namespace Vantor
