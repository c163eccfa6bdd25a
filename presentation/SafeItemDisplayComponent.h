#pragma once

#include <cstdint>
#include <memory>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/Const.h"
#include "components/CollectTargetComponent.h"
#include "components/SafeItemManager.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/core/Vector.h"
#include "platform/scene/Transform.h"

namespace Vantor {

/// The safe's view (main cell only): a frame sized to the rectangle, a ring of two to four colour nodes with
/// the current colour on top, and a badge that shows how many gems the current colour still misses. It counts
/// the gems as they arrive on its own copy of the targets, turns the ring when a colour is complete and opens
/// when all are, then puts the safe into the Disposed state.
class SafeItemDisplayComponent final : public SafeFlyTargetBase {
 public:
  static constexpr float kRadius = 0.8f;
  static constexpr float kEffectWait = 0.4f;
  static constexpr float kOpenWait = 1.8f;
  static constexpr float kNumberChangeTime = 0.5f;
  static constexpr float kCollectPulse = 0.2f;

  struct Sprites {
    const char* badge = nullptr;
    const char* colored = nullptr;
    const char* gray = nullptr;
    const char* blurred = nullptr;
  };

  SafeItemDisplayComponent() : SafeFlyTargetBase("SafeItemDisplayComponent") {}
  ~SafeItemDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;

  platform::Transform* GetFlyTarget() const override;
  const CollectTarget* GetCurrentTarget() const;
  const CollectTarget* GetTargetByIndex(int32_t index) const;
  void SetNodeColorBlur();

  /// The places of n nodes on a ring of radius r, the first on top, the others clockwise; empty, with the
  /// log line, for n <= 0 or n > 4.
  static std::vector<platform::Vector3> NodePositions(float radius, int32_t n);
  /// "rotate" followed by 360 / n rounded down.
  static std::string RotateKey(int32_t n);
  /// The office-gate sprites of a gem type; all null for orange and the other types.
  static Sprites SpritesOf(Const::GemstoneType type);
  /// The colour finish effect loader of a gem type; null for the types without one.
  static const char* FinishEffectOf(Const::GemstoneType type);

  // ---- what the view shows, for tests ----
  const std::vector<CollectTarget>& CopiedTargets() const { return collectTargetList; }
  const std::string& AnimationRotateKey() const { return animationRotateKey; }
  float NumberChangeTime() const { return numberChangeTime; }
  bool CollectAnimationFlag() const { return collectAnimationFlag; }
  /// How many times the "collect" trigger, and the turning trigger, were set.
  int32_t CollectPulses() const { return collectPulses_; }
  int32_t Turns() const { return turns_; }
  bool Finishing() const { return finishing_; }
  std::string NumberText() const { return numberText_; }

  static void Register();

 private:
  void FindNodes();
  void Size();
  void OnSizeChange();
  void OnBoardInit();
  void OnCollectGemstone(int32_t type, int32_t count);
  void Arrange(float radius, int32_t n);
  void RefreshNumber();
  void RefreshBadgeColor();
  void RefreshNodeColors();
  void SetNumber(const std::string& text);
  void HideFirstColorNode();
  void Finish(Const::GemstoneType type);
  void Later(float seconds, std::function<void()> work);
  void SetTrigger(const std::string& name);
  void PlayEffect(std::string_view loaderKey);

  GemstoneEntity* entity_ = nullptr;
  CollectTargetComponent* collectTargetComponent = nullptr;
  std::vector<CollectTarget> collectTargetList;
  std::vector<platform::Ref<platform::Transform>> nodeList;
  std::vector<platform::Ref<platform::SpriteRenderer>> nodeColorSpriteList;
  std::vector<platform::Ref<platform::SpriteRenderer>> nodeGraySpriteList;
  std::string animationRotateKey;
  float numberChangeTime = -1.0f;
  bool collectAnimationFlag = false;

  platform::Ref<platform::SpriteRenderer> bg_, frame_, numberBg_;
  platform::Ref<platform::Transform> content_, number_, numberChange_;
  platform::Ref<platform::Animator> animator_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  std::string numberText_;
  int32_t collectPulses_ = 0;
  int32_t turns_ = 0;
  bool finishing_ = false;
  bool found_ = false;
};

}  // namespace Vantor
