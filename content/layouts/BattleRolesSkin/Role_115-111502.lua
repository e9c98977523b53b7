-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(115, { skin = 111502, tint = "#d0e8ff" })
