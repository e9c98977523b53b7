-- One hero of the hero family (layouts/BattleRoles/template.lua, table heroes.lua).
return require("layouts.BattleRoles.template")(112, { skin = 111201, tint = "#fff0b0" })
