/*
 * Draws the chain, glass, leaf and ice cream covers and plays their effects and sounds as they are
 * hit or removed. Each DoInit runs the base set-up first, then listens with lambdas that capture
 * nothing and cast the passed view back to its own class. The leaf carries the most state: a fruit
 * that may load late and a timed sway, whose callbacks check a shared alive flag before touching
 * the view. The ice cream keeps no state and redraws itself from the cell grid. RegisterCoverViews
 * has to run before these views can be created by name.
 */
#include "presentation/CoverDisplayModels.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/GameResourceManager.h"
#include "assets/GameVibration.h"
#include "assets/Global.h"
#include "assets/GlobalDefine.h"
#include "assets/SoundFxManager.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/CoverItemModels.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/scene/Transform.h"
#include "presentation/BrokenComBase.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/LiquidDisplay.h"
#include "presentation/ViewAssets.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using E = GemstoneEventType;

namespace {

constexpr float kEffectZ = -0.1f;
constexpr float kRaised = 0.5f;
constexpr int32_t kFruitLeafTile = 1092;

// A static inside a function is built on first use, so a loader can be set from other static code
// without depending on initialization order. An empty function selects the default loading path.
LeafDisplayModel::TemplateLoader& FruitLoader() {
  static LeafDisplayModel::TemplateLoader loader;
  return loader;
}

// Gives the position in the space of the owner's parent, with z flattened to 0, so the result fits
// only an effect attached to that same parent.
Vector3 PieceAt(const Gemstone* owner, float raise = 0.0f) {
  if (owner == nullptr) return Vector3::zero();
  const Vector3 at = owner->transform().localPosition();
  return {at.x, at.y + raise, 0.0f};
}

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

// Does nothing without an owner, since the effect needs the owner's parent to hang from.
void Creator(const Gemstone* owner, const char* name, float raise = 0.0f) {
  if (owner != nullptr)
    GemBrokeEffectBase::CreateEffect(name, owner->transform().parent(), PieceAt(owner, raise), kEffectZ);
}

}  // namespace

// ---- chain ----

void ChainDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  lifeGo.clear();
  const int32_t lives = owner != nullptr ? owner->life() : 0;
  for (int32_t n = 1; n <= lives; ++n) {
    Transform* node = ViewChild("node/life" + std::to_string(n));
    SceneObject* object = node != nullptr ? &node->sceneObject() : nullptr;
    // A missing node still takes a slot, so index n - 1 keeps meaning life n. With two lives, slot
    // 0 is "life1" and slot 1 is "life2".
    lifeGo.emplace_back(object);
    if (object != nullptr) object->SetActive(true);
  }
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<ChainDisplayModel&>(view).OnLifeChange(life);
  });
}

// The value is the number of lives left, which is also the index of the node just lost: going from
// 2 to 1 hides slot 1, "life2". The range check covers values without a node; the effect and sound
// play in any case.
void ChainDisplayModel::OnLifeChange(int32_t life) {
  if (life >= 0 && life < static_cast<int32_t>(lifeGo.size()))
    if (SceneObject* node = lifeGo[static_cast<size_t>(life)].get()) node->SetActive(false);
  if (owner != nullptr) PlayBrokingEffect("ChainItemBrokeEffect", PieceAt(owner), owner->transform().parent());
  Sound("chainbroken");
}

// ---- glass ----

void GlassDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<GlassDisplayModel&>(view).OnLifeChange(life);
  });
}

// The remaining count does not matter here; each change gives the same puff, raised by half a unit
// above the piece's position.
void GlassDisplayModel::OnLifeChange(int32_t) { Creator(owner, "effect_yunxiaosan", kRaised); }

// ---- leaf ----

void LeafDisplayModel::SetFruitLoader(TemplateLoader loader) { FruitLoader() = std::move(loader); }

// Gives a checkerboard: cell (3, 4) sums to 7 and gets "Fruit_Num3", while its side neighbour (3,
// 5) sums to 8 and gets "Fruit_Num2".
const char* LeafDisplayModel::FruitFor(int32_t column, int32_t row) {
  return (column + row) % 2 != 0 ? "Fruit_Num3" : "Fruit_Num2";
}

// Pending load and sway callbacks hold a raw this. They find either this flag false or the shared
// pointer gone, and return before using it.
LeafDisplayModel::~LeafDisplayModel() { *leafAlive_ = false; }

void LeafDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen(E::BoardInit, [](BaseDisplayModel&) {});
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<LeafDisplayModel&>(view).OnLifeChange(life);
  });
  leafAnimations.clear();
  if (SceneObject* object = getGemstoneObj())
    for (platform::ClipAnimation* clips : object->GetComponentsInChildren<platform::ClipAnimation>(true))
      leafAnimations.emplace_back(clips);
  // Only this tile id goes on to load a fruit; for other leaves the set-up ends here.
  if (owner == nullptr || owner->tiledId() != kFruitLeafTile) return;
  const std::string key =
      std::string(GameResourceManager::NEW_GEM_URL) + FruitFor(owner->ColumnIndex(), owner->RowIndex()) + ".prefab";
  // The load may finish after the leaf was hit, destroyed, or its piece reused: the fruit is shown only on
  // the same live leaf that still has its fruit life.
  const platform::Ref<Gemstone> leaf(owner);
  const int32_t id = owner->InstanceId();
  std::weak_ptr<bool> alive = leafAlive_;
  auto done = [this, alive, leaf, id](const platform::Template* fruit) {
    const auto view = alive.lock();
    Gemstone* piece = leaf.get();
    // The alive flag is tested before anything else that concerns the view. A live reference alone
    // is not enough, as the piece may now be another leaf, so the instance id and the display
    // model are compared too.
    if (!view || !*view || piece == nullptr || piece->isDestroy || piece->isDispose() || piece->InstanceId() != id ||
        piece->life() < 2 || piece->DisplayModel() != this)
      return;
    OnFruitLoaded(fruit);
  };
  // Either path may call back before DoInit returns, so everything the callback relies on is set
  // up above.
  if (FruitLoader())
    FruitLoader()(key, done);
  else
    done(ViewAssets::LoadTemplate(key));
}

void LeafDisplayModel::OnFruitLoaded(const platform::Template* fruit) {
  SceneObject* object = getGemstoneObj();
  // A fruit already in place makes a second load do nothing, so a leaf never carries two.
  if (fruit == nullptr || object == nullptr || fruitGo) return;
  SceneObject* copy = fruit->Instantiate();
  if (copy == nullptr) return;
  copy->transform().SetParent(&object->transform(), false);
  copy->transform().set_localPosition(Vector3::zero());
  fruitGo = copy;
  fruitBrokeList.clear();
  // The breakable parts and the animator are found by name in the copy. Absent ones are skipped,
  // and such a fruit is simply hidden when hit.
  if (auto* refs = copy->GetComponent<VariablesComponent>()) {
    for (const char* name : {"broke1", "broke2", "broke3"})
      if (SceneObject* part = refs->Get<SceneObject>(name)) fruitBrokeList.emplace_back(part);
    fruitAnimator = refs->Get<platform::Animator>("animator");
  }
}

void LeafDisplayModel::OnLifeChange(int32_t life) {
  // Only the step down to one life concerns the fruit, so a leaf that started with one life, going
  // to 0, skips this.
  if (life != 1) return;
  for (const auto& part : fruitBrokeList) {
    SceneObject* object = part.get();
    BrokenComBase* broken = object != nullptr ? object->GetComponent<BrokenComBase>() : nullptr;
    if (broken == nullptr) continue;
    broken->AttackToBoard();
    broken->BrokenNow();
  }
  // Comes after the parts are set going, because hiding the fruit also hides whatever still hangs
  // under it. Clearing the animator keeps later sways from driving the hidden fruit.
  if (SceneObject* fruit = fruitGo.get()) fruit->SetActive(false);
  fruitAnimator = nullptr;
}

void LeafDisplayModel::onTouchEnd() {
  // A touch that turned into a swipe is not a tap. For a tap the vibration comes even when the
  // sway is refused because one is already running.
  if (curSwpieType != Const::SwipeType::None) return;
  PlayAllAnimation();
  GameVibration::VibratePop(GlobalDefine::ShockBaseValue);
}

void LeafDisplayModel::UpdateFrame(float dt) {
  BaseDisplayModel::UpdateFrame(dt);
  // Counts down and restarts from the full interval without carrying the overshoot. At 0.03 s a
  // frame the timer goes 0.07, 0.04, 0.01, -0.02, so the check falls on the fourth frame.
  checkAnimationTime -= dt;
  if (checkAnimationTime >= 0.0f) return;
  CheckFalling();
  checkAnimationTime = kCheckInterval;
}

void LeafDisplayModel::CheckFalling() {
  if (playing || !IsAnimationEnable()) return;
  // An owner that is null or of another class gives a null cast, and the leaf then sways only at
  // taps.
  const auto* leaf = dynamic_cast<const LeafItemModel*>(owner);
  if (leaf != nullptr && leaf->HasFallingGemstone()) PlayAllAnimation();
}

