/*
 * Keeps the strings the level play shares, grouped by the part that uses them, so that call sites
 * name a constant in place of a literal. Numbers in braces, such as {0}, mark where values go, and
 * a caller has to supply them in that order. Each constant is a view of a string literal, so it
 * stays valid for the whole run and can be stored without a copy. The compiler checks the
 * constant's name but not its text, so a mistyped key or node name still builds and shows up only
 * when it is looked up.
 */
#pragma once

// The level play's texts: log lines, keys, messenger channels and scene object names. Tests assert the log
// lines as they stand.

#include <string_view>

namespace Vantor::PlayTexts {

// level controller
inline constexpr std::string_view SelectGameInt = "select Game int";
inline constexpr std::string_view SelectGameString = "select Game string";
inline constexpr std::string_view StartGame = "start game";
// In English: level state, with the butler gift state in {0}, the booster state in {1} and the
// super light sphere state in {2}.
inline constexpr std::string_view LevelEnvState = "关卡状态 管家礼物状态:{0}, 加速道具状态:{1}, 超级光球状态:{2}";
inline constexpr std::string_view CurrentSafeArea = "===currentSafeArea===";
// The seven values carry no labels, so their order is the only way to tell them apart in the log.
inline constexpr std::string_view ScaleLine = "==  Scale  === {0} {1} {2} {3} {4} {5} {6}";
// A report of all zeros reads "the reported safe area (x:0, y:0, width:0, height:0) is empty; the
// whole screen is used".
inline constexpr std::string_view EmptySafeArea =
    "the reported safe area (x:{0}, y:{1}, width:{2}, height:{3}) is empty; the whole screen is used";
// A value of 12 gives the file name "12_record.bytes". Writing and reading a record must fill in
// the same value, or the file is not found again.
inline constexpr std::string_view RecordFile = "{0}_record.bytes";
inline constexpr std::string_view ExcessiveFillKey = "excessive_fill";
inline constexpr std::string_view BadLevelParams = "level parameters are not a JSON object: {0}";
inline constexpr std::string_view GuideStopStill = "StopStill";
inline constexpr std::string_view GuideExitLevel = "ExitLevel";
inline constexpr std::string_view GuideEnterLevel = "EnterLevel";
inline constexpr std::string_view GameInitFinish = "GameInitFinish";
inline constexpr std::string_view SkillItem = "SkillItem";
inline constexpr std::string_view HintItemName = "hintItem";

// the player's data to the game server
inline constexpr std::string_view SyncLevelKey = "level";
// The Sync keys are read outside the program, so renaming one needs the same change at the
// receiving end.
inline constexpr std::string_view SyncButlerGiftLevelKey = "butler_gift_level";
inline constexpr std::string_view SyncKingsLevelKey = "kings_level";
inline constexpr std::string_view SyncItemsKey = "items";
inline constexpr std::string_view SyncLimitItemsKey = "limit_items";
inline constexpr std::string_view SyncIdKey = "id";
inline constexpr std::string_view SyncCountKey = "count";
inline constexpr std::string_view SyncTimestampKey = "timestamp";
// {0} names what was held back. This line and the next differ only in what was absent, player data
// or network client, which tells the two causes apart in a log.
inline constexpr std::string_view SyncWithoutPlayerData = "{0} not sent: there is no player data";
inline constexpr std::string_view SyncWithoutClient = "{0} not sent: there is no network client";

// the end of a level
inline constexpr std::string_view GameOverChannel = "GameOver";
inline constexpr std::string_view GameIsWin = "the game is win";
inline constexpr std::string_view QuickGetResult = "quickGetResult";
// In English: level configuration not found, with the level looked for in {0}.
inline constexpr std::string_view NoLevelConfig = "找不到关卡配置:{0}";
// In English: three values for the moves left, {0} to {2}, then three for the share of the targets
// left, {3} to {5}.
inline constexpr std::string_view AddRationCheck = "剩余步数:{0} {1} {2}, 剩余目标比例:{3} {4} {5}";

// board controller
inline constexpr std::string_view Checkerboard = "checkerboard";
inline constexpr std::string_view CheckerboardBG = "checkerboardBG";
inline constexpr std::string_view CheckerboardGem = "checkerboardGem";
inline constexpr std::string_view CheckerboardMask = "checkerboardMask";
inline constexpr std::string_view SprBg = "sprBg";
inline constexpr std::string_view SprMask = "sprMask";
// In English: new safe data is written in the wrong place, followed by two values that locate it.
inline constexpr std::string_view SafeOnTiledId = "新保险箱数据写入在错误的地方:{0} {1}";
// In English: the safe's board data has no matching data, followed by two values that locate it.
inline constexpr std::string_view SafeDataMissing = "保险箱棋盘数据找不到对应的数据:{0} {1}";
inline constexpr std::string_view GridDataError = "GetGetGridData Error:{0} Index:{1}";
inline constexpr std::string_view GemController1 = "GemController1";

// background corners and their looks
inline constexpr std::string_view CornerLT = "LT";
inline constexpr std::string_view CornerLB = "LB";
inline constexpr std::string_view CornerRT = "RT";
inline constexpr std::string_view CornerRB = "RB";
inline constexpr std::string_view LookSide = "side";
inline constexpr std::string_view LookCross = "cross";
inline constexpr std::string_view LookSideOut = "sideOut";
inline constexpr std::string_view LookLineV = "lineV";
inline constexpr std::string_view LookLineH = "lineH";

// the result record
inline constexpr std::string_view AddRewardAdCount = "AddRewardAdCount";
// The two literals join into one line that brings its own line break, so nothing has to be added
// after it.
inline constexpr std::string_view ResultLine =
    "level_type = {0}, level={1}, ButlerLevel={2}, StartTime={3}, EndTime={4}, UseMoveNum={5}, MoveNum={6}, "
    "AddMoveCount={7} \r\n";
// Ends in a space and not a line break, so that entries can follow one another in a row: "boost
// index:0 count:2 boost index:1 count:1 ". ResultLineBreak can then close the row.
inline constexpr std::string_view ResultBoostEntry = "boost index:{0} count:{1} ";
inline constexpr std::string_view ResultLineBreak = "\r\n";
inline constexpr std::string_view ResultSkillEntry = "game skill index:{0} count:{1} ";

// the difficulty model
inline constexpr std::string_view EstimateStart = "record:start";
// "1-lifePercent" is only a label: filling in the text does no arithmetic, so {3} must already
// hold the subtracted value.
inline constexpr std::string_view EstimateMove =
    "record:maxLife={0},maxMove={1},currentLife={2},1-lifePercent={3},newMax={4},newMin={5},MoveCount={6}";
// In English: step {0}, the making of items is blocked.
inline constexpr std::string_view EstimateBlock = "record:第{0}步，阻止道具生成";
// In English: step {0}, faster dropping is switched on. {1} has no label of its own, so its text
// must explain itself; the two limits follow in {2} and {3}.
inline constexpr std::string_view EstimateBoost =
    "record:第{0}步，加速掉落打开, {1}, maxNumSpecialItems={2},maxNumSeriesGemIds={3}";
// In English: step {0}, no intervention.
inline constexpr std::string_view EstimateKeep = "record:第{0}步，不做干预";
inline constexpr std::string_view CurrentLevelFailTime = "CurrentLevelFailTime";

// move records and replay
inline constexpr std::string_view RecordReadFailed = "BoardRecord读取失败:";
// {1} takes a reason worded to fit after the colon, such as RecordHeaderShort or a filled
// RecordStepFault. Put together: "move record 7 refused: step 4 holds 80 cells where the board has
// 81; the level starts on a fresh seed".
inline constexpr std::string_view RecordRefused = "move record {0} refused: {1}; the level starts on a fresh seed";
// Two values that should agree are set side by side after a pair that says where: "Unmatch 3,4:2
// vs 5".
inline constexpr std::string_view RecordUnmatch = "Unmatch {0},{1}:{2} vs {3}";
inline constexpr std::string_view RecordHeaderShort = "it is shorter than its header";
inline constexpr std::string_view RecordCountPastEnd = "its count {0} runs past the end of the file";
// {0} is the step and {1} the rest of the sentence. The three texts below start with a verb for
// that reason; a new fault has to be worded the same way.
inline constexpr std::string_view RecordStepFault = "step {0} {1}";
inline constexpr std::string_view RecordStepPastEnd = "runs past the end of the file";
// 1 and 2 are the input types a record may hold; a further type would need this text changed too.
inline constexpr std::string_view RecordBadInputType = "has the input type {0}, which is neither 1 nor 2";
inline constexpr std::string_view RecordCellCount = "holds {0} cells where the board has {1}";
// In English: the result check failed at step {0} of the replay.
inline constexpr std::string_view ReplayResultCheckFailed = "回放第{0}步结果校验出错";
// In English: the input check failed at step {0} of the replay. Keeping it apart from the result
// text shows whether the move or its outcome differed.
inline constexpr std::string_view ReplayInputCheckFailed = "回放第{0}步输入校验出错";
inline constexpr std::string_view RecordSaveFailed = "move record not saved: {0}";
// A swap has two cells, so x and y appear once for A and once for B; using an item has one cell,
// under pos_x and pos_y.
inline constexpr std::string_view SwapPosAX = "posA_x";
inline constexpr std::string_view SwapPosAY = "posA_y";
inline constexpr std::string_view SwapPosBX = "posB_x";
inline constexpr std::string_view SwapPosBY = "posB_y";
inline constexpr std::string_view SwapTypeA = "type_a";
inline constexpr std::string_view SwapTypeB = "type_v";
inline constexpr std::string_view UseItemPosX = "pos_x";
inline constexpr std::string_view UseItemPosY = "pos_y";
inline constexpr std::string_view UseItemType = "type";

// the normal gem and the items matches make
inline constexpr std::string_view NormalItemBrokeSound = "nomal_item_broke_sound";
inline constexpr std::string_view CompositePropsSound = "composite_props_sound";
inline constexpr std::string_view PlaneComposeSound = "Gemstone/feizeihecheng";
inline constexpr std::string_view PlaneProComposeSound = "Gemstone/huangfeizei_merge";
inline constexpr std::string_view PlaneProMaxComposeSound = "Gemstone/cgaojifeizeihecheng";
inline constexpr std::string_view BombComposeSound = "Gemstone/tnthecheng";
inline constexpr std::string_view ComposeEffect = "ef_hecheng_vfx01";
inline constexpr std::string_view TouchColliderNode = "touchCollider";
inline constexpr std::string_view FirstGoldenSnitch = "first_golden_snitch";
inline constexpr std::string_view RecordLastGemCleared = "record: column={0},row={1},lastGemId={2}";

// the kinds of special-item managers and target scanners the board asks for
inline constexpr std::string_view PackgeItemMgr = "PackgeItemMgr";
// Manager and scanner names are all plain string views, so the compiler accepts a scanner's name
// where a manager's is meant. JellyItemManager and JellyItemTargetScanner are the pair easiest to
// mix up.
inline constexpr std::string_view MailBoxItemMgr = "MailBoxItemMgr";
inline constexpr std::string_view JellyItemManager = "JellyItemManager";
inline constexpr std::string_view PokerItemMgr = "PokerItemMgr";
inline constexpr std::string_view SeedBoxGrassMgr = "SeedBoxGrassMgr";
inline constexpr std::string_view TotemItemManager = "TotemItemManager";
inline constexpr std::string_view BoxingItemManager = "BoxingItemManager";
inline constexpr std::string_view DiamondCabinetItemManager = "DiamondCabinetItemManager";
inline constexpr std::string_view CameraItemManager = "CameraItemManager";
inline constexpr std::string_view DinosaurItemManager = "DinosaurItemManager";
inline constexpr std::string_view GroupDisposeItemManager = "GroupDisposeItemManager";
inline constexpr std::string_view GreenDiamondItemManager = "GreenDiamondItemManager";
inline constexpr std::string_view PlaneBirdTargetMgr = "PlaneBirdTargetMgr";
inline constexpr std::string_view SafeItemManager = "SafeItemManager";
inline constexpr std::string_view EnergyStoneItemManager = "EnergyStoneItemManager";
inline constexpr std::string_view JellyItemTargetScanner = "JellyItemTargetScanner";
inline constexpr std::string_view ItemOnlyTargetScanner = "ItemOnlyTargetScanner";

// the special-item registry
inline constexpr std::string_view TargetNumBelowRealTargetNum = "Try make TargetNum less than RealTargetNum";
// SpecialItemMgr looks this child up on a flying piece to raise its renderer; a piece without it
// still flies, at its usual drawing order.
inline constexpr std::string_view IconNode = "icon";
// The sorting layer given to a piece's icon while it flies to a wind-up chain. A flight to another
// piece changes only the order within the layer.
inline constexpr std::string_view GemTopLayer = "GemTop";

// the coins of special items: the level that splits the two tables, and each item's coins per table
inline constexpr std::string_view GoldChangeLevel = "gold_change_level";
// The ending, _1 or _2, picks the table, so each item needs a key in both.
inline constexpr std::string_view GoldPropeller1 = "gold_propeller_1";
inline constexpr std::string_view GoldPropeller2 = "gold_propeller_2";
inline constexpr std::string_view GoldRocket1 = "gold_rocket_1";
inline constexpr std::string_view GoldRocket2 = "gold_rocket_2";
inline constexpr std::string_view GoldTnt1 = "gold_tnt_1";
inline constexpr std::string_view GoldTnt2 = "gold_tnt_2";
inline constexpr std::string_view GoldBall1 = "gold_ball_1";
inline constexpr std::string_view GoldBall2 = "gold_ball_2";

// Boosters, tools and butler gifts.
inline constexpr std::string_view AddBoosterError = "AddBooster Error 1";
inline constexpr std::string_view ReturnBoostersEvent = "returnBoosters";
inline constexpr std::string_view ButlerGiftOpenLevel = "butler_gift_open_level";
inline constexpr std::string_view UseButlersGitLog = "UseButlersGit, super plane:{0}, {1}";
inline constexpr std::string_view ButlerGiftTileLog = "addButlersGit: {0}";
// {0} is the number of cells and {1} the butler level: "UseButlersGit: 2 cells for butler level 3,
// no gifts".
inline constexpr std::string_view ButlerGiftShortLog = "UseButlersGit: {0} cells for butler level {1}, no gifts";
inline constexpr std::string_view GiftPlaneSound = "Gemstone/kongtou1";
inline constexpr std::string_view GiftGoldPlaneSound = "Gemstone/kongtou2";
inline constexpr std::string_view BuletGiftAdd = "BuletGiftAdd";
inline constexpr std::string_view SkillHammer = "hammer";
inline constexpr std::string_view SkillArrow = "arrow";
inline constexpr std::string_view SkillCannon = "cannon";
inline constexpr std::string_view SkillJester = "jester";
inline constexpr std::string_view SkillAnimation = "animation";
inline constexpr std::string_view HammerClip = "cuizi_animation";
inline constexpr std::string_view StandClip = "stand";
// The same text as SkillJester but a separate constant, so the clip can be renamed without
// touching the skill's name.
inline constexpr std::string_view JesterClip = "jester";
inline constexpr std::string_view HammerSound = "hammer_use_sound";
inline constexpr std::string_view ArrowSound = "arrow_use_sound";
inline constexpr std::string_view CannonMoveSound = "Gemstone/jianongyidong";
inline constexpr std::string_view CannonFireSound = "Gemstone/jianonglichang";
inline constexpr std::string_view JesterSound = "jester_use_sound";
inline constexpr std::string_view HammerEffect = "luoxuan_zhuangji";

}  // namespace Vantor::PlayTexts
