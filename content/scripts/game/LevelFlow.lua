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

-- The level being played (0 between levels) and the outcome of the last one ({ won, level }).
LevelFlow.level = 0
LevelFlow.outcome = nil

local listening = false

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
  WindowsUtils.ShowWindow(LevelFlow.ResultWindow, false, nil, 300, InLevel)
end

-- Starts a level on the city's board; false (the city stays) when there is no board or the level does not start.
function LevelFlow.Play(level)
  local manager = GemManager.Instance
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
