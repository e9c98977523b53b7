-- The play-mode panel: its window names and explains each mode of the battle and
-- its special element, one row each, in the order the battle's set-up lists them.
-- Over the board it shows what the multiplier modes make an item worth: a label over
-- each column under Column Mania or Ladder Columns, and a price of each colour under
-- Score Market or Bounty Hunter. Where two modes of a kind run, a label or price shows
-- the two multipliers' product, as an exploding item takes both. Column Mania's and
-- Score Market's tables move with the play; their widgets follow each change the
-- modes announce. The ladder's and the bounties' are fixed.
local ModePresenter = {}
ModePresenter.__index = ModePresenter

local Parts = Native.UIParts
local ModeType = Native.Pelorin.Match3.Types.ModeType
local ColorType = Native.Pelorin.Match3.Types.ColorType
local ROWS = 4
-- The window's parts sit in the body of its panel.
local WINDOW = "InfoView/Window/Body/"
local COLUMNS = "Layer/Columns"
local PRICES = "Layer/Prices"
local PRICE_PITCH = 150 -- canvas units from one price to the next
local STRIP_MARGIN = 30 -- canvas units the strip reaches past its first and last price

function ModePresenter.new()
  return setmetatable({}, ModePresenter)
end

local function text(key)
  return Native.LurvikTools.Instance():GetLocalizedString(key, "")
end

