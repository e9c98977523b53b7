-- The BackGiftView offer pack popup (see offers/packs.lua).
return require("layouts.home.offers.packs").build("BackGiftView")
