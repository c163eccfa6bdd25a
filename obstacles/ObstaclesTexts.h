/*
 * Collects the strings by which the obstacle kinds, their views, templates, effects and sounds are
 * found, plus a few log texts. The constants view string literals, so they live for the whole
 * program and need no allocation until a caller builds a std::string. Both sides of a lookup must
 * use the same text: a changed letter still compiles, but the lookup then misses. The package
 * shows the path: its model name registers the piece, its view name goes to ObstacleViews::Make,
 * and its template name becomes part of a prefab path.
 */
#pragma once

#include <string_view>

namespace Vantor::ObstaclesTexts {

// Class names of the piece factory's class table.
inline constexpr std::string_view BellItemModel = "BellItemModel";
// RegisterObstacles uses these as keys. The constants share their names with the model classes in
// the enclosing namespace, so code reaches them through a qualifier such as T::; a using-directive
// for this namespace would make the bare names ambiguous.
inline constexpr std::string_view BiscuitItemModel = "BiscuitItemModel";
inline constexpr std::string_view BoxItemModel = "BoxItemModel";
inline constexpr std::string_view CoinItemModel = "CoinItemModel";
inline constexpr std::string_view ColorBoxItemModel = "ColorBoxItemModel";
inline constexpr std::string_view CrystalVaseItemModel = "CrystalVaseItemModel";
inline constexpr std::string_view EggItemModel = "EggItemModel";
inline constexpr std::string_view FlowerPotItemModel = "FlowerPotItemModel";
inline constexpr std::string_view GiftChestItemModel = "GiftChestItemModel";
inline constexpr std::string_view JadeiteItemModel = "JadeiteItemModel";
inline constexpr std::string_view MelsonItemModel = "MelsonItemModel";
inline constexpr std::string_view ScallopItemModel = "ScallopItemModel";
inline constexpr std::string_view WennieItemModel = "WennieItemModel";
inline constexpr std::string_view PackageItemModel = "PackageItemModel";
inline constexpr std::string_view ShrewmouseItemModel = "ShrewmouseItemModel";
// Names a manager, not a piece, and is registered with SpecialItemMgrMakers. The spelling "Packge"
// is part of the key and matches the class name, while the piece itself is spelled "Package".
inline constexpr std::string_view PackgeItemMgr = "PackgeItemMgr";
inline constexpr std::string_view ChainItemModel = "ChainItemModel";
inline constexpr std::string_view GlassItemModel = "GlassItemModel";
// Registered with a maker of its own that hands over the cell before init, as GrassItemModel is;
// the plain template form would skip that step.
inline constexpr std::string_view LeafItemModel = "LeafItemModel";
inline constexpr std::string_view IcecreamItemModel = "IcecreamItemModel";
inline constexpr std::string_view SoilItemModel = "SoilItemModel";
inline constexpr std::string_view SunnyDollHolderItemModel = "SunnyDollHolderItemModel";
inline constexpr std::string_view GrassItemModel = "GrassItemModel";
inline constexpr std::string_view PurpleGrassItemModel = "PurpleGrassItemModel";
inline constexpr std::string_view JellyItemModel = "JellyItemModel";
// Also a manager key, although it stands among the item models; the piece factory gets no entry
// under it.
inline constexpr std::string_view JellyItemManager = "JellyItemManager";
inline constexpr std::string_view CellarItemModel = "CellarItemModel";
inline constexpr std::string_view SafedoorItemModel = "SafedoorItemModel";
inline constexpr std::string_view TallGrassItemModel = "TallGrassItemModel";
inline constexpr std::string_view PillowItemModel = "PillowItemModel";
inline constexpr std::string_view RusDollItemModel = "RusDollItemModel";
inline constexpr std::string_view ExplosiveBoxItemModel = "ExplosiveBoxItemModel";
inline constexpr std::string_view DropLampItemModel = "DropLampItemModel";

// View class names, as the views register them.
inline constexpr std::string_view BellDisplayModel = "BellDisplayModel";
// View names cannot be derived by swapping the suffix of a model name: CoinItemModel,
// WennieItemModel and PurpleGrassItemModel, for example, have no display counterpart in this list.
inline constexpr std::string_view BiscuitDisplayModel = "BiscuitDisplayModel";
inline constexpr std::string_view BoxDisplayModel = "BoxDisplayModel";
inline constexpr std::string_view ColorBoxDisplayModel = "ColorBoxDisplayModel";
inline constexpr std::string_view CrystalVaseDisplayModel = "CrystalVaseDisplayModel";
inline constexpr std::string_view EggDisplayModel = "EggDisplayModel";
inline constexpr std::string_view FlowerPotDisplayModel = "FlowerPotDisplayModel";
inline constexpr std::string_view GiftChestDisplayModel = "GiftChestDisplayModel";
inline constexpr std::string_view JadeiteDisplayModel = "JadeiteDisplayModel";
inline constexpr std::string_view MelsonDisplayModel = "MelsonDisplayModel";
inline constexpr std::string_view ScallopDisplayModel = "ScallopDisplayModel";
// PackageItemModel::init asks ObstacleViews for this name. If no maker is registered under it,
// Make returns null and the piece keeps the view it has.
inline constexpr std::string_view PackageDisplayModel = "PackageDisplayModel";
inline constexpr std::string_view SnailDisplayModel = "SnailDisplayModel";
inline constexpr std::string_view ChainDisplayModel = "ChainDisplayModel";
inline constexpr std::string_view GlassDisplayModel = "GlassDisplayModel";
inline constexpr std::string_view LeafDisplayModel = "LeafDisplayModel";
inline constexpr std::string_view IcecreamDisplayModel = "IcecreamDisplayModel";
inline constexpr std::string_view SoilDisplayModel = "SoilDisplayModel";
inline constexpr std::string_view SunnyDollHolderDisplayModel = "SunnyDollHolderDisplayModel";
inline constexpr std::string_view BlueBerryDisplayModel = "BlueBerryDisplayModel";
inline constexpr std::string_view GrassDisplayModel = "GrassDisplayModel";
inline constexpr std::string_view JellyDisplayModel = "JellyDisplayModel";
inline constexpr std::string_view CellarDisplayModel = "CellarDisplayModel";
inline constexpr std::string_view SafedoorDisplayModel = "SafedoorDisplayModel";
inline constexpr std::string_view JamMachineDisplayModel = "JamMachineDisplayModel";
// Spelled "Tail" where the item model has "Tall". The maker must be registered under exactly this
// text, so correcting one side alone would break the match.
inline constexpr std::string_view TailGrassDisplayModel = "TailGrassDisplayModel";
inline constexpr std::string_view PillowDisplayModel = "PillowDisplayModel";
inline constexpr std::string_view RusDollDisplayModel = "RusDollDisplayModel";
inline constexpr std::string_view ExplosiveBoxDisplayModel = "ExplosiveBoxDisplayModel";
inline constexpr std::string_view DropLampDisplayModel = "DropLampDisplayModel";

// Templates of the kinds' views.
inline constexpr std::string_view BellItem = "BellItem";
// Template names carry no folder or extension. The package, for one, passes the name to
// initDisplay and also builds the path from it, as NEW_GEM_URL + "PackageItem" + ".prefab", so the
// text must equal the prefab's file name.
inline constexpr std::string_view BiscuitItem = "BiscuitItem";
inline constexpr std::string_view BoxItem = "BoxItem";
inline constexpr std::string_view CoinItem = "CoinItem";
inline constexpr std::string_view ColorBoxItem = "ColorBoxItem";
inline constexpr std::string_view CrystalVaseItem = "CrystalVaseItem";
inline constexpr std::string_view EggItem = "EggItem";
inline constexpr std::string_view FlowerPotItem = "FlowerPotItem";
inline constexpr std::string_view GiftChestItem = "GiftChestItem";
inline constexpr std::string_view JadeiteItem = "JadeiteItem";
inline constexpr std::string_view MelsonItem = "MelsonItem";
inline constexpr std::string_view ScallopItem = "ScallopItem";
inline constexpr std::string_view WennieItem = "WennieItem";
inline constexpr std::string_view PackageItem = "PackageItem";
inline constexpr std::string_view SnailItem = "SnailItem";
inline constexpr std::string_view ChainItem = "ChainItem";
inline constexpr std::string_view GlassItem = "GlassItem";
// Has an extra "Static" that IcecreamItemModel lacks, so the template name cannot be computed from
// the model name.
inline constexpr std::string_view IcecreamStaticItem = "IcecreamStaticItem";
inline constexpr std::string_view SoilItem = "SoilItem";
// Has no "Item" suffix, and neither do Blueberry, JamMachine and ExplosiveBox; code that appends
// one would ask for another name.
inline constexpr std::string_view SunnyDollHolder = "SunnyDollHolder";
// Lower-case b here, upper-case B in BlueBerryDisplayModel. String comparison is case-sensitive,
// so the two spellings are not interchangeable.
inline constexpr std::string_view Blueberry = "Blueberry";
inline constexpr std::string_view PurpleGrassItem = "PurpleGrassItem";
inline constexpr std::string_view JellyItem = "JellyItem";
inline constexpr std::string_view CellarItem = "CellarItem";
inline constexpr std::string_view SafedoorItem = "SafedoorItem";
inline constexpr std::string_view JamMachine = "JamMachine";
inline constexpr std::string_view PillowItem = "PillowItem";
inline constexpr std::string_view RusDollItem = "RusDollItem";
inline constexpr std::string_view ExplosiveBox = "ExplosiveBox";
inline constexpr std::string_view DropLampItem = "DropLampItem";

// Break effects the kinds set on their views.
inline constexpr std::string_view CrystalVaseItemBrokeEffect0 = "CrystalVaseItemBrokeEffect0";
// ObstacleViews::SetBreakEffectKey takes a std::string, so the constant has to be converted first.
// With no setter installed the key is dropped.
inline constexpr std::string_view WennieItemBrokeEffect = "WennieItemBrokeEffect";

// Sounds.
inline constexpr std::string_view CoinCollectSound = "Gemstone/jinbishouji";
// Has no folder-like prefix, unlike the coin's sound, so a common prefix cannot be added for both.
inline constexpr std::string_view ShrewmouseCollectSound = "woniushouji";

// Log texts.
inline constexpr std::string_view WrongColor = "类型错误";
// Ends in a colon without a space, so a value appended to it follows directly.
inline constexpr std::string_view UnsupportColor = "Unsupport color:";
// A narrow literal holds encoded bytes, so size() does not count characters: the four characters
// of WrongColor take 12 bytes in UTF-8.
inline constexpr std::string_view LampNoHitStrategy = "DisposeByNeighbor缺少hitTargetStrategy!!!!";
inline constexpr std::string_view LampNoTarget = "找不到Dispose目标!!!";

}  // namespace Vantor::ObstaclesTexts
