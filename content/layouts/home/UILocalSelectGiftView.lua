-- The UILocalSelectGiftView offer popup (see offers/scripted.lua).
return require("layouts.home.offers.scripted").localSelect()
