-- Loading screen 5 of the battle's fourteen looks.
return require("layouts.search.loading_screen")(5)
