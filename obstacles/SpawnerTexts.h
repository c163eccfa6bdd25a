/*
 * Holds the names and texts the spawner code shares: keys for the factory and the manager makers,
 * view and template names, log formats, sort layers and sound or effect names. They are looked up
 * or compared as text, so a changed letter breaks the link without a compile error.
 */
#pragma once

#include <string_view>

namespace Vantor::SpawnerTexts {

// Class names of the piece factory's class table.
inline constexpr std::string_view BellBagItemModel = "BellBagItemModel";
inline constexpr std::string_view WizardHatItemModel = "WizardHatItemModel";
inline constexpr std::string_view SeedBoxItemModel = "SeedBoxItemModel";
inline constexpr std::string_view CandyJarItemModel = "CandyJarItemModel";
inline constexpr std::string_view ClawCraneItemModel = "ClawCraneItemModel";
// The doubled l is part of the registered key and differs from MailBoxItemMgr below, so the two
// spellings must stay as they are.
inline constexpr std::string_view MaillBoxItemModel = "MaillBoxItemModel";
inline constexpr std::string_view MailBoxItemMgr = "MailBoxItemMgr";
// Shares its name with the class that holds the reserved cells; the T:: prefix tells them apart in
// the code that uses both.
inline constexpr std::string_view SeedBoxGrassMgr = "SeedBoxGrassMgr";

// View class names and their templates.
inline constexpr std::string_view BellBagDisplayModel = "BellBagDisplayModel";
inline constexpr std::string_view WizardHatDisplayModel = "WizardHatDisplayModel";
inline constexpr std::string_view SeedBoxDisplayModel = "SeedBoxDisplayModel";
// The view that the seed box's definition names.
inline constexpr std::string_view JamJarDisplayModel = "JamJarDisplayModel";
inline constexpr std::string_view CandyJarDisplayModel = "CandyJarDisplayModel";
inline constexpr std::string_view ClawCraneDisplayModel = "ClawCraneDisplayModel";
inline constexpr std::string_view MailBoxDisplayModel = "MailBoxDisplayModel";
inline constexpr std::string_view BellBagItem = "BellBagItem";
inline constexpr std::string_view WizardHatItem = "WizardHatItem";
inline constexpr std::string_view JamJarItem = "JamJarItem";
inline constexpr std::string_view CandyJarItem = "CandyJarItem";
inline constexpr std::string_view ClawCraneItem = "ClawCraneItem";
inline constexpr std::string_view MailBoxItem = "MailBoxItem";

// Messenger channels.
inline constexpr std::string_view MailClose = "MailClose";

// Log lines.
inline constexpr std::string_view TrySpawnTrace = "{0}|{1} TrySpawnItem:{2}, current:{3}, leftCount:{4}";
// Filled with the source id, its flights after the landing and the room left, as in "12
// FinishSpawnItem, current:1, leftCount:4".
inline constexpr std::string_view FinishSpawnTrace = "{0} FinishSpawnItem, current:{1}, leftCount:{2}";
inline constexpr std::string_view TrySpawnLine = "TrySpawnItem:{0}, leftCount:{1}";
inline constexpr std::string_view ForcedRefill = "缺粉钻，强行补充";
// CleanData appends the number of cells still held directly behind this text.
inline constexpr std::string_view GrassStillReserved = "====解锁时出现问题======";
inline constexpr std::string_view BellReplaceLog = "BellBagItemModel.GeneraItem";

// Sort layers.
inline constexpr std::string_view GemTop = "GemTop";
// Bells and pink gems are put on this layer when they land; bells and grass balls fly on GemTop.
inline constexpr std::string_view GemStone = "GemStone";
// Landed grass balls go here, not on the layer of the bells and pink gems.
inline constexpr std::string_view GemBottom = "GemBottom";

// Sounds and effects of the kinds.
inline constexpr std::string_view LightningRay = "lightning_ray";
inline constexpr std::string_view MoveToCoins = "movetocoins1";
inline constexpr std::string_view HatTrail = "ef_jiesuantuowei_vfx02";
inline constexpr std::string_view SeedThrow = "tanchu";
inline constexpr std::string_view SeedHit = "zhangguojiang";
// Played by each seed box when the finish message reaches it, not on a hit.
inline constexpr std::string_view SeedLid = "gaizi";

}  // namespace Vantor::SpawnerTexts
