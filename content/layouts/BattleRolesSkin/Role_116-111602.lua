-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(116, { skin = 111602, tint = "#d0e8ff" })
