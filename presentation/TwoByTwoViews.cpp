/*
 * Turns the logic events of the two-by-two blockers into sprites, animations, effects and sounds.
 * Each view's DoInit runs the base DoInit, subscribes through captureless lambdas that cast the
 * base reference back to the concrete view, and looks up the child nodes it needs; after that,
 * events drive it. The cellar and the drop lamp also run a timer in UpdateFrame that feeds a
 * material parameter. Two views reach beyond looks: the cellar erases entries from its model's
 * colour map, and the drop lamp draws from the level's random generator.
 */
#include "presentation/TwoByTwoViews.h"

#include <algorithm>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "foundation/RandomUtils.h"
#include "foundation/VariablesComponent.h"
#include "obstacles/ColorMachines.h"
#include "obstacles/ObstacleViews.h"
#include "obstacles/ObstaclesTexts.h"
#include "obstacles/TwoByTwoBlockers.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "play/GemController.h"
#include "presentation/EffectsPool.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/ViewAssets.h"

namespace Vantor {

using GT = Const::GemstoneType;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Vector3;
using E = GemstoneEventType;

namespace {

constexpr float kEffectZ = -0.1f;
constexpr float kShakeTime = 2.0f;
// Ends with the opening bracket, so callers append the sprite name and "]". The bulb path below
// has no bracket, because BulbSprite adds both.
constexpr const char* kCellarSprites = "Assets/ArtRes/Gem/Texture/TwoByTwo.spriteatlas[";
constexpr const char* kBulbSprites = "Assets/ArtRes/Gem/Texture/TwoByTwo.spriteatlas";

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

// Gives a point in the local space of the piece's parent, where the effects are attached, so dx
// and dy are not affected by the piece's own scale. The piece's z is dropped, and a null owner
// gives zero.
Vector3 PieceAt(const Gemstone* owner, float dx = 0.0f, float dy = 0.0f) {
  if (owner == nullptr) return Vector3::zero();
  const Vector3 at = owner->transform().localPosition();
  return {at.x + dx, at.y + dy, 0.0f};
}

// Accepts a null parent, so a lookup can be chained onto a node that may be missing.
SceneObject* ChildOf(SceneObject* parent, const std::string& path) {
  if (parent == nullptr) return nullptr;
  Transform* node = parent->transform().Find(path);
  return node != nullptr ? &node->sceneObject() : nullptr;
}

void Active(SceneObject* node, bool on) {
  if (node != nullptr) node->SetActive(on);
}

void Effect(const Gemstone* owner, const std::string& name, Vector3 at) {
  if (owner != nullptr) GemBrokeEffectBase::CreateEffect(name, owner->transform().parent(), at, kEffectZ);
}

}  // namespace

// ---- cellar ----

std::string CellarDisplayModel::ColorName(GT type) {
  switch (type) {
    case GT::Blue: return "blue";
    case GT::Green:
    // Orange shares the green art, and pink's sprites are named purple.
    case GT::Orange: return "green";
    case GT::Red: return "red";
    case GT::Pink: return "purple";
    case GT::Yellow: return "yellow";
    default: return "";
  }
}

const char* CellarDisplayModel::GetEffectName(GT type) {
  switch (type) {
    case GT::Blue: return "ef_yaoshuiping_vfx05";
    case GT::Red: return "ef_yaoshuiping_vfx03";
    case GT::Pink: return "ef_yaoshuiping_vfx06";
    case GT::Yellow: return "ef_yaoshuiping_vfx04";
    // Green and orange land here, and so does None.
    default: return "ef_yaoshuiping_vfx02";
  }
}

void CellarDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& v, int32_t life) { static_cast<CellarDisplayModel&>(v).OnLifeChange(life); });
  auto* cellar = dynamic_cast<CellarItemModel*>(owner);
  if (cellar == nullptr) return;
  // A snapshot of the colours at init. The model's own map loses entries as quadrants break, while
  // this copy still knows what colour each one had.
  clone_ = cellar->getTargetColorType();
  for (const auto& [key, color] : clone_) {
    const std::string name = ColorName(color);
    if (auto* icon = ViewChild("node/" + key + "/icon1")) {
      if (auto* renderer = icon->sceneObject().GetComponent<SpriteRenderer>())
        LoadSprite(renderer, std::string(kCellarSprites) + "Items-PotionItem-liquid_" + name + "_b]");
    }
    if (auto* icon = ViewChild("node/" + key + "/icon2")) {
      if (auto* renderer = icon->sceneObject().GetComponent<SpriteRenderer>()) {
        LoadSprite(renderer, std::string(kCellarSprites) + "Items-PotionItem-liquid_" + name + "_a]");
        // Read back from the renderer after loading, so the rectangle handed to the material
        // belongs to the sprite actually shown. With no sprite the parameter is left alone.
        if (const platform::Sprite* sprite = renderer->sprite()) {
          const platform::Rect r = sprite->rect();
          renderer->material().SetVector("_UVRect", {r.x, r.y, r.width, r.height});
        }
        // Keeps the liquid still until the first life change starts the timer.
        renderer->material().SetFloat("_Amplitude", 0.0f);
      }
    }
  }
}

