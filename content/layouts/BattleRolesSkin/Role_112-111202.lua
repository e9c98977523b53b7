-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(112, { skin = 111202, tint = "#d0e8ff" })
