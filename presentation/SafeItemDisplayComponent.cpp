/*
 * Runs the view of the main cell: it binds the view's nodes on attach, copies the targets when the
 * board is initialised and then counts each arriving gem on that copy. An arrival either lowers
 * the badge number, turns the ring to the next unmet colour, or starts the opening that ends in
 * disposal. The sprites after a turn change only when the animator sends its "ChangeColor" event,
 * so the clip and the refreshes have to stay paired. Delayed steps and the animator handler hold a
 * weak reference to the alive flag, so they do nothing once the component is gone.
 */
#include "presentation/SafeItemDisplayComponent.h"

#include <cmath>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/VariablesComponent.h"
#include "platform/anim/Animator.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/SceneObject.h"
#include "presentation/AddressableSpriteCacheManager.h"
#include "presentation/EffectLoaderBase.h"
#include "presentation/PresentationTexts.h"

namespace Vantor {

using E = GemstoneEventType;
using GT = Const::GemstoneType;
using platform::Ref;
using platform::Transform;
using platform::Vector3;

namespace {

constexpr const char* kNodeCountLog = "节点数量必须为2到4个";
constexpr const char* kSpriteFolder = "Assets/ArtRes/Gem/Texture/OfficeGate.spriteatlas[{0}]";
constexpr const char* kCountSound = "Gemstone/baoxianguijishu";
constexpr const char* kColorDoneSound = "Gemstone/bxgshouwanyise";
constexpr const char* kOpenSound = "Gemstone/baoxianguipohuai";
constexpr const char* kEnd = "end";
constexpr const char* kCollect = "collect";
// OnAttach and OnDetach both test for this tile id, so an entity with another id binds no nodes
// and registers no listeners.
constexpr int32_t kMainTile = 1019;
constexpr float kDegToRad = 3.14159265358979f / 180.0f;

std::string SpriteKey(const char* name) { return platform::Format(kSpriteFolder, name); }

}  // namespace

// Callbacks test the flag's value as well as the weak pointer, because the shared flag itself
// still exists while this body runs.
SafeItemDisplayComponent::~SafeItemDisplayComponent() { *alive_ = false; }

// ---- tables ----

SafeItemDisplayComponent::Sprites SafeItemDisplayComponent::SpritesOf(GT type) {
  // The strings fill Sprites by position: badge, coloured, grey, blurred. Reordering the struct's
  // fields would silently swap the pictures. A type outside the five gives nulls, which the
  // refreshes take as a sign to load nothing.
  switch (type) {
    case GT::Blue: return {"OfficeGate_blue", "OfficeGate_02_blue", "OfficeGate_02", "OfficeGate_02_blue_1_1"};
    case GT::Green: return {"OfficeGate_green", "OfficeGate_04_green", "OfficeGate_04", "OfficeGate_04_green_1_1"};
    case GT::Red: return {"OfficeGate_red", "OfficeGate_01_red", "OfficeGate_01", "OfficeGate_01_red_1_1"};
    case GT::Pink: return {"OfficeGate_purple", "OfficeGate_05_purple", "OfficeGate_05", "OfficeGate_05_purple_1_1"};
    case GT::Yellow:
      return {"OfficeGate_yellow", "OfficeGate_03_yellow", "OfficeGate_03", "OfficeGate_03_yellow_1_1"};
    default: return {};
  }
}

// A null result makes the callers skip both the effect and its wait, so the turn or the opening
// starts at once.
const char* SafeItemDisplayComponent::FinishEffectOf(GT type) {
  switch (type) {
    case GT::Blue: return "EffectLoader_blueDispose";
    case GT::Green: return "EffectLoader_greenDispose";
    case GT::Red: return "EffectLoader_redDispose";
    case GT::Pink: return "EffectLoader_pinkDispose";
    case GT::Yellow: return "EffectLoader_yellowDispose";
    default: return nullptr;
  }
}

std::vector<Vector3> SafeItemDisplayComponent::NodePositions(float radius, int32_t n) {
  if (n <= 0 || n > 4) {
    platform::Log::Error(kNodeCountLog);
    return {};
  }
  // Starting at 90 degrees puts node 0 on top, and subtracting the step goes clockwise. With n = 4
  // and radius 0.8 the angles 90, 0, -90 and -180 give about (0, 0.8), (0.8, 0), (0, -0.8) and
  // (-0.8, 0).
  const float a = 360.0f / static_cast<float>(n);
  std::vector<Vector3> out;
  for (int32_t i = 0; i < n; ++i) {
    const float angle = (90.0f - a * static_cast<float>(i)) * kDegToRad;
    out.emplace_back(radius * std::cos(angle), radius * std::sin(angle), 0.0f);
  }
  return out;
}

// The result is used as an animator trigger name, so the controller needs one of the same
// spelling: two nodes give "rotate180", three "rotate120" and four "rotate90".
std::string SafeItemDisplayComponent::RotateKey(int32_t n) {
  return n > 0 ? "rotate" + std::to_string(static_cast<int32_t>(std::floor(360.0f / static_cast<float>(n)))) : "rotate";
}

// ---- attach ----

void SafeItemDisplayComponent::OnAttach() {
  entity_ = gemstoneEntity;
  if (entity_ == nullptr || entity_->tiledId() != kMainTile) return;
  // The nodes have to be bound before the lines below, since the animator, both number nodes and
  // Size() work on the references found here.
  FindNodes();
  if (platform::Animator* animator = animator_.get()) {
    animator->SetBool(kEnd, false);
    // The turning clip decides when the colours change: its event redraws badge, number and nodes
    // from the counts as they stand at that moment, not as they stood when the turn was triggered.
    animator->events().SetHandler("OnAniEvent", [alive = std::weak_ptr<bool>(alive_), this](const platform::AnimationEvent& event) {
      if (auto held = alive.lock(); held && *held && event.stringParameter == "ChangeColor") {
        RefreshBadgeColor();
        RefreshNumber();
        RefreshNodeColors();
      }
    });
  }
  if (Transform* change = numberChange_.get()) change->sceneObject().SetActive(false);
  if (Transform* number = number_.get()) number->sceneObject().SetActive(true);
  Size();
  AddEventListener(E::SizeChange, platform::Listener<void()>(this, &SafeItemDisplayComponent::OnSizeChange));
  AddEventListener(E::BoardInit, platform::Listener<void()>(this, &SafeItemDisplayComponent::OnBoardInit));
  AddEventListener(E::CollectGemstone,
                   platform::Listener<void(int32_t, int32_t)>(this, &SafeItemDisplayComponent::OnCollectGemstone));
}

void SafeItemDisplayComponent::OnDetach() {
  if (entity_ == nullptr || entity_->tiledId() != kMainTile) return;
  // Undoes what OnAttach set up, under the same tile test, so that neither the animator nor the
  // entity keeps calling this component after it is detached.
  if (platform::Animator* animator = animator_.get()) animator->events().RemoveHandler("OnAniEvent");
  RemoveEventListener(E::SizeChange, platform::Listener<void()>(this, &SafeItemDisplayComponent::OnSizeChange));
  RemoveEventListener(E::BoardInit, platform::Listener<void()>(this, &SafeItemDisplayComponent::OnBoardInit));
  RemoveEventListener(E::CollectGemstone,
                      platform::Listener<void(int32_t, int32_t)>(this, &SafeItemDisplayComponent::OnCollectGemstone));
}

void SafeItemDisplayComponent::FindNodes() {
  // The lists below are appended to, so a second pass would leave eight slots instead of four and
  // break the match between slot number and ring place.
  if (found_ || entity_ == nullptr) return;
  found_ = true;
  platform::SceneObject* view = entity_->gemstoneObj();
  const VariablesComponent* refs = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  const auto node = [refs](const std::string& key) -> Transform* {
    platform::SceneObject* object = refs != nullptr ? refs->Get<platform::SceneObject>(key) : nullptr;
    return object != nullptr ? &object->transform() : nullptr;
  };
  const auto sprite = [refs](const std::string& key) {
    return Ref<platform::SpriteRenderer>(refs != nullptr ? refs->Get<platform::SpriteRenderer>(key) : nullptr);
  };
  bg_ = sprite("bg");
  frame_ = sprite("frame");
  numberBg_ = sprite("numberBg");
  content_ = Ref<Transform>(node("content"));
  number_ = Ref<Transform>(node("number"));
  numberChange_ = Ref<Transform>(node("Node_numberChange"));
  animator_ = Ref<platform::Animator>(refs != nullptr ? refs->Get<platform::Animator>("animator") : nullptr);
  for (int32_t i = 1; i <= 4; ++i) {
    Transform* n = node("node" + std::to_string(i));
    // A missing node still takes a slot as an empty reference. The three lists therefore stay
    // parallel, and index i means the same ring place in each of them.
    nodeList.emplace_back(n);
    nodeGraySpriteList.emplace_back(n != nullptr ? n->sceneObject().GetComponent<platform::SpriteRenderer>() : nullptr);
    nodeColorSpriteList.push_back(sprite("color" + std::to_string(i)));
  }
}

void SafeItemDisplayComponent::Size() {
  if (entity_ == nullptr) return;
  const float w = static_cast<float>(entity_->gemstoneConfig().width);
  const float h = static_cast<float>(entity_->gemstoneConfig().height);
  // Sizes count 1.22 units per cell, and the background is 0.1 smaller than the frame. A safe 2
  // wide and 3 high gets a frame of 2.44 by 3.66, a background of 2.34 by 3.56 and its content
  // moved by (0.61, 1.22), half a cell for each cell beyond the first.
  if (platform::SpriteRenderer* frame = frame_.get()) frame->set_size({w * 1.22f, h * 1.22f});
  if (platform::SpriteRenderer* bg = bg_.get()) bg->set_size({w * 1.22f - 0.1f, h * 1.22f - 0.1f});
  if (Transform* content = content_.get())
    content->set_localPosition({(w - 1.0f) * 1.22f * 0.5f, (h - 1.0f) * 1.22f * 0.5f, 0.0f});
}

void SafeItemDisplayComponent::OnSizeChange() { Size(); }

void SafeItemDisplayComponent::OnBoardInit() {
  collectTargetComponent = entity_ != nullptr ? entity_->GetEntityComponent<CollectTargetComponent>() : nullptr;
  // The list is rebuilt from scratch, so pointers handed out earlier by GetCurrentTarget or
  // GetTargetByIndex are no longer valid. It must be filled before Arrange and the refreshes,
  // which all read it.
  collectTargetList.clear();
  if (collectTargetComponent != nullptr)
    for (const CollectTarget& target : collectTargetComponent->GetTargetList()) {
      CollectTarget copy = target.Clone();
      copy.CurrentCount = 0;  // the view counts arrivals itself
      collectTargetList.push_back(copy);
    }
  Arrange(kRadius, static_cast<int32_t>(collectTargetList.size()));
  RefreshNumber();
  RefreshBadgeColor();
  RefreshNodeColors();
}

void SafeItemDisplayComponent::Arrange(float radius, int32_t n) {
  const std::vector<Vector3> places = NodePositions(radius, n);
  // For a count that NodePositions rejects, the ring and the rotate key both keep their previous
  // state.
  if (places.empty()) return;
  for (size_t i = 0; i < nodeList.size(); ++i) {
    Transform* node = nodeList[i].get();
    if (node == nullptr) continue;
    // Nodes beyond the number of targets are switched off; with three targets the fourth node
    // disappears.
    node->sceneObject().SetActive(i < places.size());
    if (i < places.size()) node->set_localPosition(places[i]);
  }
  animationRotateKey = RotateKey(n);
}

// ---- queries ----

Transform* SafeItemDisplayComponent::GetFlyTarget() const {
  // Gems fly to the badge, or to the entity's own transform when the view has no badge.
  if (platform::SpriteRenderer* badge = numberBg_.get()) return &badge->transform();
  return entity_ != nullptr ? &entity_->transform() : nullptr;
}

const CollectTarget* SafeItemDisplayComponent::GetCurrentTarget() const {
  if (collectTargetList.empty()) return nullptr;
  // List order is the order in which colours become current: the first one still short of its
  // count wins, even if a later one is already complete.
  for (const CollectTarget& target : collectTargetList)
    if (target.CurrentCount < target.TargetCount) return &target;
  // With every colour complete the last one stays current, so null means only that there are no
  // targets.
  return &collectTargetList.back();
}

const CollectTarget* SafeItemDisplayComponent::GetTargetByIndex(int32_t index) const {
  for (const CollectTarget& target : collectTargetList)
    if (target.Index == index) return &target;
  return nullptr;
}

// ---- refreshes ----

void SafeItemDisplayComponent::SetNumber(const std::string& text) {
  numberText_ = text;
  if (Transform* number = number_.get())
    if (auto* mesh = number->sceneObject().GetComponent<platform::TextMesh>()) mesh->set_text(text);
}

void SafeItemDisplayComponent::RefreshNumber() {
  // Shows what is still missing: 5 wanted and 2 arrived gives "3".
  const CollectTarget* current = GetCurrentTarget();
  if (current == nullptr) return;
  SetNumber(std::to_string(current->TargetCount - current->CurrentCount));
  PlayEffect(PresentationTexts::SafeNumberBgLoader);
}

void SafeItemDisplayComponent::RefreshBadgeColor() {
  const CollectTarget* current = GetCurrentTarget();
  const Sprites sprites = current != nullptr ? SpritesOf(current->Type) : Sprites{};
  if (sprites.badge != nullptr && entity_ != nullptr)
    AddressableSpriteCacheManager::Instance().LoadSprite(numberBg_.get(), SpriteKey(sprites.badge),
                                                         "Stone_" + std::to_string(entity_->InstanceId()));
}

void SafeItemDisplayComponent::RefreshNodeColors() {
  const CollectTarget* current = GetCurrentTarget();
  const int32_t count = static_cast<int32_t>(collectTargetList.size());
  if (current == nullptr || entity_ == nullptr) return;
  const std::string owner = "Stone_" + std::to_string(entity_->InstanceId());
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(nodeList.size()); ++i) {
    // Walks the ring from the current colour so that it lands on node 0, the top. With three
    // targets and current index 1, nodes 0, 1 and 2 show targets 1, 2 and 0. This relies on the
    // indices running from 0 to count - 1; an index that is not found leaves its node as it was.
    const CollectTarget* target = GetTargetByIndex((current->Index + i) % count);
    if (target == nullptr) continue;
    const Sprites sprites = SpritesOf(target->Type);
    // Each node's renderers are named here, so a sprite always lands on its own node.
    platform::SpriteRenderer* colored = nodeColorSpriteList[static_cast<size_t>(i)].get();
    platform::SpriteRenderer* gray = nodeGraySpriteList[static_cast<size_t>(i)].get();
    if (sprites.colored != nullptr) AddressableSpriteCacheManager::Instance().LoadSprite(colored, SpriteKey(sprites.colored), owner);
    if (sprites.gray != nullptr) AddressableSpriteCacheManager::Instance().LoadSprite(gray, SpriteKey(sprites.gray), owner);
    // A completed colour loses its coloured sprite, while the grey one is left as it is.
    if (colored != nullptr) colored->sceneObject().SetActive(target->CurrentCount < target->TargetCount);
  }
}

