-- The level pager over the city: pages of level numbers (laid out by the city); a picked level starts on
-- the city's board as Play starts the player's own.
local TipsPopup = require("ui.TipsPopup")
local CityHUD = require("ui.CityHUD")
local LevelPager = {}

function LevelPager.new(cls, window)
  return extends(window, cls)
end

function LevelPager:onCreate(bundle)
  ViewHelper.SetText(self.target, "Panel/Title", GetWord("Levels"))
  ViewHelper.OnClick(self.target, "Panel/CloseBtn", function()
    self.target:Dismiss()
  end)
end

-- A level number was clicked: it starts while lives are left; the pager closes either way.
function LevelPager:onPickLevel(level)
  self.target:Dismiss()
  if PlayerData.GetLife() <= 0 then
    TipsPopup.Show(GetWord("NoLives"))
    return false
  end
  print("city: level " .. tostring(level) .. " starts from the level pager")
  return CityHUD.StartLevel(level)
end

return LevelPager
