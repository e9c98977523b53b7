-- Loading screen 9 of the battle's fourteen looks.
return require("layouts.search.loading_screen")(9)
