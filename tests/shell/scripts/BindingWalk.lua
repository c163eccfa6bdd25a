-- Walks the scripts' registration table: every class the scripts reach, with the members they call, must be
-- installed in a fresh runtime. Statics are looked up on the class table, members on the instances' own
-- metatable (found in the registry by the class name), so a member counts only when the runtime installed it,
-- whether or not an object of the class exists right now.
--
-- Also the handlers for the test of the script functions the system calls: each records its call in `calls`.

local surface = {
  -- script services
  LuaUtils = { statics = {
    "GetImagePath", "GetPngPath", "GetClientResVersion", "LoadJsonConfig", "LoadLocalJsonConfig",
    "LoadPrefabAsync", "LoadSceneObject", "LoadSprite", "LoadProtoBufFileBinary", "LoadVideo", "HasImageConfig",
    "ReplaceImageConfig", "LoadUIImageConfig", "OpenRate", "IsRewardAdReady", "GC",
    "OperationMusic", "OperationSoundEffect", "OperationVibration", "OperationHint", "GetMusicVol",
    "GetSoundEffVol", "GetVibration", "GetHint", "GetBoolPreferences", "GetStringPreferences",
    "GetIntPreferences", "SetBoolPreferences", "SetStringPreferences", "SetIntPreferences", "GetIsEditor",
    "IsAndroid", "IsIOS", "GetLanguageCode", "GetHasNetwork", "GetScreenSize", "GetTimestamp",
    "SetServerTimeStamp", "GetClientLocalTimeStamp", "GetTimeStamp", "GetTimeStampFromStr",
    "GetDayOfYearByTimeStamp", "changeTimeScale", "RegisterSceneEvent", "SetGetWordFrom", "GetWordById",
    "UserMd5", "IsReleaseMode", "IsAutoVideoMode", "SetVersion", "IsNewVersion", "ExitGame", "BackToLogin",
    "SendHttpLog", "ChangeLogPrint", "ChangeLogStackTrace", "ChangePrintLogLevel", "OpenLog",
    "RegisterDebugCommand", "RunDebugCommand", "SetBoolValue", "SeIntValue", "SeFloatValue", "GetNetworkName",
    "OpenAndroidKeyboard", "VibrationThePhone", "VibrationThePhoneTimes", "GetSdkShopData",
    "RegisterLuaUpdateCallbacks",
    "getLevelData", "getLevelTempData", "saveLevelData", "GetRealLevel", "SetSuperBallEnable",
    "IsSuperBallEnable", "SetSuperPlaneEnable", "IsSuperPlaneEnable", "SetShockBaseValue", "SetTestAddRation",
    "GetTestAddRation", "SetGuideEnable", "IsShowGemDisplay", "CheckLvTarget", "SetCurrentKinsLevel",
    "SetLightingEventStartTime", "AddItemUpdateDelegate", "AddUnlimitItemUpdateDelegate", "CaptureLevelScreen",
    "ShowRewardAd",
    "ClearAllChild", "GetAllChildTrans", "setParent", "IsNull", "SetRectSize", "SetRectWidth", "SetRectHeight",
    "SetLocalScale", "UpdateChildrenOrder", "PlaySkeletonAnimation", "AddSkeletonAnimation",
    "PlaySkeletonAnimationByParam", "SetSkeletonAnimationComplete", "SetAnimatorIntTrigger", "PlayAnimatorState",
    "MoveCameraCenterTo", "SetOrthographicSize", "SetScreenBlur", "GetComponentsInChildren", "Instantiate",
    "SetRectTransformRect", "SetBoxCollider2DSize", "SetSortingLayer", "GetLuaVarTable", "GetLuaView",
    "SetExtendsGOAndLuaVar", "DoExtendGO", "MainCameraScreenToWorld", "SetSkeletonGraphicComplete",
    "AddSkeletonEvent", "ChangeSortingLayer", "AddAnimationEventFunction", "PlayAnimation", "SetParticleStartSize",
    "SetParticleStartLifeTime", "SetParticleStartSpeed", "SetMaterialTexture", "SetVideoEvent", "SetScreenBlur3D",
    "PutStringToBundle", "PutIntToBundle",
    "PutFloatToBundle", "PutBoolToBundle", "PutTableToBundle", "PutVectorToBundle", "PutFunctionToBundle",
    "GetStringFromBundle", "GetIntFromBundle", "GetFloatFromBundle", "GetBoolFromBundle", "GetTableFromBundle",
    "GetVectorFromBundle", "GetFunctionFromBundle" } },
  WindowsUtils = { statics = {
    "ShowWindow", "CloseViewByName", "CloseAll", "CloseAllPopup", "SetMainUIVisible", "GetWindowsCount",
    "GetMaxOrder", "IsLoadingWindow", "GetIsCanOpenTheWin", "GetWindowByName", "GetLastWindowByName",
    "GetTipsPopupWindow", "ShowMainContainer", "ShowSlaveContainer", "SetNotChangeOtherWindowInteractable",
    "SetWindowDimissCallback", "mainContainer", "slaveContainer" } },
  EngineProxy = { statics = {
    "SetSceneObjectLocalPosition", "SetTransformLocalPosition", "SetSceneObjectPosition", "SetTransformPosition",
    "SetSceneObjectLocalScale", "SetTransformLocalScale", "SetSceneObjectLocalRotation",
    "SetTransformLocalRotation", "SetSceneObjectRotation", "SetTransformRotation", "SetTransformLocalEulerAngles",
    "SetTransformLocalPositionAndRotation", "SetTransformPositionAndRotation", "TransformRotate",
    "TransformLookAt", "TransformUpLookAt", "TransformDirection", "TransformPoint", "TransformVector",
    "InverseTransformDirection", "InverseTransformPoint", "InverseTransformVector", "GetOrAddComponent",
    "SetContentSize" } },
  LuaSubWindow = { members = { "Create", "Show", "Hide", "LoadImage", "LoadImageAsync", "GetMetatable",
    "CopyLuaWindow", "Name", "script", "variables" } },
  LuaVariables = { members = { "GetVariableTable", "RegisterVariable" } },
  LuaCallExtend = { statics = { "GetComponent" } },
  NetLuaAdapter = { statics = { "netEventDelegate", "registerNetEvent", "SendNetMsg" } },
  ShareDataManager = { statics = { "SetLuaConfigReader", "GetLevelConfig", "GetSpecialConfig",
    "GetLevelAdjustId" } },
  LevelConfig = { members = { "step_fix", "step_fix_b", "difficulty_control", "id", "type", "difficulty" } },
  ISceneService = { members = { "RegisterSceneEvent", "LoadScene", "GetCurSceneType" } },
  SceneService = { members = { "RegisterSceneEvent", "LoadScene", "GetCurSceneType", "isChanging", "isLoaded" } },
  LuaCallSDK = { statics = { "ShowRewardAd" } },
  LuaLevelManagerBridge = { statics = { "saveLevelData" } },

  -- board and level
  GemManager = { statics = { "Instance" }, members = { "selectGame", "CheckEnterScene", "exitGame",
    "NowGameState", "CurrentLv", "MoveNum", "ChangeTarget", "PauseState", "GameRunType", "gemController",
    "GetGemResult", "isAllGemIdle", "SetTouchEnable", "Shuffle", "IsOver", "IsWin", "addMove", "readySkill",
    "quickGame", "resetGame", "NowGameType", "WaitTime", "StartAutoRun", "DoSwap", "IsCanSwap", "IsSwapMatch",
    "RemoveSelectGemstone", "RemoveSelectGemstoneBySkill", "AddTargetCount", "ChangeToResult", "useSkill",
    "Boosters" } },
  GemController = { statics = { "Instance", "SuperBallEnable", "SuperPlaneEnable", "getSwipeTypeByPos" },
    members = { "ColumnNum", "RowNum", "BoardInitFinish", "SwipeEnable", "CheckBoard", "GetGemstone",
      "GetNeighbors", "GetNeighborGrids", "IsSelectable", "CanMatch", "addItem", "createAndReplace",
      "DestroyGemstone", "RemoveGemstone", "hasUsingGemstone", "hasUsingItem", "ShakeScreen", "MakeBoardTop",
      "initMap", "SwapGemstone", "ReplaceGemstone", "ReplaceGemstoneWith", "CheckFillInGemstone",
      "randomGemstoneTileid", "getSetData", "SetPlaceholderColors", "GetUsingGemstonesByType" } },
  GemResult = { statics = { "GetCollectType", "ContainsType" }, members = { "Level", "MoveNum", "UseMoveNum", "useBoostItems",
    "RandomSeed", "Reset", "AddResource", "AddCollectCount", "GetCollectCount", "AddRewardAdCount",
    "SetLevelPassType", "LevelPassType", "ToString" } },
  Gemstone = { members = { "DataModel", "Event", "DisplayModel", "gemstoneType", "matchType", "InstanceId",
    "tiledId", "isSwaping", "isLock", "isNewGuideLock", "life", "ColumnIndex", "RowIndex", "isDispose",
    "isAlive", "GetIsTarget", "GetMainGemstone", "SetSortLayer", "PlayAnimatorAni", "OnShowHint", "gameObject",
    "init", "Reactivate", "CanSwipe", "DisposeByNeighbor", "targetPosIndex", "patternType", "fallInTime",
    "transform", "name" } },
  GemstoneDataModel = { statics = { "CellToLocalPosition", "ColToPosition", "RowToPosition" },
    members = { "owner", "Event", "CellPosition", "LocalPosition", "life", "gemstoneType", "tiledId",
      "CurrentState", "isDispose", "SetLock", "Unlock", "WaitTime", "ChangeIdle", "IsState", "BeHit", "DecLife",
      "CanFallin", "GetFallinPos", "WaitNextFrame" } },
  GemstoneEvent = { members = { "AddEventListener", "RemoveEventListener", "Invoke" } },
  CellGridManager = { statics = { "columnNum", "rowNum", "isShuffle", "GetGemstone", "GetCellGrid",
    "isInGrid", "HasJelly", "GetGemstoneByInstanceId", "GetGemstones", "GetNormalGemstones",
    "GetGemstonesByType", "GetRowGemstones", "GetColGemstones", "GetGemAllItem", "initCheckerboard",
    "SwapGemstone", "GemstoneMoveTo", "GetCellItem", "GetCountByType", "isAllStandStill", "SetFreezeCellGrid",
    "ExchangeAllGemstone", "TiledIdToGemstoneType" } },
  CellGridInfo = { members = { "gem", "ColumnIndex", "RowIndex", "Contains", "GetAllGemstone", "GetTopGemstone",
    "GetBottomGemstone", "isEmpty", "IsFrozen", "SetFreezeTime", "SetGem", "RemoveGem", "RemoveFreeze" } },
  BaseDisplayModel = { statics = { "GetItemCenterLocalPos" }, members = { "Owner", "Seat", "FindItemNode",
    "PlayNormalEffect", "TriggerBrokComponent", "ShowGemstoneObjActive" } },
  Const = { statics = { "gemRunRate", "FrameTime" } },
  IGemServices = { members = { "AddMoveNumMonitor", "AddGameOverMonitor", "AddAutoRunMonitor", "DoFly",
    "GameOver", "SetGameTarget", "GetGameTarget", "ClearMonitor", "FinishLevel" } },
  GemServices = { members = { "AddMoveNumMonitor", "FinishLevel" } },
  IGuideService = { members = { "GetIsHasGuide", "SetIsHasGuide", "GamePostEventToGuid",
    "LuaGuidePostEventToGame", "GetGuideState", "AddGamePostEventToGuid", "GetGemPosToGuide",
    "GuideToTriggerEnablee", "CloseHint", "EndAllGuide", "GetCurrentLvHasGuide", "RegisterGetCurLvHasGuideFunc",
    "InitCurLvGuide" } },
  GuideService = { members = { "GetIsHasGuide", "GetIsNeedGuide" } },
  GuideNode = { members = { "GuideKey" } },
  GameAutoRun = { statics = { "Instance" }, members = { "autoEnable", "levelList", "SetAutoRunAllLevel",
    "SetAutoRunLevel", "SetAutoRunLevelRange", "StartMoveAdjust", "StartPassLevel", "FinishRunLevel",
    "IsAutoEnable" } },
  IUserDataService = { members = { "GetUserId", "GetLevel", "SetLevel", "GetLife", "SubLife", "AddBagItem",
    "SubBagItem", "GetBagItemCount", "GetBagItems", "GetUnlimitedItems", "GetGemstoneConfig", "GetFreeLives", "UseFreeLife", "GetJsonConfig",
    "SetJsonConfig" } },

  -- city and scenes
  CityManager = { statics = { "Instance", "AddCameraCullingMaskLayer", "SubCameraCullingMaskLayer",
    "GetUICamera", "GetMainCamera", "ScreenPosToSceenPos" }, members = { "Init", "WinContainer" } },
  CityBackground = { statics = { "Instance", "MapCamera" }, members = { "GetCityUIVariables", "SetBackgroud",
    "LoadBgSprite", "LoadBgSpriteAsync", "SetGameBg", "LoadCity", "PlayTuoweiMove" } },
  CameraCtrl = { statics = { "inst", "HasInScene", "cam_fov", "vShake", "hShake", "rShake", "setOverlayCamera",
    "setDepthBuffer" }, members = { "setParamsImm", "setClip", "setTarget", "focusPos", "attachToAnim",
    "detatch", "getAxisPos", "updateTargetOffsetByWorldPosition", "restoreFov", "addFov", "restoreDamping",
    "setOrthographicSize", "startShake", "endShake", "targetOffset", "distance" } },

  -- interface components
  InterfaceUtils = { statics = { "AutoLayout", "UIAreaLimit", "SetImageGray", "LAYOUT_CENTER_X" } },
  QXListView = { statics = { "AnimationShow" }, members = { "Num", "SetRenderer", "Reload", "GetCell" } },
  RecycleScrollList = { members = { "SetNumberOfCellsFunc", "onRefreshCellView", "Refresh", "JumpToIndex" } },
  RecycleScrollListExtent = { statics = { "SetRefreshCellView" } },
  PageControl = { members = { "UpdatePage", "pageTo", "GetCurrentPageIndex", "OnPageChanged" } },
  TimelineDirector = { members = { "PlayTrack", "PlayAll", "Reset" } },
  InputCtrl = { statics = { "Instance" }, members = { "RegisterKeyUp", "UpdateScreenSafeArea" } },
  GestureLuaBridge = { statics = { "GetEventName" }, members = { "SetTouchAction" } },
  ScaleByTwoFinger = { members = { "SetScaleAction", "ShrinkScale" } },
  EventTriggerListener = { statics = { "Get" }, members = { "onClick", "onDoubleClick", "onPress", "onUp",
    "onDown", "onEnter", "onExit", "onSelect", "onUpdateSelect", "onDeselect", "onBeginDrag", "onDrag", "onEndDrag",
    "onDrop", "onScroll", "onMove", "RemoveAllListeners", "OnPointerDown", "OnPointerUp", "OnPointerClick",
    "OnPointerEnter", "OnPointerExit", "OnSelect", "OnUpdateSelected", "OnDeselect", "OnBeginDrag", "OnDrag",
    "OnEndDrag", "OnDrop", "OnScroll", "OnMove" } },
  PointerEventData = { members = { "pointerId", "position", "delta", "pressPosition", "pointerEnter",
    "pointerPress", "dragging" } },
  UIEvent = { members = { "AddListener", "RemoveListener", "Invoke" } },
  UIStateSwitch = { members = { "SetState", "CurState" } },
  UIStateControl = { members = { "ChangeState", "State" } },
  TimeText = { members = { "SetTime", "SetFormatText" } },
  TextMeshTitle = { members = { "SetText" } },
  WordShowEffect = { members = { "Run", "Stop", "AddCompleteListener" } },
  UIImageColor = { members = { "Play" } },
  SpriteRenderColor = { members = { "Play" } },
  LineRendererExt = { members = { "SetPosition", "SetPositionCount", "SetColor", "changeMaterial", "line" } },
  LoopClip = { members = { "SetClipValue", "SetFinishAction" } },
  ImageVideoPlay = { members = { "PlayVideo", "PauseVideo", "RecoveryVideo", "StopVideo", "SetVideoTime",
    "GetFullTime" } },
  ItemobjData = { members = { "itemId", "itemName", "curItemNum", "needItemNum", "itemPath", "itemBoxPath",
    "isFinish" } },
  ItemObj = { members = { "SetItemObj", "callBack" } },
  GroupDataList = { members = { "componentType", "Count", "GetData", "GetSceneObject" } },
  FreeLife = { members = { "HelpId", "UserId", "UserName" } },
  AnimationEventHelper = { members = { "SetAction", "ClearAction" } },
  AnimationEvent = { members = { "stringParameter", "intParameter", "floatParameter", "functionName" } },
  SkeletonEventHelper = { members = { "AddCustomEventHandler", "RemoveCustomEventHandler",
    "AddStartEventHandler", "AddEndEventHandler" } },
  DoBezierTween = { members = { "SetDestPosition", "Play", "AddCompleteCallback" } },
  TweenUtils = { statics = { "DoScale", "DoLocalMove", "DoMove", "DoKill", "DoShake", "GetBezierPoint",
    "DoBezierMove" } },
  EffectLoader = { statics = { "LoadEffectAsync" }, members = { "Play", "Stop", "SetEffectVisible",
    "EffectPath", "EffectGo" } },
  EffectControl = { members = { "UpdateSortOrder", "SetShapeSpriteRender", "Stop" } },
  EffectUV = { members = { "scrollSpeedX", "scrollSpeedY", "Stop", "restart" } },
  GemBrokeEffect = { statics = { "CreateEffect" }, members = { "init", "setColor", "hideParts" } },
  AutoDestoy = { members = { "time" } },

  -- foundation
  TimeManager = { statics = { "Instance", "GetCurrentClientTimestamp", "delayCall", "addNextFrameTimer" },
    members = { "GetServerTimeStamp", "SetServerTimeStamp", "CompareTime", "setTimeScale",
      "RegisterLuaUpdateCallbacks", "f_Fps", "f_UpdateInterval" } },
  RandomUtils = { statics = { "InitLevelRandom", "LevelRange", "SetSeed", "Range" } },
  SoundFxManager = { statics = { "Instance", "enableSound" }, members = { "PlaySound", "PlayMusic",
    "StopMusic", "setMusicVol" } },
  GameVibration = { statics = { "VibratePop", "VibrationTimes" } },
  ScreenCaptureUtils = { statics = { "ScreenCapture" } },

  -- platform classes the scripts reach
  GameObject = { members = { "name", "activeSelf", "transform", "SetActive" } },
  Transform = { members = { "Find", "gameObject" } },
  RectTransform = { members = { "Find" } },
  Camera = { members = { "orthographicSize", "cullingMask", "ScreenToWorldPoint", "enabled", "transform" } },
  SpriteRenderer = { members = { "color", "sortingOrder" } },
  LineRenderer = { members = { "sortingOrder" } },
  Animator = { members = { "gameObject" } },
  SkeletonAnimation = { members = { "gameObject" } },
  VideoPlayer = { members = { "Play", "Stop", "isPlaying" } },
  Window = { members = { "Dismiss", "Show", "Hide" } },
  ScriptWindow = { members = { "Dismiss" } },
  ScriptView = { members = { "Dismiss" } },
  WindowContainer = { members = { "gameObject" } },
  Sprite = { members = { "name" } },
  Bundle = { members = { "Contains" } },
  Messenger = { statics = { "Default" }, members = { "Subscribe", "Publish" } },
  ServiceContainer = { members = { "Resolve" } },
  Quaternion = { statics = { "Euler", "identity" }, members = { "x", "y", "z", "w" } },
}

