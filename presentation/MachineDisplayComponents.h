#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/Const.h"
#include "board/GemstoneComponent.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Vantor {

class CrusherItem;
class LinearDamage;

/// The boxing glove's look: a spring of the arm's length (bottom, middle, top sprites) turned to the arm's
/// facing, a wobble when the arm shortens, and the glove flying with its line when it fires.
class BoxingDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr int32_t STEP_NORMAL = 1;
  static constexpr int32_t STEP_ROCKET_PREPARE = 2;
  static constexpr int32_t STEP_ROCKET = 3;
  static constexpr std::array<float, 6> _reachTweenValue = {-0.1f, 0.08f, -0.06f, 0.04f, -0.02f, 0.0f};

  BoxingDisplayComponent() : GemstoneComponent("BoxingDisplayComponent") {}

  /// The middle sprite's height for a shown length of at least 1.
  static float MiddleHeight(float length, float topHeight, float bottomSize);
  /// The z angles of the scale node and the bottom node for a facing.
  static platform::Vector2 Angles(Const::Direction dir);

  void UpdateByLife(float length);
  float PlayTweenLife() const { return playTweenLife; }
  bool Wobbling() const { return playTween; }
  int32_t Step() const { return _step; }

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnInitDisplay();
  void OnLifeChange(int32_t life);
  void OnPreDestroy();
  void OnBoxingRocket(LinearDamage* damage);
  void Wobble(float deltaTime);

  platform::Ref<platform::SpriteRenderer> _topRenderer, _middleRenderer, _bottomRenderer, _bottom3Renderer;
  platform::Ref<platform::Transform> _scaleNode, _bottomNode;
  float _topHeight = 0.0f;
  float _bottomSize = 0.0f;
  platform::Vector3 _topLocalOffset;
  float playTweenLife = 0.0f;
  bool playTween = false;
  bool spinning_ = false;
  int32_t _reachTweenIndex = -1;
  float reachFrom_ = 0.0f;
  int32_t _step = STEP_NORMAL;
  float _speed = 21.0f;
  LinearDamage* _linearDamage = nullptr;  // owned by the glove's logic on the same piece
};

/// The crystal crusher's look: an ice bar along the arm that fills to the arm's length and drains cell by
/// cell as the arm retracts.
class CrystalCrusherItemDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr float kCell = 1.22f;
  static constexpr float kInset = 0.15f;

  CrystalCrusherItemDisplayComponent() : GemstoneComponent("CrystalCrusherItemDisplayComponent") {}

  /// The fill for `cells` cells of ice of a sprite `spriteHeight` pixels high: (cells × 1.22 − 0.15) / (h / 100).
  static float Fill(float cells, float spriteHeight);
  float CurrentFill() const { return fill_; }
  float PlayTweenLife() const { return playTweenLife; }
  const std::string& IceSprite() const { return iceSprite_; }

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnInitDisplay();
  void OnLifeChange(int32_t life);
  void OnPreDestroy();
  void UpdateIceFill(float value);

  CrusherItem* crusher_ = nullptr;  // a sibling component of the same piece
  platform::Ref<platform::Transform> ice_;
  platform::Ref<platform::SpriteRenderer> iceRenderer_;
  platform::Vector3 icePosition_;
  platform::Vector2 axis_{0.0f, 1.0f};
  float spriteHeight_ = 100.0f;
  float playTweenLife = 0.0f;
  float fill_ = 0.0f;
  std::string iceSprite_;
};

/// The cola box's look: a charge when it breaks, then the bottle bursts along its axis.
class ColaBoxItemDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr float disposeFlySpeed = 21.0f;

  ColaBoxItemDisplayComponent() : GemstoneComponent("ColaBoxItemDisplayComponent") {}
  bool Horizontal() const;
  bool Burst() const { return burst_; }

  void OnAttach() override;
  void OnDetach() override;

 private:
  void OnLifeChange(int32_t life);
  void OnDispose();
  void DoBurst();

  bool burst_ = false;
};

/// The new cellar's four bottles, TL, TR, BR, BL, each given a colour life in order; a spent colour empties
/// its first bottle, and the others' liquid wobbles and settles over 2 s of game time.
class NewCellarItemDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr std::array<const char*, 4> kNodeOrder = {"TL", "TR", "BR", "BL"};
  static constexpr float kShakeTime = 2.0f;

  struct Bottle {
    platform::Ref<platform::SceneObject> node;
    platform::Ref<platform::SpriteRenderer> icon1;
    platform::Ref<platform::SpriteRenderer> icon2;
    Const::ColorType color = Const::ColorType::None;
  };

  NewCellarItemDisplayComponent() : GemstoneComponent("NewCellarItemDisplayComponent") {}

  /// "red", "green", "blue", "yellow", "purple" (pink); empty for other colours.
  static std::string ColorKey(Const::ColorType color);
  static const char* ColorEffect(Const::ColorType color);
  const std::vector<Bottle>& Nodes() const { return nodes; }
  float ShakeTimer() const { return shakeTimer; }

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

 private:
  void OnInitFinish();
  void OnColorLifeUpdate(Const::ColorType color);

  std::vector<Bottle> nodes;
  float shakeTimer = 0.0f;
  bool built_ = false;
};

/// Registers the machines' display components with the piece factory.
void RegisterMachineDisplayComponents();

}  // namespace Vantor
