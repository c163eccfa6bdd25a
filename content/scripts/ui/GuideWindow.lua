-- The first level's guide step: one line that tells how to swap.
local GuideWindow = {}

function GuideWindow.new(cls, window)
  return extends(window, cls)
end

function GuideWindow:onCreate(bundle)
  ViewHelper.SetText(self.target, "Panel/GuideText", GetWord("GuideSwap"))
end

return GuideWindow
