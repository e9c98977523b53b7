-- The launch screen, over which the game starts: the logo and its line, the loading
-- bar (shown once the content loads; the updater fills it while it downloads), and
-- four cards that wait their turn: the privacy terms (Agree, Decline), a cancelled
-- login and a failed one (each with a button that asks the platform to log in again),
-- and a large content update (Download, Not now). The first scene's controller and the
-- updater show and hide the parts by their names.
local kit = require("layouts.kit")
local theme = kit.theme
local palette, font, spacing = theme.palette, theme.font, theme.spacing

--- A card over the dimmed screen: a title, a message and the given buttons below.
local function card(name, title, message, buttons, active)
  local node = kit.popup({
    name = name,
    title = title,
    width = 860,
    height = 700,
    order = 50,
    active = active,
    children = {
      kit.label({ name = "Message", text = message, size = font.body, color = palette.ink, wrap = true,
        rect = kit.rect({ 0.5, 0.5 }, { 0, 50 }, { 760, 320 }) }),
      table.unpack(buttons),
    },
  })
  return node
end

local function cardButton(name, text, color, x)
  return kit.button({ name = name, text = text, color = color,
    rect = kit.rect({ 0.5, 0 }, { x, spacing.xl }, { 340, 120 }, { 0.5, 0 }) })
end

return {
  name = "GameInitPresenter",
  rect = kit.rect("fill"),
  children = {
    { name = "Background", rect = kit.rect("fill"), image = { sprite = theme.sprites.background, raycast = false } },
    kit.picture({ name = "Star", sprite = theme.sprites.star,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 170 }, { 300, 300 }) }),
    {
      name = "Logo",
      rect = kit.rect({ 0.5, 0.5 }, { 0, 620 }, { 960, 220 }),
      children = {
        kit.label({ name = "Title", text = "Zintaro", size = font.title + 70, bold = true, color = palette.gold,
          outline = 10, outlineColor = "#5a2a00" }),
      },
    },
    kit.label({ name = "Tagline", text = "Match. Battle. Win.", size = font.heading, bold = true,
      color = palette.onColor, outline = 4, outlineColor = palette.night,
      rect = kit.rect({ 0.5, 0.5 }, { 0, 470 }, { 960, 90 }) }),
    {
      name = "ProgressPanel",
      rect = kit.rect({ 0.5, 0 }, { 0, 300 }, { 800, 160 }),
      children = {
        { name = "Track", rect = kit.rect({ 0.5, 0.5 }, { 0, -30 }, { 760, 32 }),
          image = { sprite = theme.sprites.pill, type = "sliced", color = "#ffffff30", raycast = false } },
        -- Grows from the track's left end; the updater sets its width as a download goes.
        { name = "Bar", rect = kit.rect({ 0.5, 0.5 }, { -380, -30 }, { 440, 32 }, { 0, 0.5 }),
          image = { sprite = theme.sprites.row, type = "sliced", color = palette.success, raycast = false } },
        kit.label({ name = "Text", text = "Loading…", size = font.body, bold = true, color = palette.onColor,
          outline = 4, outlineColor = palette.night, rect = kit.rect({ 0.5, 0.5 }, { 0, 40 }, { 760, 60 }) }),
      },
    },
    card("AgreePanel", "Privacy",
      "We keep your account, your games and a few device facts to run the game. "
        .. "Please read and accept our privacy terms to go on.",
      { cardButton("DeclineButton", "Decline", palette.secondary, -200),
        cardButton("AgreeButton", "Agree", palette.success, 200) }),
    card("LoginPanel", "Login cancelled", "Log in to play and keep your progress.",
      { cardButton("LoginButton", "Log in", palette.success, 0) }, false),
    card("LoginFailPanel", "Login failed", "We could not log you in. Please try again.",
      { cardButton("LoginButton", "Try again", palette.success, 0) }, false),
    -- The message names the update's size: the updater writes it.
    card("UpdatePanel", "Update", "",
      { cardButton("NotNowButton", "Not now", palette.secondary, -200),
        cardButton("DownloadButton", "Download", palette.success, 200) }, false),
  },
}
