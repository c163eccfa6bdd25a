/*
 * Turns a swapped pair into a combination by testing for a light sphere first, then a plane, a
 * bomb and last two rockets, so the first type found decides which piece is used. The result is
 * written onto the pieces themselves, the partner is removed or hidden where the combination needs
 * it, and the pair is then published. The manager keeps nothing between calls.
 */
#include "play/ComboManager.h"

#include <string>

#include "assets/EventMsg.h"
#include "board/CellGridManager.h"
#include "board/Gemstone.h"
#include "platform/framework/Messenger.h"
#include "play/ComboItemGroup.h"

namespace Vantor {

using GT = Const::GemstoneType;
using CT = Const::ComboType;

namespace {

bool Is(const Gemstone* piece, GT type) { return piece != nullptr && piece->gemstoneType() == type; }

void SetBoth(Gemstone* a, Gemstone* b, CT type) {
  a->set_comboType(type);
  b->set_comboType(type);
}

// A light sphere with its partner: the sphere is used and the other leaves the board's registry at once.
void LightSpherePair(Gemstone* toItem, Gemstone* fromItem, Gemstone*& useItem) {
  // With two spheres toItem is the one used and fromItem is the one removed.
  Gemstone* sphere = ComboManager::IsLightSphere(toItem) ? toItem : fromItem;
  Gemstone* other = sphere == toItem ? fromItem : toItem;
  useItem = sphere;
  CT type = CT::None;
  if (Is(other, GT::Rocket))
    type = CT::LightSphereRocket;
  else if (Is(other, GT::Bomb))
    type = CT::LightSphereBomb;
  else if (ComboManager::IsLightSphere(other))
    type = CT::BallBall;
  else if (Is(other, GT::Plane))
    type = CT::LightSpherePlane;
  // A partner of any other type ends here: useItem already names the sphere, but neither piece
  // gets a combination type and the partner is not removed.
  if (type == CT::None) return;
  sphere->set_comboType(type);
  const int32_t c = sphere->ColumnIndex(), r = sphere->RowIndex();
  // The sphere must be in the grid at its own indices before the partner goes. If it is not there
  // yet, it is set first and the partner is then removed by its cell instead of by its pointer.
  if (CellGridManager::gridContainsOwner(sphere, c, r)) {
    CellGridManager::RemoverGemstone(other);
  } else {
    CellGridManager::SetGemstone(c, r, sphere);
    CellGridManager::RemoverGemstone(other->ColumnIndex(), other->RowIndex(), true);
  }
  // The partner is still written to after its removal from the grid, so that removal must leave
  // the object alive.
  other->set_comboType(type);
  other->HideGemstoneObjActive();
}

}  // namespace

void ComboManager::Explode(Gemstone* toItem, Gemstone* fromItem, Gemstone*& useItem) {
  if (toItem == nullptr || fromItem == nullptr) return;
  // Made before any branch runs, so the id and stored weight come from both pieces as they were
  // swapped, before a sphere removes its partner.
  const ComboItemGroupPtr group = ComboItemGroup::createGroup(toItem, fromItem);
  // The order of the tests matters: a sphere with a plane is settled here and never reaches the
  // plane branch, and a bomb with a rocket is settled as a bomb.
  if (IsLightSphere(toItem) || IsLightSphere(fromItem)) {
    LightSpherePair(toItem, fromItem, useItem);
  } else if (Is(toItem, GT::Plane) || Is(fromItem, GT::Plane)) {
    // Both stay on the board and in sight: the plane carries the other or spawns more planes.
    Gemstone* plane = Is(toItem, GT::Plane) ? toItem : fromItem;
    Gemstone* other = plane == toItem ? fromItem : toItem;
    // Set before the partner's type is known, so the plane is used even when no combination type
    // follows.
    useItem = plane;
    if (Is(other, GT::Rocket))
      SetBoth(plane, other, CT::PlaneRocket);
    else if (Is(other, GT::Bomb))
      SetBoth(plane, other, CT::BombPlane);
    else if (Is(other, GT::Plane))
      SetBoth(plane, other, CT::PlanePlane);
  } else if (Is(toItem, GT::Bomb) || Is(fromItem, GT::Bomb)) {
    // The used bomb aims at the partner's cell.
    toItem->set_targetPosIndex({static_cast<float>(fromItem->ColumnIndex()), static_cast<float>(fromItem->RowIndex())});
    fromItem->set_targetPosIndex({0.0f, 0.0f});
    Gemstone* bomb = Is(toItem, GT::Bomb) ? toItem : fromItem;
    Gemstone* other = bomb == toItem ? fromItem : toItem;
    useItem = bomb;
    if (Is(other, GT::Rocket)) {
      SetBoth(bomb, other, CT::BombRocket);
    } else if (Is(other, GT::Bomb)) {
      SetBoth(bomb, other, CT::BombBomb);
      // Only a second bomb is hidden; a rocket partner stays in sight.
      other->HideGemstoneObjActive();
    }
  } else if (Is(toItem, GT::Rocket) && Is(fromItem, GT::Rocket)) {
    // Only two rockets make the cross; a rocket beside any other special item makes no combination.
    SetBoth(toItem, fromItem, CT::RocketRocket);
    // useItem is not touched here, so the piece the caller passed in stays the one used.
    fromItem->HideGemstoneObjActive();
  }
  // Reached from every branch, also when no combination type was set; only a null piece, which
  // returns at the top, sends no message.
  platform::Messenger::Default().Publish(std::string(EventMsg::CombomItemTrigger), group);
}

bool ComboManager::IsLightSphere(const Gemstone* gemstone) {
  return Is(gemstone, GT::LightSphere) || Is(gemstone, GT::SuperLightSphere);
}

bool ComboManager::IsCombo(const Gemstone* to, const Gemstone* from) {
  return to != nullptr && from != nullptr && to->isItem() && from->isItem();
}

bool ComboManager::IsCombo(const Gemstone*, const Gemstone*, Const::ComboType) { return false; }

bool ComboManager::IsAnyCombo(const Gemstone* to, const Gemstone* from) {
  return to != nullptr && from != nullptr && to->isItem() && from->isItem();
}

}  // namespace Vantor