void SafeItemDisplayComponent::SetNodeColorBlur() {
  const CollectTarget* current = GetCurrentTarget();
  const int32_t count = static_cast<int32_t>(collectTargetList.size());
  if (current == nullptr || entity_ == nullptr) return;
  const std::string owner = "Stone_" + std::to_string(entity_->InstanceId());
  for (int32_t i = 0; i < count && i < static_cast<int32_t>(nodeList.size()); ++i) {
    const CollectTarget* target = GetTargetByIndex((current->Index + i) % count);
    if (target == nullptr) continue;
    platform::SpriteRenderer* colored = nodeColorSpriteList[static_cast<size_t>(i)].get();
    if (const char* blurred = SpritesOf(target->Type).blurred; blurred != nullptr)
      AddressableSpriteCacheManager::Instance().LoadSprite(colored, SpriteKey(blurred), owner);
    // Unlike RefreshNodeColors, this shows the coloured sprite of completed targets too, so the
    // whole ring appears blurred.
    if (colored != nullptr) colored->sceneObject().SetActive(true);
  }
}

// Node 0 holds the current colour after a refresh, so hiding the first one marks the colour just
// completed.
void SafeItemDisplayComponent::HideFirstColorNode() {
  if (!nodeColorSpriteList.empty())
    if (platform::SpriteRenderer* first = nodeColorSpriteList.front().get()) first->sceneObject().SetActive(false);
}

