-- The settings pop-up over the city: the player's name (letters and digits only; Return saves it) on the
-- "Name" tab, the switches and the game speed on the "Options" tab; X closes it. The window's panel keeps
-- the settings themselves; this script shows the texts, switches the tabs and tells a refused character.
local SettingsWindow = {}

function SettingsWindow.new(cls, window)
  return extends(window, cls)
end

function SettingsWindow:onCreate(bundle)
  local panel = self.target.gameObject.transform:Find("Panel")
  self.states = panel and LuaCallExtend.GetComponent(panel.gameObject, "UIStateControl")
  ViewHelper.SetText(self.target, "Panel/Title", GetWord("Settings"))
  ViewHelper.OnClick(self.target, "Panel/Tabs/NormalTab", function()
    self:showTab("Normal")
  end)
  ViewHelper.OnClick(self.target, "Panel/Tabs/SelectTab", function()
    self:showTab("Select")
  end)
  ViewHelper.OnClick(self.target, "Panel/CloseBtn", function()
    self.target:Dismiss()
  end)
  -- The name field takes off a character that is not a letter or a digit, and says why.
  self.refused = Messenger.Default:Subscribe("InputFieldError", function(value)
    ViewHelper.SetText(self.target, "Panel/Pages/NormalPage/Notice", GetWord("Only letters and digits"))
  end)
end

function SettingsWindow:onDismiss()
  if self.refused ~= nil then
    self.refused:Dispose()
    self.refused = nil
  end
end

-- "Normal" shows the name page, "Select" the options page.
function SettingsWindow:showTab(state)
  if self.states ~= nil then
    self.states:ChangeState(state)
  end
end

return SettingsWindow
