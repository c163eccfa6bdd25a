#include "presentation/MachineDisplayComponents.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "assets/SoundFxManager.h"
#include "board/ColorGridComponent.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "components/CrusherItem.h"
#include "platform/core/Listener.h"
#include "platform/render/Sprite.h"
#include "presentation/EffectsPool.h"
#include "presentation/GemBrokeEffectBase.h"
#include "presentation/ViewAssets.h"
#include "specials/LinearDamage.h"

namespace Vantor {

using platform::Listener;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;
using E = GemstoneEventType;
using Dir = Const::Direction;

namespace {

constexpr float kCell = 1.22f;
constexpr float kTopLift = 0.05f;
constexpr float kSpinTime = 0.5f;
constexpr float kRocketPrepare = 0.5f;
constexpr float kEffectZ = -0.1f;
constexpr const char* kComponentAtlas = "Assets/ArtRes/Gem/Texture/Machines.spriteatlas[";

void Sound(const char* clip) { SoundFxManager::Instance().PlaySound(clip, false); }

Transform* Node(const GemstoneEntity* entity, std::string_view path) {
  SceneObject* view = entity != nullptr ? entity->gemstoneObj() : nullptr;
  return view != nullptr ? view->transform().Find(std::string(path)) : nullptr;
}

SpriteRenderer* RendererAt(const GemstoneEntity* entity, std::string_view path) {
  Transform* node = Node(entity, path);
  return node != nullptr ? node->sceneObject().GetComponent<SpriteRenderer>() : nullptr;
}

float SpriteHeight(const SpriteRenderer* renderer) {
  if (renderer == nullptr) return 0.0f;
  if (renderer->drawMode() != platform::SpriteDrawMode::Simple) return renderer->size().y;
  const platform::Sprite* sprite = renderer->sprite();
  return sprite != nullptr ? sprite->worldSize().y : 0.0f;
}

std::string SpriteKey(const std::string& name) { return std::string(kComponentAtlas) + name + "]"; }

void Effect(const GemstoneEntity* entity, const char* name, Vector3 at) {
  if (entity != nullptr) GemBrokeEffectBase::CreateEffect(name, entity->transform().parent(), at, kEffectZ);
}

Vector3 PieceAt(const GemstoneEntity* entity) {
  const Vector3 at = entity->transform().localPosition();
  return {at.x, at.y, 0.0f};
}

}  // namespace

// ---- boxing glove ----

float BoxingDisplayComponent::MiddleHeight(float length, float topHeight, float bottomSize) {
  return std::max(0.0f, (length + 1.0f) * kCell - topHeight - bottomSize);
}

Vector2 BoxingDisplayComponent::Angles(Dir dir) {
  switch (dir) {
    case Dir::Up: return {180.0f, 270.0f};
    case Dir::Down: return {0.0f, 90.0f};
    case Dir::Left: return {270.0f, 0.0f};
    case Dir::Right: return {90.0f, 180.0f};
    default: return {0.0f, 0.0f};
  }
}

void BoxingDisplayComponent::OnAttach() {
  _topRenderer = RendererAt(gemstoneEntity, "scale/top");
  _middleRenderer = RendererAt(gemstoneEntity, "scale/middle");
  _bottomRenderer = RendererAt(gemstoneEntity, "scale/bottomNode/bottom");
  _bottom3Renderer = RendererAt(gemstoneEntity, "scale/bottomNode/bottom3");
  _scaleNode = Node(gemstoneEntity, "scale");
  _bottomNode = Node(gemstoneEntity, "scale/bottomNode");
  _topHeight = SpriteHeight(_topRenderer.get());
  _bottomSize = SpriteHeight(_bottomRenderer.get());
  AddEventListener(E::CrusherInitDisplay, Listener<void()>(this, &BoxingDisplayComponent::OnInitDisplay));
  AddEventListener(E::LifeChange, Listener<void(int32_t)>(this, &BoxingDisplayComponent::OnLifeChange));
  AddEventListener(E::PreDestroy, Listener<void()>(this, &BoxingDisplayComponent::OnPreDestroy));
  AddEventListener(E::BoxingRocket, Listener<void(LinearDamage*)>(this, &BoxingDisplayComponent::OnBoxingRocket));
}

void BoxingDisplayComponent::OnDetach() {
  RemoveEventListener(E::CrusherInitDisplay, Listener<void()>(this, &BoxingDisplayComponent::OnInitDisplay));
  RemoveEventListener(E::LifeChange, Listener<void(int32_t)>(this, &BoxingDisplayComponent::OnLifeChange));
  RemoveEventListener(E::PreDestroy, Listener<void()>(this, &BoxingDisplayComponent::OnPreDestroy));
  RemoveEventListener(E::BoxingRocket, Listener<void(LinearDamage*)>(this, &BoxingDisplayComponent::OnBoxingRocket));
}

void BoxingDisplayComponent::OnInitDisplay() {
  const auto* crusher = gemstoneEntity->GetEntityComponent<CrusherItem>();
  const Vector2 angles = Angles(crusher != nullptr ? crusher->Dir() : Dir::None);
  if (Transform* node = _scaleNode.get()) node->set_localEulerAngles({0.0f, 0.0f, angles.x});
  if (Transform* node = _bottomNode.get()) node->set_localEulerAngles({0.0f, 0.0f, angles.y});
  playTweenLife = static_cast<float>(gemstoneEntity->life());
  UpdateByLife(playTweenLife);
}

void BoxingDisplayComponent::UpdateByLife(float length) {
  SpriteRenderer* top = _topRenderer.get();
  SpriteRenderer* middle = _middleRenderer.get();
  if (length >= 1.0f) {
    const float h = MiddleHeight(length, _topHeight, _bottomSize);
    float y = h + _bottomSize * 0.5f;
    if (middle != nullptr) {
      middle->set_drawMode(platform::SpriteDrawMode::Sliced);
      middle->set_size({middle->size().x > 0.0f ? middle->size().x : 0.6f, h});
      y = h * middle->transform().localScale().y + _bottomSize * 0.5f;
      middle->transform().set_localPosition({0.0f, y * 0.5f, 0.0f});
    }
    if (top != nullptr) {
      top->transform().set_localPosition({0.0f, y - kTopLift, 0.0f});
      top->transform().set_localScale(Vector3::one());
    }
  } else if (top != nullptr) {
    const float s = 0.2f * length + 0.8f;
    top->transform().set_localPosition({0.0f, (length - 0.5f) * _bottomSize - kTopLift, 0.0f});
    top->transform().set_localScale({s, s, 0.0f});
    if (middle != nullptr) middle->set_size({middle->size().x, 0.0f});
  }
}

void BoxingDisplayComponent::OnLifeChange(int32_t life) {
  if (static_cast<float>(life) >= playTweenLife) return;
  playTween = true;
  _reachTweenIndex = -1;
  spinning_ = true;
  Sound("Gemstone/quantaoshou");
}

void BoxingDisplayComponent::Wobble(float deltaTime) {
  const float life = static_cast<float>(gemstoneEntity->life());
  if (_reachTweenIndex < 0) {
    playTweenLife = std::max(life, playTweenLife - deltaTime / Const::WindowShadesDecLifeTime);
    if (playTweenLife <= life) {
      _reachTweenIndex = 0;
      reachFrom_ = life;
      spinning_ = false;
    }
    return;
  }
  if (_reachTweenIndex >= static_cast<int32_t>(_reachTweenValue.size())) {
    playTween = false;
    return;
  }
  const size_t i = static_cast<size_t>(_reachTweenIndex);
  const float target = life + _reachTweenValue[i];
  const float previous = i == 0 ? life : life + _reachTweenValue[i - 1];
  const float s = i == 0 ? (_reachTweenValue[0] < 0.0f ? -1.0f : 1.0f) : (target > previous ? 1.0f : -1.0f);
  const float b =
      i == 0 ? 0.6f : std::fabs(2.0f * _reachTweenValue[0] / (_reachTweenValue[i] - _reachTweenValue[i - 1])) * 0.6f;
  playTweenLife += s * deltaTime / b;
  if ((s > 0.0f && playTweenLife >= target) || (s < 0.0f && playTweenLife <= target)) {
    playTweenLife = target;
    ++_reachTweenIndex;
  }
}

void BoxingDisplayComponent::OnUpdateFrame(float deltaTime) {
  if (gemstoneEntity == nullptr) return;
  if (spinning_)
    if (SpriteRenderer* spin = _bottom3Renderer.get()) {
      Vector3 e = spin->transform().localEulerAngles();
      spin->transform().set_localEulerAngles({e.x, e.y, e.z + 360.0f * deltaTime / kSpinTime});
    }
  if (_step == STEP_NORMAL) {
    if (playTween) {
      Wobble(deltaTime);
      UpdateByLife(playTweenLife);
    }
    return;
  }
  SpriteRenderer* top = _topRenderer.get();
  if (top == nullptr) return;
  if (_step == STEP_ROCKET_PREPARE) {
    Vector3 at = top->transform().localPosition();
    top->transform().set_localPosition({at.x, at.y + _speed * deltaTime, at.z});
    return;
  }
  if (_linearDamage != nullptr && !_linearDamage->GetEntryList().empty() && top->transform().parent() != nullptr) {
    const Vector3 head = _linearDamage->GetEntryList().front().localPosition;
    Transform* board = gemstoneEntity->transform().parent();
    const Vector3 world = board != nullptr ? board->TransformPoint(head) : head;
    top->transform().set_position(top->transform().parent()->TransformPoint(
        top->transform().parent()->InverseTransformPoint(world) + _topLocalOffset));
  }
}

void BoxingDisplayComponent::OnPreDestroy() {
  playTween = false;
  spinning_ = false;
  if (SpriteRenderer* top = _topRenderer.get()) top->sceneObject().SetActive(false);
  GemstoneEntity* self = gemstoneEntity;
  self->WaitTime(kRocketPrepare, [this, self] {
    if (self->isDestroy) return;
    _speed = 21.0f;
    _step = STEP_ROCKET_PREPARE;
    if (SpriteRenderer* top = _topRenderer.get()) {
      top->sceneObject().SetActive(true);
      top->transform().set_localScale(Vector3::one());
    }
  });
}

void BoxingDisplayComponent::OnBoxingRocket(LinearDamage* damage) {
  _linearDamage = damage;
  for (SpriteRenderer* part : {_bottomRenderer.get(), _middleRenderer.get(), _bottom3Renderer.get()})
    if (part != nullptr) part->sceneObject().SetActive(false);
  SpriteRenderer* top = _topRenderer.get();
  if (top != nullptr && damage != nullptr && !damage->GetEntryList().empty() && top->transform().parent() != nullptr) {
    Transform* board = gemstoneEntity->transform().parent();
    const Vector3 head = damage->GetEntryList().front().localPosition;
    const Vector3 world = board != nullptr ? board->TransformPoint(head) : head;
    _topLocalOffset = top->transform().localPosition() - top->transform().parent()->InverseTransformPoint(world);
  }
  _step = STEP_ROCKET;
  Sound("Gemstone/quantaotanchu");
}

// ---- crystal crusher ----

float CrystalCrusherItemDisplayComponent::Fill(float cells, float spriteHeight) {
  if (spriteHeight <= 0.0f) return 0.0f;
  return (cells * kCell - kInset) / (spriteHeight / 100.0f);
}

void CrystalCrusherItemDisplayComponent::OnAttach() {
  AddEventListener(E::CrusherInitDisplay, Listener<void()>(this, &CrystalCrusherItemDisplayComponent::OnInitDisplay));
  AddEventListener(E::LifeChange, Listener<void(int32_t)>(this, &CrystalCrusherItemDisplayComponent::OnLifeChange));
  AddEventListener(E::PreDestroy, Listener<void()>(this, &CrystalCrusherItemDisplayComponent::OnPreDestroy));
}

void CrystalCrusherItemDisplayComponent::OnDetach() {
  RemoveEventListener(E::CrusherInitDisplay,
                      Listener<void()>(this, &CrystalCrusherItemDisplayComponent::OnInitDisplay));
  RemoveEventListener(E::LifeChange, Listener<void(int32_t)>(this, &CrystalCrusherItemDisplayComponent::OnLifeChange));
  RemoveEventListener(E::PreDestroy, Listener<void()>(this, &CrystalCrusherItemDisplayComponent::OnPreDestroy));
}

void CrystalCrusherItemDisplayComponent::OnInitDisplay() {
  crusher_ = gemstoneEntity->GetEntityComponent<CrusherItem>();
  if (crusher_ == nullptr) return;
  const char* table = "OnUp";
  switch (crusher_->Dir()) {
    // The axis points from the base along its arm.
    case Dir::Down: table = "OnDown", axis_ = {0.0f, 1.0f}; break;
    case Dir::Left: table = "OnLeft", axis_ = {1.0f, 0.0f}; break;
    case Dir::Right: table = "OnRight", axis_ = {-1.0f, 0.0f}; break;
    default: table = "OnUp", axis_ = {0.0f, -1.0f}; break;
  }
  // The ice bar lies along the arm; the other facings' tables stay hidden.
  for (const char* name : {"OnUp", "OnDown", "OnLeft", "OnRight"})
    if (Transform* other = Node(gemstoneEntity, name)) other->sceneObject().SetActive(std::string_view(name) == table);
  ice_ = Node(gemstoneEntity, std::string(table) + "/ice");
  iceRenderer_ = RendererAt(gemstoneEntity, std::string(table) + "/ice/iceSpriteRenderer");
  iceSprite_ = gemstoneEntity->tiledId() == 1014 ? "Crusher_crystal_01" : "Crusher_crystal_03";
  if (SpriteRenderer* renderer = iceRenderer_.get()) {
    if (platform::Sprite* sprite = ViewAssets::LoadSprite(SpriteKey(iceSprite_))) renderer->set_sprite(sprite);
    if (const platform::Sprite* sprite = renderer->sprite()) spriteHeight_ = sprite->rect().height;
    renderer->material().SetFloat("_FillOrigin", 2.0f);
    renderer->material().SetFloat("_FillMethod", 2.0f);
  }
  if (Transform* ice = ice_.get()) icePosition_ = ice->localPosition();
  UpdateIceFill(Fill(static_cast<float>(crusher_->ArmLength()), spriteHeight_));
}

void CrystalCrusherItemDisplayComponent::UpdateIceFill(float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  fill_ = value;
  SpriteRenderer* renderer = iceRenderer_.get();
  if (renderer != nullptr) renderer->material().SetFloat("_FillAmount", value);
  if (Transform* ice = ice_.get()) {
    const float length = spriteHeight_ / 100.0f;
    const float shift = (1.0f - value) * length * 0.5f;
    ice->set_localPosition({icePosition_.x - axis_.x * shift, icePosition_.y - axis_.y * shift, icePosition_.z});
    // The presenter draws no fill shader: the bar's length along the arm shows the fill.
    if (renderer != nullptr) renderer->transform().set_localScale({1.0f, std::max(value, 0.001f), 1.0f});
  }
}

void CrystalCrusherItemDisplayComponent::OnLifeChange(int32_t life) {
  if (crusher_ == nullptr) return;
  const int32_t index = crusher_->GetLifeIndex(life);
  if (index >= 0 && !crusher_->IsMaxLifeIndex(life)) {
    playTweenLife += 1.0f;
    Sound("Gemstone/shuijingshou");
  } else {
    Sound(life % 2 == 0 ? "Gemstone/shuijingpi2" : "Gemstone/shuijingpi1");
  }
}

void CrystalCrusherItemDisplayComponent::OnUpdateFrame(float deltaTime) {
  if (crusher_ == nullptr || playTweenLife <= 0.0f) return;
  playTweenLife -= deltaTime / Const::WindowShadesDecLifeTime;
  const int32_t index = std::max(0, crusher_->GetLifeIndex(gemstoneEntity->life()));
  const float cells = static_cast<float>(index) + std::max(playTweenLife, 0.0f);
  UpdateIceFill(std::max(0.0f, cells * kCell - kInset) / (spriteHeight_ / 100.0f));
}

void CrystalCrusherItemDisplayComponent::OnPreDestroy() {
  Effect(gemstoneEntity, "EffectLoder_dispose", PieceAt(gemstoneEntity));
  Sound("Gemstone/shuijingposui");
}

// ---- cola box ----

bool ColaBoxItemDisplayComponent::Horizontal() const {
  const int32_t tile = gemstoneEntity != nullptr ? gemstoneEntity->tiledId() : 0;
  return tile == 1045 || tile == 1055;
}

void ColaBoxItemDisplayComponent::OnAttach() {
  if (Horizontal())
    if (Transform* content = Node(gemstoneEntity, "content")) content->set_localEulerAngles({0.0f, 0.0f, -90.0f});
  AddEventListener(E::LifeChange, Listener<void(int32_t)>(this, &ColaBoxItemDisplayComponent::OnLifeChange));
  AddEventListener(E::Dispose, Listener<void()>(this, &ColaBoxItemDisplayComponent::OnDispose));
}

void ColaBoxItemDisplayComponent::OnDetach() {
  RemoveEventListener(E::LifeChange, Listener<void(int32_t)>(this, &ColaBoxItemDisplayComponent::OnLifeChange));
  RemoveEventListener(E::Dispose, Listener<void()>(this, &ColaBoxItemDisplayComponent::OnDispose));
}

void ColaBoxItemDisplayComponent::OnLifeChange(int32_t life) {
  if (life == 1) Effect(gemstoneEntity, Horizontal() ? "efffect_life1_h" : "efffect_life1", PieceAt(gemstoneEntity));
  Sound("Gemstone/kelexiang");
}

void ColaBoxItemDisplayComponent::OnDispose() {
  Effect(gemstoneEntity, Horizontal() ? "efffect_xuli_h" : "efffect_xuli", PieceAt(gemstoneEntity));
  Sound("Gemstone/kelechongqi");
  // The charge has no animation event here: the burst comes with the box's own, half a second on.
  GemstoneEntity* self = gemstoneEntity;
  self->WaitTime(0.5f, [this, self] {
    if (!self->isDestroy) DoBurst();
  });
}

void ColaBoxItemDisplayComponent::DoBurst() {
  burst_ = true;
  // The bottle's two halves part along its axis (the template's units are hundredths of a cell).
  const float a = Horizontal() ? -30.0f : 30.0f;
  if (Transform* head = Node(gemstoneEntity, "content/bottleHead")) {
    const Vector3 at = head->localPosition();
    head->set_localPosition({at.x, at.y + a * 0.01f, at.z});
  }
  if (Transform* body = Node(gemstoneEntity, "content/bottleBody")) {
    const Vector3 at = body->localPosition();
    body->set_localPosition({at.x, at.y - a * 0.01f, at.z});
  }
  Effect(gemstoneEntity, Horizontal() ? "efffect_dispose_h" : "efffect_dispose", PieceAt(gemstoneEntity));
  if (Transform* box = Node(gemstoneEntity, "content/boxBody")) box->sceneObject().SetActive(false);
  Sound("Gemstone/kelepenshe");
}

// ---- new cellar ----

std::string NewCellarItemDisplayComponent::ColorKey(Const::ColorType color) {
  switch (color) {
    case Const::ColorType::Red: return "red";
    case Const::ColorType::Green: return "green";
    case Const::ColorType::Blue: return "blue";
    case Const::ColorType::Yellow: return "yellow";
    case Const::ColorType::Pink: return "purple";
    default: return "";
  }
}

const char* NewCellarItemDisplayComponent::ColorEffect(Const::ColorType color) {
  switch (color) {
    case Const::ColorType::Red: return "ef_yaoshuiping_vfx03";
    case Const::ColorType::Green: return "ef_yaoshuiping_vfx02";
    case Const::ColorType::Blue: return "ef_yaoshuiping_vfx05";
    case Const::ColorType::Yellow: return "ef_yaoshuiping_vfx04";
    case Const::ColorType::Pink: return "ef_yaoshuiping_vfx06";
    default: return "ef_yaoshuiping_vfx02";
  }
}

void NewCellarItemDisplayComponent::OnAttach() {
  AddEventListener(E::GemstoneInitFinish, Listener<void()>(this, &NewCellarItemDisplayComponent::OnInitFinish));
  AddEventListener(E::ColorLifeUpdate,
                   Listener<void(Const::ColorType)>(this, &NewCellarItemDisplayComponent::OnColorLifeUpdate));
}

void NewCellarItemDisplayComponent::OnDetach() {
  RemoveEventListener(E::GemstoneInitFinish, Listener<void()>(this, &NewCellarItemDisplayComponent::OnInitFinish));
  RemoveEventListener(E::ColorLifeUpdate,
                      Listener<void(Const::ColorType)>(this, &NewCellarItemDisplayComponent::OnColorLifeUpdate));
}

void NewCellarItemDisplayComponent::OnInitFinish() {
  if (built_ || gemstoneEntity == nullptr) return;
  const auto* grid = gemstoneEntity->GetEntityComponent<ColorGridComponent>();
  if (grid == nullptr || gemstoneEntity->gemstoneObj() == nullptr) return;
  built_ = true;
  for (const char* name : kNodeOrder) {
    Bottle bottle;
    if (Transform* node = Node(gemstoneEntity, name)) bottle.node = &node->sceneObject();
    bottle.icon1 = RendererAt(gemstoneEntity, std::string(name) + "/icon1");
    bottle.icon2 = RendererAt(gemstoneEntity, std::string(name) + "/icon2");
    nodes.push_back(bottle);
  }
  // Each colour life takes the next bottle in order.
  size_t next = 0;
  for (const ColorGridData& entry : grid->GetColorLife())
    for (int32_t i = 0; i < entry.Life && next < nodes.size(); ++i, ++next) {
      Bottle& bottle = nodes[next];
      bottle.color = entry.ColorType;
      const std::string key = "Items-PotionItem-liquid_" + ColorKey(entry.ColorType);
      if (SpriteRenderer* icon = bottle.icon1.get())
        if (platform::Sprite* sprite = ViewAssets::LoadSprite(SpriteKey(key + "_b"))) icon->set_sprite(sprite);
      if (SpriteRenderer* icon = bottle.icon2.get()) {
        if (platform::Sprite* sprite = ViewAssets::LoadSprite(SpriteKey(key + "_a"))) icon->set_sprite(sprite);
        if (const platform::Sprite* sprite = icon->sprite()) {
          const platform::Rect r = sprite->rect();
          icon->material().SetVector("_UVRect", {r.x, r.y, r.width, r.height});
        }
        icon->material().SetFloat("_Amplitude", 0.0f);
      }
    }
  const int32_t tile = gemstoneEntity->tiledId();
  if (tile >= 20001 && tile <= 20006)
    if (Transform* top = Node(gemstoneEntity, "top2")) top->sceneObject().SetActive(false);
}

void NewCellarItemDisplayComponent::OnColorLifeUpdate(Const::ColorType color) {
  for (auto it = nodes.begin(); it != nodes.end(); ++it) {
    if (it->color != color) continue;
    if (SceneObject* node = it->node.get()) {
      const Vector3 offset = node->transform().localPosition();
      Transform* parent = node->transform().parent();
      const Vector3 parentOffset = parent != nullptr ? parent->localPosition() : Vector3::zero();
      const Vector3 at = gemstoneEntity->transform().localPosition() + parentOffset + offset;
      Effect(gemstoneEntity, "CellarItemBrokeEffect0", {at.x, at.y, 0.0f});
      if (SceneObject* splash = EffectsPool::Instance()->LoadPropsEffect(ColorEffect(color))) {
        splash->transform().SetParent(gemstoneEntity->transform().parent(), false);
        splash->transform().set_localPosition({at.x, at.y, kEffectZ});
      }
      node->SetActive(false);
    }
    nodes.erase(it);
    shakeTimer = kShakeTime;
    return;
  }
}

void NewCellarItemDisplayComponent::OnUpdateFrame(float deltaTime) {
  if (shakeTimer <= 0.0f) return;
  shakeTimer = std::max(0.0f, shakeTimer - Const::gemRunRate * deltaTime);
  for (Bottle& bottle : nodes)
    if (SpriteRenderer* icon = bottle.icon2.get()) icon->material().SetFloat("_Amplitude", shakeTimer * 1.5f * 0.5f);
}

void RegisterMachineDisplayComponents() {
  const auto plain = [](const char* name, auto make) {
    GemstoneModelFactory::RegisterComponent(
        name, [make](GemstoneEntity& piece, const ComponentEntry&) { return make(piece); });
  };
  plain("BoxingDisplayComponent",
        [](GemstoneEntity& piece) -> GemstoneComponent* { return piece.AddEntityComponent<BoxingDisplayComponent>(); });
  plain("CrystalCrusherItemDisplayComponent", [](GemstoneEntity& piece) -> GemstoneComponent* {
    return piece.AddEntityComponent<CrystalCrusherItemDisplayComponent>();
  });
  plain("ColaBoxItemDisplayComponent", [](GemstoneEntity& piece) -> GemstoneComponent* {
    return piece.AddEntityComponent<ColaBoxItemDisplayComponent>();
  });
  plain("NewCellarItemDisplayComponent", [](GemstoneEntity& piece) -> GemstoneComponent* {
    return piece.AddEntityComponent<NewCellarItemDisplayComponent>();
  });
}

}  // namespace Vantor