bool LeafDisplayModel::IsAnimationEnable() {
  const auto it = Global::BoolData.find("LeafAnimation");
  return it == Global::BoolData.end() || it->second;
}

void LeafDisplayModel::PlayAllAnimation() {
  if (playing || !IsAnimationEnable() || owner == nullptr) return;
  for (const auto& clips : leafAnimations)
    if (platform::ClipAnimation* animation = clips.get()) animation->Play();
  // Blocks both taps and the periodic check until the wait below ends, so sways do not overlap.
  playing = true;
  ++sways_;
  Sound("fengyehuangdong");
  if (platform::Animator* animator = fruitAnimator.get()) animator->SetBool("Shake", true);
  std::weak_ptr<bool> alive = leafAlive_;
  owner->WaitTime(kSwayTime, [this, alive] {
    if (const auto view = alive.lock(); !view || !*view) return;
    playing = false;
    if (platform::Animator* animator = fruitAnimator.get()) animator->SetBool("Shake", false);
    // Checks at once after the flag is cleared, so the leaf goes on swaying without a gap while
    // gems still fall.
    CheckFalling();
  });
}

void LeafDisplayModel::OnDispose() {
  Creator(owner, "eff_LeafBrok");
  Sound("fengyeposui");
  HideGemstoneObjActive();
}

// ---- ice cream ----

void IcecreamDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<platform::Vector2Int>(E::NeighborDispose, [](BaseDisplayModel& view, platform::Vector2Int) {
    static_cast<IcecreamDisplayModel&>(view).UpdateShow();
  });
  // Drawn now and again at board set-up, since the first drawing can join only covers already in
  // the grid.
  Listen(E::BoardInit, [](BaseDisplayModel& view) { static_cast<IcecreamDisplayModel&>(view).UpdateShow(); });
  UpdateShow();
}

void IcecreamDisplayModel::UpdateShow() {
  SceneObject* object = getGemstoneObj();
  if (owner == nullptr || object == nullptr) return;
  // A cell that does not exist, one without this cover and one whose cover is already disposed all
  // count as not joined, so a neighbour on its way out leaves an open edge.
  auto like = [](int32_t c, int32_t r) {
    const CellGridInfo* cell = CellGridManager::GetCellGrid(c, r);
    const Gemstone* cover = cell != nullptr ? cell->icecream.get() : nullptr;
    return cover != nullptr && !cover->isDispose();
  };
  // Its own rule: "connect" for a diagonal alone, never the empty name.
  auto rule = [](bool a, bool b, bool ab) -> std::string_view {
    // Here a and b are the two sides of a corner and ab is the diagonal between them. The order
    // matters: the diagonal counts only when both sides are joined or neither is. With a and ab
    // but not b the result is "lineV".
    if (a && b && ab) return "fillL";
    if (a && b) return "outsideCorner";
    if (a) return "lineV";
    if (b) return "lineH";
    if (ab) return "connect";
    return "corner";
  };
  DrawJoined(&object->transform(), owner->ColumnIndex(), owner->RowIndex(), like, rule);
}

void IcecreamDisplayModel::OnDispose() {
  if (owner != nullptr) {
    GemBrokeEffectBase* effect =
        GemBrokeEffectBase::CreateEffect("ef_fengmi_vfx01", owner->transform().parent(), PieceAt(owner), kEffectZ);
    // A cover removed by the Plane trigger gets two more particle parts switched on in the effect;
    // a part that is not found is skipped.
    if (effect != nullptr && owner->trigger() == Const::Trigger::Plane) {
      Transform& root = effect->sceneObject().transform();
      for (const char* path : {"Particle System (6)", "Particle System7"})
        if (Transform* part = root.Find(path)) part->sceneObject().SetActive(true);
    }
  }
  HideGemstoneObjActive();
}

void RegisterCoverViews() {
  namespace T = ObstaclesTexts;
  // The names in T are text keys spelled like the classes, so the alias keeps key and class apart.
  // Each call of a factory makes a new view.
  ObstacleViews::Register(T::ChainDisplayModel, [] { return std::make_unique<ChainDisplayModel>(); });
  ObstacleViews::Register(T::GlassDisplayModel, [] { return std::make_unique<GlassDisplayModel>(); });
  ObstacleViews::Register(T::LeafDisplayModel, [] { return std::make_unique<LeafDisplayModel>(); });
  ObstacleViews::Register(T::IcecreamDisplayModel, [] { return std::make_unique<IcecreamDisplayModel>(); });
}

}  // namespace Vantor
