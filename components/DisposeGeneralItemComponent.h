#pragma once

#include "assets/Const.h"
#include "board/GemstoneComponent.h"

namespace Vantor {

/// What a piece leaves behind when it is disposed: the coffee cup spills coffee covers (NineSquare, type 30)
/// over the free cells of the three-by-three square around it. It runs with or without views.
class DisposeGeneralItemComponent final : public GemstoneComponent {
 public:
  DisposeGeneralItemComponent() : GemstoneComponent("DisposeGeneralItemComponent") {}
  ~DisposeGeneralItemComponent() override;

  void OnAttach() override;
  void OnDetach() override;

  Const::ItemGeneralType GeneralType() const { return generalType; }
  void set_GeneralType(Const::ItemGeneralType value) { generalType = value; }
  Const::GemstoneType GeneralGemstoneType() const { return generalGemstoneType; }
  void set_GeneralGemstoneType(Const::GemstoneType value) { generalGemstoneType = value; }

  void OnDispose();

 private:
  Const::ItemGeneralType generalType = Const::ItemGeneralType::None;
  Const::GemstoneType generalGemstoneType = Const::GemstoneType::None;
  bool listening_ = false;
};

/// Makes "DisposeGeneralItemComponent" known to the entity assembly table (settings "GeneralType" by name or
/// number, "GeneralGemstoneType").
void RegisterDisposeGeneralItemComponent();

}  // namespace Vantor
