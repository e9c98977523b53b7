-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(106, { skin = 110601, tint = "#fff0b0" })
