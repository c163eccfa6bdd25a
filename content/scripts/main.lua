-- The built-in main script: what runs first once the game's scripts start.
require("framework.System")

-- Words the scripts show, by key; an unknown key shows as itself.
local words = {
  Connecting = "Connecting",
  Play = "Play",
  Level = "Level",
  Lives = "Lives",
  Moves = "Moves",
  SoundOn = "Sound on",
  SoundOff = "Sound off",
  NoAd = "No free lives right now",
  NoLives = "No lives left",
  Win = "Well done!",
  Lost = "Out of moves",
  NoLevel = "This level is not there",
  Target1 = "Blue",
  Target2 = "Green",
  Target3 = "Orange",
  Target4 = "Red",
  Target5 = "Pink",
  Target6 = "Yellow",
  Target11 = "Box",
  Target13 = "Grass",
  Target21 = "Coin",
  GuideSwap = "Swap two gems to line up three of a colour",
  Items = "Items",
  ItemsHint = "Tap an item to use one",
  NoItems = "No items yet",
  Levels = "Levels",
}
function GetWord(key)
  return words[key] or key
end
LuaUtils.SetGetWordFrom(GetWord)

-- The level configuration the board asks for when a level starts, by level number or by level name.
-- A row holds id, type, difficulty_control, difficulty, step_fix and step_fix_b (step_fix: "min,max").
local levelConfigs = {}
local specialConfigs = {}
LevelConfigReader = {
  getLevelConfig = function(id)
    return levelConfigs[id]
  end,
  getSpecialLevelConfig = function(name)
    return specialConfigs[name]
  end,
  getLevelAdjustId = function(id)
    local row = levelConfigs[id]
    return row and row.adjust_id or ""
  end,
}
ShareDataManager.SetLuaConfigReader(LevelConfigReader)

-- The level file of a level number.
function GetLevelFilePath(level)
  return "Assets/Config/Level/" .. tostring(level) .. ".bytes"
end

-- Game server answers: a handler per message id, registered with the client once per id.
NetEventBridge = {}
local netHandlers = {}
function NetEventBridge.register(cmd, handler)
  if netHandlers[cmd] == nil then
    NetLuaAdapter.registerNetEvent(cmd)
  end
  netHandlers[cmd] = handler
end
function NetEventBridge.handleNetEvent(cmd, answer)
  local handler = netHandlers[cmd]
  if handler ~= nil then
    handler(answer)
  end
end

-- The game starts once, logged in or in local mode: the start-up opens the city, whose main window plays the
-- player's level.
local started = false
local function startGame(how)
  if started then
    return
  end
  started = true
  print("main: " .. how .. "; the city opens")
end

Messenger.Default:Subscribe("EnterGame", function()
  print("main: the city is entered")
end)
Messenger.Default:Subscribe("LoginSuccess", function(data)
  startGame("logged in")
end)
Messenger.Default:Subscribe("StartLocalGame", function()
  startGame("local game")
end)
Messenger.Default:Subscribe("AppForceUpdate", function()
  print("main: this build is too old; the application must be updated")
  LuaCallSDK.AppForceUpdate()
end)
