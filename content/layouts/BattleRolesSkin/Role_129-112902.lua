-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(129, { skin = 112902, tint = "#d0e8ff" })
