-- The scrolling tips over every screen: a short line that shows for a few seconds.
local TipsPopup = {}

function TipsPopup.new(cls, window)
  return extends(window, cls)
end

function TipsPopup:onCreate(bundle)
  TipsPopup.current = self
  ViewHelper.SetText(self.target, "TipText", "")
end

function TipsPopup:onDismiss()
  if TipsPopup.current == self then
    TipsPopup.current = nil
  end
end

-- Shows one line of tips; any screen may call it.
function TipsPopup.Show(text)
  local tips = TipsPopup.current
  if tips ~= nil then
    ViewHelper.SetText(tips.target, "TipText", text)
  end
end

return TipsPopup
