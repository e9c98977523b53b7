-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(101, { skin = 110102, tint = "#d0e8ff" })
