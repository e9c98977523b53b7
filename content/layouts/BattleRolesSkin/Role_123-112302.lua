-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(123, { skin = 112302, tint = "#d0e8ff" })
