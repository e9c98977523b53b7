-- The TearCardGiftView offer popup (see offers/scripted.lua).
return require("layouts.home.offers.scripted").tear()
