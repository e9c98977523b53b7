-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(103, { skin = 110302, tint = "#d0e8ff" })