// Each event restarts the shake, brings node visibility in line with the model, and retires at
// most one quadrant: the first whose colour in the model's map has become None.
void CellarDisplayModel::OnLifeChange(int32_t) {
  auto* cellar = dynamic_cast<CellarItemModel*>(owner);
  if (cellar == nullptr) return;
  shakeTimer = kShakeTime;
  auto& map = cellar->getTargetColorType();
  for (auto it = map.begin(); it != map.end(); ++it) {
    Transform* node = ViewChild("node/" + it->first);
    if (node != nullptr) node->sceneObject().SetActive(it->second != GT::None);
    if (it->second != GT::None) continue;
    // The view prunes the map: the next draw picks among the quadrants still coloured.
    GT first = GT::None;
    // The model's entry already reads None at this point, so the splash colour has to come from
    // the snapshot.
    for (const auto& [key, color] : clone_)
      if (key == it->first) first = color;
    const Vector3 offset = node != nullptr ? node->localPosition() : Vector3::zero();
    Effect(owner, "CellarItemBrokeEffect0", PieceAt(owner, offset.x, offset.y));
    // The splash is attached to the piece's parent, so its position adds the quadrant's offset to
    // the piece's own position.
    if (SceneObject* splash = EffectsPool::Instance()->LoadBrokineEffect(GetEffectName(first))) {
      splash->transform().SetParent(owner->transform().parent(), false);
      splash->transform().set_localPosition(PieceAt(owner, offset.x, offset.y));
    }
    map.erase(it);
    // Erasing invalidates the iterator, so the loop must end here rather than advance it.
    break;
  }
}

void CellarDisplayModel::UpdateFrame(float dt) {
  BaseDisplayModel::UpdateFrame(dt);
  if (shakeTimer <= 0.0f) return;
  // Clamping to zero lets the final pass write an amplitude of exactly 0 before the early return
  // takes over. Without the clamp a small negative amplitude would stay on the material.
  shakeTimer = std::max(0.0f, shakeTimer - Const::gemRunRate * dt);
  for (const auto& [key, color] : clone_)
    if (Transform* icon = ViewChild("node/" + key + "/icon2"))
      if (auto* renderer = icon->sceneObject().GetComponent<SpriteRenderer>())
        renderer->material().SetFloat("_Amplitude", shakeTimer * 1.5f * 0.5f);
}

void CellarDisplayModel::OnDispose() {
  if (owner == nullptr) return;
  const platform::Ref<Gemstone> held(owner);
  std::weak_ptr<bool> alive = alive_;
  // The callback runs later, when the view or the piece may be gone. The weak alive_ token guards
  // the captured this, and the held reference guards the piece; both are checked before any member
  // is used.
  owner->WaitTime(Const::gemRunRate * 0.1f, [this, held, alive] {
    if (alive.expired() || held.get() == nullptr) return;
    PlayBrokingEffect("CellarItemAllBrokeEffect", PieceAt(owner), owner->transform().parent());
    HideGemstoneObjActive();
  });
}

