-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(126, { skin = 112602, tint = "#d0e8ff" })
