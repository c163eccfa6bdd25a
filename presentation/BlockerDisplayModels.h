#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Fwd.h"
#include "platform/tween/Sequence.h"
#include "presentation/BaseDisplayModel.h"

namespace Vantor {

/// The shared part of the single-cell blockers' views: the icon (template child "icon"), the sprite keys by
/// life and the key shown last, which tests and tools read.
class BlockerDisplayModel : public BaseDisplayModel {
 public:
  /// A running shake ends with the view: its completion would call back into it.
  ~BlockerDisplayModel() override { KillShake(); }
  /// The sprite key shown on the icon last; empty before any.
  const std::string& ShownSprite() const { return shownSprite_; }
  const std::vector<std::string>& Sprites() const { return sprites_; }
  /// Whether the icon's shake is still running.
  bool Shaking() const { return shake_ != nullptr; }

 protected:
  /// Finds the icon and loads nothing yet.
  void FindIcon(const char* path = "icon");
  /// Shows entry `index` of the sprite list on the icon (and on `extra`, when given); out of range: nothing.
  void ShowSprite(int32_t index, platform::SpriteRenderer* extra = nullptr);
  /// One shake of a node at a time: a shake asked for while one runs is dropped.
  void ShakeOnce(platform::Transform& node, float duration, int32_t times, float strength, float direction);
  void KillShake();
  /// The piece's local position, at z 0.
  platform::Vector3 PieceAt() const;
  /// A pooled break effect at the piece under the piece's parent.
  void PieceEffect(const std::string& name);
  /// A break effect through the break-effect creator (with its sound), at the piece at z -0.1.
  void CreatorEffect(const std::string& name);
  /// The break effect's template copied directly (outside the pools) and put at the piece; null without one.
  platform::SceneObject* DirectEffect(const std::string& name);
  static void Sound(const char* clip);

  platform::Ref<platform::SpriteRenderer> icon_;
  std::vector<std::string> sprites_;
  std::string shownSprite_;
  platform::SequencePtr shake_;
};

/// The apple basin: two apples, then one; a shake at a time; a squash when the piece lands.
class BellDisplayModel final : public BlockerDisplayModel {
 public:
  ~BellDisplayModel() override {
    if (platform::SequencePtr running = std::move(squash_)) running->Kill(false);
  }
  void DoInit() override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
  void OnReachTween();
  /// "BellItemBrokeEffect0" followed by the life's digits.
  static std::string BreakEffectFor(int32_t life);
  const std::string& LastEffect() const { return lastEffect_; }

 private:
  platform::Ref<platform::SpriteRenderer> shadow_;
  platform::SequencePtr squash_;
  std::string lastEffect_;
};

class BiscuitDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The wooden box and the balloon.
class BoxDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The colour box: the sheet sprite of its colour and life, and break effects in its colour's scheme.
class ColorBoxDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
  /// The number in the sprite's name: the tile's units + 70 + 10 x life (a 3-life green box: 102, 92, 82).
  static int32_t SpriteNumber(int32_t tileId, int32_t life);
  /// The replace scheme of the tile's colour: 1 -> 1, 2 -> 2, 3 -> 4, 4 -> 5, 5 -> 3, else 0 (logged).
  static int32_t ColorScheme(int32_t tileId);
};

class CrystalVaseDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

class EggDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

class FlowerPotDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
};

class GiftChestDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The soap duck: duck states 1 up to its starting life, one step on per life lost.
class JadeiteDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  /// The entry shown at a life: count - life (4 lives: entries 0, 1, 2, 3 show states 1, 2, 3, 4).
  static int32_t EntryFor(int32_t count, int32_t life) { return count - life; }
};

class MelsonDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
};

/// The package: its bow tie on or off.
class PackageDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnLifeChange(int32_t life);
  void OnStateChange(bool on);
  /// The look shown last (on or off).
  bool ShowsOn() const { return showsOn_; }

 private:
  bool showsOn_ = true;
};

class ScallopDisplayModel final : public BlockerDisplayModel {
 public:
  void DoInit() override;
  void OnDispose() override;
  void OnLifeChange(int32_t life);
  /// "oysterhit" + (3 - life) + "Ani".
  static std::string HitStateFor(int32_t life);
};

/// Registers every blocker view (and the snail) with the obstacle kinds, and the setter of a view's break
/// effect. Idempotent.
void RegisterBlockerViews();

}  // namespace Vantor
