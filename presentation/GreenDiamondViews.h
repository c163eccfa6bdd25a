#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "board/GemSpecialFlyState.h"
#include "board/GemstoneComponent.h"
#include "components/GreenDiamondItem.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"

namespace Vantor {

/// A row of light nodes on the diamond: the view asks it for a number of nodes and then for each node. The
/// interface's list areas can stand behind it; until then ChildNodeArea shows the children of one node.
class ILightNodeArea {
 public:
  virtual ~ILightNodeArea() = default;
  virtual void RefreshLayout(int32_t count) = 0;
  virtual int32_t ItemCount() const = 0;
  virtual platform::Transform* GetItem(int32_t index) const = 0;
};

/// The first `count` children of a node shown in place, the rest hidden.
class ChildNodeArea final : public ILightNodeArea {
 public:
  explicit ChildNodeArea(platform::Transform* root) : root_(root) {}
  void RefreshLayout(int32_t count) override;
  int32_t ItemCount() const override { return count_; }
  platform::Transform* GetItem(int32_t index) const override;

 private:
  platform::Ref<platform::Transform> root_;
  int32_t count_ = 0;
};

/// The battery's view: turned upright for vertical tiles; its flight into the diamond's counter.
class BatteryDisplayComponent final : public GemstoneComponent {
 public:
  static constexpr float kTurnDelay = 0.04f, kTurnTime = 0.16f, kMoveDelay = 1.0f, kMoveTime = 0.2f;

  BatteryDisplayComponent() : GemstoneComponent("BatteryDisplayComponent") {}
  void OnAttach() override;
  void OnDetach() override;
  bool IsVertical() const { return isVertical; }
  /// The turn towards the target: counter-clockwise from the battery's axis (up when vertical, left when
  /// horizontal) to the direction of the target, 0 to 360 degrees.
  static float FlyAngle(bool vertical, platform::Vector3 from, platform::Vector3 to);
  static void Register();

 private:
  void OnInitFinish();
  void OnFly();
  void Fly(const FlyParam& param);

  platform::Ref<platform::SpriteRenderer> _image;
  platform::Ref<platform::Transform> _animation;
  platform::Ref<platform::Transform> _tuowei;
  bool isVertical = false;
};

/// The diamond's view: the counter, one light node per battery around it, the glow of each battery that
/// arrives and the flight of the broken diamond to its target counter.
class GreenDiamondDisplayComponent final : public GreenDiamondFlyTargetBase {
 public:
  struct Layout {
    int32_t bottom = 0, left = 0, right = 0;
  };
  enum class Area { Right, Bottom, Left };
  struct Node {
    Area area = Area::Right;
    int32_t index = 0;
  };
  static constexpr float kGlowTime = 1.5f, kDisposeDelay = 1.0f, kFlyDelay = 1.5f, kFlyTime = 0.2f;

  GreenDiamondDisplayComponent() : GreenDiamondFlyTargetBase("GreenDiamondDisplayComponent") {}
  ~GreenDiamondDisplayComponent() override;
  void OnAttach() override;
  void OnDetach() override;
  platform::Transform* GetFlyTarget() const override;

  /// Light nodes for n batteries (none for one or none).
  static Layout LightLayout(int32_t n);
  /// The node lit by the c-th battery with R nodes on the right and B at the bottom.
  static Node LightNodeFor(int32_t c, int32_t right, int32_t bottom);
  /// "<sprite=d>" for every decimal digit d of the number.
  static std::string CounterText(int32_t number);
  /// Replaces the list areas (the interface's list areas, tests).
  void SetAreas(std::unique_ptr<ILightNodeArea> bottom, std::unique_ptr<ILightNodeArea> left,
                std::unique_ptr<ILightNodeArea> right);
  ILightNodeArea* AreaOf(Area area) const;
  static void Register();

 private:
  void FindNodes();
  void OnCollectInit();
  void OnCollectUpdate();
  void OnDispose();
  void SetCounter(int32_t missing);

  GreenDiamondItemComponent* _itemComponent = nullptr;
  platform::Ref<platform::Transform> _collectNum, _flyGo, _content, _animation;
  std::unique_ptr<ILightNodeArea> _listAreaB, _listAreaL, _listAreaR;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool found_ = false;
};

}  // namespace Vantor
