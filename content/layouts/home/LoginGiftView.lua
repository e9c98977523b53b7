-- The LoginGiftView offer popup (see offers/packs.lua).
return require("layouts.home.offers.packs").build("LoginGiftView")
