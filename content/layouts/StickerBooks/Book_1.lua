-- Sticker book 1: four pages of three stickers.
return require("layouts.home.sticker_book")(1, 4, 3)
