-- Loading screen 6 of the battle's fourteen looks.
return require("layouts.search.loading_screen")(6)
