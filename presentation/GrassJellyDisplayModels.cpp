/*
 * Draws the blueberry grass, the purple grass and the jelly, and plays their effects and sounds on
 * board events. Each model subscribes in DoInit; the handlers change nodes, start effects or ask
 * for a redraw. Blueberry and jelly draw through LiquidDisplay, whose look depends on neighbouring
 * cells, so bursts of events are gathered by NextFrameRedraw into one UpdateShow in the next
 * frame. Deferred redraws reach those two models through a weak pointer to alive_, which fails
 * once the model is gone. The purple grass works with an icon, edge nodes and an animator instead.
 */
#include "presentation/GrassJellyDisplayModels.h"

#include <utility>

#include "assets/SoundFxManager.h"
#include "board/CellGridInfo.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "foundation/TimeManager.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"
#include "platform/anim/Animator.h"
#include "platform/render/BoxCollider2D.h"
#include "platform/scene/Transform.h"
#include "play/GemController.h"
#include "presentation/GemBrokeEffectBase.h"

namespace Vantor {

using platform::SceneObject;
using platform::Transform;
using platform::Vector3;
using E = GemstoneEventType;
using GT = Const::GemstoneType;

namespace {

// Passed to CreateEffect as the separate z, which replaces the 0 that PieceAt gives.
constexpr float kEffectZ = -0.1f;
constexpr int32_t kRaisedOrder = 10;
constexpr float kDotReach = 0.35f;
constexpr float kBallFinishTime = 2.0f;
// Ends in an open bracket: RandomDianSprite appends a sprite name and "]", giving for example
// "...Blueberry.spriteatlas[Blueberry_Juice_light_grain01]".
constexpr const char* kDotAtlas = "Assets/ArtRes/Gem/Texture/Blueberry.spriteatlas[";
constexpr const char* kExpandSound = "jellyExpand";
constexpr const char* kJuiceEffect = "ef_qiaokeli_vfx01";
constexpr const char* kBerryBreakEffect = "ef_lanmei_vfx01";
constexpr const char* kBerryDisposeEffect = "ef_lanmei_vfx02";
constexpr const char* kPurpleBreakEffect = "PurpleLeafBrokeEffect0";

// The position is local to the piece's parent, so effects placed with it must be put under that
// same parent, as the callers here do.
Vector3 PieceAt(const Gemstone* owner) {
  if (owner == nullptr) return Vector3::zero();
  const Vector3 at = owner->transform().localPosition();
  return {at.x, at.y, 0.0f};
}

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

void SetActive(SceneObject* node, bool active) {
  if (node != nullptr) node->SetActive(active);
}

SceneObject* Child(SceneObject* parent, std::string_view path) {
  if (parent == nullptr) return nullptr;
  Transform* node = parent->transform().Find(std::string(path));
  return node != nullptr ? &node->sceneObject() : nullptr;
}

}  // namespace

// ---- one redraw a frame ----

void NextFrameRedraw::Request(const std::shared_ptr<BaseDisplayModel*>& alive,
                              std::function<void(BaseDisplayModel&)> draw) {
  // A pending timer swallows further requests, so ten neighbour events in a frame lead to one
  // draw. The draw function of the first request is the one that runs.
  if (timer_) return;
  // The timer holds the view weakly, as a shared pointer would keep the token alive after its
  // view. The lock also guards the use of this, because this object is a member of that view.
  std::weak_ptr<BaseDisplayModel*> weak = alive;
  timer_ =
      TimeManager::addNextFrameTimer(platform::Listener<void(const TimerDatas&)>([this, weak, draw](const TimerDatas&) {
        auto view = weak.lock();
        if (!view) return;
        // Cleared before drawing, so that a request made during the draw starts a new timer and is
        // not swallowed as a duplicate.
        timer_.reset();
        draw(**view);
      }));
  // Without a clock nothing would ever draw: draw now.
  if (!timer_)
    if (auto view = alive) draw(**view);
}

void NextFrameRedraw::Cancel() {
  if (!timer_) return;
  // Without a clock there is nothing to remove, but the handle is still dropped so that a later
  // Request is not blocked by it.
  if (TimeManager* clock = TimeManager::Existing()) clock->removeTimer(timer_);
  timer_.reset();
}

// ---- blueberry grass ----

const std::array<const char*, 3> BlueBerryDisplayModel::kLightDots = {
    "Blueberry_Juice_light_grain01", "Blueberry_Juice_light_grain02", "Blueberry_Juice_light_grain03"};
const std::array<const char*, 3> BlueBerryDisplayModel::kDarkDots = {
    "Blueberry_Juice_dark_grain01", "Blueberry_Juice_dark_grain02", "Blueberry_Juice_dark_grain03"};

// alive_ wraps a pointer to this model and is released with it, which is how late callbacks notice
// that the model is gone.
BlueBerryDisplayModel::BlueBerryDisplayModel() : alive_(std::make_shared<BaseDisplayModel*>(this)) {
  set_GemBrokeEffectKey(kBerryDisposeEffect);
}

// Looks in the view's VariablesComponent first and falls back to a child of that name. The result
// can be null, which SetActive and Child accept.
SceneObject* BlueBerryDisplayModel::Named(const char* key) const {
  SceneObject* view = getGemstoneObj();
  if (view == nullptr) return nullptr;
  if (auto* refs = view->GetComponent<VariablesComponent>())
    if (auto* node = refs->Get<SceneObject>(key)) return node;
  return Child(view, key);
}

void BlueBerryDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  // Board set-up redraws at once, while neighbour changes go through DelayUpdateShow because many
  // can arrive together.
  Listen(E::BoardInit, [](BaseDisplayModel& view) { static_cast<BlueBerryDisplayModel&>(view).UpdateShow(); });
  Listen<platform::Vector2Int>(E::NeighborDispose, [](BaseDisplayModel& view, platform::Vector2Int) {
    static_cast<BlueBerryDisplayModel&>(view).DelayUpdateShow();
  });
  Listen<platform::Vector2Int, int32_t>(E::NeighborLifeChange,
                                        [](BaseDisplayModel& view, platform::Vector2Int, int32_t) {
                                          static_cast<BlueBerryDisplayModel&>(view).DelayUpdateShow();
                                        });
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& view, int32_t life) {
    static_cast<BlueBerryDisplayModel&>(view).OnLifeChange(life);
  });
  Listen<std::string>(E::GrassSwitchToBall, [](BaseDisplayModel& view, std::string state) {
    static_cast<BlueBerryDisplayModel&>(view).OnGrassSwitchToBall(state);
  });
  Listen(E::GrassPlaySingleSpreadAni,
         [](BaseDisplayModel& view) { static_cast<BlueBerryDisplayModel&>(view).OnPlaySingleSpreadAni(); });

  const GT type = owner != nullptr ? owner->gemstoneType() : GT::Grass;
  SceneObject* layer1 = Named("1");
  SceneObject* layer2 = Named("2");
  // The first layer joins grass of the same type with any life left; the second joins only grass
  // at life 2. A piece at life 2 beside one at life 1 is thus connected in the lower layer and has
  // an edge in the upper one. The type is captured by value, so the filters do not depend on the
  // owner later.
  liquidDisplay1 = std::make_unique<LiquidDisplay>(
      layer1 != nullptr ? &layer1->transform() : nullptr, [type](CellGridInfo& cell) -> Gemstone* {
        Gemstone* grass = cell.grass.get();
        return grass != nullptr && grass->gemstoneType() == type && grass->life() > 0 ? grass : nullptr;
      });
  liquidDisplay2 = std::make_unique<LiquidDisplay>(
      layer2 != nullptr ? &layer2->transform() : nullptr, [type](CellGridInfo& cell) -> Gemstone* {
        Gemstone* grass = cell.grass.get();
        return grass != nullptr && grass->gemstoneType() == type && grass->life() == 2 ? grass : nullptr;
      });
  // Every blueberry view draws these from the level's generator, shown or not.
  RandomDianSprite();
  SetSortLayer("", kRaisedOrder);
  const GemController* controller = GemController::Instance();
  // A view made after the board was set up has missed the BoardInit event and must ask for its
  // first redraw itself.
  if (controller != nullptr && controller->BoardInitFinish()) DelayUpdateShow();
}