void SafeItemDisplayComponent::PlayEffect(std::string_view loaderKey) {
  platform::SceneObject* view = entity_ != nullptr ? entity_->gemstoneObj() : nullptr;
  const VariablesComponent* refs = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  if (EffectLoaderBase* loader = refs != nullptr ? refs->Get<EffectLoaderBase>(loaderKey) : nullptr) loader->Play();
}

void SafeItemDisplayComponent::SetTrigger(const std::string& name) {
  if (platform::Animator* animator = animator_.get()) animator->SetTrigger(name);
}

void SafeItemDisplayComponent::Later(float seconds, std::function<void()> work) {
  if (entity_ == nullptr) return;
  // The work usually captures this, so it runs only if the component still exists when the wait is
  // over.
  entity_->WaitTime(seconds, [alive = std::weak_ptr<bool>(alive_), work = std::move(work)] {
    if (auto held = alive.lock(); held && *held) work();
  });
}

// ---- arrivals ----

void SafeItemDisplayComponent::Finish(GT type) {
  finishing_ = true;
  SetNumber("0");
  // Opening sets the "end" flag and waits kOpenWait, 1.8 s, before disposal. With a finish effect,
  // kEffectWait comes first, which makes 2.2 s from the last gem.
  const auto open = [this] {
    SoundFxManager::Instance().PlaySound(kOpenSound, false);
    if (platform::Animator* animator = animator_.get()) animator->SetBool(kEnd, true);
    Later(kOpenWait, [this] {
      // The piece may have been destroyed or disposed during the wait, so its state is tested
      // again before the change.
      if (entity_ != nullptr && !entity_->isDestroy && !entity_->DataModel().IsState(GemstoneState::Disposed))
        entity_->DataModel().ChangeDispose();
    });
  };
  HideFirstColorNode();
  if (const char* effect = FinishEffectOf(type)) {
    PlayEffect(effect);
    Later(kEffectWait, open);
  } else {
    open();
  }
}

