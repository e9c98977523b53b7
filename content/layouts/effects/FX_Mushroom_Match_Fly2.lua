-- One effect of the battle's effect family (layouts/fx/family.lua).
return require("layouts.fx.family").FX_Mushroom_Match_Fly2
