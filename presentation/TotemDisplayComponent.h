#pragma once

#include <cstdint>
#include <map>

#include "board/GemstoneComponent.h"
#include "platform/core/Listener.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"
#include "platform/scene/SceneObject.h"

namespace Vantor {

class TotemItem;

/// The totem's view: a copy of its arrow for every shot, flying with the logic's arrow and gone where that
/// one vanished; the content hidden when the totem breaks.
class TotemItemDisplayComponent final : public GemstoneComponent {
 public:
  static void Register();
  TotemItemDisplayComponent();
  ~TotemItemDisplayComponent() override;

  void OnAttach() override;
  void OnDetach() override;
  void OnUpdateFrame(float deltaTime) override;
  void OnShot(int32_t index);
  void OnArrowDisappear(int32_t index, platform::Rect last);
  /// The shown arrows by number.
  const std::map<int32_t, platform::Ref<platform::SceneObject>>& ShownArrows() const { return _arrowDict; }

 private:
  void Listen(bool on);
  void OnDispose();
  void OnHit();

  std::map<int32_t, platform::Ref<platform::SceneObject>> _arrowDict;
  platform::Ref<platform::SceneObject> arrow, content;
  TotemItem* _totemItemComponent = nullptr;
  bool listening_ = false;
  platform::Listener<void(int32_t)> shot_;
  platform::Listener<void(int32_t, platform::Rect)> disappear_;
  platform::Listener<void()> hit_, dispose_;
};

}  // namespace Vantor
