-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(111, { skin = 111102, tint = "#d0e8ff" })
