-- The city's main window: the player's level and lives, Play, the sound switch, the free-lives ad and the
-- notice line.
local TipsPopup = require("ui.TipsPopup")
local LevelFlow = require("game.LevelFlow")
local CityHUD = {}

function CityHUD.new(cls, window)
  return extends(window, cls)
end

function CityHUD:onCreate(bundle)
  CityHUD.current = self
  ViewHelper.OnClick(self.target, "PlayBtn", function()
    self:onPlay()
  end)
  ViewHelper.OnClick(self.target, "SettingBtn", function()
    LuaUtils.OperationMusic(LuaUtils.GetMusicVol() <= 0)
    self:refresh()
  end)
  ViewHelper.OnClick(self.target, "AdBtn", function()
    TipsPopup.Show(GetWord("NoAd"))
    LuaCallSDK.ShowRewardAd("free_life")
  end)
  self:refresh()
end

function CityHUD:onShow()
  self:refresh()
end

function CityHUD:onDismiss()
  if CityHUD.current == self then
    CityHUD.current = nil
  end
end

function CityHUD:refresh()
  ViewHelper.SetText(self.target, "Top/LevelText", GetWord("Level") .. " " .. tostring(PlayerData.GetLevel()))
  ViewHelper.SetText(self.target, "Top/LifeText", GetWord("Lives") .. " " .. tostring(PlayerData.GetLife()))
  local sound = LuaUtils.GetMusicVol() > 0 and GetWord("SoundOn") or GetWord("SoundOff")
  ViewHelper.SetText(self.target, "SettingBtn", sound)
  ViewHelper.SetText(self.target, "NoticeText", CityHUD.notice or "")
end

-- The Play button: the player's level starts on the city's board while lives are left.
function CityHUD:onPlay()
  if PlayerData.GetLife() <= 0 then
    TipsPopup.Show(GetWord("NoLives"))
    return
  end
  -- The player's level, unless the program was asked for another one.
  local level = Startup.ChosenLevel()
  if level <= 0 then
    level = PlayerData.GetLevel()
  end
  print("city: level " .. tostring(level) .. " starts")
  if not LevelFlow.Play(level) then
    TipsPopup.Show(GetWord("NoLevel"))
    return
  end
  Startup.HandOver()
end

return CityHUD
