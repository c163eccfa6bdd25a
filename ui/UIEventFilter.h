#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/ui/EventHandlers.h"

namespace Vantor {

/// The pointer events a filter passes on, as bits of its type code.
enum class UIEventFilterType : int32_t {
  None = 0,
  Down = 1,
  Up = 2,
  Click = 4,
  BeginDrag = 8,
  Drag = 16,
  EndDrag = 32,
  All = 63,
};

/// A pointer filter on an interface object: it takes the pointer events that reach the object and passes
/// those named in `passType` on to the nearest parent that takes that kind; the others stop here. A button in
/// a scrolling list, say, keeps its clicks and hands its drags to the list.
class UIEventFilter : public platform::Component,
                      public platform::IPointerDownHandler,
                      public platform::IPointerUpHandler,
                      public platform::IPointerClickHandler,
                      public platform::IBeginDragHandler,
                      public platform::IDragHandler,
                      public platform::IEndDragHandler {
 public:
  static void Register();
  void Serialize(platform::FieldSet& fields) override;

  /// The kinds passed on (bits of UIEventFilterType).
  int32_t passType = static_cast<int32_t>(UIEventFilterType::None);

  bool Passes(UIEventFilterType type) const { return (passType & static_cast<int32_t>(type)) != 0; }

  void OnPointerDown(platform::PointerEventData& e) override;
  void OnPointerUp(platform::PointerEventData& e) override;
  void OnPointerClick(platform::PointerEventData& e) override;
  void OnBeginDrag(platform::PointerEventData& e) override;
  void OnDrag(platform::PointerEventData& e) override;
  void OnEndDrag(platform::PointerEventData& e) override;
};

}  // namespace Vantor