// ---- safe door ----

void SafedoorDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& v, int32_t life) { static_cast<SafedoorDisplayModel&>(v).OnLifeChange(life); });
}

void SafedoorDisplayModel::OnLifeChange(int32_t life) {
  // The life left selects both the clip and the effect: life 2 plays "bomb2" with
  // "SafedoorItemBrokeEffect2". Life 0 has no clip, just its effect, and then the piece is hidden.
  if (life > 0) PlayAnimatorAni("bomb" + std::to_string(life));
  // Purely a look: the offsets come from the engine's global source.
  const float x = RandomUtils::Range(0.0f, 1.2f);
  const float y = RandomUtils::Range(0.0f, 1.2f);
  Effect(owner, "SafedoorItemBrokeEffect" + std::to_string(life), PieceAt(owner, x, y));
  if (life <= 0) HideGemstoneObjActive();
}

// ---- jam machine ----

void JamMachineDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange, [](BaseDisplayModel& v, int32_t life) {
    static_cast<JamMachineDisplayModel&>(v).OnLifeChange(life);
  });
  Listen(E::JamMacheineDispose,
         [](BaseDisplayModel& v) { static_cast<JamMachineDisplayModel&>(v).OnJamMacheineDispose(); });
  // Cleared before the early return, so a view without a VariablesComponent ends up with no
  // lights, and SetLightOn and LightsOn simply loop over nothing.
  _lightOnSprites.clear();
  SceneObject* view = getGemstoneObj();
  auto* refs = view != nullptr ? view->GetComponent<VariablesComponent>() : nullptr;
  if (refs == nullptr) return;
  for (const char* key : {"light4On", "light3On", "light2On", "light1On"})
    _lightOnSprites.emplace_back(refs->Get<SceneObject>(key));
  // Index -1 is below every position, so all lights start off.
  SetLightOn(-1);
}

// Lights positions 0 up to and including index and switches the rest off. The list is stored from
// light4On to light1On, so light4On comes on first.
void JamMachineDisplayModel::SetLightOn(int32_t index) {
  for (size_t k = 0; k < _lightOnSprites.size(); ++k)
    Active(_lightOnSprites[k].get(), index >= static_cast<int32_t>(k));
}

int32_t JamMachineDisplayModel::LightsOn() const {
  int32_t on = 0;
  for (const auto& light : _lightOnSprites)
    if (light.get() != nullptr && light->activeSelf()) ++on;
  return on;
}

void JamMachineDisplayModel::OnLifeChange(int32_t life) {
  if (life > 0) Sound(life > 1 ? "zhanglanmei" : "jiaoban");
  // Lights come on as life falls: life 4 gives index 0 and one light, life 1 gives index 3 and all
  // four. A life of 5 or more gives a negative index and leaves them dark.
  SetLightOn(4 - life);
}

// The break look hangs on this event and not on life reaching 0. The effects are attached to the
// piece's parent, so hiding the piece first does not hide them.
void JamMachineDisplayModel::OnJamMacheineDispose() {
  HideGemstoneObjActive();
  if (owner == nullptr) return;
  PlayBrokingEffect("JamBrokeEffect01", PieceAt(owner, 0.6f, 0.6f), owner->transform().parent());
  PlayBrokingEffect("ef_lanmei_vfx02", PieceAt(owner, 0.6f, 0.6f), owner->transform().parent());
  Sound("dasui");
}

// ---- tall grass, life-staged ----

void TailGrassDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& v, int32_t life) { static_cast<TailGrassDisplayModel&>(v).OnLifeChange(life); });
}

