-- The result panel of a lost battle.
local panel = require("layouts.battle_hud.ResultPanel")

return panel({
  name = "ResultLoseView",
  type = "UIResultLoseView",
  script = "Game/Battle/UI/UIResultLoseView",
  title = "DEFEAT",
  subtitle = "So close! Try again",
  titleColor = "#8fa8ff",
  button = "Continue",
  buttonColor = "#4f7cff",
  glow = "#8fa8ffa0",
})
