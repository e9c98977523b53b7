-- The result panel of a lost battle, with the month-card offer at the screen's foot.
local panel = require("layouts.battle_hud.ResultPanel")
local monthCardOffer = require("layouts.battle_hud.MonthCardOffer")

local view = panel({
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
view.children[#view.children + 1] = monthCardOffer()
return view
