-- The result panel of a won battle.
local panel = require("layouts.battle_hud.ResultPanel")

return panel({
  name = "ResultWinView",
  type = "UIResultWinView",
  script = "Game/Battle/UI/UIResultWinView",
  title = "VICTORY!",
  subtitle = "You outscored your opponent",
  titleColor = "#ffd23f",
  coins = true,
  button = "Continue",
  buttonColor = "#2ec27e",
  glow = "#ffd23fb0",
})