// Makes six LevelRange calls in a fixed order: two sprite picks, then x and y for each dot. The
// level's generator is shared, so adding, skipping or reordering a call would change what later
// code draws from it.
void BlueBerryDisplayModel::RandomDianSprite() {
  const int32_t light = RandomUtils::LevelRange(0, static_cast<int32_t>(kLightDots.size()));
  const int32_t dark = RandomUtils::LevelRange(0, static_cast<int32_t>(kDarkDots.size()));
  dot1_ = std::string(kDotAtlas) + kLightDots[static_cast<size_t>(light)] + "]";
  dot2_ = std::string(kDotAtlas) + kDarkDots[static_cast<size_t>(dark)] + "]";
  SceneObject* dian1 = Named("dian1");
  SceneObject* dian2 = Named("dian2");
  if (dian1 != nullptr)
    if (auto* renderer = dian1->GetComponent<platform::SpriteRenderer>()) LoadSprite(renderer, dot1_);
  if (dian2 != nullptr)
    if (auto* renderer = dian2->GetComponent<platform::SpriteRenderer>()) LoadSprite(renderer, dot2_);
  for (SceneObject* dot : {dian1, dian2}) {
    const float x = RandomUtils::LevelRange(-kDotReach, kDotReach);
    const float y = RandomUtils::LevelRange(-kDotReach, kDotReach);
    // The null test comes after the two draws so that a template without the dot uses up the same
    // random numbers.
    if (dot != nullptr) dot->transform().set_localPosition({x, y, 0.0f});
  }
}

