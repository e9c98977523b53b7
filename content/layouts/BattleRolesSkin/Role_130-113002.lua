-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(130, { skin = 113002, tint = "#d0e8ff" })
