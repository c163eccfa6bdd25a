-- A level played from the city: the board of the city's "GemManager" starts the level, the level's window
-- shows over it, the level's end opens the result window and its OK leads back to the city.
local LevelFlow = {}

local GameType = { Normal = 0 }
local RunType = { LimitMove = 0 }
local GameState = { InMenu = 0, IsGameing = 1 }
local OverState = { Lost = 0, Win = 1, VictoryResult = 2, ManulExit = 3 }
-- Window kinds: shown only during a level.
local InLevel = 2

LevelFlow.HudWindow = "Assets/ArtRes/UI/Prefab/GameHUD"
LevelFlow.ResultWindow = "Assets/ArtRes/UI/Prefab/GameResultWindow"
LevelFlow.WinScene = "Assets/ArtRes/UI/Prefab/WinCutScene"
-- The cut scene's track whose stars fly to the level's targets on the HUD.
LevelFlow.WinTrack = "Stars"

-- The level being played (0 between levels) and the outcome of the last one ({ won, level }).
LevelFlow.level = 0
LevelFlow.outcome = nil

local listening = false

local function showResult()
  WindowsUtils.ShowWindow(LevelFlow.ResultWindow, false, nil, 300, InLevel)
end

-- A win first plays the short cut scene: its stars fly to the HUD's targets, and the result window opens when
-- the whole scene has played. A scene that cannot play opens the result window at once.
local function playWinScene()
  WindowsUtils.ShowWindow(LevelFlow.WinScene, false, function(window)
    local director = LuaCallExtend.GetComponent(window.gameObject, "TimelineDirector")
    if director == nil then
      window:Dismiss()
      showResult()
      return
    end
    ViewHelper.SetText(window, "Banner/Label", GetWord("Win"))
    local hud = WindowsUtils.GetWindowByName("GameHUD")
    local targets = hud and hud.gameObject.transform:Find("Top/Targets")
    if targets ~= nil then
      director:SetFinishCurveTargetPos(targets.position)
    end
    director:PlayTrack(LevelFlow.WinTrack, nil, nil)
    director:PlayAll(function(step)
      if step == "finish_all" then
        window:Dismiss()
        showResult()
      end
    end)
    print("level: the win's cut scene plays")
  end, 300, InLevel)
end

local function onGameOver(state)
  if LevelFlow.level == 0 or LevelFlow.outcome ~= nil then
    return
  end
  if state ~= OverState.VictoryResult and state ~= OverState.Win and state ~= OverState.Lost then
    return
  end
  local level = LevelFlow.level
  local won = state ~= OverState.Lost
  LevelFlow.outcome = { won = won, level = level }
  -- A win of the player's level moves it on; a loss takes a life.
  if won then
    if level == PlayerData.GetLevel() then
      PlayerData.SetLevel(level + 1)
    end
    print("level: level " .. tostring(level) .. " won")
  else
    PlayerData.SubLife()
    print("level: level " .. tostring(level) .. " lost; lives " .. tostring(PlayerData.GetLife()))
  end
  if won then
    playWinScene()
  else
    showResult()
  end
end

-- Starts a level on the city's board; false (the city stays) when there is no board or the level does not start.
function LevelFlow.Play(level)
  local manager = GemManager.Instance
  -- A level that ended past the result window (the automatic player's run closes the level itself) is over.
  if manager ~= nil and LevelFlow.level ~= 0 and manager:NowGameState() == GameState.InMenu then
    LevelFlow.level = 0
  end
  if manager == nil or LevelFlow.level ~= 0 then
    return false
  end
  if not listening then
    listening = BoardService.AddGameOverMonitor(onGameOver)
  end
  manager:selectGame(level, GameType.Normal, RunType.LimitMove, "")
  if manager:NowGameState() ~= GameState.IsGameing then
    print("level: level " .. tostring(level) .. " did not start")
    return false
  end
  LevelFlow.level = level
  LevelFlow.outcome = nil
  WindowsUtils.SetMainUIVisible(false)
  manager:CheckEnterScene()
  WindowsUtils.ShowWindow(LevelFlow.HudWindow, false, nil, 300, InLevel)
  print("level: level " .. tostring(level) .. " entered with " .. tostring(manager:MoveNum()) .. " moves")
  return true
end

-- Leaves the level: the board empties, the level's windows close and the city's main window shows again.
function LevelFlow.BackToCity()
  local manager = GemManager.Instance
  LevelFlow.level = 0
  if manager ~= nil and manager:NowGameState() ~= GameState.InMenu then
    manager:exitGame(false)
  end
  BoardService.FinishLevel()
  WindowsUtils.CloseViewByName("GuideWindow")
  print("level: back to the city")
end

return LevelFlow
