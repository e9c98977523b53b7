-- The super sale's popup (see offers/scripted.lua).
return require("layouts.home.offers.scripted").superSale()
