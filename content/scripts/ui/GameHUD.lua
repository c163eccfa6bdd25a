-- The level's window: the moves left and the targets, told by the board service.
local GameHUD = {}

function GameHUD.new(cls, window)
  return extends(window, cls)
end

function GameHUD:onCreate(bundle)
  self.moves = 0
  self.targets = ""
  BoardService.AddMoveNumMonitor(function(moves)
    self:setMoves(moves)
  end)
  BoardService.AddTargetDataMonitor(function(targets, gameState, mustReset)
    local parts = {}
    for kind, count in pairs(targets) do
      parts[#parts + 1] = tostring(kind) .. " x" .. tostring(count)
    end
    table.sort(parts)
    self:setTargets(table.concat(parts, "  "))
  end)
  self:refresh()
  -- The first level shows how to play, once per level window.
  if PlayerData.GetLevel() == 1 then
    WindowsUtils.ShowWindow("Assets/ArtRes/UI/Prefab/GuideWindow", false, nil, 400, 0)
  end
end

function GameHUD:setMoves(moves)
  self.moves = moves
  self:refresh()
end

function GameHUD:setTargets(text)
  self.targets = text
  self:refresh()
end

function GameHUD:refresh()
  ViewHelper.SetText(self.target, "Top/MoveText", GetWord("Moves") .. " " .. tostring(self.moves))
  ViewHelper.SetText(self.target, "Top/TargetText", self.targets)
end

return GameHUD
