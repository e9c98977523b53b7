-- Sticker book 2: four pages of three stickers.
return require("layouts.home.sticker_book")(2, 4, 3)
