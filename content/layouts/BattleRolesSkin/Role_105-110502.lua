-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(105, { skin = 110502, tint = "#d0e8ff" })
