/*
 * Gathers the strings that board code shares, as compile-time views of literals, so nothing is
 * built at start-up and a view stays valid for the whole run. Some are used whole, such as keys,
 * channel names and part names. Others are patterns whose numbered placeholders are filled by
 * position, so the number and order of the arguments at a call must change together with the
 * pattern.
 */
#pragma once

// The board's texts: log lines, time-task keys. Tests assert the log lines as they stand.

#include <string_view>

namespace Vantor::BoardTexts {

// A complete key, unlike the prefix below, under which piece 12 gets the key Gemstone12; no
// piece's key can equal this one.
inline constexpr std::string_view GemManagerTaskKey = "GemManager";
/// A piece's time tasks run under this prefix followed by its instance id.
inline constexpr std::string_view GemstoneTaskKeyPrefix = "Gemstone";

// The piece factory, its helpers and the entity pieces.
inline constexpr std::string_view LevelNeedTiledId = "level {0} need tiledId {1}";
// The Chinese words say that the connect data do not agree.
inline constexpr std::string_view ConnectDataMismatch = "tiledId:{0} connect 数据不一致!!";
inline constexpr std::string_view AddEntityComponentError = "AddEntityComponent {0} error: {1}";
inline constexpr std::string_view MustDetachBeforeAttach = "Must Detach Before Attach";
inline constexpr std::string_view ColorLifeUpdateFailed = "ColorLifeUpdate Failed:{0}";
inline constexpr std::string_view ItemModelNotBuilt =
    "tile {0} needs the item model {1}, which is not built yet: a plain piece stands in";
inline constexpr std::string_view ComponentsNotBuilt =
    "tile {0} needs the components {1}, which are not built yet: the piece stands without them";
inline constexpr std::string_view PieceTemplateMissing =
    "piece template {0} could not be loaded: a bare piece object stands in";
inline constexpr std::string_view ViewTemplateMissing = "view template {0} could not be loaded";
inline constexpr std::string_view UnknownGemstoneAction = "unknown display action kind {0}";
inline constexpr std::string_view BrokenGemstoneAction = "broken display action: {0}";
inline constexpr std::string_view BrokenItemAnimatorHandlers = "ItemAnimator handlers on {0} are broken: {1}";

inline constexpr std::string_view ChangeStateFail = "ChangeState fail:{0}";
// The Chinese word means "missing" and the label before {0} means "type".
inline constexpr std::string_view MissingHitStrategy = "缺少hitStrategy, 类型:{0}";
// Says that Dispose lacks a hitTargetStrategy. With no placeholder, the line cannot tell which
// piece it was.
inline constexpr std::string_view DisposeMissingHitTargetStrategy = "Dispose缺少hitTargetStrategy!!!!";
inline constexpr std::string_view DisposeByNeighborMissingHitTargetStrategy =
    "DisposeByNeighbor缺少hitTargetStrategy!!!!";
// Says that the target of Dispose was not found.
inline constexpr std::string_view DisposeTargetNotFound = "找不到Dispose目标!!!";
inline constexpr std::string_view CrusherIndexError = "CrusherItem index error:{0}, currentIndex:{1}";

inline constexpr std::string_view ReplaceBird = "Repalce BirdRepalce Bird";
inline constexpr std::string_view ReplaceBird2 = "Repalce Bird 2";
inline constexpr std::string_view InstanceIdNotSet = "没有正确设置InstanceId:{0}";
inline constexpr std::string_view ReplaceTargetExist = "ReplaceGemstone target gemstone exist:{0},{1}";
inline constexpr std::string_view MoveToWrongPos = "GemstoneMoveTo gemstone wrong pos:{0},{1} type:{2}";
// The tiled id comes first here, so the pair and the type sit one place later than in
// MoveToWrongPos: 7, 3, 4, 2 gives "tiled:7 target gemstone exist:3,4 type:2".
inline constexpr std::string_view MoveToTargetExist = "GemstoneMoveTo tiled:{0} target gemstone exist:{1},{2} type:{3}";
inline constexpr std::string_view MoveToDataModelWrongPos = "GemstoneMoveTo dataModel wrong pos:{0},{1}";
// Column goes before row, then the gem's own pair: 3, 4, 3, 5 reads "column:3 row:4 gem:3,5".
inline constexpr std::string_view PositionError = "Check Gemstone position error! column:{0} row:{1} gem:{2},{3}";
inline constexpr std::string_view CellItemOutOfBoard = "SetCellItem out of board:{0},{1} tiled:{2}";

// Touches.
inline constexpr std::string_view OnTouchEndLog = "~~~OnTouchEnd ";
// Has no placeholder, so the type has to be joined on after the colon.
inline constexpr std::string_view OnTouchEndTypeLog = "~~~OnTouchEnd gemstoneType:";
/// The game event a guide hears when the player did the operation it asked for.
inline constexpr std::string_view EndGameOperation = "EndGameOperation";

// Tutorial guide channels on the messenger.
inline constexpr std::string_view StartGuide = "StartGuide";
inline constexpr std::string_view UpGemTier = "UpGemTier";
inline constexpr std::string_view NewItemGuide = "NewItemGuide";
inline constexpr std::string_view EndNewItemGuide = "EndNewItemGuide";
// Word order differs from StartGuide, so this name cannot be formed from that one by swapping a
// prefix.
inline constexpr std::string_view GuideEnd = "GuideEnd";
inline constexpr std::string_view DownGemTier = "DownGemTier";

// Piece states.
inline constexpr std::string_view FillHasGemstone = "the fill is has gemstone:{0} {1}";
// A resource name, not a log line: it has to change together with the sound it names.
inline constexpr std::string_view SnailRollSound = "Gemstone/woniugun";
inline constexpr std::string_view DisposeFlyDisplayEvent = "DisposeFly";
inline constexpr std::string_view InPropsLayer = "InProps";
inline constexpr std::string_view RayTemplateLoadFailed = "RayDispose hit template not loaded:{0}";
/// The ray hit template's named parts.
inline constexpr std::string_view RaySpineKey = "spine";
// Like the key above, it has to match the part's name in the template.
inline constexpr std::string_view RayMoverKey = "mover";

}  // namespace Vantor::BoardTexts