void BlueBerryDisplayModel::DelayUpdateShow() {
  updateShowTimer.Request(alive_,
                          [](BaseDisplayModel& view) { static_cast<BlueBerryDisplayModel&>(view).UpdateShow(); });
}

// Life 2 shows both layers, life 1 the first alone and life 0 neither. A hidden layer is not
// recomputed, as its shape would not be seen.
void BlueBerryDisplayModel::UpdateShow() {
  if (owner == nullptr) return;
  ++redraws_;
  const int32_t life = owner->life();
  SetActive(Named("2"), life > 1);
  SetActive(Named("1"), life > 0);
  if (life > 0 && liquidDisplay1) liquidDisplay1->UpdateShow(owner->ColumnIndex(), owner->RowIndex());
  if (life > 1 && liquidDisplay2) liquidDisplay2->UpdateShow(owner->ColumnIndex(), owner->RowIndex());
}

void BlueBerryDisplayModel::OnLifeChange(int32_t life) {
  // The piece itself redraws at once, in step with the effect and sound below; neighbours follow
  // in the next frame through their own events.
  UpdateShow();
  if (life == 1 && owner != nullptr) {
    GemBrokeEffectBase::CreateEffect(kBerryBreakEffect, owner->transform().parent(), PieceAt(owner), kEffectZ);
    PlayBrokingEffect(kJuiceEffect, PieceAt(owner), owner->transform().parent());
  }
  // The same sound when the grass grows back to two lives.
  Sound(kExpandSound);
}

// Accepts three state names and ignores others. "Normal" shows the grass, "Ball" shows the ball,
// and "Finish" shows both, with the ball's effect and shadow children hidden, until the ball is
// switched off after 2 seconds.
void BlueBerryDisplayModel::OnGrassSwitchToBall(const std::string& state) {
  SceneObject* rootNode = Named("root");
  SceneObject* ball = Named("grassBall");
  if (state == "Normal") {
    SetActive(rootNode, true);
    SetActive(ball, false);
  } else if (state == "Ball") {
    SetActive(rootNode, false);
    SetActive(ball, true);
  } else if (state == "Finish") {
    SetActive(rootNode, true);
    SetActive(ball, true);
    SetActive(Child(ball, "GrassBall_effect"), false);
    SetActive(Child(ball, "GrassBallShadow"), false);
    if (owner != nullptr) {
      // The wait runs on the piece, which may outlast this view, so the callback holds the view
      // weakly and does nothing once it is gone.
      std::weak_ptr<BaseDisplayModel*> weak = alive_;
      owner->WaitTime(kBallFinishTime, [weak] {
        if (auto view = weak.lock()) SetActive(static_cast<BlueBerryDisplayModel*>(*view)->Named("grassBall"), false);
      });
    }
  }
}

void BlueBerryDisplayModel::OnPlaySingleSpreadAni() {
  OnGrassSwitchToBall("Finish");
  DelayUpdateShow();
}

