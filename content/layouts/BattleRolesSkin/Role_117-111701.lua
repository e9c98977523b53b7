-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(117, { skin = 111701, tint = "#fff0b0" })
