#pragma once

// The texts of the special items: their view templates, the nodes of the rocket layouts and the sorting layer
// the travelling rockets are drawn in. Content and views refer to them, so a text is fixed for good.

#include <string_view>

namespace Vantor::SpecialsTexts {

// The board target table's two debugging logs.
inline constexpr std::string_view ActiveTargetCount = "Active Target Count:{0}";
inline constexpr std::string_view TargetInfoCell = "[{0},{1},{2}]  ";

// The rocket pieces' views, in the gem template folder.
inline constexpr std::string_view RocketItemHorizontal = "RocketItem-horizontal";
inline constexpr std::string_view RocketItemVertical = "RocketItem-vertical";
// The bomb's view and the template it is made from.
inline constexpr std::string_view BombItem = "BombItem";
inline constexpr std::string_view BombItemTemplate = "BombSkeletonItem";

// The folder of the rocket layouts' views, and one view per layout.
inline constexpr std::string_view RocketAnimationFolder = "Assets/ArtRes/Gem/Prefab/RocketAni/";
inline constexpr std::string_view TemplateExtension = ".prefab";
inline constexpr std::string_view RocketItemBombVAni = "RocketItemBombVAni";
inline constexpr std::string_view RocketItemBombHAni = "RocketItemBombHAni";
inline constexpr std::string_view RocketRocketBombAni = "RocketRocketBombAni";
inline constexpr std::string_view RocketBombBombAni = "RocketBombBombAni";

// The nodes of the layout views, one per travelling rocket.
inline constexpr std::string_view UpRocket = "UpRocket";
inline constexpr std::string_view DownRocket = "DownRocket";
inline constexpr std::string_view RightRocket = "rightRocket";
inline constexpr std::string_view LeftRocket = "leftRocket";
inline constexpr std::string_view MT_Rocket = "MT_Rocket";
inline constexpr std::string_view MB_Rocket = "MB_Rocket";
inline constexpr std::string_view MR_Rocket = "MR_Rocket";
inline constexpr std::string_view ML_Rocket = "ML_Rocket";
inline constexpr std::string_view LT_Rocket = "LT_Rocket";
inline constexpr std::string_view LB_Rocket = "LB_Rocket";
inline constexpr std::string_view TR_Rocket = "TR_Rocket";
inline constexpr std::string_view TL_Rocket = "TL_Rocket";
inline constexpr std::string_view RT_Rocket = "RT_Rocket";
inline constexpr std::string_view RB_Rocket = "RB_Rocket";
inline constexpr std::string_view BR_Rocket = "BR_Rocket";
inline constexpr std::string_view BL_Rocket = "BL_Rocket";

// Travelling rockets are drawn above the board's pieces.
inline constexpr std::string_view OutPropsLayer = "OutProps";

// The item-model class names the piece factory builds the rockets by.
inline constexpr std::string_view RocketHItemModel = "RocketHItemModel";
inline constexpr std::string_view RocketVItemModel = "RocketVItemModel";
inline constexpr std::string_view BombItemModel = "BombItemModel";

// The looping sound of a flying plane.
inline constexpr std::string_view FlyThiefSound = "Gemstone/feizeifly";
// The combination container's controller flies to pieces only.
inline constexpr std::string_view BezierFlyToPositionError =
    "BezierFlyController: flight to a position is not implemented";

// The plane: its views, its item-model class name and its logs.
inline constexpr std::string_view PlaneItemModel = "PlaneItemModel";
inline constexpr std::string_view FlyThief = "FlyThief";
inline constexpr std::string_view GoldFlyThief = "GoldFlyThief";
inline constexpr std::string_view PlatinumFlyThief = "PlatinumFlyThief";
inline constexpr std::string_view FlyThiefBomb = "FlyThiefBomb";
inline constexpr std::string_view FlyThiefRocket = "FlyThiefRocket";
inline constexpr std::string_view NoAliveTarget = "No Alive target";
inline constexpr std::string_view PlaneNoTarget = "螺旋桨无法找到目标!!";
inline constexpr std::string_view PlaneUnknownStateTimeout = "PlaneItem unknow state timeout";
inline constexpr std::string_view PlaneMissingKind = "遗漏的飞贼类型!!!";

// The light spheres' view and its templates.
inline constexpr std::string_view LightSphereItem = "LightSphereItem";
inline constexpr std::string_view LightSphereTemplate = "NewLightSphereItem01";
inline constexpr std::string_view SuperLightSphereTemplate = "NewLightSphereItem02";
inline constexpr std::string_view LightSphereItemModel = "LightSphereItemModel";
inline constexpr std::string_view SuperLightSphereItemModel = "SuperLightSphereItemModel";

// The combination container.
inline constexpr std::string_view DuplicateComboItemContainer = "Can't add duplicate ComboItemContainer!!!!";
inline constexpr std::string_view EffectFolder = "Assets/ArtRes/Effect/Prefab/";
inline constexpr std::string_view SuperLightSpherePairEffect = "effect_chaoji_guangqiu_shuang_01";
inline constexpr std::string_view LightSpherePairEffect = "effect_chaoji_guangqiu_shuang_02";
inline constexpr std::string_view PairEffectAnimationNode = "effect_chaoji_guangqiu_01";
inline constexpr std::string_view PairEffectMaskNode = "effect_chaoji_guangqiu_01/effect_mengban/effect_heitu";
inline constexpr std::string_view ShakeEvent = "Shake";
inline constexpr std::string_view EndEvent = "End";
// The carrier flight and the bomb-and-rocket animation: their templates in the rocket layouts' folder, the
// two roots the pieces ride, the sorting layer they ride in, the clips by direction and the bomb's swirl.
inline constexpr std::string_view CarrierObject = "ComboItemContainer";
inline constexpr std::string_view PlaneRacketBombAni = "PlaneRacketBombAni";
inline constexpr std::string_view RocketBombAni = "RocketBombAni";
inline constexpr std::string_view PropellerItemAni = "PropellerItemAni";
inline constexpr std::string_view PayloadNode = "icon4";
inline constexpr std::string_view InPropsLayer = "InProps";
inline constexpr std::string_view RocketBombAni1 = "RocketBombAni1";
inline constexpr std::string_view RocketBombAni2 = "RocketBombAni2";
inline constexpr std::string_view RocketBombAni3 = "RocketBombAni3";
inline constexpr std::string_view RocketBombAni4 = "RocketBombAni4";
inline constexpr std::string_view BombRocketEffect = "ef_canrao_vfx01";

}  // namespace Vantor::SpecialsTexts
