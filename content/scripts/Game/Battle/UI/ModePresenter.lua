-- The play-mode panel: its window names and explains each mode of the battle and
-- its special element, one row each, in the order the battle's set-up lists them.
-- Over the board it shows the multipliers of the two modes whose tables move with
-- the play: Column Mania's label over each column and Score Market's price of each
-- colour, which follow the tables as the modes announce each change.
local ModePresenter = {}
ModePresenter.__index = ModePresenter

local Parts = Native.UIParts
local ModeType = Native.Pelorin.Match3.Types.ModeType
local ColorType = Native.Pelorin.Match3.Types.ColorType
local ROWS = 4
-- The window's parts sit in the body of its panel.
local WINDOW = "InfoView/Window/Body/"
local COLUMNS = "Layer/Columns"
local MARKET = "Layer/Market"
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

--- The label row: its template's parts linked once, then one label per column,
--- showing what the table holds.
local function createColumns(root)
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
  mania:Init(Native.ModeColumnMania.ColumnMultiples)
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

--- The market's colours that the board deals, in the table's order.
local function marketColors()
  local last = ColorType.Color1 + Native.BattleInfo.ColorNum() - 1
  local colors = {}
  for color in pairs(Native.ModeScoreMarket.ItemScoreDict) do
    if color <= last then colors[#colors + 1] = color end
  end
  return colors
end

--- One price for each colour of the market that the board deals (a colour that never
--- falls is worth nothing to anyone), centred in the strip; the prices by colour.
local function createMarket(root)
  local strip = Parts.Object(root, MARKET)
  local template = Parts.Object(strip, "Templates/Price")
  local colors = marketColors()
  if not linkPrice(template) or #colors == 0 then return nil end
  local content = Parts.Object(strip, "Content"):GetTransform()
  local market = Native.ModeScoreMarket.ItemScoreDict
  local prices = {}
  for i, color in ipairs(colors) do
    local copy = Native.engine.SceneObject.Instantiate(template, content, false)
    copy:GetTransform():SetAnchoredPosition({ x = (i - (#colors + 1) / 2) * PRICE_PITCH, y = 0 })
    local price = component(copy, "UIModeItemWrapper")
    price:Init(market[color], color)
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
  local market = Native.ModeScoreMarket.ItemScoreDict
  for i = 0, colors.Count - 1 do
    local color = colors[i]
    local price = self.prices[color]
    if price and market[color] then price:SetScore(market[color], i) end
  end
end

function ModePresenter:ShowColumns(columns)
  if self.columns and columns then self.columns:UpdateMultiple(columns) end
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
  if dealt(ModeType.ColumnMania) then self.columns = createColumns(root) end
  if dealt(ModeType.ScoreMarket) then self.prices = createMarket(root) end
  if not self.columns and not self.prices then return end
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
