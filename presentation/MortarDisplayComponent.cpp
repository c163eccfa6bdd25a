/*
 * Shows a mortar losing its colours and throwing shells across the board. The display component
 * hears three events through listeners it holds as members: a life change lights a lamp and turns
 * the body, a fire event clones the hidden bullet into a shell, and the pre-destroy event hides
 * the view. OnFire places the clone first and then calls Launch, which reads that place as the
 * start of the curve. From there the shell runs alone: Update feeds Step until the flight time is
 * up, and Land gives back the board piece that Launch registered.
 */
#include "presentation/MortarDisplayComponent.h"

#include <algorithm>
#include <string>

#include "board/Gemstone.h"
#include "board/GemstoneDataModel.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "foundation/Bezier.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Time.h"
#include "platform/scene/Template.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "play/GemController.h"
#include "presentation/ViewAssets.h"
#include "specials/GemstoneDamageTargetComponent.h"

namespace Vantor {

using E = GemstoneEventType;
using platform::SceneObject;
using platform::Vector3;

namespace {

// The order is shared with kShells and with OnLifeChange, which picks a lamp by position, so
// reordering one list alone would mismatch lamp and shell colours.
constexpr const char* kLamps[4] = {"lamp_red", "lamp_yellow", "lamp_green", "lamp_blue"};
constexpr const char* kShells[4] = {"shell_red", "shell_yellow", "shell_green", "shell_blue"};
constexpr const char* kAtlas = "Assets/ArtRes/Gem/Texture/ComponentItems.spriteatlas";
// The swell grows to 1.1 by 0.15 s, holds until 0.3 s and is back to 1 at 0.4 s, a third of the
// way through the flight.
constexpr float kSwellUp = 0.15f;
constexpr float kSwellBackAt = 0.3f;
constexpr float kSwellBack = 0.1f;
constexpr float kSwell = 1.1f;

}  // namespace

// ---- a shell ----

void MortarShellFlight::Launch(Vector3 end, platform::Vector2Int target) {
  origin_ = transform().localPosition();
  end_ = end;
  // The control point pulls the curve up without lying on it: with both ends at y 0 the shell
  // peaks at y 7, not 14.
  control_ = {origin_.x + (end_.x - origin_.x) * 0.5f, kTopY, 0.0f};
  time_ = 0.0f;
  flying_ = true;
  // A board piece on the shell: in use while it flies, aiming at the 3 x 3 cells it will hit.
  auto* piece = sceneObject().AddComponent<Gemstone>();
  piece->init(0);
  piece->set_InstanceId(GemstoneModelFactory::GetAndIncreaseInstanceId());
  auto* aim = sceneObject().AddComponent<GemstoneDamageTargetComponent>();
  // The rectangle starts one cell below and left of the target: for target (4, 5) it starts at (3,
  // 4) and covers columns 3 to 5 and rows 4 to 6.
  aim->SetTargetRect(target.x - 1, target.y - 1, 3, 3);
  // The reference is kept so that Land can take the same piece off the in-use list; without that
  // the board would go on counting it as in use.
  inUse_ = GemstoneRef(piece);
  if (GemController* board = GemController::Instance()) board->addUsingGemstone(piece);
}

Vector3 MortarShellFlight::PlaceAt(float time) const {
  // Clamping puts a last frame that overshoots the flight time exactly on the end point.
  const float t = std::clamp(time / kFlightTime, 0.0f, 1.0f);
  return Bezier::BezierCurve3(origin_, control_, end_, t);
}

float MortarShellFlight::SwellAt(float time) {
  // Halfway up, at 0.075 s, the scale is 1.05; halfway back, at 0.35 s, it is 1.05 again.
  if (time < kSwellUp) return 1.0f + (kSwell - 1.0f) * (time / kSwellUp);
  if (time < kSwellBackAt) return kSwell;
  if (time < kSwellBackAt + kSwellBack) return kSwell - (kSwell - 1.0f) * ((time - kSwellBackAt) / kSwellBack);
  return 1.0f;
}

void MortarShellFlight::Update() { Step(platform::Time::deltaTime()); }

void MortarShellFlight::Step(float dt) {
  // This makes Step do nothing before Launch and after landing, so Land runs once for a launch.
  if (!flying_) return;
  time_ += dt;
  transform().set_localPosition(PlaceAt(time_));
  const float swell = SwellAt(time_);
  transform().set_localScale({swell, swell, 1.0f});
  if (time_ >= kFlightTime) Land();
}

void MortarShellFlight::Land() {
  flying_ = false;
  landed_ = true;
  GemController* board = GemController::Instance();
  // The piece sits on this very object, so it has to leave the in-use list before the object is
  // destroyed.
  if (Gemstone* piece = inUse_.get(); piece != nullptr && board != nullptr) board->removeUsingGemstone(piece);
  if (board != nullptr) board->ShakeScreen(1.0f, -1, 0.033f);
  sceneObject().SetActive(false);
  platform::Destroy(&sceneObject());
}

// ---- the mortar ----

void MortarItemDisplayComponent::Register() {
  GemstoneModelFactory::RegisterComponent(
      "MortarItemDisplayComponent", [](GemstoneEntity& piece, const ComponentEntry&) -> GemstoneComponent* {
        return piece.AddEntityComponent<MortarItemDisplayComponent>();
      });
}

MortarItemDisplayComponent::MortarItemDisplayComponent()
    : life_([this](int32_t life) { OnLifeChange(life); }),
      fire_([this](int32_t index, Vector3Int target) { OnFire(index, target); }),
      preDestroy_([this] { OnPreDestroy(); }) {}

// The listeners' callbacks capture this, so they must be off the entity before the component goes.
MortarItemDisplayComponent::~MortarItemDisplayComponent() { Listen(false); }

void MortarItemDisplayComponent::Listen(bool on) {
  // Repeated calls with the same value do nothing, so OnDetach followed by the destructor removes
  // the listeners once.
  if (on == listening_ || gemstoneEntity == nullptr) return;
  listening_ = on;
  if (on) {
    AddEventListener(E::LifeChange, life_);
    AddEventListener(E::MortarFire, fire_);
    AddEventListener(E::PreDestroy, preDestroy_);
  } else {
    RemoveEventListener(E::LifeChange, life_);
    RemoveEventListener(E::MortarFire, fire_);
    RemoveEventListener(E::PreDestroy, preDestroy_);
  }
}

void MortarItemDisplayComponent::OnAttach() {
  Listen(true);
  SceneObject* view = gemstoneEntity != nullptr ? gemstoneEntity->gemstoneObj() : nullptr;
  if (view == nullptr) return;
  auto find = [view](const char* name) {
    platform::Transform* node = view->transform().Find(name);
    return platform::Ref<SceneObject>(node != nullptr ? &node->sceneObject() : nullptr);
  };
  body = find("body");
  bullet = find("bullet");
  lamps.clear();
  for (const char* lamp : kLamps) {
    lamps.push_back(find(lamp));
    // A lamp missing from the view still takes its slot as an empty reference, which keeps the
    // later positions right.
    if (SceneObject* shown = lamps.back().get()) shown->SetActive(false);
  }
}

void MortarItemDisplayComponent::OnDetach() { Listen(false); }

void MortarItemDisplayComponent::OnLifeChange(int32_t life) {
  // Red, yellow, green, blue: the colour just taken is the (4 - life)-th.
  const int32_t taken = 4 - std::clamp(life, 0, 4);
  // At life 4 nothing is taken and no lamp lights; life 3 lights the first lamp, life 0 the
  // fourth.
  if (taken >= 1 && taken <= 4)
    if (SceneObject* lamp = lamps.size() >= 4 ? lamps[static_cast<size_t>(taken - 1)].get() : nullptr) lamp->SetActive(true);
  // The angle is worked out from the count, not added to the present one, so a turn cut short by
  // the next cannot build up an error: life 2 gives -180 degrees.
  if (SceneObject* turned = body.get())
    platform::Tweens::LocalRotate(turned->transform(), {0.0f, 0.0f, -90.0f * static_cast<float>(taken)}, kTurnTime);
}

void MortarItemDisplayComponent::OnFire(int32_t index, Vector3Int target) {
  SceneObject* source = bullet.get();
  GemstoneEntity* mortar = gemstoneEntity;
  if (source == nullptr || mortar == nullptr || index < 0 || index > 3) return;
  // The shell hangs under the mortar's own parent, because the end point below is given in that
  // parent's local space.
  platform::Transform* board = mortar->transform().parent();
  SceneObject* shell = platform::Instantiate(*source, board, false);
  if (shell == nullptr) return;
  // This must come before Launch, which takes the shell's present local position as the start of
  // its curve.
  shell->transform().set_position(source->transform().position());
  shell->SetActive(true);
  // If the sprite cannot be loaded, the shell keeps the look of the bullet it was cloned from.
  if (auto* renderer = shell->GetComponent<platform::SpriteRenderer>())
    if (platform::Sprite* sprite = ViewAssets::LoadSprite(std::string(kAtlas) + "[" + kShells[index] + "]"))
      renderer->set_sprite(sprite);
  const Vector3 end(GemstoneDataModel::ColToPosition(target.x), GemstoneDataModel::RowToPosition(target.y), 0.0f);
  shell->AddComponent<MortarShellFlight>()->Launch(end, {target.x, target.y});
}

void MortarItemDisplayComponent::OnPreDestroy() {
  if (SceneObject* view = gemstoneEntity != nullptr ? gemstoneEntity->gemstoneObj() : nullptr) view->SetActive(false);
}

}  // namespace Vantor
