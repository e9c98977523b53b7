-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(114, { skin = 111402, tint = "#d0e8ff" })
