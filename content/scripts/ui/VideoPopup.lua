-- The short video pop-up over the city: the clip plays once on its screen and the pop-up closes at its end;
-- X closes it sooner.
local VideoPopup = {}

function VideoPopup.new(cls, window)
  return extends(window, cls)
end

function VideoPopup:onCreate(bundle)
  ViewHelper.SetText(self.target, "Panel/Title", GetWord("Video"))
  ViewHelper.OnClick(self.target, "Panel/CloseBtn", function()
    self.target:Dismiss()
  end)
end

return VideoPopup
