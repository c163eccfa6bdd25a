/*
 * Ties a component to one entity at a time; the pointers are set before OnAttach and cleared after
 * OnDetach, so both hooks can use entity().
 */
#include "board/GemstoneComponent.h"

#include "board/BoardTexts.h"
#include "board/GemstoneEntity.h"
#include "platform/core/Log.h"

namespace Vantor {

void GemstoneComponent::Attach(GemstoneEntity* entity) {
  if (parent != nullptr) {
    platform::Log::Error(BoardTexts::MustDetachBeforeAttach);
    return;
  }
  parent = entity;
  gemstoneEntity = entity;
  OnAttach();
}

void GemstoneComponent::Detach() {
  if (parent == nullptr) return;
  OnDetach();
  parent = nullptr;
  gemstoneEntity = nullptr;
}

}  // namespace Vantor