void SafeItemDisplayComponent::OnCollectGemstone(int32_t typeValue, int32_t count) {
  (void)count;
  const GT type = static_cast<GT>(typeValue);
  SoundFxManager::Instance().PlaySound(kCountSound, false);
  CollectTarget* found = nullptr;
  // Takes the first unmet target of this type. If two targets share a type, the earlier one fills
  // up before the later one gets any gem.
  for (CollectTarget& target : collectTargetList)
    if (found == nullptr && target.Type == type && target.CurrentCount < target.TargetCount) found = &target;
  const auto allDone = [this] {
    for (const CollectTarget& target : collectTargetList)
      if (target.CurrentCount < target.TargetCount) return false;
    return true;
  };
  if (found != nullptr) found->CurrentCount += 1;
  // Three outcomes follow. With blue needing 3 and red 2, the first blue gem only updates the
  // number to 2; the third blue gem completes its colour and turns the ring; the gem that
  // completes the last open colour calls Finish. A gem that matches no unmet target changes no
  // count.
  if (found == nullptr || found->CurrentCount < found->TargetCount) {
    if (allDone())
      Finish(GT::None);
    else
      RefreshNumber();
  } else if (allDone()) {
    Finish(type);
  } else {
    SetNumber("0");
    HideFirstColorNode();
    // No refresh is called here, because the "ChangeColor" event of the turning clip does it;
    // until then the badge keeps showing "0".
    const auto turn = [this] {
      ++turns_;
      SetTrigger(animationRotateKey);
      SoundFxManager::Instance().PlaySound(kColorDoneSound, false);
    };
    if (const char* effect = FinishEffectOf(type)) {
      PlayEffect(effect);
      Later(kEffectWait, turn);
    } else {
      turn();
    }
  }
  PlayEffect(PresentationTexts::SafeNumberBgLoader);
  // Each arrival restarts the half second instead of adding to it: with 0.3 s left the timer goes
  // back to 0.5 s. The change node stands in for the number meanwhile, and the text set above
  // appears when OnUpdateFrame swaps them back.
  numberChangeTime = std::max(numberChangeTime, kNumberChangeTime);
  if (Transform* change = numberChange_.get()) change->sceneObject().SetActive(true);
  if (Transform* number = number_.get()) number->sceneObject().SetActive(false);
  // Gems that arrive within 0.2 s of a pulse share it, so a quick stream does not set the trigger
  // again for each gem.
  if (!collectAnimationFlag) {
    SetTrigger(kCollect);
    ++collectPulses_;
    collectAnimationFlag = true;
    Later(kCollectPulse, [this] { collectAnimationFlag = false; });
  }
}

void SafeItemDisplayComponent::OnUpdateFrame(float deltaTime) {
  if (numberChangeTime <= 0.0f) return;
  numberChangeTime -= deltaTime;
  // The swap back happens once, on the frame where the timer crosses zero; later frames leave at
  // the first test.
  if (numberChangeTime > 0.0f) return;
  if (Transform* change = numberChange_.get()) change->sceneObject().SetActive(false);
  if (Transform* number = number_.get()) number->sceneObject().SetActive(true);
}

void SafeItemDisplayComponent::Register() {
  // Makes the component available to the model factory under this name, so the string has to match
  // the one used in the component entries.
  GemstoneModelFactory::RegisterComponent(
      "SafeItemDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        return piece.AddEntityComponent<SafeItemDisplayComponent>();
      });
}

}  // namespace Vantor
