-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(108, { skin = 110802, tint = "#d0e8ff" })
