/*
 * Hands a special item and its swap partner to the combination rules, but only when neither is in
 * use.
 */
#include "play/ItemManager.h"

#include "board/CellGridManager.h"
#include "board/Gemstone.h"

namespace Vantor {

Gemstone* ItemManager::useItem(Gemstone* item) {
  if (item == nullptr || !item->isItem()) return item;
  Gemstone* partner = item->swapGemstone();
  if (partner == nullptr || !partner->isItem() || item->isUseing() || partner->isUseing()) return item;
  // Starts as the item itself, which stays the answer if Explode leaves it alone.
  Gemstone* used = item;
  comboManager.Explode(item, partner, used);
  return used;
}

bool ItemManager::notFindLightSphereTarget() const {
  return CellGridManager::GetNormalGemstones(false, false, false).empty();
}

}  // namespace Vantor
