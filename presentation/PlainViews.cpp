/*
 * Gives gemstone pieces a view as the factory announces them. While the switch is on, the
 * factory's creation event reaches OnCreated, which first binds a plain view chosen by type and
 * tile, then swaps it for the view class of the piece's kind if there is one. The second step
 * depends on the first, because it takes over the view object the plain view put in place. One
 * process-wide flag records whether the listener is registered.
 */
#include "presentation/PlainViews.h"

#include <typeinfo>

#include "assets/Const.h"
#include "assets/Global.h"
#include "board/Gemstone.h"
#include "board/GemstoneEntity.h"
#include "board/GemstoneEventType.h"
#include "board/GemstoneModelFactory.h"
#include "platform/scene/SceneObject.h"
#include "play/ItemModel.h"
#include "presentation/BaseDisplayModel.h"
#include "presentation/BombDisplayModel.h"
#include "presentation/LightSphereDisplayModel.h"
#include "presentation/NormalGemDisplayModel.h"
#include "presentation/PlaneDisplayModel.h"
#include "presentation/RocketDisplayModel.h"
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

// The kinds whose own view is built: a piece that came with the plain view gets its kind's view instead,
// bound to the view object the plain one already put under the seat.
std::unique_ptr<BaseDisplayModel> KindView(const Gemstone& piece) {
  // Being normal is not enough: the piece must also be an ItemModel to get this view, otherwise it
  // is left to the type checks below.
  if (piece.isNormal() && dynamic_cast<const ItemModel*>(&piece) != nullptr)
    return std::make_unique<NormalGemDisplayModel>();
  if (piece.gemstoneType() == GT::Rocket) return std::make_unique<RocketDisplayModel>();
  if (piece.gemstoneType() == GT::Bomb) return std::make_unique<BombSkeletonDisplayModel>();
  if (piece.gemstoneType() == GT::Plane) return std::make_unique<FlyThiefDisplayModel>();
  if (piece.gemstoneType() == GT::LightSphere || piece.gemstoneType() == GT::SuperLightSphere)
    return std::make_unique<LightSphereDisplayModel>();
  return nullptr;
}

void OnCreated(Gemstone* piece) {
  if (piece == nullptr || !piece->CreateDisplayModel()) return;
  // Bind's result can be ignored: it is also false for a piece that already has a view, and
  // BindKindView checks for itself what that view is.
  PlainViews::Bind(*piece);
  PlainViews::BindKindView(*piece);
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
      // Any plane tile other than 10 and 1033 ends here, so a further plane look needs its own
      // test above this return.
      return {"PlatinumFlyThief", "PlatinumFlyThief"};
    case GT::Bomb: return {"BombItem", "BombSkeletonItem"};
    case GT::LightSphere: return {"LightSphereItem", "NewLightSphereItem01"};
    case GT::SuperLightSphere: return {"LightSphereItem", "NewLightSphereItem02"};
    case GT::None:
    case GT::Empty:
    case GT::Set: return {};  // a placeholder that takes its colour, and its view, once placed
    default: break;
  }
  // Reached only by types the switch does not name. Negative ones must leave before the last
  // return, which would show them as UnbuiltItem.
  if (static_cast<int32_t>(piece.gemstoneType()) < 0) return {};  // fill and marker tiles have no type
  return {kUnbuilt, kUnbuilt};
}

bool PlainViews::Bind(Gemstone& piece) {
  if (!Global::ShowGemDisplay || piece.DisplayModel() != nullptr) return false;
  // A component-built piece that copied its kind's view template shows that one.
  if (const auto* entity = dynamic_cast<const GemstoneEntity*>(&piece); entity != nullptr && entity->gemstoneObj())
    return false;
  const PlainViewTemplate chosen = TemplateFor(piece);
  if (chosen.node.empty()) return false;
  piece.initDisplay(chosen.node, ViewAssets::PieceTemplateKey(chosen.templateName), kPlainSortOrder);
  return piece.DisplayModel() != nullptr;
}

bool PlainViews::BindKindView(Gemstone& piece) {
  IDisplayModel* plain = piece.DisplayModel();
  // The exact type is compared because the kind views derive from BaseDisplayModel too: a
  // dynamic_cast would accept them and replace a view that is already the right one. A second call
  // therefore changes nothing.
  if (plain == nullptr || typeid(*plain) != typeid(BaseDisplayModel)) return false;
  platform::SceneObject* shown = plain->getGemstoneObj();
  std::unique_ptr<BaseDisplayModel> own = KindView(piece);
  if (own == nullptr || shown == nullptr) return false;
  // The name is copied while the plain view is still the piece's view, and `view` is taken before
  // the move, after which `own` can no longer be used to reach the new view for Init.
  const std::string name = shown->name();
  BaseDisplayModel* view = own.get();
  piece.set_DisplayModel(std::move(own));
  view->Init(&piece, name, ViewAssets::PieceTemplateKey(name));
  return true;
}

void PlainViews::Enable(bool on) {
  // Without this test a repeated Enable(true) would register OnCreated twice. Pieces created
  // before the switch goes on are not visited.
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
