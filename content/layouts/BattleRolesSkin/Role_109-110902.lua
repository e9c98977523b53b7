-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(109, { skin = 110902, tint = "#d0e8ff" })
