-- The settings behind the gear: a menu of rows, and the music and sound panel with
-- its two switches, the redeem-code button, the version and the player's id.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing
local art = theme.homeArt

local function closeButton(name)
  return kit.iconButton({ name = name, sprite = art("close", 96),
    rect = kit.rect({ 1, 1 }, { 24, 24 }, { 96, 96 }, { 1, 1 }) })
end

-- A row of the menu; `badge` adds the red dot its script shows.
local function menuRow(name, text, color, badge)
  local row = kit.button({ name = name, text = text, color = color, size = font.body,
    rect = kit.rect({ 0.5, 1 }, { 0, 0 }, { 640, 120 }, { 0.5, 1 }) })
  if badge then row.children[#row.children + 1] = kit.badge() end
  return row
end

-- A switch: green "ON" over a red "OFF"; the panel's script shows the one that holds.
local function switchRow(name, text, y)
  return {
    name = name,
    rect = kit.rect({ 0.5, 1 }, { 0, y }, { 680, 120 }, { 0.5, 1 }),
    image = { sprite = theme.sprites.row, type = "sliced", color = palette.surfaceAlt, raycast = false },
    children = {
      kit.label({ name = "Label", text = text, size = font.body, align = "left",
        rect = kit.rect("fill", { spacing.m, 0 }, { -2 * spacing.m, 0 }) }),
      {
        name = name .. "Switch",
        rect = kit.rect({ 1, 0.5 }, { -spacing.m, 0 }, { 190, 86 }, { 1, 0.5 }),
        image = { color = "#ffffff00" },
        toggle = { isOn = true },
        children = {
          { name = "On", rect = kit.rect("fill"), image = { sprite = theme.sprites.button, type = "sliced",
            color = palette.success, raycast = false },
            children = { kit.label({ name = "Caption", text = "ON", size = font.small, bold = true,
              color = palette.onColor }) } },
          { name = "Off", active = false, rect = kit.rect("fill"), image = { sprite = theme.sprites.button,
            type = "sliced", color = palette.danger, raycast = false },
            children = { kit.label({ name = "Caption", text = "OFF", size = font.small, bold = true,
              color = palette.onColor }) } },
        },
      },
    },
  }
end

local menu = kit.popup({
  name = "Menu",
  title = "Settings",
  width = 800,
  height = 1204, -- the seven rows and a margin under them as wide as the one over them
  order = 310,
  children = {
    {
      name = "Rows",
      rect = kit.rect({ 0.5, 1 }, { 0, -150 }, { 640, 994 }, { 0.5, 1 }),
      layout = { kind = "vertical", spacing = spacing.m, controlHeight = false, expandHeight = false },
      children = {
        menuRow("SoundButton", "Sound & music", palette.secondary),
        menuRow("SignButton", "Sign-in", palette.success, true),
        menuRow("SpinButton", "Lucky spin", palette.primary, true),
        menuRow("ExpressionButton", "Expressions", palette.primary),
        menuRow("RankButton", "Rankings", palette.success),
        menuRow("CommunityButton", "Community", palette.gem, true),
        menuRow("LanguageButton", "Language", palette.secondary),
      },
    },
    closeButton("MenuCloseButton"),
  },
})

local music = kit.popup({
  name = "MusicPanel",
  title = "Sound & music",
  width = 800,
  height = 880, -- the code button stays clear of the player id under it
  order = 320,
  active = false,
  children = {
    switchRow("Music", "Music", -150),
    switchRow("Sound", "Sound effects", -300),
    kit.button({ name = "RedeemButton", text = "Redeem a code", color = palette.gem, size = font.small,
      rect = kit.rect({ 0.5, 1 }, { 0, -450 }, { 420, 100 }, { 0.5, 1 }) }),
    kit.label({ name = "UserId", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { 0, 230 }, { 680, 60 }, { 0.5, 0 }) }),
    kit.button({ name = "CopyButton", text = "Copy my id", color = palette.secondary, size = font.small,
      rect = kit.rect({ 0.5, 0 }, { 0, 110 }, { 360, 100 }, { 0.5, 0 }) }),
    kit.label({ name = "Version", text = "", size = font.small, color = palette.inkSoft,
      rect = kit.rect({ 0.5, 0 }, { 0, 36 }, { 680, 50 }, { 0.5, 0 }) }),
    closeButton("MusicCloseButton"),
  },
})
music.components = kit.scripted("UISettingMusicView", "Game/Home/SettingMusic")

return {
  name = "SettingView",
  rect = kit.rect("fill"),
  components = kit.scripted("UISettingView", "Game/Home/Setting", { _hideMainUI = true }),
  children = { menu, music },
}
