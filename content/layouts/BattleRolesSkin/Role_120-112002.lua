-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(120, { skin = 112002, tint = "#d0e8ff" })
