#pragma once

// The names the views ask the content for (templates, nodes, clips, effects, sounds, layers) and their log
// texts. The content under content/ carries every one of them; a test checks that it does.

#include <string_view>

namespace Vantor::PresentationTexts {

// ---- log texts ----
inline constexpr std::string_view NotCurrentResource = "not current resource ,resouce name is ";
inline constexpr std::string_view AutoDestroyEffectFailed = "Auto destroy effect failed:";
inline constexpr std::string_view EffectInstanceMissing = "effect instance pool: no template at ";

// ---- persistent objects ----
inline constexpr std::string_view EffectsPoolName = "EffectsPool";
inline constexpr std::string_view EffectInstancePoolName = "EffectInstancePool";

// ---- nodes of the piece and view templates ----
inline constexpr std::string_view SeatNode = "item";
inline constexpr std::string_view IconNode = "icon";
inline constexpr std::string_view LightningNode = "Lightning";
inline constexpr std::string_view TouchColliderNode = "touchCollider";
/// The owner key of a view's cached sprites, with the piece's instance id.
inline constexpr std::string_view SpriteAssetKey = "Stone_{0}";

// ---- clips of the piece template ----
inline constexpr std::string_view HintNone = "hintNone";
inline constexpr std::string_view HintUp = "hintUp";
inline constexpr std::string_view HintDown = "hintDown";
inline constexpr std::string_view HintLift = "hintLift";
inline constexpr std::string_view HintRight = "hintRight";
inline constexpr std::string_view BlockUp = "effect_gem_1_up";
inline constexpr std::string_view BlockDown = "effect_gem_1_down";
inline constexpr std::string_view BlockLeft = "effect_gem_1_left";
inline constexpr std::string_view BlockRight = "effect_gem_1_right";
inline constexpr std::string_view TapVibrate = "effect_gem_1_vibrate";
inline constexpr std::string_view DropRebound = "DropRebound";
inline constexpr std::string_view LightSphereCombAni = "lightSphereCombAni";

// ---- effects ----
inline constexpr std::string_view EnterEffect = "ef_ruchang_vfx01";
inline constexpr std::string_view LightSphereHitEffect = "zhuzi_sandian";
inline constexpr std::string_view SpawnerNewStoneEffect = "ef_jiesuantuowei_vfx02";
inline constexpr std::string_view LightSphereBreakEffect = "guagnqiu_zhubao";
inline constexpr std::string_view BoxBreakEffectPart = "BoxItemBrokeEffect";
inline constexpr std::string_view LightSphereExplodeEffect = "guagnqiu_bao";
inline constexpr std::string_view BombBlastEffect = "BombItemBroke_5x5";
inline constexpr std::string_view PlaneTakeOffEffect = "luoxuan_shizi";
inline constexpr std::string_view PlaneArrivalEffect = "luoxuan_zhuangji";
inline constexpr std::string_view CoffeeSpillEffect = "ef_coffee_vfx01";
inline constexpr std::string_view CoffeeCupBreakEffect = "CoffeeCupBrokeEffect";
inline constexpr std::string_view BatteryArrivalEffect = "BatteryItem_boom";
inline constexpr std::string_view GreenDiamondDisposeEffect = "StoneTreasureItem_dispose";
// The new safe's badge pulse: an effect loader of its view, by its key.
inline constexpr std::string_view SafeNumberBgLoader = "EffectLoader_numberBg";

// ---- sounds ----
inline constexpr std::string_view WoodBoxBroken = "woodboxbroken";

// ---- sorting layers ----
inline constexpr std::string_view OutPropsLayer = "OutProps";
inline constexpr std::string_view GemStoneLayer = "GemStone";
inline constexpr std::string_view InPropsLayer = "InProps";

// ---- material properties ----
inline constexpr std::string_view ColorProperty = "_Color";

}  // namespace Vantor::PresentationTexts
