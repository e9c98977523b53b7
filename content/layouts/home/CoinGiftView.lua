-- The CoinGiftView offer pack popup (see offers/packs.lua).
return require("layouts.home.offers.packs").build("CoinGiftView")