void TailGrassDisplayModel::OnLifeChange(int32_t life) {
  if (life > 0) PlayAnimatorAni("bomb" + std::to_string(life));
  Sound("leafbroken");
  // The effect follows the view's "node" child, so its local position is added to the piece's. A
  // missing node falls back to the piece's own position.
  const Transform* node = ViewChild("node");
  const Vector3 offset = node != nullptr ? node->localPosition() : Vector3::zero();
  if (owner != nullptr)
    PlayBrokingEffect(life == 4 ? "TallGrassBrokeEffect" : "TallGrassBrokeEffect1", PieceAt(owner, offset.x, offset.y),
                      owner->transform().parent());
  if (life <= 0) HideGemstoneObjActive();
}

// ---- pillow ----

void PillowDisplayModel::initMainGemStone() {
  // Builds a list indexed by the life left after a hit: position 0 holds point6, position 5 holds
  // point1, and the door comes last at position 6. Missing nodes are stored as null on purpose,
  // since skipping them would shift every later index.
  lifesGO.clear();
  for (int32_t n = 6; n >= 1; --n) {
    Transform* point = ViewChild("AniNode/node/life/point" + std::to_string(n));
    lifesGO.emplace_back(point != nullptr ? &point->sceneObject() : nullptr);
  }
  Transform* door = ViewChild("AniNode/node/door");
  lifesGO.emplace_back(door != nullptr ? &door->sceneObject() : nullptr);
}

void PillowDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  initMainGemStone();
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& v, int32_t life) { static_cast<PillowDisplayModel&>(v).OnLifeChange(life); });
}

void PillowDisplayModel::OnLifeChange(int32_t life) {
  // Reaching life 6 means the cover broke, so no point is removed. From 5 down, the life is the
  // index of the point to hide: life 5 hides point1, and life 0 hides point6 and then the whole
  // piece. A life above 6 changes nothing here but still plays the hit animation.
  if (life == 6) {
    ++coverBreaks_;
    TriggerBrokComponent();
  } else if (life >= 0 && life < static_cast<int32_t>(lifesGO.size())) {
    if (SceneObject* point = lifesGO[static_cast<size_t>(life)].get()) {
      Effect(owner, "OnePillowDownEffect",
             PieceAt(owner, point->transform().localPosition().x, point->transform().localPosition().y));
      point->SetActive(false);
    }
    if (life == 0) {
      Effect(owner, "PillowItemBrokeEffect001", PieceAt(owner, 0.0f, 0.5f));
      HideGemstoneObjActive();
    }
  }
  PlayAnimatorAni("PillowItemHitAni");
}

// ---- nesting doll ----

void RusDollDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& v, int32_t life) { static_cast<RusDollDisplayModel&>(v).OnLifeChange(life); });
}

void RusDollDisplayModel::OnLifeChange(int32_t life) {
  // Life 10 marks the break of the outer part and has its own sound. The return keeps the ordinary
  // hit animation and effect from playing on top of it.
  if (life == 10) {
    TriggerBrokComponent();
    Sound("irondoorbroken");
    return;
  }
  // Unlike the safe door, this also plays a clip at life 0 ("bomb0"), just before the piece is
  // hidden.
  PlayAnimatorAni("bomb" + std::to_string(life));
  const float x = RandomUtils::Range(0.0f, 1.2f);
  const float y = RandomUtils::Range(0.0f, 1.2f);
  Effect(owner, "RusDollItemBrokeEffect0", PieceAt(owner, x, y));
  Sound("cupbroken");
  if (life == 0) {
    Effect(owner, "RusDollItemBrokeEffect01", PieceAt(owner, 0.0f, 0.5f));
    HideGemstoneObjActive();
  }
}

// ---- explosive box ----

void ExplosiveBoxDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<GT>(E::BeHit, [](BaseDisplayModel& v, GT color) { static_cast<ExplosiveBoxDisplayModel&>(v).DoBeHit(color); });
  Listen(E::ExplosiveBoxPreTrigger,
         [](BaseDisplayModel& v) { static_cast<ExplosiveBoxDisplayModel&>(v).onPreTrigger(); });
  Listen(E::ExplosiveBoxTrigger, [](BaseDisplayModel& v) { static_cast<ExplosiveBoxDisplayModel&>(v).onTrigger(); });
  // The candle tables are filled only for tile id 106. For other boxes type2Color stays empty, so
  // DoBeHit returns at its lookup and onPreTrigger has no flames to change.
  if (owner == nullptr || owner->tiledId() != 106) return;
  type2Color = {{GT::Yellow, "yellow"}, {GT::Blue, "blue"}, {GT::Red, "red"}, {GT::Green, "green"}};
  for (const char* color : {"blue", "green", "red", "yellow"})
    for (int32_t n = 1; n <= 2; ++n) {
      // Keys run from "blue1" to "yellow2", the same form DoBeHit builds from a colour and its
      // charge count. Nodes that are not found are stored as null.
      const std::string key = std::string(color) + std::to_string(n);
      Transform* candle = ViewChild("node/Candle/" + key);
      Transform* flame = ViewChild("node/Candle/Candletop/" + key + "/effect");
      TargetTransform[key] = candle != nullptr ? &candle->sceneObject() : nullptr;
      TargetEffectTransform[key] = flame != nullptr ? &flame->sceneObject() : nullptr;
    }
}

void ExplosiveBoxDisplayModel::DoBeHit(GT color) {
  const auto* box = dynamic_cast<ExplosiveBoxItemModel*>(owner);
  const auto name = type2Color.find(color);
  if (box == nullptr || name == type2Color.end()) return;
  // The charges before this hit: the first hit of a colour burns its candle 2.
  const std::string key = name->second + std::to_string(box->Charges(color));
  // Recorded before the candle lookup, so a key enters the list even when no candle carries that
  // name.
  burnt_.push_back(key);
  const auto candle = TargetTransform.find(key);
  if (candle == TargetTransform.end()) return;
  if (SceneObject* flame = TargetEffectTransform[key].get()) flame->SetActive(true);
  if (SceneObject* node = candle->second.get()) {
    // The tween callbacks may fire after the node is gone, so they capture this reference instead
    // of the view or a raw pointer and check it at each step. The candle stretches to 1.1 in 0.3
    // s, shrinks to nothing in another 0.3 s, and is then switched off.
    const platform::Ref<SceneObject> held(node);
    platform::Tweens::Scale(node->transform(), Vector3{1.0f, 1.1f, 1.0f}, platform::TweenDef(0.3f))->OnComplete([held] {
      if (SceneObject* still = held.get())
        platform::Tweens::Scale(still->transform(), Vector3{1.0f, 0.0f, 1.0f}, platform::TweenDef(0.3f))
            ->OnComplete([held] {
              if (SceneObject* gone = held.get()) gone->SetActive(false);
            });
    });
  }
  Sound("muban2");
}

// Narrows the flames to 0.7 of their width, whether or not their candle has been hit.
void ExplosiveBoxDisplayModel::onPreTrigger() {
  for (auto& [key, flame] : TargetEffectTransform)
    if (SceneObject* node = flame.get()) node->transform().set_localScale({0.7f, 1.0f, 1.0f});
}

void ExplosiveBoxDisplayModel::onTrigger() {
  if (owner == nullptr) return;
  if (SceneObject* blast = EffectsPool::Instance()->LoadPropsEffect("BombItemBroke_5x5")) {
    // Our particles have no simulation speed: the start speed stands in for it. The pool gives the speeds back
    // when it hands the instance out again, so a later bomb's blast plays at its own speed.
    for (platform::ParticleSystem* system : blast->GetComponentsInChildren<platform::ParticleSystem>(true)) {
      // The settings are copied, changed and set back as a whole. A start speed of 10 becomes 7.
      platform::ParticleSettings slowed = system->settings();
      slowed.startSpeed *= 0.7f;
      system->set_settings(slowed);
    }
    blast->transform().SetParent(owner->transform().parent(), false);
    // The offset is added in the parent's space, where the blast is attached, so the blast's own
    // scale of 4 does not move its centre.
    blast->transform().set_localPosition(PieceAt(owner, 0.605f, 0.605f));
    blast->transform().set_localScale({4.0f, 4.0f, 4.0f});
  }
  if (GemController* board = GemController::Instance()) board->ShakeScreen(1.5f, 13, 0.033f);
}