void BlueBerryDisplayModel::OnDispose() {
  BaseDisplayModel::OnDispose();
  if (owner != nullptr) PlayBrokingEffect(kJuiceEffect, PieceAt(owner), owner->transform().parent());
  // Drops a redraw still waiting for the next frame, which would otherwise draw a piece that has
  // been disposed.
  updateShowTimer.Cancel();
}

// ---- purple grass ----

void GrassDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  SceneObject* view = getGemstoneObj();
  SceneObject* iconNode = Child(view, "GrassNode/icon");
  icon = iconNode != nullptr ? iconNode->GetComponent<platform::SpriteRenderer>() : nullptr;
  grassBall = Child(view, "grassBall");
  ApplyOrder();
  // Disables the box collider under the piece's "touchCollider" node, so this grass is not hit by
  // touch tests against that box.
  if (owner != nullptr)
    if (Transform* touch = owner->transform().Find("touchCollider"))
      if (auto* box = touch->sceneObject().GetComponent<platform::BoxCollider2D>()) box->set_enabled(false);
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& v, int32_t life) { static_cast<GrassDisplayModel&>(v).OnLifeChange(life); });
  Listen<float, float>(E::GrassPlaySpreadAni, [](BaseDisplayModel& v, float delay, float angle) {
    static_cast<GrassDisplayModel&>(v).OnGrassPlaySpreadAni(delay, angle);
  });
  Listen<platform::Vector2Int>(E::NeighborDispose, [](BaseDisplayModel& v, platform::Vector2Int pos) {
    static_cast<GrassDisplayModel&>(v).OnNeighborDispose(pos);
  });
  Listen<std::string>(E::GrassSwitchToBall, [](BaseDisplayModel& v, std::string state) {
    static_cast<GrassDisplayModel&>(v).OnGrassSwitchToBall(state);
  });
  Listen(E::GrassPlaySingleSpreadAni,
         [](BaseDisplayModel& v) { static_cast<GrassDisplayModel&>(v).OnPlaySingleSpreadAni(); });
}

// Life 1 gives sorting order 2 and life 2 gives order 3; at other lives the present order stays.
// Called again wherever the life may have changed.
void GrassDisplayModel::ApplyOrder() {
  platform::SpriteRenderer* renderer = icon.get();
  if (renderer == nullptr || owner == nullptr) return;
  if (owner->life() == 1) renderer->set_sortingOrder(2);
  if (owner->life() == 2) renderer->set_sortingOrder(3);
}

// Prepares the spread at once and starts it after the delay. With a delay of 0.3 and an angle of
// 90, the animator stops, the icon hides and AniNode turns to 90 degrees now, and the animation
// begins 0.3 later.
void GrassDisplayModel::OnGrassPlaySpreadAni(float delayTime, float angle) {
  SceneObject* view = getGemstoneObj();
  if (view == nullptr) return;
  isNeedAni = true;
  if (platform::Animator* animator = gemAnimator.get()) animator->set_enabled(false);
  if (platform::SpriteRenderer* renderer = icon.get()) renderer->sceneObject().SetActive(false);
  if (SceneObject* spin = Child(view, "GrassNode/AniNode")) spin->transform().set_localEulerAngles({0.0f, 0.0f, angle});
  // Without a delay, or without an owner to run the wait, the animation starts straight away.
  if (delayTime <= 0.0f || owner == nullptr) {
    PlaySpread();
    return;
  }
  platform::Ref<platform::SceneObject> held(view);
  GrassDisplayModel* self = this;
  owner->WaitTime(delayTime, [held, self] {
    if (held.get() != nullptr) self->PlaySpread();
  });
}

void GrassDisplayModel::PlaySpread() {
  if (platform::Animator* animator = gemAnimator.get()) {
    // OnGrassPlaySpreadAni switched the animator off, so it has to be enabled again before Play.
    animator->set_enabled(true);
    animator->Play("GrassSpreadAni");
  }
}

void GrassDisplayModel::OnPlaySingleSpreadAni() {
  if (platform::Animator* animator = gemAnimator.get()) {
    animator->set_enabled(true);
    animator->Play("GrassSpreadAni02");
  }
  ApplyOrder();
}

// Knows "Normal" and "Ball" only; "Finish", which the blueberry model handles, changes nothing
// here.
void GrassDisplayModel::OnGrassSwitchToBall(const std::string& state) {
  SceneObject* iconNode = icon.get() != nullptr ? &icon->sceneObject() : nullptr;
  if (state == "Normal") {
    SetActive(iconNode, true);
    SetActive(grassBall.get(), false);
  } else if (state == "Ball") {
    SetActive(iconNode, false);
    SetActive(grassBall.get(), true);
  }
}

