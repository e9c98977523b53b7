-- The home page's season column with every button it holds shown at once (the season
-- pass, the streak, the piggy bank, the weekly activities and each timed offer): past
-- four buttons it starts a second column, past eight its two columns take five rows of
-- smaller buttons, and no button reaches the perk slots below it or the hero card
-- beside it.
drive.home()

local NAMES = { "SeasonPassButton", "WinStreakButton", "PiggyBankBtn", "RichManButton", "GrandTotalButton",
  "FreeFireButton", "DoubleGiftButton", "LocalIceButton", "OnfireAdButton" }
local page = Native.HomeUITools.Find(Native.MainPageController.Instance().MainUI, "Pages/MainPanel/HomePage")
for _, name in ipairs(NAMES) do Native.HomeUITools.Find(page, "SeasonColumn/" .. name):SetActive(true) end
-- One step lays the column out again; the offers' own countdowns hide theirs a second later.
drive.wait(0.1)
drive.screenshot("home_season_column_full.png")

local function at(path)
  local position = Native.HomeUITools.Find(page, path):GetTransform():Position()
  return position.x, position.y
end
-- World units a canvas unit: the perk slots stand 2 x 428 apart.
local slot1x = at("Perks/Slot1")
local slot2x = at("Perks/Slot2")
local unit = (slot2x - slot1x) / (2 * 428)
local BUTTON = { 170, 176 }
local SLOT = 184
local function clearOfThePerkSlots()
  for _, slot in ipairs({ "Perks/Slot1", "Perks/Slot2" }) do
    local sx, sy = at(slot)
    for _, name in ipairs(NAMES) do
      local bx, by = at("SeasonColumn/" .. name)
      local apart = math.abs(bx - sx) >= (BUTTON[1] + SLOT) / 2 * unit
        or math.abs(by - sy) >= (BUTTON[2] + SLOT) / 2 * unit
      assert(apart, name .. " covers " .. slot)
    end
  end
end
clearOfThePerkSlots()
local function columnCount()
  local columns, count = {}, 0
  for _, name in ipairs(NAMES) do
    local x = math.floor(at("SeasonColumn/" .. name) / unit + 0.5)
    if not columns[x] then count = count + 1 end
    columns[x] = true
  end
  return count
end
assert(columnCount() == 2, "nine buttons make two columns")

-- The super sale's button too: ten make two columns still, of five smaller buttons each.
Native.HomeUITools.Find(page, "SeasonColumn/SuperSaleButton"):SetActive(true)
table.insert(NAMES, "SuperSaleButton")
drive.wait(0.1)
drive.screenshot("home_season_column_ten.png")
assert(columnCount() == 2, "ten buttons make two columns")
clearOfThePerkSlots()

-- The discs of both columns stay clear of the hero card (440 x 566 canvas units).
local heroX, heroY = at("Hero")
local DISC, HERO = 132, { 440, 566 }
for _, name in ipairs(NAMES) do
  local bx, by = at("SeasonColumn/" .. name .. "/Disc")
  local apart = math.abs(bx - heroX) >= (DISC + HERO[1]) / 2 * unit
    or math.abs(by - heroY) >= (DISC + HERO[2]) / 2 * unit
  assert(apart, name .. " covers the hero card")
end
