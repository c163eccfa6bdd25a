-- The player's bag over the city: the slots are the player's items (filled by the city), a tap on one uses
-- one of it; Close or Escape closes the window.
local ItemsWindow = {}

function ItemsWindow.new(cls, window)
  return extends(window, cls)
end

function ItemsWindow:onCreate(bundle)
  ViewHelper.SetText(self.target, "Panel/Title", GetWord("Items"))
  ViewHelper.SetText(self.target, "Panel/Hint", GetWord("ItemsHint"))
  ViewHelper.SetText(self.target, "Panel/EmptyText", GetWord("NoItems"))
  ViewHelper.OnClick(self.target, "Panel/CloseBtn", function()
    self.target:Dismiss()
  end)
end

return ItemsWindow
