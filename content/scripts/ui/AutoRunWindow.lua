-- The automatic player's window over the level: the player's latest state text. The city opens it when the
-- player starts and sets each new text on "Panel/StateText"; the end of the runs closes it with the level's
-- other windows.
local AutoRunWindow = {}

function AutoRunWindow.new(cls, window)
  return extends(window, cls)
end

function AutoRunWindow:onCreate(bundle)
  ViewHelper.SetText(self.target, "Panel/StateText", tostring(bundle.text or ""))
end

return AutoRunWindow