--- The text keys of the battle's rules that have a name: modes first, then the element.
local function ruleKeys()
  local keys = {}
  local function add(prefix, id)
    local key = prefix .. "." .. tostring(id)
    local name = text(key .. ".name")
    if name ~= "" and name ~= key .. ".name" then keys[#keys + 1] = key end
  end
  local net = Native.NetService.Instance()
  local modes = net.ModeDatas
  if modes then
    for i = 0, modes.Count - 1 do add("mode", modes[i].id) end
  end
  local ok, element = pcall(function() return net.UnusualData.id end)
  if ok and element and element ~= 0 then add("element", element) end
  return keys
end

function ModePresenter:Fill()
  local root = self.gameObject
  local keys = ruleKeys()
  Parts.SetText(root, WINDOW .. "Title", text("mode.panel.title"))
  for i = 1, ROWS do
    local key = keys[i]
    Parts.SetActive(root, WINDOW .. "Name" .. i, key ~= nil or i == 1)
    Parts.SetActive(root, WINDOW .. "Desc" .. i, key ~= nil or i == 1)
    if key then
      Parts.SetText(root, WINDOW .. "Name" .. i, text(key .. ".name"))
      Parts.SetText(root, WINDOW .. "Desc" .. i, text(key .. ".desc"))
    elseif i == 1 then
      Parts.SetText(root, WINDOW .. "Name1", "")
      Parts.SetText(root, WINDOW .. "Desc1", text("mode.panel.none"))
    end
  end
end

function ModePresenter:Show(shown)
  if shown then self:Fill() end
  Parts.SetActive(self.gameObject, "InfoView", shown)
end

--- Whether the battle was dealt the mode: its modes are known from the start record
--- before the board, and so the modes' rule objects, exist.
local function dealt(modeType)
  local modes = Native.NetService.Instance().ModeDatas
  if not modes then return false end
  for i = 0, modes.Count - 1 do
    if modes[i] and modes[i].id == modeType then return true end
  end
  return false
end

local function component(object, typeName)
  return object and object:GetComponentOfType(typeName)
end

local function partOf(object, path, typeName)
  return component(Parts.Object(object, path), typeName)
end

-- The column modes, and the colour modes, each with the table of what it multiplies by.
local COLUMN_MODES = {
  { mode = ModeType.ColumnMania, table = function() return Native.ModeColumnMania.ColumnMultiples end },
  { mode = ModeType.LadderColumns, table = function() return Native.ModeLadderColumns.ColumnMultiples end },
}
local COLOR_MODES = {
  { mode = ModeType.ScoreMarket, table = function() return Native.ModeScoreMarket.ItemScoreDict end },
  { mode = ModeType.BountyHunter, table = function() return Native.ModeBountyHunter.ItemScoreDict end },
}

--- The tables of the modes of `kinds` that the battle was dealt.
local function dealtTables(kinds)
  local tables = {}
  for _, kind in ipairs(kinds) do
    if dealt(kind.mode) then tables[#tables + 1] = kind.table() end
  end
  return tables
end

--- What `key` (a column, or a colour) is worth under all of `tables`: their product,
--- 1 where a table has no entry for it.
local function worth(tables, key)
  local product = 1
  for _, values in ipairs(tables) do product = product * (values[key] or 1) end
  return product
end

--- The label row: its template's parts linked once, then one label per column,
--- showing what a match in that column is worth.
local function createColumns(root, tables)
  local row = Parts.Object(root, COLUMNS)
  local label = Parts.Object(row, "Templates/Column")
  local mania, arrow = component(row, "UIModeColumnMania"), component(label, "UIModeMultipleArrow")
  if not mania or not arrow then return nil end
  arrow._multipleTxt = partOf(label, "Text", "UiText")
  arrow._animation = component(label, "ClipPlayer")
  mania._multipleArrowPre = label
  mania._content = Parts.Object(row, "Content"):GetTransform()
  -- The row keeps the labels that are shown: it shows before they are made.
  row:SetActive(true)
  mania:Init(tables[1])
  return mania
end

--- The price template's parts, linked once: its copies point to their own.
local function linkPrice(template)
  local price = component(template, "UIModeItemWrapper")
  if not price then return nil end
  price._scoreTxt = partOf(template, "Score", "UiText")
  price._itemImg = partOf(template, "Item", "UiImage")
  price._animation = component(template, "ClipPlayer")
  if price._itemSprites.Count == 0 then
    -- Element k shows the k-th colour of the board, from the first on.
    for k = 1, ColorType.Color6 - ColorType.Color1 + 1 do
      local sprite = partOf(template, "Sprites/Color" .. k, "UiImage")
      if sprite then price._itemSprites:Add(sprite.sprite) end
    end
  end
  return price
end

--- The priced colours that the board deals, in the board's order.
local function pricedColors(tables)
  local last = ColorType.Color1 + Native.BattleInfo.ColorNum() - 1
  local seen, colors = {}, {}
  for _, values in ipairs(tables) do
    for color in pairs(values) do
      if color <= last and not seen[color] then
        seen[color] = true
        colors[#colors + 1] = color
      end
    end
  end
  table.sort(colors)
  return colors
end

--- One price for each priced colour that the board deals (a colour that never falls
--- is worth nothing to anyone), centred in the strip; the prices by colour.
local function createPrices(root, tables)
  local strip = Parts.Object(root, PRICES)
  local template = Parts.Object(strip, "Templates/Price")
  local colors = pricedColors(tables)
  if not linkPrice(template) or #colors == 0 then return nil end
  local content = Parts.Object(strip, "Content"):GetTransform()
  local prices = {}
  for i, color in ipairs(colors) do
    local copy = Native.engine.SceneObject.Instantiate(template, content, false)
    copy:GetTransform():SetAnchoredPosition({ x = (i - (#colors + 1) / 2) * PRICE_PITCH, y = 0 })
    local price = component(copy, "UIModeItemWrapper")
    price:Init(worth(tables, color), color)
    prices[color] = price
  end
  local size = strip:GetTransform():SizeDelta()
  strip:GetTransform():SetSizeDelta({ x = #colors * PRICE_PITCH + STRIP_MARGIN, y = size.y })
  strip:SetActive(true)
  return prices
end

--- The colours whose price moved show their new one, each flash a little after the last.
function ModePresenter:ShowPrices(colors)
  if not self.prices or not colors then return end
  for i = 0, colors.Count - 1 do
    local price = self.prices[colors[i]]
    if price then price:SetScore(worth(self.colorTables, colors[i]), i) end
  end
end

--- The columns show their new multipliers; beside the ladder each shows the product.
function ModePresenter:ShowColumns(columns)
  if not self.columns or not columns then return end
  if #self.columnTables == 1 then return self.columns:UpdateMultiple(columns) end
  local labels = self.columns:MultipleArrows()
  for i = 0, labels.Count - 1 do labels[i].Multiple = worth(self.columnTables, i) end
end

--- The widgets lie over the board, wherever the HUD has placed its middle band.
local function followBoard(root)
  local canvas = root:GetTransform():Parent()
  local layer = Parts.Object(root, "Layer")
  if canvas and layer and Parts.Object(canvas:GetSceneObject(), "MidBack") then
    layer:GetTransform():SetPosition(Parts.WorldPos(canvas:GetSceneObject(), "MidBack"))
  end
end

function ModePresenter:CreateWidgets()
  if self.listening then return end
  local root = self.gameObject
  followBoard(root)
  self.columnTables, self.colorTables = dealtTables(COLUMN_MODES), dealtTables(COLOR_MODES)
  if #self.columnTables > 0 then
    self.columns = createColumns(root, self.columnTables)
    if #self.columnTables > 1 then self:ShowColumns(self.columnTables[1]) end
  end
  if #self.colorTables > 0 then self.prices = createPrices(root, self.colorTables) end
  if dealt(ModeType.BountyHunter) and self.prices then
    self.gameObject:GetComponentOfType("ModePresenter")._modeBountryHunterObj = Parts.Object(root, PRICES)
  end
  -- Only the moving tables announce changes.
  if not dealt(ModeType.ColumnMania) and not dealt(ModeType.ScoreMarket) then return end
  self.onColumns = function(columns) self:ShowColumns(columns) end
  self.onPrices = function(colors) self:ShowPrices(colors) end
  Native.add(Native.SignalBus, "OnModeColumnMultipleUpdate", self.onColumns)
  Native.add(Native.SignalBus, "OnModeItemSpecialScoreUpdate", self.onPrices)
  self.listening = true
end

function ModePresenter:Init()
  local root = self.gameObject
  Parts.OnClick(root, "Info", function() self:Show(true) end)
  Parts.OnClick(root, WINDOW .. "Close", function() self:Show(false) end)
  self:Show(false)
  self:CreateWidgets()
end

function ModePresenter:DoDestroy()
  if not self.listening then return end
  Native.remove(Native.SignalBus, "OnModeColumnMultipleUpdate", self.onColumns)
  Native.remove(Native.SignalBus, "OnModeItemSpecialScoreUpdate", self.onPrices)
  self.listening = false
end

return ModePresenter
