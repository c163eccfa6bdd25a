-- The level's window: the moves left and the targets, told by the board service.
local LevelFlow = require("game.LevelFlow")
local GameHUD = {}
-- The target slots of the bar.
GameHUD.Slots = 6

function GameHUD.new(cls, window)
  return extends(window, cls)
end

function GameHUD:onCreate(bundle)
  self.moves = 0
  BoardService.AddMoveNumMonitor(function(moves)
    self:setMoves(moves)
  end)
  -- The counts still needed by piece type: a reset brings them all, a change only those that changed.
  self.counts = {}
  self.shownKinds = ""
  BoardService.AddTargetDataMonitor(function(targets, gameState, mustReset)
    if mustReset then
      self.counts = {}
    end
    for kind, count in pairs(targets) do
      self.counts[kind] = count
    end
    self:showTargets()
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

-- The target kinds in type order.
function GameHUD.Kinds(counts)
  local kinds = {}
  for kind, _ in pairs(counts) do
    kinds[#kinds + 1] = kind
  end
  table.sort(kinds)
  return kinds
end

-- A target's name: its word ("Target<type>"), else the type's own name spelt out.
function GameHUD.TargetName(kind)
  local key = "Target" .. tostring(kind)
  local word = GetWord(key)
  if word == key then
    word = BoardService.TargetName(kind)
  end
  return word
end

-- "Blue 20  Red 17": each target by its name, in type order; a met target shows 0.
function GameHUD.TargetText(counts)
  local parts = {}
  for _, kind in ipairs(GameHUD.Kinds(counts)) do
    parts[#parts + 1] = GameHUD.TargetName(kind) .. " " .. tostring(math.max(counts[kind], 0))
  end
  return table.concat(parts, "  ")
end

-- One slot a target, in type order: the piece's art (its name where it has none) and the count still needed;
-- collected pieces fly to their target's slot. The art is looked up again only when the kinds change.
function GameHUD:showTargets()
  local kinds = GameHUD.Kinds(self.counts)
  local shown = table.concat(kinds, ",")
  local newKinds = shown ~= self.shownKinds
  self.shownKinds = shown
  for i = 1, GameHUD.Slots do
    local slot = "Top/Targets/Target" .. tostring(i)
    local kind = kinds[i]
    ViewHelper.SetActive(self.target, slot, kind ~= nil)
    if kind ~= nil then
      if newKinds then
        local art = BoardService.TargetArt(kind)
        local hasArt = art ~= "" and ViewHelper.SetImage(self.target, slot .. "/Icon", art)
        ViewHelper.SetActive(self.target, slot .. "/Icon", hasArt)
        ViewHelper.SetActive(self.target, slot .. "/Name", not hasArt)
        ViewHelper.SetText(self.target, slot .. "/Name", GameHUD.TargetName(kind))
        BoardService.SetGameTarget(kind, ViewHelper.Find(self.target, slot .. "/Icon"))
      end
      ViewHelper.SetText(self.target, slot .. "/Count", tostring(math.max(self.counts[kind], 0)))
    end
  end
  if newKinds and #kinds > GameHUD.Slots then
    print("GameHUD: " .. tostring(#kinds) .. " targets, the bar shows the first " .. tostring(GameHUD.Slots))
  end
end

function GameHUD:setMoves(moves)
  -- The first move made: the guide's step has done its work.
  if moves < self.moves then
    WindowsUtils.CloseViewByName("GuideWindow")
  end
  self.moves = moves
  self:refresh()
end

function GameHUD:refresh()
  ViewHelper.SetText(self.target, "Top/MoveText", GetWord("Moves") .. " " .. tostring(self.moves))
end

return GameHUD
