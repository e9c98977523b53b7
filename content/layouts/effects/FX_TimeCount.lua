-- One effect of the battle's effect family (layouts/fx/family.lua).
return require("layouts.fx.family").FX_TimeCount
