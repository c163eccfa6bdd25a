-- The scrolling tips over every screen: one line that shows glyph by glyph; a long one scrolls inside its band.
local TipsPopup = {}

TipsPopup.BandPath = "TipBand"

function TipsPopup.new(cls, window)
  return extends(window, cls)
end

function TipsPopup:onCreate(bundle)
  TipsPopup.current = self
  local band = self.target.gameObject.transform:Find(TipsPopup.BandPath)
  self.carousel = band and LuaCallExtend.GetComponent(band.gameObject, "TextCarousel")
  self:setText("")
end

function TipsPopup:onDismiss()
  if TipsPopup.current == self then
    TipsPopup.current = nil
  end
end

function TipsPopup:setText(text)
  if self.carousel ~= nil then
    self.carousel:SetText(text)
  else
    ViewHelper.SetText(self.target, TipsPopup.BandPath .. "/TipText", text)
  end
end

-- Shows one line of tips; any screen may call it.
function TipsPopup.Show(text)
  local tips = TipsPopup.current
  if tips ~= nil then
    tips:setText(text)
  end
end

return TipsPopup
