-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(127, { skin = 112702, tint = "#d0e8ff" })
