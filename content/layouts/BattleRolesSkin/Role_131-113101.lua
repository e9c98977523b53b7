-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(131, { skin = 113101, tint = "#fff0b0" })
