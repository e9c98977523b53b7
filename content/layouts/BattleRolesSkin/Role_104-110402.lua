-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(104, { skin = 110402, tint = "#d0e8ff" })
