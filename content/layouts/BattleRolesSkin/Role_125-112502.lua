-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(125, { skin = 112502, tint = "#d0e8ff" })
