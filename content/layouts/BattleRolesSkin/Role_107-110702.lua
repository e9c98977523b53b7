-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(107, { skin = 110702, tint = "#d0e8ff" })
