-- Loading screen 4 of the battle's fourteen looks.
return require("layouts.search.loading_screen")(4)
