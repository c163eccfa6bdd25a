-- The level editor over the city (key E): a level as LuaUtils.getLevelData reads it (its size, moves and
-- targets), the move count changed with - and +, Save writes it under a new level number through
-- LuaUtils.saveLevelData (game.LevelEditorData turns the level's table into the save table) and Play starts
-- the saved level on the city's board. The city hands in the level and the new number in the bundle.
local LevelEditorData = require("game.LevelEditorData")
local CityHUD = require("ui.CityHUD")
local GameHUD = require("ui.GameHUD")
local LevelEditorWindow = {}

-- Fewer than one move would end the level before it starts.
local MinMoves = 1

function LevelEditorWindow.new(cls, window)
  return extends(window, cls)
end

function LevelEditorWindow:onCreate(bundle)
  LevelEditorWindow.current = self
  local level = tonumber(bundle.level) or 0
  if level <= 0 then
    level = Startup.ChosenLevel()
  end
  if level <= 0 then
    level = PlayerData.GetLevel()
  end
  self.level = level
  self.newLevel = tonumber(bundle.newLevel) or 0
  self.saved = nil
  self.data = nil
  LuaUtils.getLevelData(tostring(level), function(data)
    self.data = data
  end, {})
  self.moves = self.data and self.data.moveNum or 0
  self.status = self.data and "" or (GetWord("NoLevel") .. ": " .. tostring(level))
  ViewHelper.OnClick(self.target, "Panel/MinusBtn", function()
    self:changeMoves(-1)
  end)
  ViewHelper.OnClick(self.target, "Panel/PlusBtn", function()
    self:changeMoves(1)
  end)
  ViewHelper.OnClick(self.target, "Panel/SaveBtn", function()
    self:save()
  end)
  ViewHelper.OnClick(self.target, "Panel/PlayBtn", function()
    self:play()
  end)
  ViewHelper.OnClick(self.target, "Panel/CloseBtn", function()
    self.target:Dismiss()
  end)
  self:refresh()
end

function LevelEditorWindow:onDismiss()
  if LevelEditorWindow.current == self then
    LevelEditorWindow.current = nil
  end
end

function LevelEditorWindow:refresh()
  local data = self.data
  local saveAs = self.newLevel > 0 and (" -> " .. GetWord("Level") .. " " .. tostring(self.newLevel)) or ""
  ViewHelper.SetText(self.target, "Panel/LevelText", GetWord("Level") .. " " .. tostring(self.level) .. saveAs)
  if data ~= nil then
    ViewHelper.SetText(self.target, "Panel/SizeText", "Size " .. tostring(data.gridSize.x) .. " x " .. tostring(data.gridSize.y))
    ViewHelper.SetText(self.target, "Panel/TargetsText", GameHUD.TargetText(data.targetData))
  else
    ViewHelper.SetText(self.target, "Panel/SizeText", "")
    ViewHelper.SetText(self.target, "Panel/TargetsText", "")
  end
  ViewHelper.SetText(self.target, "Panel/MovesText", GetWord("Moves") .. " " .. tostring(self.moves))
  ViewHelper.SetText(self.target, "Panel/StatusText", self.status)
end

function LevelEditorWindow:changeMoves(delta)
  if self.data == nil then
    return
  end
  self.moves = math.max(MinMoves, self.moves + delta)
  -- A changed count is not the saved level any more.
  self.saved = nil
  self.status = ""
  self:refresh()
end

-- Writes the level with the window's move count under the new number; true when it was written.
function LevelEditorWindow:save()
  if self.data == nil then
    return false
  end
  if self.newLevel <= 0 then
    self.status = "No free level number to save under"
    self:refresh()
    return false
  end
  local save = LevelEditorData.ToSaveTable(self.data, self.moves)
  if not LuaUtils.saveLevelData(tostring(self.newLevel), save) then
    self.status = "Saving " .. GetWord("Level") .. " " .. tostring(self.newLevel) .. " failed"
    self:refresh()
    return false
  end
  self.saved = self.newLevel
  self.status = "Saved as " .. GetWord("Level") .. " " .. tostring(self.newLevel)
  print("level editor: level " .. tostring(self.level) .. " saved as level " .. tostring(self.newLevel) .. " with "
    .. tostring(self.moves) .. " moves")
  self:refresh()
  return true
end

-- Plays the saved level (saving it first when the count changed since); the editor closes as the level starts.
function LevelEditorWindow:play()
  if self.saved == nil and not self:save() then
    return false
  end
  local level = self.saved
  self.target:Dismiss()
  return CityHUD.StartLevel(level)
end

return LevelEditorWindow
