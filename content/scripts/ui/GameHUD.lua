-- The level's window: the moves left and the targets, told by the board service.
local LevelFlow = require("game.LevelFlow")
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
  -- The counts still needed by piece type: a reset brings them all, a change only those that changed.
  self.counts = {}
  BoardService.AddTargetDataMonitor(function(targets, gameState, mustReset)
    if mustReset then
      self.counts = {}
    end
    for kind, count in pairs(targets) do
      self.counts[kind] = count
    end
    self:setTargets(GameHUD.TargetText(self.counts))
    -- Collected pieces fly to the targets' line.
    local line = ViewHelper.Find(self.target, "Top/TargetText")
    for kind, _ in pairs(targets) do
      BoardService.SetGameTarget(kind, line)
    end
  end)
  -- The level has entered before its window loaded: its moves and targets as they stand now.
  local manager = GemManager.Instance
  if manager ~= nil and manager:NowGameState() ~= 0 then
    self.moves = manager:MoveNum()
    manager:ChangeTarget(true)
  end
  self:refresh()
  -- The first level shows how to play, once per level window.
  if LevelFlow.level == 1 then
    WindowsUtils.ShowWindow("Assets/ArtRes/UI/Prefab/GuideWindow", false, nil, 400, 0)
  end
end

-- "Red 17  Blue 20": each target by its word ("Target<type>", the type number when it has none), in type order;
-- a met target shows 0.
function GameHUD.TargetText(counts)
  local kinds = {}
  for kind, _ in pairs(counts) do
    kinds[#kinds + 1] = kind
  end
  table.sort(kinds)
  local parts = {}
  for _, kind in ipairs(kinds) do
    local key = "Target" .. tostring(kind)
    local word = GetWord(key)
    if word == key then
      word = tostring(kind)
    end
    parts[#parts + 1] = word .. " " .. tostring(math.max(counts[kind], 0))
  end
  return table.concat(parts, "  ")
end

function GameHUD:setMoves(moves)
  -- The first move made: the guide's step has done its work.
  if moves < self.moves then
    WindowsUtils.CloseViewByName("GuideWindow")
  end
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
