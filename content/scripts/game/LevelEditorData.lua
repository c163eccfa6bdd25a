-- The level editor's data: a level as LuaUtils.getLevelData hands it, turned into the save table that
-- LuaUtils.saveLevelData writes ("GridWidth", "GridHeight", "GridData", "MoveNum", "TargetData", ...).
local LevelEditorData = {}

local function sortedKeys(map)
  local keys = {}
  for key in pairs(map or {}) do
    keys[#keys + 1] = key
  end
  table.sort(keys)
  return keys
end

-- One cell of the level's grid under the editor's layer names.
local function editorCell(cell)
  return {
    tiledId = cell.tiledId or 0,
    grass = cell.grass or 0,
    icecream = cell.icecream or 0,
    chain = cell.chain or 0,
    glass = cell.glass or 0,
    jelly = cell.jelly or 0,
    treasuremap = cell.mapJigsaw or 0,
    fill = cell.fillType or 0,
    windupPaint = cell.windupPaint or 0,
    bottom = cell.cape or 0,
  }
end

-- `moveNum` replaces the level's own move count when given.
function LevelEditorData.ToSaveTable(data, moveNum)
  local size = data.gridSize
  local save = {
    GridWidth = size.x,
    GridHeight = size.y,
    GridData = {},
    MoveNum = moveNum or data.moveNum,
    TargetData = {},
    PredefinedData = {},
    SetData = {},
    LuckyLockerReward = data.luckyLockerReward or 0,
    giftRatios = data.giftRatios,
    wheelRatios = data.wheelRatios,
  }
  for i, cell in ipairs(data.getGridData or {}) do
    save.GridData[i] = editorCell(cell)
  end
  for _, kind in ipairs(sortedKeys(data.targetData)) do
    save.TargetData[#save.TargetData + 1] = { gemstoneType = kind, count = data.targetData[kind] }
  end
  -- Columns count from 1 in the editor; y is the drop's place in its column.
  for column, ids in ipairs(data.predefinedData or {}) do
    for y, id in ipairs(ids) do
      save.PredefinedData[#save.PredefinedData + 1] = { x = column, y = y - 1, tiledId = id }
    end
  end
  for _, name in ipairs(sortedKeys(data.setData)) do
    local set = data.setData[name]
    save.SetData[#save.SetData + 1] = {
      name = name,
      items = set.ids or {},
      cols = set.cols or {},
      CreateRatio = (set.CreateRatio or {})[1] or 0,
    }
  end
  if data.windupPainData then
    save.windupPaintData = data.windupPainData
  end
  if data.safeData and #data.safeData > 0 then
    save.safeData = data.safeData
  end
  return save
end

-- The targets of a save table by piece type, for showing them.
function LevelEditorData.TargetText(save)
  local parts = {}
  for _, target in ipairs(save.TargetData) do
    parts[#parts + 1] = target.gemstoneType .. "x" .. target.count
  end
  return table.concat(parts, " ")
end

return LevelEditorData
