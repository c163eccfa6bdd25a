-- The end of a level: won or out of moves, and the level; OK goes back to the city. The player's level and
-- lives were settled when the level ended (game.LevelFlow).
local LevelFlow = require("game.LevelFlow")
local ResultWindow = {}

function ResultWindow.new(cls, window)
  return extends(window, cls)
end

function ResultWindow:onCreate(bundle)
  local outcome = bundle
  if outcome.won == nil and LevelFlow.outcome ~= nil then
    outcome = LevelFlow.outcome
  end
  local won = outcome.won == true or outcome.won == 1
  ViewHelper.SetText(self.target, "Panel/Title", won and GetWord("Win") or GetWord("Lost"))
  ViewHelper.SetText(self.target, "Panel/Detail", GetWord("Level") .. " " .. tostring(outcome.level or ""))
  ViewHelper.OnClick(self.target, "Panel/OkBtn", function()
    self.target:Dismiss()
    LevelFlow.BackToCity()
  end)
end

return ResultWindow
