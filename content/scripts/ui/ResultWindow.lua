-- The end of a level: a win moves the player's level on, a loss takes a life; OK goes back to the city.
local ResultWindow = {}

function ResultWindow.new(cls, window)
  return extends(window, cls)
end

function ResultWindow:onCreate(bundle)
  local won = bundle.won == true or bundle.won == 1
  ViewHelper.SetText(self.target, "Panel/Title", won and GetWord("Win") or GetWord("Lost"))
  ViewHelper.SetText(self.target, "Panel/Detail", GetWord("Level") .. " " .. tostring(bundle.level or ""))
  ViewHelper.OnClick(self.target, "Panel/OkBtn", function()
    self.target:Dismiss()
    WindowsUtils.SetMainUIVisible(true)
  end)
end

return ResultWindow
