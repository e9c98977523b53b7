-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(110, { skin = 111002, tint = "#d0e8ff" })