void GrassDisplayModel::OnLifeChange(int32_t life) {
  // Life 0 is left to OnDispose, which creates the same break effect, so the last hit does not
  // show it twice.
  if (life <= 0 || owner == nullptr) return;
  ApplyOrder();
  GemBrokeEffectBase::CreateEffect(kPurpleBreakEffect, owner->transform().parent(), PieceAt(owner), kEffectZ);
}

void GrassDisplayModel::OnNeighborDispose(platform::Vector2Int pos) {
  if (owner == nullptr) return;
  const int32_t c = owner->ColumnIndex(), r = owner->RowIndex();
  // The order left, right, next row, previous row must match kEdges, since index i picks both the
  // side and the edge node. For a piece at column 3, row 4, a neighbour disposed at (4, 4) matches
  // index 1 and hides that edge. Cells that do not share a side match nothing.
  const platform::Vector2Int sides[4] = {{c - 1, r}, {c + 1, r}, {c, r + 1}, {c, r - 1}};
  for (size_t i = 0; i < kEdges.size(); ++i)
    if (pos.x == sides[i].x && pos.y == sides[i].y) SetActive(Child(getGemstoneObj(), kEdges[i]), false);
}

void GrassDisplayModel::OnDispose() {
  if (owner != nullptr)
    GemBrokeEffectBase::CreateEffect(kPurpleBreakEffect, owner->transform().parent(), PieceAt(owner), kEffectZ);
}

// ---- jelly ----

JellyDisplayModel::JellyDisplayModel() : alive_(std::make_shared<BaseDisplayModel*>(this)) {}

// A new jelly plays its expand effect and then redraws; the other two events just ask for a
// redraw.
void JellyDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen(E::UpdateShow, [](BaseDisplayModel& view) { static_cast<JellyDisplayModel&>(view).DelayUpdateShow(); });
  Listen(E::BoardInit, [](BaseDisplayModel& view) { static_cast<JellyDisplayModel&>(view).DelayUpdateShow(); });
  Listen(E::GemstoneNew, [](BaseDisplayModel& view) { static_cast<JellyDisplayModel&>(view).OnJellyExpand(); });
  SceneObject* view = getGemstoneObj();
  // Any jelly in a cell counts as connected, with no test of type or life, unlike the blueberry
  // filters.
  liquidDisplay = std::make_unique<LiquidDisplay>(view != nullptr ? &view->transform() : nullptr,
                                                  [](CellGridInfo& cell) { return cell.jelly.get(); });
  liquidDisplay->set_SupportConnect(true);
}

void JellyDisplayModel::OnJellyExpand() {
  Sound(kExpandSound);
  if (owner != nullptr) PlayBrokingEffect(kJuiceEffect, PieceAt(owner), owner->transform().parent());
  DelayUpdateShow();
}

void JellyDisplayModel::DelayUpdateShow() {
  updateShowTimer.Request(alive_, [](BaseDisplayModel& view) { static_cast<JellyDisplayModel&>(view).UpdateShow(); });
}

void JellyDisplayModel::UpdateShow() {
  // liquidDisplay is built near the end of DoInit, so a draw that comes before then is skipped.
  if (owner == nullptr || !liquidDisplay) return;
  ++redraws_;
  liquidDisplay->UpdateShow(owner->ColumnIndex(), owner->RowIndex());
}

void JellyDisplayModel::OnDispose() {
  BaseDisplayModel::OnDispose();
  // Keeps a waiting redraw from running after the jelly is disposed.
  updateShowTimer.Cancel();
}

// Ties the text names to factories that make a new model per call. It has to run before views are
// requested under these names.
void RegisterGrassJellyViews() {
  namespace T = ObstaclesTexts;
  ObstacleViews::Register(T::BlueBerryDisplayModel, [] { return std::make_unique<BlueBerryDisplayModel>(); });
  ObstacleViews::Register(T::GrassDisplayModel, [] { return std::make_unique<GrassDisplayModel>(); });
  ObstacleViews::Register(T::JellyDisplayModel, [] { return std::make_unique<JellyDisplayModel>(); });
}

}  // namespace Vantor
