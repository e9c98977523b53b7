-- Loading screen 1 of the battle's fourteen looks.
return require("layouts.search.loading_screen")(1)