-- Enumerations with a few hand-checked numbers (the colours are numbered differently per list).
local enums = {
  ["Const.GemstoneType"] = { Red = 4 },
  ["Const.TiledId"] = { Red = 3 },
  ["Const.MatchType"] = { Red = 3 },
  ["Const.ColorType"] = { Red = 1 },
  ["Const.GameState"] = { InMenu = 0, IsGameing = 1, IsWin = 2, IsLost = 3 },
  ["Const.OverState"] = { Lost = 0, Win = 1, ManulExit = 3 },
  ["Const.GameRunType"] = { LimitMove = 0, Replay = 3 },
  ["HitStrategyType"] = { None = 0, DecLife = 1, ColorGrid = 4 },
  ["HitTargetStrategyType"] = { HitSelf = 1, HitMainGemstone = 2 },
  ["BGAlignmentType"] = { ScriptScale = 0, TileImage = 1 },
}

local function at(path)
  local value = _G
  for part in string.gmatch(path, "[^.]+") do
    if type(value) ~= "table" then return nil end
    value = rawget(value, part)
  end
  return value
end

-- The two tables an __index closure looks in (its first two upvalues), or nil.
local function lookups(index)
  if type(index) ~= "function" then return nil end
  local _, first = debug.getupvalue(index, 1)
  local _, second = debug.getupvalue(index, 2)
  if type(first) ~= "table" or type(second) ~= "table" then return nil end
  return first, second
