-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(117, { skin = 111702, tint = "#d0e8ff" })
