#include "presentation/PlainViews.h"

#include "assets/Const.h"
#include "assets/Global.h"
#include "board/Gemstone.h"
#include "board/GemstoneModelFactory.h"
#include "presentation/ViewAssets.h"

namespace Vantor {
namespace {

using GT = Const::GemstoneType;

// The touch collider of a shown piece sits just in front of its view.
constexpr float kPlainSortOrder = 1.0f;
constexpr const char* kUnbuilt = "UnbuiltItem";

bool& isEnabled() {
  static bool on = false;
  return on;
}

void OnCreated(Gemstone* piece) {
  if (piece != nullptr && piece->CreateDisplayModel()) PlainViews::Bind(*piece);
}

}  // namespace

PlainViewTemplate PlainViews::TemplateFor(const Gemstone& piece) {
  switch (piece.gemstoneType()) {
    case GT::Blue: return {"shield", "shield"};
    case GT::Green: return {"leaf", "leaf"};
    case GT::Red: return {"book", "book"};
    case GT::Yellow: return {"crown", "crown"};
    case GT::Pink: return {"gem", "gem"};
    case GT::Rocket:
      return piece.tiledId() == static_cast<int32_t>(Const::TiledId::RocketH)
                 ? PlainViewTemplate{"RocketItem-horizontal", "RocketItem-horizontal"}
                 : PlainViewTemplate{"RocketItem-vertical", "RocketItem-vertical"};
    case GT::Plane: return {"FlyThief", "FlyThief"};
    case GT::Bomb: return {"BombItem", "BombSkeletonItem"};
    case GT::LightSphere: return {"LightSphereItem", "NewLightSphereItem01"};
    case GT::None:
    case GT::Empty: return {};
    default: break;
  }
  if (static_cast<int32_t>(piece.gemstoneType()) < 0) return {};  // fill and marker tiles have no type
  return {kUnbuilt, kUnbuilt};
}

bool PlainViews::Bind(Gemstone& piece) {
  if (!Global::ShowGemDisplay || piece.DisplayModel() != nullptr) return false;
  const PlainViewTemplate chosen = TemplateFor(piece);
  if (chosen.node.empty()) return false;
  piece.initDisplay(chosen.node, ViewAssets::PieceTemplateKey(chosen.templateName), kPlainSortOrder);
  return piece.DisplayModel() != nullptr;
}

void PlainViews::Enable(bool on) {
  if (on == isEnabled()) return;
  isEnabled() = on;
  if (on) {
    GemstoneModelFactory::OnGemstoneCreated.Add(&OnCreated);
  } else {
    GemstoneModelFactory::OnGemstoneCreated.Remove(&OnCreated);
  }
}

bool PlainViews::enabled() { return isEnabled(); }

}  // namespace Vantor
