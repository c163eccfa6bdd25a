-- The city's main window: the player's level and lives, Play, the sound switch, the free-lives ad and the
-- notice line.
local TipsPopup = require("ui.TipsPopup")
local LevelFlow = require("game.LevelFlow")
local CityHUD = {}

-- The title's pop-in style (TextMeshTitle's ScaleAnimate).
CityHUD.TitlePopIn = 1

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
    self:showTip("AdBtn", GetWord("NoAd"))
    LuaCallSDK.ShowRewardAd("free_life")
  end)
  local timer = self.target.gameObject.transform:Find("Top/LifeTimer")
  self.lifeTimer = timer and LuaCallExtend.GetComponent(timer.gameObject, "TimeText")
  if self.lifeTimer ~= nil then
    self.lifeTimer:SetFormatText("{mm}:{ss}")
  end
  self:refresh()
  -- The city's name pops in on its ring, once for the window's life.
  local titleNode = self.target.gameObject.transform:Find("CityTitle")
  local title = titleNode and LuaCallExtend.GetComponent(titleNode.gameObject, "TextMeshTitle")
  if title ~= nil then
    title:SetText(ViewHelper.GetText(self.target, "CityTitle"), CityHUD.TitlePopIn)
  end
  -- A trail flies up over the city as it opens.
  local city = CityBackground.Instance
  if city ~= nil then
    city:PlayTuoweiMove(0, 4, -1)
  end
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
  -- The countdown to the next life while lives are missing.
  if self.lifeTimer ~= nil then
    local left = PlayerData.GetLastLifeTime()
    if left > 0 and PlayerData.GetLife() < PlayerData.GetMaxLife() then
      self.lifeTimer:SetTime(0, LuaUtils.GetTimestamp() // 1000 + left, true)
      self.lifeTimer.TickInterval = 0.5
    else
      self.lifeTimer:SetText("")
    end
  end
  -- Play turns grey while no life is left.
  local play = self.target.gameObject.transform:Find("PlayBtn")
  if play ~= nil then
    InterfaceUtils.SetImageGray(LuaCallExtend.GetComponent(play.gameObject, "Image"), PlayerData.GetLife() <= 0)
  end
end

-- A tip bubble over its button, kept on the screen.
function CityHUD:showTip(buttonPath, text)
  local bubble = self.target.gameObject.transform:Find("TipBubble")
  local button = self.target.gameObject.transform:Find(buttonPath)
  if bubble == nil or button == nil then
    return
  end
  ViewHelper.SetText(self.target, "TipBubble/Label", text)
  bubble.gameObject:SetActive(true)
  InterfaceUtils.AutoLayout(bubble, button, InterfaceUtils.LAYOUT_CENTER_X + InterfaceUtils.LAYOUT_TOP_OUTSIDE, 0, 10)
  InterfaceUtils.UIAreaLimit(bubble)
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
  CityHUD.StartLevel(level)
end

-- Starts a level on the city's board and hands the screen over to it; a level that is not there shows as a
-- tip. Every city window that starts a level goes through here.
function CityHUD.StartLevel(level)
  if not LevelFlow.Play(level) then
    TipsPopup.Show(GetWord("NoLevel"))
    return false
  end
  Startup.HandOver()
  return true
end

return CityHUD
