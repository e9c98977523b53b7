-- One expression of the expression family (layouts/Expressions/template.lua, table expressions.lua).
return require("layouts.Expressions.template")(906)