// ---- drop lamp ----

std::string DropLampDisplayModel::BulbSprite(const std::string& color, int32_t bulb) {
  // The bulb number starts at 1, so callers add 1 to the stored index. Colour "red" with bulb 1
  // gives the atlas path followed by "[Items-light_red1]".
  return std::string(kBulbSprites) + "[Items-light_" + color + std::to_string(bulb) + "]";
}

// lifeGo and bulbIndex_ run in parallel. The second keeps each bulb's original number once others
// are removed: with 0, 1, 2 stored, losing the middle one leaves 0, 2, and the last bulb still
// loads sprite 3.
void DropLampDisplayModel::InitMainGemstone() {
  lifeGo.clear();
  bulbIndex_.clear();
  for (size_t i = 0; i < nodeName.size(); ++i) {
    Transform* bulb = ViewChild(std::string("LightBulb/node/lifeNode/") + nodeName[i]);
    lifeGo.emplace_back(bulb != nullptr ? &bulb->sceneObject() : nullptr);
    bulbIndex_.push_back(static_cast<int32_t>(i));
  }
}

void DropLampDisplayModel::DoInit() {
  BaseDisplayModel::DoInit();
  Listen<int32_t>(E::LifeChange,
                  [](BaseDisplayModel& v, int32_t life) { static_cast<DropLampDisplayModel&>(v).OnLifeChange(life); });
  Listen<std::string>(E::DropLampChangeColor, [](BaseDisplayModel& v, std::string name) {
    static_cast<DropLampDisplayModel&>(v).ChangeDropLampColor(name);
  });
  InitMainGemstone();
  std::string start;
  // The tile id picks the starting colour. Any other id, or a missing owner, gives blue.
  switch (owner != nullptr ? owner->tiledId() : 0) {
    case 127: start = "green"; break;
    case 136: start = "red"; break;
    case 137: start = "yellow"; break;
    case 138: start = "pink"; break;
    default: start = "blue"; break;
  }
  colorName = start;
  ShowColor(start);
}

// Puts the colour's real sprite on every remaining bulb and rewinds _AniTime to 0. It serves both
// for the starting colour and for the end of a colour change.
void DropLampDisplayModel::ShowColor(const std::string& name) {
  for (size_t i = 0; i < lifeGo.size(); ++i) {
    SceneObject* bulb = lifeGo[i].get();
    SceneObject* icon = ChildOf(bulb, "icon");
    auto* renderer = icon != nullptr ? icon->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer == nullptr) continue;
    LoadSprite(renderer, BulbSprite(name, bulbIndex_[i] + 1));
    if (const platform::Sprite* sprite = renderer->sprite()) {
      const platform::Rect r = sprite->rect();
      renderer->material().SetVector("_MainUVRect", {r.x, r.y, r.width, r.height});
    }
    renderer->material().SetFloat("_AniTime", 0.0f);
  }
}

// Starts a blend instead of swapping at once: the renderers keep their current sprite and only
// receive the target's rectangle. The name is stored because UpdateFrame needs it for the real
// swap. A further change during a blend restarts the timer with the new target.
void DropLampDisplayModel::ChangeDropLampColor(const std::string& name) {
  aniTimer = 0.5f;
  colorName = name;
  for (size_t i = 0; i < lifeGo.size(); ++i) {
    SceneObject* icon = ChildOf(lifeGo[i].get(), "icon");
    auto* renderer = icon != nullptr ? icon->GetComponent<SpriteRenderer>() : nullptr;
    if (renderer == nullptr) continue;
    if (platform::Sprite* next = GetSpite(BulbSprite(name, bulbIndex_[i] + 1))) {
      const platform::Rect r = next->rect();
      renderer->material().SetVector("_ChangeUVRect", {r.x, r.y, r.width, r.height});
    }
    renderer->material().SetFloat("_AniTime", 0.0f);
  }
}