end

local instanceTables = {}
for _, value in pairs(debug.getregistry()) do
  if type(value) == "table" and type(rawget(value, "__name")) == "string" then
    local methods, getters = lookups(rawget(value, "__index"))
    if methods then instanceTables[rawget(value, "__name")] = { methods, getters } end
  end
end

function Walk()
  local missing = {}
  for class, lists in pairs(surface) do
    local classTable = at(class)
    if type(classTable) ~= "table" then
      missing[#missing + 1] = class
    else
      local meta = getmetatable(classTable)
      local statics, staticGetters = lookups(meta and rawget(meta, "__index"))
      for _, name in ipairs(lists.statics or {}) do
        if not statics or (statics[name] == nil and staticGetters[name] == nil) then
          missing[#missing + 1] = class .. "." .. name
        end
      end
      local instance = instanceTables[class]
      for _, name in ipairs(lists.members or {}) do
        if not instance or (instance[1][name] == nil and instance[2][name] == nil) then
          missing[#missing + 1] = class .. ":" .. name
        end
      end
    end
  end
  for path, values in pairs(enums) do
    local enum = at(path)
    if enum == nil then
      missing[#missing + 1] = path
    else
      for name, number in pairs(values) do
        if enum[name] ~= number then missing[#missing + 1] = path .. "." .. name end
      end
    end
  end
  table.sort(missing)
  return table.concat(missing, " ")
end

-- The script functions the system calls; each handler records (name, arguments...) in `calls`.
calls = {}

local function record(name, ...)
  local entry = { name }
  for i = 1, select("#", ...) do entry[#entry + 1] = tostring((select(i, ...))) end
  calls[#calls + 1] = table.concat(entry, " ")
end

function CallsText()
  return table.concat(calls, "; ")
end

Handlers = {
  update = function()
    LuaUtils.RegisterLuaUpdateCallbacks(function(dt, realtime, time) record("update", dt) end,
      function() record("lateUpdate") end)
  end,
  words = function()
    LuaUtils.SetGetWordFrom(function(id) record("word", id); return "w" .. id end)
  end,
  debugCommand = function()
    LuaUtils.RegisterDebugCommand(function(id, param) record("debug", id, param) end)
  end,
  items = function()
    local listener = {}
    function listener.OnItemUpdate(id, count) record("item", id, count) end
    function listener.OnUnlimitItemUpdate(id, endTime) record("unlimited", id, endTime) end
    LuaUtils.AddItemUpdateDelegate(listener)
    LuaUtils.AddUnlimitItemUpdateDelegate(listener)
  end,
  dismissal = function()
    WindowsUtils.SetWindowDimissCallback(function(name) record("dismissed", name) end)
  end,
  pointer = function(target)
    EventTriggerListener.Get(target).onDown:AddListener(function(go, e)
      record("down", go.name, e.position.x, e.position.y)
      return true
    end)
  end,
  extension = function(list)
    LuaUtils.SetExtendsGOAndLuaVar(function(go, t)
      record("extend", go.name)
      t.cellName = go.name
      return t
    end)
    RecycleScrollListExtent.SetRefreshCellView(list, function(cell, dataIndex, cellIndex)
      record("draw", cell.cellName, dataIndex)
    end)
  end,
  sceneEvent = function()
    LuaUtils.RegisterSceneEvent(function(phase, sceneType) record("scene", phase, sceneType) end)
  end,
}
