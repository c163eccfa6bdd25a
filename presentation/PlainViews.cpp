#include "presentation/PlainViews.h"

#include <typeinfo>

#include "assets/Const.h"
#include "assets/Global.h"
#include "board/Gemstone.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "platform/core/Listener.h"
#include "platform/core/Ref.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/ViewAssets.h"

namespace Vantor {
namespace {

using GT = Const::GemstoneType;

// The touch collider of a shown piece sits just in front of its view.
constexpr float kPlainSortOrder = 1.0f;
constexpr const char* kUnbuilt = "UnbuiltItem";
constexpr int32_t kPlaneTile = 10;
constexpr int32_t kGoldPlaneTile = 1033;

bool& isEnabled() {
  static bool on = false;
  return on;
}

// A normal gem's own view (its break and its flight to the target counter) does not exist yet: while its
// view is the plain one, it leaves the board's picture when it breaks instead of standing there until the
// piece is killed.
void HideOnBreak(Gemstone& piece) {
  IDisplayModel* view = piece.DisplayModel();
  if (!piece.isNormal() || view == nullptr || typeid(*view) != typeid(BaseDisplayModel)) return;
  const platform::Ref<Gemstone> ref(&piece);
  const platform::Listener<void()> hide(platform::ListenerKey(&piece, "PlainViews.HideOnBreak"), [ref] {
    if (Gemstone* broken = ref.get()) broken->HideGemstoneObjActive();
  });
  piece.Event().RemoveEventListener(GemstoneEventType::Dispose, hide);  // a pooled piece comes back here
  piece.Event().AddEventListener(GemstoneEventType::Dispose, hide);
}

void OnCreated(Gemstone* piece) {
  if (piece == nullptr || !piece->CreateDisplayModel()) return;
  PlainViews::Bind(*piece);
  HideOnBreak(*piece);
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
    case GT::Plane:
      if (piece.tiledId() == kPlaneTile) return {"FlyThief", "FlyThief"};
      if (piece.tiledId() == kGoldPlaneTile) return {"GoldFlyThief", "GoldFlyThief"};
      return {"PlatinumFlyThief", "PlatinumFlyThief"};
    case GT::Bomb: return {"BombItem", "BombSkeletonItem"};
    case GT::LightSphere: return {"LightSphereItem", "NewLightSphereItem01"};
    case GT::SuperLightSphere: return {"LightSphereItem", "NewLightSphereItem02"};
    case GT::None:
    case GT::Empty:
    case GT::Set: return {};  // a placeholder that takes its colour, and its view, once placed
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