void DropLampDisplayModel::UpdateFrame(float dt) {
  BaseDisplayModel::UpdateFrame(dt);
  if (aniTimer <= 0.0f) return;
  aniTimer = std::max(0.0f, aniTimer - Const::gemRunRate * dt);
  if (aniTimer > 0.0f) {
    for (const auto& bulb : lifeGo)
      if (SceneObject* icon = ChildOf(bulb.get(), "icon"))
        if (auto* renderer = icon->GetComponent<SpriteRenderer>())
          renderer->material().SetFloat("_AniTime", std::min(1.0f - 2.0f * aniTimer, 1.0f));
    return;
  }
  // Reached once, on the frame the timer hits 0. The target becomes the bulbs' actual sprite, and
  // _AniTime returns to 0 in the same step.
  ShowColor(colorName);
}

void DropLampDisplayModel::OnLifeChange(int32_t life) {
  // While life remains, one of the bulbs still lit goes out at random. At life 0, or with no bulbs
  // left in the list, control falls through to the final break below.
  if (life > 0 && !lifeGo.empty()) {
    // The view draws from the level's generator: a shown lamp changes the level's sequence.
    const int32_t pick = RandomUtils::LevelRange(0, static_cast<int32_t>(lifeGo.size()));
    PlayAnimatorAni("DropLampHitAni");
    if (SceneObject* bulb = lifeGo[static_cast<size_t>(pick)].get()) {
      if (owner != nullptr)
        PlayBrokingEffect("DropLampBrokeEffect1",
                          PieceAt(owner, bulb->transform().localPosition().x, bulb->transform().localPosition().y),
                          owner->transform().parent());
      bulb->SetActive(false);
    }
    // Both lists must lose the same position. If they fell out of step, later colour changes would
    // load another bulb's sprite.
    lifeGo.erase(lifeGo.begin() + pick);
    bulbIndex_.erase(bulbIndex_.begin() + pick);
    Sound("glassbroken");
    return;
  }
  if (owner != nullptr)
    PlayBrokingEffect("DropLampBrokeEffect2", PieceAt(owner, 0.85f, 0.95f), owner->transform().parent());
  HideGemstoneObjActive();
  Sound("glassbroken");
}

// Links each text key to a factory that makes a new view per call. A shared instance would not do,
// since the views keep state for one piece, such as timers, node lists and the owner.
void RegisterTwoByTwoViews() {
  namespace T = ObstaclesTexts;
  ObstacleViews::Register(T::CellarDisplayModel, [] { return std::make_unique<CellarDisplayModel>(); });
  ObstacleViews::Register(T::SafedoorDisplayModel, [] { return std::make_unique<SafedoorDisplayModel>(); });
  ObstacleViews::Register(T::JamMachineDisplayModel, [] { return std::make_unique<JamMachineDisplayModel>(); });
  ObstacleViews::Register(T::TailGrassDisplayModel, [] { return std::make_unique<TailGrassDisplayModel>(); });
  ObstacleViews::Register(T::PillowDisplayModel, [] { return std::make_unique<PillowDisplayModel>(); });
  ObstacleViews::Register(T::RusDollDisplayModel, [] { return std::make_unique<RusDollDisplayModel>(); });
  ObstacleViews::Register(T::ExplosiveBoxDisplayModel, [] { return std::make_unique<ExplosiveBoxDisplayModel>(); });
  ObstacleViews::Register(T::DropLampDisplayModel, [] { return std::make_unique<DropLampDisplayModel>(); });
}

}  // namespace Vantor
